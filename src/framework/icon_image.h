#pragma once

// Icon images as data: square pictures of one character a pixel over a small palette.

#include <cstdint>
#include <span>

struct IconPaletteEntry {
    char key;
    std::uint32_t rgb;
};

struct IconImage {
    int size;
    std::span<const char* const> rows;
};

// An icon of the resources: its images, largest first.
struct IconResource {
    int id;
    std::span<const IconImage> images;
};

// The images of the icon with that id in the resource module (resource_module.h), or none.
std::span<const IconImage> FindIconImages(int id);
// The palette the icon images' characters stand for.
std::span<const IconPaletteEntry> IconPalette();
