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

struct ResourceModule {
    std::span<const DialogTemplate* const> dialogTemplates;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
    std::span<const IconPaletteEntry> iconPalette;
    std::span<const BitmapResource> bitmaps;
};

// Makes module the one the look-ups search (FindDialogTemplate, FindString, FindIconImages,
// IconPalette, FindBitmapResource); it must outlive every dialog.
void AfxSetResourceModule(const ResourceModule& module);

// The bitmap resource with that number, as the bytes of a bitmap file; empty when there is none.
std::string_view FindBitmapResource(int id);
