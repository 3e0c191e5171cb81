// Every operation, in both families and at both depths, against a plain per-pixel reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "formats/pzd_writer.h"
#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/random.h"
#include "tests/hollin/gfx/drawing/reference_pixels.h"
#include "tests/hollin/gfx/drawing/small_screen.h"
#include "tests/support/heap_watch.h"

namespace {

// The image measures 7 by 5 pixels, so a pixel numbered n in reading order sits at column n % 7
// and row n / 7. Several loops below depend on that numbering.
constexpr int kW = 7;
constexpr int kH = 5;
constexpr int kAlpha = 200;
constexpr int kColor = 0x9B2D;
// Both the reference and the tested draw start the random generator from this value. Without a
// common start their displacements could not be compared.
constexpr uint32_t kSeed = 77;

// Ink reaches every edge, and runs of odd length leave codes unaligned.
constexpr const char* kShape[kH] = {"###.##.", ".#....#", ".......", "#######", "#.#..##"};

// Columns outside the image count as blank, which lets displaced() ask for column -1 when it looks
// for the start of a run. Rows are not checked, so j must lie between 0 and kH - 1.
bool isInk(int i, int j) {
    return i >= 0 && i < kW && kShape[j][i] == '#';
}

// Builds the cross product of operations and parameters. Parameters just outside a range, such as
// -1 and 3 for a flip, and the cast operations 20 and -1 are there to pin down what happens to
// unsupported input.
std::vector<Operation> allOperations() {
    std::vector<Operation> operations;
    const auto add = [&](std::initializer_list<enumDrawOP> ops, const std::vector<int>& params,
                         bool fineBlend = false) {
        for (const enumDrawOP op : ops) {
            for (const int param : params) {
                operations.push_back({op, param, fineBlend});
            }
        }
    };
    add({DRAWOP_COPY, DRAWOP_LIGHTEN, DRAWOP_DARKEN, DRAWOP_DIFFERENT, DRAWOP_NEGATIVE, DRAWOP_GRAY,
         DRAWOP_LIGHTING, static_cast<enumDrawOP>(20), static_cast<enumDrawOP>(-1)},
        {0});
    add({DRAWOP_BLEND}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    add({DRAWOP_BLEND}, {0, 100, 255}, true);
    add({DRAWOP_ADD, DRAWOP_SUB, DRAWOP_VOID}, {0, 3, 128, 255});
    add({DRAWOP_SHADOW, DRAWOP_FX}, {-1, 0, 1, 2, 3, 4});
    add({DRAWOP_RGB, DRAWOP_RGBHALF, DRAWOP_RGBADD, DRAWOP_RGBMULTI, DRAWOP_OUTLINE}, {0, kColor});
    add({DRAWOP_ENLARGE}, {-2, 0, 1, 2, 3});
    add({DRAWOP_FLIP}, {-1, 0, 1, 2, 3});
    return operations;
}

/// Along one axis: outside, across, on and just inside each edge of the clip.
std::vector<int> positionsAround(int begin, int length, int size) {
    // The last position at which the image still fits. With begin 10, length 20 and size 7 it is
    // 23, and the list runs 2, 3, 8, 9, 10, 11, 22, 23, 25, 29, 30. At 2, 3 and 30 nothing is
    // visible, and at 29 a single column is.
    const int last = begin + length - size;
    return {begin - size - 1, begin - size, begin - 2, begin - 1,       begin,      begin + 1,
            last - 1,         last,         last + 2,  last + size - 1, last + size};
}

/// What the screen should hold after one draw of the shape at (x, y).
class Reference {
public:
    /// An opaque image has no colour key: its every pixel is ink.
    Reference(const SmallScreen& screen, int depth, const Pixels& colors, int x, int y,
              bool opaque = false)
        : m_screen(screen), m_depth(depth), m_colors(colors), m_x(x), m_y(y), m_opaque(opaque) {}

    // The expected result for a run-length image. An enlargement below 2 falls back to a plain
    // copy here, whereas rawImage() expects it to draw nothing.
    Pixels runImage(Operation o) {
        if (o.op == DRAWOP_ENLARGE) {
            o.param < 2 ? plain({DRAWOP_COPY}) : enlargedRuns(o.param);
        } else if (o.op == DRAWOP_VOID) {
            displaced(o.param, true);
        } else if (o.op == DRAWOP_OUTLINE) {
            outlinedRuns(o.param);
        } else {
            // A fine blend at full level is expected to equal the copy exactly, with no rounding
            // from the blend. The raw family has no such shortcut.
            plain(o.fineBlend && o.param == 255 ? Operation{DRAWOP_COPY} : o);
        }
        return m_pixels;
    }

    // The expected result for a raw image. Adding colour 0 leaves the screen alone here, while the
    // run-length family still goes through plain() for it.
    Pixels rawImage(Operation o) {
        if (o.op == DRAWOP_ENLARGE) {
            scaledRaw(o.param);
        } else if (o.op == DRAWOP_VOID) {
            displaced(o.param, false);
        } else if (o.op == DRAWOP_OUTLINE) {
            // The outline goes down first and the image over it, since neighbouring ink pixels
            // paint outline onto each other. Ink hidden by the clip contributes no outline.
            silhouettes(o.param, {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, true);
            plain(o);
        } else if (o.op != DRAWOP_RGBADD || o.param != 0) {
            plain(o);
        }
        return m_pixels;
    }

private:
    // Visits ink whether or not it is visible. Clipping is left to the visitor, because for some
    // operations hidden ink still affects visible pixels.
    void forEachInk(const std::function<void(int, int)>& visit) const {
        for (int j = 0; j < kH; ++j) {
            for (int i = 0; i < kW; ++i) {
                if (m_opaque || isInk(i, j)) {
                    visit(i, j);
                }
            }
        }
    }

    bool shows(int i, int j) const { return m_screen.shows(m_x + i, m_y + j); }

    // Tests the whole 7 by 5 box, blank pixels included, so an image whose visible part has no ink
    // still counts as shown.
    bool showsAnything() const {
        bool any = false;
        for (int n = 0; n < kW * kH; ++n) {
            any = any || shows(n % kW, n / kW);
        }
        return any;
    }

    /// Source pixel (i, j) onto the pixel (u, v) from the draw's corner.
    void put(int u, int v, Operation o, int i = 0, int j = 0) {
        if (shows(u, v)) {
            // The pixel is read and written in place, so a second put on the same spot works on
            // the result of the first.
            uint32_t& pixel = m_pixels[m_screen.indexOf(m_x + u, m_y + v)];
            pixel = referencePixel(m_depth, o, m_colors[j * kW + i], pixel);
        }
    }

    void plain(Operation o) {
        const int mode = o.op == DRAWOP_FLIP ? o.param : -1;
        if (o.op == DRAWOP_FLIP && (mode < 0 || mode > 2)) {
            return;
        }
        forEachInk([&](int i, int j) {
            // A mirrored axis maps i to kW - i, not kW - 1 - i. Columns 0 to 6 therefore land on 7
            // down to 1, one pixel beyond the image's own box, and rows 0 to 4 land on 5 down to
            // 1.
            put(mode == 0 || mode == 2 ? kW - i : i, mode == 1 || mode == 2 ? kH - j : j, o, i, j);
        });
    }

    // Replaces each visible ink pixel by one further right on the same screen row. The number of
    // Random() calls matters as much as the pixels, because check() also compares the generator's
    // final state.
    void displaced(int reach, bool oncePerRun) {
        g_uiRandomNext = kSeed;
        // A reach of 0 or an image wholly out of view must draw no random number, and neither must
        // a hidden row.
        for (int j = 0; j < kH && reach > 0 && showsAnything(); ++j) {
            int distance = 0;
            for (int i = 0; i < kW && m_screen.showsRow(m_y + j); ++i) {
                // Run-length images take a distance at the start of each ink run, even if the clip
                // hides it, and raw images one per row. With all rows shown that makes 2 + 2 + 0 +
                // 1 + 3 = 8 numbers against 5.
                if (oncePerRun ? isInk(i, j) && !isInk(i - 1, j) : i == 0) {
                    distance = Random(reach + 1);
                }
                if (isInk(i, j) && shows(i, j)) {
                    // The source is held to the last screen column, not to the clip. As it lies at
                    // or to the right of the target and columns go left to right, it has not been
                    // changed yet.
                    const int from = std::min(m_x + i + distance, SmallScreen::kWidth - 1);
                    m_pixels[m_screen.indexOf(m_x + i, m_y + j)] =
                        m_pixels[m_screen.indexOf(from, m_y + j)];
                }
            }
        }
    }

    void silhouettes(int color, const std::vector<std::pair<int, int>>& offsets, bool ofShownOnly) {
        forEachInk([&](int i, int j) {
            for (const auto& [du, dv] : offsets) {
                if (shows(i, j) || !ofShownOnly) {
                    put(i + du, j + dv, {DRAWOP_RGB, color});
                }
            }
        });
    }

    /// A clipped image has no outline beyond its own first and last columns.
    void outlinedRuns(int color) {
        // Needed because the vertical outline ignores whether its ink is visible. An image just
        // above the clip would otherwise leave the outline of its bottom row on the first visible
        // row.
        if (!showsAnything()) {
            return;
        }
        silhouettes(color, {{0, -1}, {0, 1}}, false);
        // Two opposite corners stand for the whole box.
        const bool whole = shows(0, 0) && shows(kW - 1, kH - 1);
        // Sideways only visible ink counts, unlike the vertical pass above. A whole image may
        // reach columns -1 and 7, a clipped one stays within 0 to 6.
        forEachInk([&](int i, int j) {
            for (const int u : {i - 1, i + 1}) {
                if (shows(i, j) && (whole || (u >= 0 && u < kW))) {
                    put(u, j, {DRAWOP_RGB, color});
                }
            }
        });
        plain({DRAWOP_COPY});
    }

    void enlargedRuns(int factor) {
        forEachInk([&](int i, int j) {
            // A block is dropped entirely when its top left pixel is hidden, even if the rest
            // would show. With factor 2, n = 3 is the pixel at offset (1, 1).
            for (int n = 0; n < factor * factor && shows(i * factor, j * factor); ++n) {
                put(i * factor + n % factor, j * factor + n / factor, kMix, i, j);
            }
        });
    }

    /// Blocks are laid out from the first visible pixel, wherever in its block that lies.
    static int sourceOf(int position, int firstShown, int factor) {
        // A negative factor shrinks by skipping: with -2, position 1 reads pixel 2. With factor 2
        // and first visible position 1, positions 1 and 2 both read pixel 0 and position 3 reads
        // pixel 1. The sum never exceeds position / factor, so the source stays inside the image.
        return factor < 0 ? -factor * position
                          : firstShown / factor + (position - firstShown) / factor;
    }

    void scaledRaw(int factor) {
        if (std::abs(factor) < 2) {
            return;  // A blend whose level, the alpha, is out of range.
        }
        // Shrinking drops the remainder: at -2 the 7 by 5 image becomes 3 by 2.
        const auto scaled = [=](int size) { return factor < 0 ? size / -factor : size * factor; };
        std::optional<std::pair<int, int>> first;
        for (int v = 0; v < scaled(kH); ++v) {
            for (int u = 0; u < scaled(kW); ++u) {
                if (!shows(u, v)) {
                    continue;
                }
                // Keeps the first visible pixel in reading order once it is set. Both axes take
                // their origin from it.
                first = first.value_or(std::pair(u, v));
                const int i = sourceOf(u, first->first, factor);
                const int j = sourceOf(v, first->second, factor);
                if (m_opaque || isInk(i, j)) {
                    put(u, v, kMix, i, j);
                }
            }
        }
    }

    // Both enlargements blend at the alpha that check() stores in the screen's context, so the two
    // must stay equal.
    static constexpr Operation kMix{DRAWOP_BLEND, kAlpha, true};

    const SmallScreen& m_screen;
    int m_depth;
    const Pixels& m_colors;
    int m_x;
    int m_y;
    bool m_opaque;
    // Drawing accumulates here from a fresh background, so one Reference serves for a single draw.
    Pixels m_pixels = SmallScreen::background();
};

/// The shape in both forms. Each pixel has a palette entry of its own.
struct Images {
    explicit Images(int depth) {
        formats::IndexedImage indexed{kW, kH, {}};
        for (const uint32_t color : noise(kW * kH, 2)) {
            // The palette's size before the push is the number of the current pixel. Blank pixels
            // get an entry too, which keeps index and pixel number equal.
            const int n = static_cast<int>(palette.size());
            const bool ink = isInk(n % kW, n / kW);
            palette.push_back(static_cast<Pixel16>(color));
            colors.push_back(ink ? referencePaletteColor(depth, color) : kColorKey);
            indexed.pixels.push_back(ink ? n : formats::kTransparent);
        }
        codes = formats::encodeRuns(indexed);
        raw.emplace(kW, kH, depth, colors);
    }

    std::vector<Pixel16> palette;
    formats::Bytes codes;
    Pixels colors;
    std::optional<ExactBuffer> raw;
};

/// The depth, and whether the image is raw.
class DrawOperations : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    // Computes the expected pixels first, then performs the real draw from the same seed and
    // compares pixels, random state and heap use.
    void check(ScreenShape shape, Operation o, int x, int y, bool opaque = false) {
        SmallScreen screen(depth, shape);
        screen.record().context.alpha = kAlpha;
        if (o.fineBlend) {
            screen.workers.useFineBlend();
        }
        Reference reference(screen, depth, images.colors, x, y, opaque);
        const Pixels expected = isRaw ? reference.rawImage(o) : reference.runImage(o);
        // Only DRAWOP_VOID may advance the generator. For the others the seed must come back
        // untouched.
        const uint32_t randomState = o.op == DRAWOP_VOID ? g_uiRandomNext : kSeed;

        g_uiRandomNext = kSeed;
        // Counting begins after the expected pixels have been built, and the count is read before
        // screen.pixels() is called, so that only the draw is measured.
        const support::AllocationCounter allocations;
        if (isRaw) {
            DrawNative(&images.raw->record, x, y, -1, -1, 0, 0, o.op, o.param, !opaque);
        } else {
            PutCompressImg(x, y, kW, kH, images.codes.data(), images.palette.data(), o.op, o.param,
                           nullptr);
        }
        ASSERT_EQ(allocations.count(), 0u);
        ASSERT_TRUE(screen.pixels() == expected && g_uiRandomNext == randomState)
            << "operation " << o.op << " (" << o.param << ") at " << x << ", " << y
            << " with the clip at " << shape.clip.x;
    }

    // The depth has to be declared before the images, which are built from it.
    const int depth = std::get<0>(GetParam());
    const bool isRaw = std::get<1>(GetParam());
    const Images images{depth};
};

TEST_P(DrawOperations, EqualTheReferenceAtEveryEdgeOfTheClip) {
    for (const Operation operation : allOperations()) {
        // Only these reach beyond the image, and so could leave a buffer that is all clip.
        const bool reachesOut = operation.op == DRAWOP_VOID || operation.op >= DRAWOP_OUTLINE;
        for (const ScreenShape shape : {SmallScreen::kInset, SmallScreen::kWhole}) {
            for (const int y : positionsAround(shape.clip.y, shape.clip.h, kH)) {
                for (const int x : positionsAround(shape.clip.x, shape.clip.w, kW)) {
                    // A fatal assertion inside check() only returns from check(). This wrapper
                    // makes it end the test as well.
                    ASSERT_NO_FATAL_FAILURE(check(shape, operation, x, y));
                }
            }
            if (!reachesOut) {
                break;
            }
        }
    }
}

// As a screen's own copy is drawn back: the pixels of the key colour are painted too.
using OpaqueRawImage = DrawOperations;

TEST_P(OpaqueRawImage, IsPaintedWhole) {
    for (const Operation operation : allOperations()) {
        // These find the image's edge by its key colour, so an opaque image is no other case.
        if (operation.op == DRAWOP_VOID || operation.op == DRAWOP_OUTLINE) {
            continue;
        }
        const ScreenShape shape = SmallScreen::kInset;
        for (const int y : positionsAround(shape.clip.y, shape.clip.h, kH)) {
            for (const int x : positionsAround(shape.clip.x, shape.clip.w, kW)) {
                ASSERT_NO_FATAL_FAILURE(check(shape, operation, x, y, true));
            }
        }
    }
}

std::string depthAndFamily(const testing::TestParamInfo<std::tuple<int, bool>>& test) {
    return (std::get<1>(test.param) ? "Raw" : "RunLength") +
           std::to_string(std::get<0>(test.param));
}

INSTANTIATE_TEST_SUITE_P(, DrawOperations,
                         testing::Combine(testing::Values(16, 32), testing::Bool()),
                         depthAndFamily);
// Raw images only, since check() passes the opaque flag to the raw draw and not to the run-length
// one.
INSTANTIATE_TEST_SUITE_P(, OpaqueRawImage,
                         testing::Combine(testing::Values(16, 32), testing::Values(true)),
                         depthAndFamily);

}  // namespace
