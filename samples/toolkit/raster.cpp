/*
 * Holds pixels row by row, with cropping and pasting, and turns them into PNG or JPEG bytes in
 * memory. `cut` is a `paste` into a new raster, and the JPEG encoder uses it in turn to fetch its
 * rows.
 */
#include "samples/toolkit/raster.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace samples {

Raster::Raster(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

// The edges start inside out, so with no match `right` stays 0 and the result is an empty box.
// Right and bottom are exclusive: a lone pixel at (3, 5) gives left 3 and right 4, so a box of 1
// by 1.
PixelBox Raster::inkBounds(uint8_t leastAlpha) const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a >= leastAlpha) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

// Pasting at a negative offset moves the box's corner to (0, 0). Where the box reaches beyond this
// raster, the piece stays transparent.
Raster Raster::cut(PixelBox box) const {
    Raster piece(box.width, box.height);
    piece.paste(*this, -box.x, -box.y);
    return piece;
}

void Raster::paste(const Raster& other, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            at(x, y) = other.at(x - left, y - top);
        }
    }
}

Bytes encodePng(const Raster& raster) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = raster.width;
    image.height = raster.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    // Room for the largest possible file; the call then sets `size` to the bytes really written.
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, raster.pixels.data(), 0,
                                   nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    file.resize(size);
    return file;
}

Bytes encodeJpeg(const Raster& raster) {
    constexpr int kQuality = 92;
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = raster.width;
    jpeg.image_height = raster.height;
    jpeg.input_components = sizeof(Rgba);
    // A libjpeg-turbo extension: four bytes a pixel with the last one ignored, which fits `Rgba`
    // as it lies in memory. It must be set before `jpeg_set_defaults`, which reads it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < raster.height; ++y) {
        // libjpeg wants a pointer to mutable samples, so it gets a copy of the row instead of the
        // const raster.
        Raster line = raster.cut({0, y, raster.width, 1});
        JSAMPROW row = &line.pixels[0].r;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    Bytes file(buffer, buffer + size);
    // libjpeg allocated this buffer with malloc, and `jpeg_destroy_compress` leaves it to the
    // caller.
    std::free(buffer);
    return file;
}

}  // namespace samples
