#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ksr/engine/graphics/codecs/decoded_image.h"
#include "ksr/engine/graphics/codecs/inflate.h"

/// Decodes non-interlaced PNG files: with a palette of any depth, or 8-bit RGB, RGB with alpha or
/// grey with alpha. No checksum is verified.
class PngDecoder {
public:
    static constexpr std::array<uint8_t, 8> cSignature = {0x89, 0x50, 0x4E, 0x47,
                                                          0x0D, 0x0A, 0x1A, 0x0A};

    /// Nothing for a file that is damaged or of another kind.
    std::optional<DecodedImage> DecodeImage(ByteView file);

private:
    std::unique_ptr<Inflate> m_inflate = std::make_unique<Inflate>();
};
