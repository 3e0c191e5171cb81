// Screenshots in memory and as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  ///< Three bytes a pixel, the top row first.

    /// The colour as 0xRRGGBB.
    uint32_t at(int x, int y) const;

    bool operator==(const Picture& other) const { return width == other.width && rgb == other.rgb; }
};

/// Both throw `std::runtime_error`, naming the file.
void savePng(const Picture& picture, const std::string& path);
Picture loadPng(const std::string& path);

}  // namespace desktop
