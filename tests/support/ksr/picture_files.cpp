/*
 * Encodes test pictures as PNG and JPEG in memory, and decodes PNG back to raw pixels. `encodePng`
 * takes its header fields, palette, filters and chunk size from a `PngSource`; `plainPng` fills
 * one in with a single colour and goes the same way. Both encoders have the library write into
 * memory and return the result as `FileBytes`, so nothing touches the disk.
 */
#include "tests/support/ksr/picture_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace support {
namespace {

constexpr int kBestJpegQuality = 100;

// libpng hands over its output in pieces, so each one goes to the end of the vector given to
// `png_set_write_fn`.
void appendToFile(png_structp writer, png_bytep bytes, size_t count) {
    auto* file = static_cast<FileBytes*>(png_get_io_ptr(writer));
    file->insert(file->end(), bytes, bytes + count);
}

}  // namespace

FileBytes encodePng(const PngSource& source) {
    FileBytes file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // The empty flush matters: with a null one, libpng would fall back on its stdio flush and take
    // the vector for a `FILE`.
    png_set_write_fn(writer, &file, appendToFile, [](png_structp) {});
    png_set_IHDR(writer, info, source.width, source.height, source.depth, source.colorType,
                 source.interlace, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (!source.palette.empty()) {
        png_set_PLTE(writer, info, source.palette.data(), static_cast<int>(source.palette.size()));
    }
    if (!source.paletteAlphas.empty()) {
        png_set_tRNS(writer, info, source.paletteAlphas.data(),
                     static_cast<int>(source.paletteAlphas.size()), nullptr);
    }
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, source.filters);
    png_set_compression_buffer_size(writer, source.largestDataChunk);
    png_write_info(writer, info);
    // Below depth 8 the samples still come one to a byte, and libpng packs them: eight samples of
    // depth 1 become one byte.
    png_set_packing(writer);
    const size_t rowSize = source.samples.size() / source.height;
    // This is 7 for Adam7 and 1 without interlacing. Every pass is given all rows in full, and
    // libpng picks the pixels that belong to it.
    for (int passes = png_set_interlace_handling(writer); passes > 0; --passes) {
        for (int y = 0; y < source.height; ++y) {
            png_write_row(writer, &source.samples[y * rowSize]);
        }
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return file;
}

FileBytes plainPng(int width, int height, uint32_t rgba) {
    PngSource source;
    source.width = width;
    source.height = height;
    for (int i = 0; i < width * height; ++i) {
        // Highest byte first, so 0x11223344 is stored as 11 22 33 44, the R, G, B, A order of the
        // default colour type.
        for (const int shift : {24, 16, 8, 0}) {
            source.samples.push_back(static_cast<uint8_t>(rgba >> shift));
        }
    }
    return encodePng(source);
}

FileBytes decodeWithLibpng(const FileBytes& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        return {};
    }
    image.format = PNG_FORMAT_BGRA;
    FileBytes pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        pixels.clear();
    }
    return pixels;
}

FileBytes encodeJpeg(int width, int height, const FileBytes& samples) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    // A 4 x 4 picture with 48 samples has 3 components and is RGB; with 16 it has 1 and is grey.
    encoder.input_components = static_cast<int>(samples.size()) / (width * height);
    encoder.in_color_space = encoder.input_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&encoder);
    // Has to follow `jpeg_set_defaults`, which sets a quality of its own.
    jpeg_set_quality(&encoder, kBestJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height; ++y) {
        auto* row = const_cast<uint8_t*>(&samples[y * samples.size() / height]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    FileBytes file(bytes, bytes + size);
    // `jpeg_mem_dest` started from a null buffer, so libjpeg allocated this one and leaves it to
    // the caller, even after `jpeg_destroy_compress`.
    std::free(bytes);
    return file;
}

}  // namespace support
