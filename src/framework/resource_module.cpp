/*
 * Keeps one copy of the resource module's tables and answers each look-up by a linear search on
 * id. Only the spans and views are copied; the data they point to still belongs to the caller,
 * which is why it must outlive every dialog.
 */
#include "framework/resource_module.h"

namespace {

// Set once at start-up, before the first dialog, and read only after.
ResourceModule g_module;

} // namespace

void AfxSetResourceModule(const ResourceModule& module) {
    g_module = module;
}

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* dialogTemplate : g_module.dialogTemplates) {
        if (dialogTemplate->id == id) {
            // The first entry with the id wins, and later entries with the same id are never
            // found.
            return dialogTemplate;
        }
    }
    return nullptr;
}

std::string_view FindString(int id) {
    for (const StringResource& entry : g_module.strings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    // An id that is not found gives an empty view, and the same holds for the icon and bitmap
    // look-ups below.
    return {};
}

std::span<const IconImage> FindIconImages(int id) {
    for (const IconResource& icon : g_module.icons) {
        if (icon.id == id) {
            return icon.images;
        }
    }
    return {};
}

std::span<const IconPaletteEntry> IconPalette() {
    return g_module.iconPalette;
}

std::string_view FindBitmapResource(int id) {
    for (const BitmapResource& bitmap : g_module.bitmaps) {
        if (bitmap.id == id) {
            return bitmap.bytes;
        }
    }
    return {};
}

std::span<const ImageFileResource> WindowIconImages() {
    return g_module.windowIcons;
}

std::string_view DesktopFileName() {
    return g_module.desktopFileName;
}

std::string_view ApplicationDescription() {
    return g_module.description;
}
