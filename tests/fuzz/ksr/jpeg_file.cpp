// A JPEG picture, decoded on its own and then as a texture.
#include "ksr/engine/graphics/codecs/jpeg_decoder.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/pictures.h"

FUZZ_TARGET(jpeg_file) {
    njInit();
    if (njDecode(data, size)) {
        const uint8_t* pixels = njGetImage();
        const int width = njGetWidth();
        const int height = njGetHeight();
        fuzz::consume(pixels[0] + pixels[size_t{4} * width * height - 1]);
    }
    njDone();
    fuzz::drawPicture(U"fuzz.jpeg", data, size);
}
