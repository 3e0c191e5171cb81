/*
 * Converts between packed RGB pictures and PNG files through libpng's simplified interface. Its
 * png_image carries the size one way or the other, and the message for the exception when a step
 * fails.
 */
#include "desktop/native/picture.h"

#include <png.h>

#include <stdexcept>

namespace desktop {

uint32_t Picture::at(int x, int y) const {
    // In a picture 10 wide, (2, 1) starts at byte 3 * 12 = 36.
    const size_t first = 3 * (static_cast<size_t>(y) * width + x);
    return rgb.at(first) << 16 | rgb.at(first + 1) << 8 | rgb.at(first + 2);
}

void savePng(const Picture& picture, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

Picture loadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng converts other formats to
        // it.
        image.format = PNG_FORMAT_RGB;
        Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                        std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
        if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
            return picture;
        }
    }
    throw std::runtime_error("cannot read " + path + ": " + image.message);
}

}  // namespace desktop
