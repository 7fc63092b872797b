#pragma once

// The program's resources as the framework finds them: dialog templates, the string table and
// icon images, handed to the framework once, before the first dialog is built. The framework
// depends on no resource of the program's; the program's resources (res/) are data that the
// application object hands over.

#include "framework/dialog_template.h"
#include "framework/icon_image.h"

#include <span>
#include <string_view>

// A bitmap of the resources: the bytes of a bitmap file.
struct BitmapResource {
    int id;
    std::string_view bytes;
};

// An image of the program's window icon at one size: the bytes of a PNG file.
struct ImageFileResource {
    int size;
    std::string_view bytes;
};

struct ResourceModule {
    std::span<const DialogTemplate* const> dialogTemplates;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
    std::span<const IconPaletteEntry> iconPalette;
    std::span<const BitmapResource> bitmaps;
    // The larger images of the windows' icon, for window managers and task switchers that show
    // it large or on a scaled screen; the icons' own small images come first.
    std::span<const ImageFileResource> windowIcons;
    // The name of the program's desktop file without ".desktop", by which docks tie its windows
    // to its launcher; empty when it has none.
    std::string_view desktopFileName;
    // What the program is for, in a sentence: what a screen reader says of the application.
    std::string_view description;
};

// Makes module the one the look-ups search (FindDialogTemplate, FindString, FindIconImages,
// IconPalette, FindBitmapResource); it must outlive every dialog.
void AfxSetResourceModule(const ResourceModule& module);

// The resources' window icon images, larger than the icons' own.
std::span<const ImageFileResource> WindowIconImages();
// The desktop file's name, as the resources give it.
std::string_view DesktopFileName();
// The program's description, as the resources give it.
std::string_view ApplicationDescription();

// The bitmap resource with that number, as the bytes of a bitmap file; empty when there is none.
std::string_view FindBitmapResource(int id);
