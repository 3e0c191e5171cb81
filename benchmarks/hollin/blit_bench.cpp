// The blitters against SDL2's, on the same pictures at the same places.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <random>

#include "benchmarks/table.h"
#include "formats/pzd_writer.h"
#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/effects/offscreen_buffer.h"
#include "hollin/platform/mc/platform_size.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

constexpr int kSide = 64;
constexpr int kColors = 64;
// Lies outside the kColors palette entries, so keying it out can't remove an opaque pixel of the
// disc.
constexpr int kKeyIndex = 255;
constexpr int kHalfLevel = 8;
constexpr Uint8 kHalfAlpha = 128;
constexpr Uint8 kOpaque = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface makeSurface(int width, int height, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format), SDL_FreeSurface};
}

// An alpha below 255 mixes with the destination only in blend mode. At 255 blending is turned off,
// so that the blit is a plain keyed copy.
void setAlpha(SDL_Surface* surface, Uint8 alpha) {
    SDL_SetSurfaceAlphaMod(surface, alpha);
    SDL_SetSurfaceBlendMode(surface, alpha == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// A disc that covers 60 % of its square.
formats::IndexedImage sprite() {
    // π · 28² is about 2463 of the 64 · 64 = 4096 pixels, hence the 60 %.
    constexpr int kRadius = 28;
    // The default seed makes each call return the same picture, so both blitters draw equal pixels
    // although each benchmark builds its own copy.
    std::mt19937 random;
    formats::IndexedImage image{kSide, kSide, {}};
    for (int y = -kSide / 2; y < kSide / 2; ++y) {
        for (int x = -kSide / 2; x < kSide / 2; ++x) {
            const bool opaque = x * x + y * y <= kRadius * kRadius;
            image.pixels.push_back(opaque ? static_cast<int>(random() % kColors)
                                          : formats::kTransparent);
        }
    }
    return image;
}

// Green and blue wrap at 256: index 10 gives (40, 114, 242), from 370 - 256 and 1010 - 768. Red
// reaches only 4 * 63 = 252, so no two of the 64 colours are equal.
SDL_Color paletteColor(int index) {
    return {static_cast<Uint8>(4 * index), static_cast<Uint8>(37 * index),
            static_cast<Uint8>(101 * index), kOpaque};
}

// Takes the frame as one unbroken run of kFrameWidth * kFrameHeight pixels, which the buffer must
// have room for. The default seed gives both full-screen blends the same noise.
void fillWithNoise(void* frame) {
    std::mt19937 random;
    std::generate_n(static_cast<Pixel16*>(frame), kFrameWidth * kFrameHeight, random);
}

// Both blitters go through the same places: (0, 0), (37, 23), (74, 46) and so on. The remainders
// keep x below kFrameWidth - kSide and y below kFrameHeight - kSide, so the sprite stays whole and
// no clipping enters the times.
template <class DrawAt>
void timeSprites(benchmark::State& state, DrawAt drawAt) {
    int x = 0;
    int y = 0;
    for ([[maybe_unused]] const auto step : state) {
        drawAt(x, y);
        benchmark::ClobberMemory();
        x = (x + 37) % (kFrameWidth - kSide);
        y = (y + 23) % (kFrameHeight - kSide);
    }
}

// The returned function copies `op` and `param`, since it runs after this call has ended. It
// encodes the sprite and converts the palette ahead of the loop, so only the drawing is timed.
bench::Timing ourSprites(enumDrawOP op, int param) {
    return [=](benchmark::State& state) {
        const support::HollinScreen screen;
        const support::AllWorkers workers;
        const formats::Bytes codes = formats::encodeRuns(sprite());
        std::vector<Pixel16> palette;
        for (int i = 0; i < kColors; ++i) {
            const SDL_Color color = paletteColor(i);
            palette.push_back(MC_grpGetPixelFromRGB(color.r, color.g, color.b));
        }
        timeSprites(state, [&](int x, int y) {
            PutCompressImg(x, y, kSide, kSide, codes.data(), palette.data(), op, param, nullptr);
        });
    };
}

bench::Timing sdlSprites(Uint8 alpha) {
    return [=](benchmark::State& state) {
        const Surface screen = makeSurface(kFrameWidth, kFrameHeight, SDL_PIXELFORMAT_RGB565);
        const Surface source = makeSurface(kSide, kSide, SDL_PIXELFORMAT_INDEX8);
        for (int i = 0; i < kColors; ++i) {
            const SDL_Color color = paletteColor(i);
            SDL_SetPaletteColors(source->format->palette, &color, i, 1);
        }
        // One pointer can run through all rows because SDL pads rows to four bytes, and 64
        // one-byte pixels need no padding. Another width might need a fresh start at each row's
        // pitch.
        auto* pixel = static_cast<Uint8*>(source->pixels);
        for (const int index : sprite().pixels) {
            *pixel++ = index == formats::kTransparent ? kKeyIndex : index;
        }
        SDL_SetColorKey(source.get(), SDL_TRUE, kKeyIndex);
        setAlpha(source.get(), alpha);
        timeSprites(state, [&](int x, int y) {
            // Made anew for each blit, as SDL writes the clipped rectangle back into it.
            SDL_Rect place{x, y, kSide, kSide};
            SDL_BlitSurface(source.get(), nullptr, screen.get(), &place);
        });
    };
}

void ourFullScreenBlend(benchmark::State& state) {
    const support::HollinScreen screen;
    const support::AllWorkers workers;
    CGcxOffscreenBuffer source;
    source.Create(kFrameWidth, kFrameHeight);
    fillWithNoise(source.frameBuffer->pixels);
    // The screen is not restored between rounds: each blend starts from what the last one left.
    for ([[maybe_unused]] const auto step : state) {
        DrawNative(source.frameBuffer, 0, 0, kWholeSize, kWholeSize, 0, 0, DRAWOP_BLEND, kHalfLevel,
                   false);
        benchmark::ClobberMemory();
    }
}

void sdlFullScreenBlend(benchmark::State& state) {
    const Surface screen = makeSurface(kFrameWidth, kFrameHeight, SDL_PIXELFORMAT_RGB565);
    const Surface source = makeSurface(kFrameWidth, kFrameHeight, SDL_PIXELFORMAT_RGB565);
    fillWithNoise(source->pixels);
    setAlpha(source.get(), kHalfAlpha);
    for ([[maybe_unused]] const auto step : state) {
        SDL_BlitSurface(source.get(), nullptr, screen.get(), nullptr);
    }
}

// The last number is the largest accepted ratio of our time to SDL2's: at 0.7, a peer that takes
// 10 us allows us 7 us. These initialisers run before main() schedules the rows.
[[maybe_unused]] const bool added[] = {
    bench::add({"run-length copy, 64 x 64", ourSprites(DRAWOP_COPY, 0), "SDL2 keyed 8-bit blit",
                sdlSprites(kOpaque), 0.7}),
    bench::add({"run-length half blend, 64 x 64", ourSprites(DRAWOP_BLEND, kHalfLevel),
                "SDL2 keyed 8-bit 50 % blit", sdlSprites(kHalfAlpha), 0.15}),
    bench::add({"full-screen raw half blend", ourFullScreenBlend, "SDL2 50 % blit",
                sdlFullScreenBlend, 0.3}),
};

}  // namespace
