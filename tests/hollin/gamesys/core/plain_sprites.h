/*
 * Builds the image part of a sprite package from plain rectangles, so that tests can recognise an
 * image by its colour.
 */
#pragma once

#include <vector>

#include "formats/pzd_writer.h"
#include "hollin/platform/mc/frame_buffer.h"

struct PlainImage {
    int width = 0;
    int height = 0;
    Pixel16 colour = 0;
};

/// Images of one colour each.
inline formats::SpritePart plainImages(const std::vector<PlainImage>& images) {
    formats::RunLengthPzd file;
    for (const PlainImage& image : images) {
        const std::vector<int> colours(image.width * image.height, image.colour);
        // The images share the file's one palette, which is passed along for their indices.
        file.images.push_back(
            {formats::indexColours(image.width, image.height, colours, file.palette)});
    }
    return formats::writePzd(file);
}
