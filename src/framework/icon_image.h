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

// The images of the icon with that id, or none; the resources define them.
std::span<const IconImage> FindIconImages(int id);
std::span<const IconPaletteEntry> IconPalette();
