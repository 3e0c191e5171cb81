// A PNG picture, decoded on its own and then as a texture.
#include <cstdio>
#include <cstdlib>

#include "ksr/engine/graphics/codecs/png_decoder.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/pictures.h"

FUZZ_TARGET(png_file) {
    if (const auto image = PngDecoder().DecodeImage({data, size})) {
        // Four bytes a pixel, so 2 x 3 pixels need 24. The size_t comes first so that the whole
        // product is worked out in that type and not in int.
        const size_t expected = size_t{4} * image->width * image->height;
        if (image->pixels.size() != expected) {
            std::fprintf(stderr, "a picture of %d x %d has %zu bytes of pixels\n", image->width,
                         image->height, image->pixels.size());
            std::abort();
        }
        fuzz::consume(image->pixels.back());
    }
    // Runs even when the decoder above refused the bytes.
    fuzz::drawPicture(U"fuzz.png", data, size);
}
