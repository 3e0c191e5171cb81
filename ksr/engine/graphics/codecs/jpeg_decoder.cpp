#include "ksr/engine/graphics/codecs/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

// In this order, and after <cstdio>: neither header includes what it needs.
#include <jpeglib.h>

#include <jerror.h>

#include "ksr/engine/graphics/codecs/decoded_image.h"

namespace {

DecodedImage s_image;

/// libjpeg's own handler would end the process.
[[noreturn]] void abandonDecoding(j_common_ptr decoder) {
    std::longjmp(*static_cast<std::jmp_buf*>(decoder->client_data), 1);
}

/// After most warnings libjpeg would go on with made-up pixels.
void onMessage(j_common_ptr decoder, int level) {
    const int code = decoder->err->msg_code;
    const bool isWarning = level < 0;
    if (isWarning && code != JWRN_EXTRANEOUS_DATA && code != JWRN_JFIF_MAJOR) {
        abandonDecoding(decoder);
    }
}

/// An error jumps out of here, so no local may have a destructor.
bool readPicture(jpeg_decompress_struct& decoder, const uint8_t* bytes, size_t length) {
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes, length);
    jpeg_read_header(&decoder, TRUE);
    if (!isSupportedPictureSize(decoder.image_width, decoder.image_height)) {
        return false;
    }
    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    s_image.width = static_cast<int>(decoder.output_width);
    s_image.height = static_cast<int>(decoder.output_height);
    const size_t rowSize = decoder.output_width * kBytesPerDecodedPixel;
    s_image.pixels.resize(rowSize * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = &s_image.pixels[decoder.output_scanline * rowSize];
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    return true;
}

bool tryReadPicture(jpeg_decompress_struct& decoder, const uint8_t* bytes, size_t length) {
    std::jmp_buf onError;
    decoder.client_data = &onError;
    if (setjmp(onError) != 0) {
        decoder.client_data = nullptr;
        return false;
    }
    const bool read = readPicture(decoder, bytes, length);
    // The jump buffer dies with this frame; the decoder must not keep pointing at it.
    decoder.client_data = nullptr;
    return read;
}

}  // namespace

void njInit() {
    s_image = {};
}

bool njDecode(const uint8_t* bytes, size_t length) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors);
    errors.error_exit = abandonDecoding;
    errors.emit_message = onMessage;
    const bool decoded = tryReadPicture(decoder, bytes, length);
    jpeg_destroy_decompress(&decoder);
    if (!decoded) {
        njDone();
    }
    return decoded;
}

int njGetWidth() {
    return s_image.width;
}

int njGetHeight() {
    return s_image.height;
}

const uint8_t* njGetImage() {
    return s_image.pixels.data();
}

void njDone() {
    s_image = {};
}
