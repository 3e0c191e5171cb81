/*
 * Connects the blit workers to the draw operations, owns the graphics and particle objects, and
 * draws boxes and numbers out of image packages. The constructor ends by installing the workers,
 * which the drawing methods then reach through the operation they pass on. Boxes and digits each
 * have a package that is loaded by the first call that needs it and can be dropped at any time
 * between calls. A box is laid out as a grid of tiles, with a solid fill as a shortcut for its
 * centre. Drawing a number and measuring it share one walk over its digits.
 */
#include "hollin/match/draw/graphics_setup.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gfx/blit/fx_table.h"
#include "hollin/gfx/blit/raw_workers.h"
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_workers.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/gfx/effects/screen_workers.h"
#include "hollin/gfx/package/loaders.h"

namespace {

constexpr int kParticleCount = 256;
constexpr int kLightStampWidth = 64;
constexpr int kLightStampHeight = 40;

constexpr int kTileSize = 8;
/// A style has three rows of three tiles: corners, edges and the centre.
constexpr int kTilesAcross = 3;
// The values double as row and column numbers within a style, so they must follow the order of the
// images in the package.
enum TilePlace : int { TILE_FIRST = 0, TILE_MIDDLE = 1, TILE_LAST = 2 };

constexpr int kDigitsPerSet = 10;
// Ten digits are enough for the largest 32-bit value, 2147483647.
constexpr int kMostDigits = 10;

struct Tile {
    TilePlace place = TILE_FIRST;
    int offset = 0;
};

// The last tile is pulled back to end exactly at the edge. A height of 20 gives offsets 0, 8 and
// 16, which become a first tile at 0, a middle one at 8 and a last one at 12, overlapping its
// neighbour by 4 pixels. A height of 8 or less has a first tile and nothing else.
Tile tileDown(int offset, int height) {
    if (offset == 0) {
        return {TILE_FIRST, 0};
    }
    const int last = height - kTileSize;
    return offset < last ? Tile{TILE_MIDDLE, offset} : Tile{TILE_LAST, last};
}

/// Unlike the rows, the first two columns are never a right-hand corner.
Tile tileAcross(int offset, int width) {
    // A single column uses the middle tile, moved so that its right edge meets that of the box: a
    // width of 5 puts it at -3.
    if (width <= kTileSize) {
        return {TILE_MIDDLE, width - kTileSize};
    }
    return offset == kTileSize ? Tile{TILE_MIDDLE, offset} : tileDown(offset, width);
}

/// Null when the file or the image is missing.
CGxPZxBitmap* imageOf(const Ref<CGxPZxMgr>& package, int index) {
    return package ? package->GetImage(index) : nullptr;
}

/// The colour of a whole tile that has only one.
std::optional<Pixel16> plainColourOf(const CGxPZxBitmap* tile) {
    if (!tile || tile->GetWidth() != kTileSize || tile->GetHeight() != kTileSize) {
        return std::nullopt;
    }
    const int colour = tile->GetPixel(0, 0);
    for (int i = 0; i < kTileSize * kTileSize; ++i) {
        // A negative pixel value counts as having no colour. It is rejected on the first pass, so
        // the cast below never sees one.
        if (colour < 0 || tile->GetPixel(i % kTileSize, i / kTileSize) != colour) {
            return std::nullopt;
        }
    }
    return static_cast<Pixel16>(colour);
}

/// A large box is mostly centre tiles, and filling their area is far quicker than drawing each.
/// False when they must be drawn after all.
bool fillCentre(const CGxPZxBitmap* tile, int x, int y, int w, int h) {
    // Gives the length that the middle tiles cover, which must match what `tileDown` and
    // `tileAcross` call middle, since the caller skips those tiles. A side of 20 gives 11 / 8 * 8
    // = 8, the one middle tile at offset 8; a side of 16 gives 0.
    const auto covered = [](int side) { return (side - kTileSize - 1) / kTileSize * kTileSize; };
    int width = covered(w);
    int height = covered(h);
    const std::optional<Pixel16> colour =
        width > 0 && height > 0 ? plainColourOf(tile) : std::nullopt;
    if (!colour) {
        return false;
    }
    CGsGraphics& graphics = CGsGraphics::instance();
    int left = x + kTileSize;
    int top = y + kTileSize;
    graphics.ClipToScreen(left, top, width, height);
    graphics.DrawFillRect(left, top, width, height, *colour);
    return true;
}

// A load that yields nothing leaves the reference empty, so the next call tries the file again.
void loadOnce(Ref<CGxPZxMgr>& package, const char* name) {
    if (!package) {
        package = Ref<CGxPZxMgr>::Adopt(GsLoadPzx(name));
    }
}

// An operation needs all three workers: one goes into the table for raw pixels, the other two, for
// whole and for clipped runs, into a second table.
void install(enumDrawOP op, AnyWorker raw, AnyWorker runs, AnyWorker clippedRuns) {
    SetBlendFunc(op, raw);
    SetZeroBlendFunc(op, runs, clippedRuns);
}

}  // namespace

CScGrp::CScGrp()
    : m_graphics(std::make_unique<CGsGraphics>(false, false)),
      m_particles(std::make_unique<CGsParticleMgr>()) {
    m_particles->InitParticleSystem("particle.pzx", kParticleCount, true);
    m_particles->SetDrawEnabled(true);
    InitBlend();
}

// The emitters go while the particle manager still exists. The explicit resets destroy the
// graphics before the particles; left to the members' own order, it would be the other way round.
CScGrp::~CScGrp() {
    m_particles->DeleteAllEmitter();
    ClearFxTable();
    m_graphics.reset();
    m_particles.reset();
}

void CScGrp::InitBlend() {
    install(DRAWOP_COPY, DrawOP_COPY_16, DrawOP_COPY_Compress_16, DrawOP_COPY_ClippingCompress_16);
    install(DRAWOP_BLEND, DrawOP_BLEND16_16, DrawOP_BLEND16_Compress_16,
            DrawOP_BLEND16_ClippingCompress_16);
    install(DRAWOP_ADD, DrawOP_ADD_16, DrawOP_ADD_Compress_16, DrawOP_ADD_ClippingCompress_16);
    install(DRAWOP_DARKEN, DrawOP_DARKEN_16, DrawOP_DARKEN_Compress_16,
            DrawOP_DARKEN_ClippingCompress_16);
    install(DRAWOP_GRAY, DrawOP_GRAY_16, DrawOP_GRAY_Compress_16, DrawOP_GRAY_ClippingCompress_16);
    install(DRAWOP_RGB, DrawOP_RGB_16, DrawOP_RGB_Compress_16, DrawOP_RGB_ClippingCompress_16);
    install(DRAWOP_RGBHALF, DrawOP_RGBHALF_16, DrawOP_RGBHALF_Compress_16,
            DrawOP_RGBHALF_ClippingCompress_16);
    install(DRAWOP_RGBADD, DrawOP_RGBADD_16, DrawOP_RGBADD_Compress_16,
            DrawOP_RGBADD_ClippingCompress_16);
    install(DRAWOP_ENLARGE, DrawOP_ENLARGE_16, DrawOP_ENLARGE_Compress_16,
            DrawOP_ENLARGE_ClippingCompress_16);
    install(DRAWOP_FLIP, DrawOP_FLIP_16, DrawOP_FLIP_Compress_16, DrawOP_FLIP_ClippingCompress_16);
    SetScreenEffectFunc(SCREEN_EFFECT_FADE_OUT, Screen_FADEOUT16_16, Screen_FADEOUT16_Real);
    SetScreenEffectFunc(SCREEN_EFFECT_RGB_BLEND, Screen_RGBBLEND16_16, Screen_RGBBLEND16_Real);
    MakeFxTable();
    // Calling this again also drops the box package, which the next `DrawBox` reloads. The digits
    // stay.
    m_boxes.Reset();
}

void CScGrp::FreePzxGlobal() {
    m_digits.Reset();
    m_boxes.Reset();
}

void CScGrp::DrawBox(int x, int y, int w, int h, int style, enumDrawOP op, int param,
                     _MC_GrpFrameBuffer* target) {
    loadOnce(m_boxes, "box.pzx");
    const auto tileAt = [&](TilePlace row, TilePlace column) {
        // Images are numbered style by style, then row by row. The middle tile of the last row in
        // style 2 is (2 * 3 + 2) * 3 + 1 = 25.
        return imageOf(m_boxes, (style * kTilesAcross + row) * kTilesAcross + column);
    };
    // The fill knows neither operation, parameter nor target, so it can stand in only for a plain
    // copy to the default target. It must precede the loop, because the last row and column may
    // overlap it and have to end up on top.
    const bool centreFilled =
        op == DRAWOP_COPY && !target && fillCentre(tileAt(TILE_MIDDLE, TILE_MIDDLE), x, y, w, h);
    for (int down = 0; down < h; down += kTileSize) {
        const Tile row = tileDown(down, h);
        for (int across = 0; across < w; across += kTileSize) {
            const Tile column = tileAcross(across, w);
            if (centreFilled && row.place == TILE_MIDDLE && column.place == TILE_MIDDLE) {
                continue;
            }
            if (CGxPZxBitmap* image = tileAt(row.place, column.place)) {
                image->Draw(x + column.offset, y + row.offset, op, param, target);
            }
        }
    }
}

// The width starts with one gap and grows by a gap and an image for each digit. For 42 with a gap
// of 1 and images 6 wide, the 2 is visited at 8 and the 4 at 15, which is also the answer. A digit
// without an image takes no room.
template <class Visit>
int CScGrp::walkDigits(int value, int minDigits, int gap, int set, Visit visit) {
    loadOnce(m_digits, "number.pzx");
    int width = gap;
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        if (CGxPZxBitmap* image = imageOf(m_digits, set * kDigitsPerSet + std::abs(value % 10))) {
            width += gap + image->GetWidth();
            visit(*image, width);
        }
        value /= 10;
        // Tested after the visit, so 0 still shows one digit. With `kNoLeadingZeros` the walk
        // stops once the value runs out; with 0 this test never passes and the loop runs its full
        // length.
        if (value == 0 && minDigits != 0 && digits >= minDigits) {
            break;
        }
    }
    return width;
}

void CScGrp::DrawImgNumber(int x, int y, int value, int minDigits, int gap, int set) {
    walkDigits(value, minDigits, gap, set,
               [x, y](CGxPZxBitmap& digit, int distance) { digit.Draw(x - distance, y); });
}

// The same walk with a visitor that does nothing, so the measured width cannot drift from what
// `DrawImgNumber` draws.
int CScGrp::GetImgNumberWidth(int value, int minDigits, int gap, int set) {
    return walkDigits(value, minDigits, gap, set, [](CGxPZxBitmap&, int) {});
}

void CScGrp::InitLight(const char* name) {
    m_light.Initialize(name, kLightStampWidth, kLightStampHeight);
    PrepareLight(0);
}

void CScGrp::PrepareLight(int level) {
    m_light.setAmbientLevel(std::min(static_cast<uint8_t>(level), CGcxLight::kFullBrightness));
    m_light.Clear();
}
