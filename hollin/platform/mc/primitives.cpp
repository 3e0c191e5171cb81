/*
 * Draws points, lines, rectangles and arcs into a frame buffer's pixel array. Arcs and rectangle
 * outlines are broken into lines, and lines into single pixels, which `plot` drops when they lie
 * outside the buffer. Rectangle fills write straight to the array, so they rely on `visiblePart`
 * to cut the box down first. Arc points come from whole-degree sine and cosine tables in units of
 * 1/1024, built at compile time.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "hollin/platform/mc/graphics.h"

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr int kArcSegmentDegrees = 45;
constexpr int kSineScale = 1024;

constexpr std::array<int16_t, kQuarterTurn + 1> kQuarterSine = {
    0,    18,   36,   54,   71,   89,   107,  125,  143,  160,  178, 195, 213, 230, 248,  265,
    282,  299,  316,  333,  350,  367,  384,  400,  416,  433,  449, 465, 481, 496, 512,  527,
    543,  558,  573,  587,  602,  616,  630,  644,  658,  672,  685, 698, 711, 724, 737,  749,
    761,  773,  784,  796,  807,  818,  828,  839,  849,  859,  868, 878, 887, 896, 904,  912,
    920,  928,  935,  943,  949,  956,  962,  968,  974,  979,  984, 989, 994, 998, 1002, 1005,
    1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024};

// Unfolds the quarter wave into a full turn: the second quarter mirrors the first, and the second
// half is the negated first. With phase 0, 150 degrees reads entry 30 and gives 512, and 210
// degrees gives -512. A phase of 90 turns the sine into a cosine.
constexpr std::array<int16_t, kFullTurn> makeSineTable(int phase) {
    std::array<int16_t, kFullTurn> table{};
    for (int degrees = 0; degrees < kFullTurn; ++degrees) {
        const int angle = (degrees + phase) % kFullTurn;
        const int inHalf = angle % kHalfTurn;
        const int magnitude = kQuarterSine[std::min(inHalf, kHalfTurn - inHalf)];
        table[degrees] = static_cast<int16_t>(angle < kHalfTurn ? magnitude : -magnitude);
    }
    return table;
}

constexpr auto SinT = makeSineTable(0);
constexpr auto CosT = makeSineTable(kQuarterTurn);

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

Pixel16 foregroundOf(const _MC_GrpContext* context) {
    const int32_t color = context->foreground;
    // A value above 65535 is split into red, green and blue; a smaller one is taken as a finished
    // pixel.
    if (color > UINT16_MAX) {
        return MC_grpGetPixelFromRGB(color >> 16, color >> 8, color);
    }
    return static_cast<Pixel16>(color);
}

// Coordinates are 64 bits wide so that a line's minor coordinate can run far outside the buffer
// without overflow. Rows lie end to end, with `width` pixels to each.
void plot(_MC_GrpFrameBuffer* buffer, int64_t x, int64_t y, Pixel16 pixel) {
    if (x >= 0 && x < buffer->width && y >= 0 && y < buffer->height) {
        buffer->pixels[y * buffer->width + x] = pixel;
    }
}

// Cuts a box to the buffer, or gives nothing when no pixel is left, as with a zero or negative
// size. With x = -10 and w = 30 the result starts at 0 and is 20 wide. The far edges are summed in
// 64 bits because x + w may not fit in an int.
std::optional<Box> visiblePart(const _MC_GrpFrameBuffer* buffer, Box box) {
    const int left = std::max(box.x, 0);
    const int top = std::max(box.y, 0);
    const int64_t right = std::min<int64_t>(int64_t{box.x} + box.w, buffer->width);
    const int64_t bottom = std::min<int64_t>(int64_t{box.y} + box.h, buffer->height);
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    return Box{left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

int withinTurn(int degrees) {
    // In C++ the remainder of a negative number is not positive, hence the second step: -90 stays
    // -90, then becomes 270.
    return (degrees % kFullTurn + kFullTurn) % kFullTurn;
}

/// The first and last angle of an arc, the last being the greater.
std::pair<int, int> arcAngles(int start, int arc) {
    const int sweep = withinTurn(arc);
    // An arc of 0 or of whole turns is the full ellipse, whatever its start.
    if (sweep == 0) {
        return {0, kFullTurn};
    }
    // The last angle may pass 360, so that it stays above the first: start 350 and arc 20 give 350
    // and 370.
    return {withinTurn(start), withinTurn(start) + sweep};
}

std::pair<int, int> pointOnEllipse(Box box, int degrees) {
    const int angle = degrees % kFullTurn;
    // The table index must be below 360, hence the remainder above. In a box 100 wide at x = 0, 60
    // degrees gives 50 + 100 * 512 / 2048 = 75. The sine is subtracted because y grows downwards,
    // so angles run anticlockwise from the right.
    return {box.x + box.w / 2 + box.w * CosT[angle] / (2 * kSineScale),
            box.y + box.h / 2 - box.h * SinT[angle] / (2 * kSineScale)};
}

}  // namespace

void MC_grpPutPixel(_MC_GrpFrameBuffer* buffer, int x, int y, const _MC_GrpContext* context) {
    plot(buffer, x, y, foregroundOf(context));
}

void MC_grpDrawLine(_MC_GrpFrameBuffer* buffer, int x1, int y1, int x2, int y2,
                    const _MC_GrpContext* context) {
    const bool steep = std::abs(int64_t{y2} - y1) > std::abs(int64_t{x2} - x1);
    // The loop steps along the longer axis, so a steep line has its axes swapped here and swapped
    // back in `plot`. That way one minor step per pixel is enough.
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const Pixel16 pixel = foregroundOf(context);
    const int64_t drivingSpan = int64_t{x2} - x1;
    const int64_t minorSpan = std::abs(int64_t{y2} - y1);
    const int minorStep = y1 < y2 ? 1 : -1;
    // Stopping at the buffer's edge saves useless steps. The start is not moved up to 0, because
    // the error term has to build up from the line's true beginning.
    const int last = std::min(x2, (steep ? buffer->height : buffer->width) - 1);
    int64_t error = drivingSpan / 2;
    int64_t minor = y1;
    for (int driving = x1; driving <= last; ++driving) {
        plot(buffer, steep ? minor : driving, steep ? driving : minor, pixel);
        // From (0,0) to (4,2) the error starts at 2 and falls by 2 a pixel. It drops below 0 after
        // x = 1 and x = 3, so the rows are 0, 0, 1, 1, 2.
        error -= minorSpan;
        if (error < 0) {
            minor += minorStep;
            error += drivingSpan;
        }
    }
}

void MC_grpFillRect(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h,
                    const _MC_GrpContext* context) {
    if (const auto box = visiblePart(buffer, {x, y, w, h})) {
        // Copying the first row is several times quicker than filling the others.
        Pixel16* firstRow = buffer->pixels + box->y * buffer->width + box->x;
        std::fill_n(firstRow, box->w, foregroundOf(context));
        for (int row = 1; row < box->h; ++row) {
            // No bounds check is needed here, since the clipped box lies wholly inside the buffer.
            std::copy_n(firstRow, box->w, firstRow + row * buffer->width);
        }
    }
}

void MC_grpDrawRect(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h,
                    const _MC_GrpContext* context) {
    if (const auto box = visiblePart(buffer, {x, y, w, h})) {
        // Sides are inclusive, so a box 10 wide at 0 has its right side in column 9. They belong
        // to the clipped box: one cut off by the buffer's edge is drawn along that edge.
        const int right = box->x + box->w - 1;
        const int bottom = box->y + box->h - 1;
        MC_grpDrawLine(buffer, box->x, box->y, right, box->y, context);
        MC_grpDrawLine(buffer, right, box->y, right, bottom, context);
        MC_grpDrawLine(buffer, right, bottom, box->x, bottom, context);
        MC_grpDrawLine(buffer, box->x, bottom, box->x, box->y, context);
    }
}

void MC_grpDrawArc(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h, int start, int arc,
                   const _MC_GrpContext* context) {
    const auto box = visiblePart(buffer, {x, y, w, h});
    if (!box) {
        return;
    }
    const auto [first, last] = arcAngles(start, arc);
    for (int angle = first; angle < last; angle += kArcSegmentDegrees) {
        const auto [x1, y1] = pointOnEllipse(*box, angle);
        // The last chord is cut short at the end angle: a sweep of 100 from 0 is drawn as 0 to 45,
        // 45 to 90 and 90 to 100.
        const auto [x2, y2] = pointOnEllipse(*box, std::min(angle + kArcSegmentDegrees, last));
        MC_grpDrawLine(buffer, x1, y1, x2, y2, context);
    }
}

void MC_grpFillArc(_MC_GrpFrameBuffer* buffer, int x, int y, int w, int h, int start, int arc,
                   const _MC_GrpContext* context) {
    MC_grpDrawArc(buffer, x, y, w, h, start, arc, context);
}
