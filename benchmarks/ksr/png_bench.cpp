/*
 * Times PngDecoder against libpng on one generated picture, and accepts up to 1.5 times libpng's
 * time. The sheet is drawn and encoded on first use and then shared, so neither loop includes that
 * work. Our decoder must first give the same pixels as libpng, or its benchmark ends in an error
 * instead of a time.
 */
#include <algorithm>
#include <random>

#include "benchmarks/table.h"
#include "ksr/engine/graphics/codecs/png_decoder.h"
#include "tests/support/ksr/picture_files.h"

namespace {

constexpr int kSide = 1024;
constexpr int kCellSide = 128;
constexpr int kDiscRadius = 60;
constexpr unsigned kGrain = 6;

/// Like a sprite sheet: shaded, grainy discs with soft edges on a clear ground.
support::FileBytes makeSheet() {
    std::mt19937 random(1);
    support::PngSource source;
    source.width = source.height = kSide;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x % kCellSide - kCellSide / 2;
            const int dy = y % kCellSide - kCellSide / 2;
            // The radius squared is 3600, so along a disc's middle row alpha falls from 255 at dx
            // = 57 to 236, 119 and 0 at 58, 59 and 60.
            const int alpha = std::clamp(kDiscRadius * kDiscRadius - dx * dx - dy * dy, 0, 255);
            for (const int shade : {x / 5 + dy, y / 5 + dx, dx * dy / 32}) {
                // A negative shade wraps around in the unsigned sum, and the mask keeps its low
                // byte.
                source.samples.push_back(alpha > 0 ? (shade + random() % kGrain) & 0xFF : 0);
            }
            source.samples.push_back(static_cast<uint8_t>(alpha));
        }
    }
    return encodePng(source);
}

const support::FileBytes& sheet() {
    static const support::FileBytes file = makeSheet();
    return file;
}

void ours(benchmark::State& state) {
    const ByteView file{sheet().data(), sheet().size()};
    if (PngDecoder().DecodeImage(file).value().pixels != support::decodeWithLibpng(sheet())) {
        state.SkipWithError("the two decoders disagree");
    }
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(PngDecoder().DecodeImage(file));
    }
}

void libpng(benchmark::State& state) {
    const support::FileBytes& file = sheet();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(support::decodeWithLibpng(file));
    }
}

const bool added = bench::add({"decoding a 1024 x 1024 RGBA PNG", ours, "libpng", libpng, 1.5});

}  // namespace
