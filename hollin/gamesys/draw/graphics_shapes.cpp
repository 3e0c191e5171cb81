// The shapes that the facade works out itself.
#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"

namespace {

/// Corners smaller than these are only cut: by one pixel, and by two.
constexpr int kSmallestTwoPixelCorner = 4;
constexpr int kSmallestCurvedCorner = 8;
constexpr int kRightAngle = 90;

int cornerCut(int round) {
    return round < kSmallestTwoPixelCorner ? 1 : 2;
}

/// The weights add up to 255 of 256, so even an opaque colour comes out one step darker.
Pixel16 blend(PixelFields old, PixelFields color, int alpha) {
    const auto mix = [alpha](int from, int to) {
        // With alpha 255, a channel going from 0 to 31 becomes 255 * 31 >> 8 = 30.
        return ((kOpaqueAlpha - alpha) * from + alpha * to) >> 8;
    };
    return joinPixel(
        {mix(old.red, color.red), mix(old.green, color.green), mix(old.blue, color.blue)});
}

/// The centre line runs between pixels `center` - 1 and `center`, which are both at distance 0.
int64_t squaredDistance(int position, int center) {
    // For a center of 5, positions 4 and 5 give 0, and 3 and 6 give 1. Both halves of an
    // even-sized shape therefore come out alike.
    const int64_t distance = position < center ? center - 1 - position : position - center;
    return distance * distance;
}

EnumGsDegreeCCW90 quarterOf(bool left, bool upper) {
    if (left) {
        return upper ? GS_QUARTER_UPPER_LEFT : GS_QUARTER_LOWER_LEFT;
    }
    return upper ? GS_QUARTER_UPPER_RIGHT : GS_QUARTER_LOWER_RIGHT;
}

/// Applies `change` to each channel, taken as a value of eight bits.
template <class Change>
Pixel16 shade(uint32_t color, Change change) {
    // Only the low 16 bits of the colour count. The shifts bring five, six and five bits up to
    // eight, so white's 31, 63 and 31 become 248, 252 and 248.
    const PixelFields fields = splitPixel(static_cast<Pixel16>(color));
    return MC_grpGetPixelFromRGB(change(fields.red << 3), change(fields.green << 2),
                                 change(fields.blue << 3));
}

int lighten(int channel) {
    // The cap keeps a bright channel within eight bits: 248 + 64 would be 312 and becomes 255.
    return std::min(channel + 64, 255);
}

int darken(int channel) {
    return channel / 2;
}

/// One channel of a gradient, which moves in 256ths.
class ChannelRamp {
public:
    ChannelRamp(int start, int end, int lines)
        : m_start(start), m_step((end - start) * 256 / lines) {}
    int at(int line) const { return m_start + ((line * m_step) >> 8); }

private:
    int m_start;
    int m_step;
};

}  // namespace

// Walks one eighth of a circle, from the axis to the diagonal, and mirrors each point into the
// other seven. A radius of 3 yields the offsets (3, 0), (3, 1) and (2, 2) with their mirror
// images; a negative radius draws nothing.
void CGsGraphics::DrawEllipse(int centerX, int centerY, int radius, uint32_t color) {
    const Ink ink(*this, color);
    int across = radius;
    int error = radius;
    for (int along = 0; along <= across; ++along) {
        for (const int xSign : {-1, 1}) {
            for (const int ySign : {-1, 1}) {
                PutPixel(centerX + xSign * across, centerY + ySign * along);
                PutPixel(centerX + xSign * along, centerY + ySign * across);
            }
        }
        // The error falls by the growth of `along` squared. Once it is negative the point has
        // strayed outside, so `across` moves in by one and gives back twice its new value.
        error -= 1 + 2 * along;
        if (error < 0) {
            --across;
            error += 2 * across;
        }
    }
}

void CGsGraphics::DrawFillEllipse(int x, int y, int w, int h, uint32_t color, int /*unusedStart*/,
                                  int /*unusedArc*/) {
    DrawNativeFillEllipse(x, y, w, h, color, GS_QUARTER_ALL);
}

void CGsGraphics::DrawNativeFillEllipse(int x, int y, int w, int h, uint32_t color,
                                        EnumGsDegreeCCW90 quarters) {
    // The radii, the centre and the limit are taken from the whole box before `ClipToScreen`
    // changes it; otherwise a partly hidden ellipse would be squeezed into its visible part. They
    // are 64 bits wide because the products grow fast: two radii of 240 already give 3317760000.
    const int64_t radiusX = w >> 1;
    const int64_t radiusY = h >> 1;
    const int centerX = x + (w >> 1);
    const int centerY = y + (h >> 1);
    const int64_t limit = radiusX * radiusX * radiusY * radiusY;
    const PixelFields fields = splitPixel(pixelOfColor(color));
    const int alpha = alphaOfColor(color);

    ClipToScreen(x, y, w, h);
    for (int row = y; row < y + h; ++row) {
        const int64_t rowTerm = squaredDistance(row, centerY) * radiusX * radiusX;
        Pixel16* pixels = GetFrameBufferPtr(0, row);
        for (int column = x; column < x + w; ++column) {
            // This is the ellipse equation multiplied out to avoid division. In an 8 by 8 box both
            // radii are 4 and the limit is 256: distances 3 and 2 give 144 + 64 = 208, inside,
            // while 3 and 3 give 288, outside. The colour is blended straight into the buffer, so
            // the context's alpha plays no part.
            if ((quarters & quarterOf(column < centerX, row < centerY)) != 0 &&
                squaredDistance(column, centerX) * radiusY * radiusY + rowTerm <= limit) {
                pixels[column] = blend(splitPixel(pixels[column]), fields, alpha);
            }
        }
    }
}

// Leaves the corners open for the caller to fill with arcs, with single pixels or not at all.
void CGsGraphics::sides(int x, int y, int w, int h, int inset) {
    line(x + inset, y, x + w - inset, y);
    line(x + inset, y + h, x + w - inset, y + h);
    line(x, y + inset, x, y + h - inset);
    line(x + w, y + inset, x + w, y + h - inset);
}

void CGsGraphics::DrawRoundRect(int x, int y, int w, int h, int round, uint32_t color) {
    const Ink ink(*this, color);
    if (round >= kSmallestCurvedCorner) {
        const int right = x + w - round;
        const int bottom = y + h - round;
        // The arcs start at 0, 90, 180 and 270 degrees, for the upper right, upper left, lower
        // left and lower right corners.
        arc(right, y, round, round, 0, kRightAngle);
        arc(x, y, round, round, kRightAngle, kRightAngle);
        arc(x, bottom, round, round, 2 * kRightAngle, kRightAngle);
        arc(right, bottom, round, round, 3 * kRightAngle, kRightAngle);
        // `round` is the full width of an arc's box, so the straight sides begin half of it in: 5
        // pixels for a `round` of 10.
        sides(x, y, w, h, round >> 1);
        return;
    }
    sides(x, y, w, h, cornerCut(round));
    // Here the sides stop two pixels short, and one pixel set diagonally inwards at each corner
    // joins them.
    if (round >= kSmallestTwoPixelCorner) {
        PutPixel(x + 1, y + 1);
        PutPixel(x + w - 1, y + 1);
        PutPixel(x + 1, y + h - 1);
        PutPixel(x + w - 1, y + h - 1);
    }
}

void CGsGraphics::DrawFillRoundRect(int x, int y, int w, int h, int round, uint32_t color) {
    const Ink ink(*this, color);
    if (round < kSmallestCurvedCorner) {
        // Fills only what lies between the border lines at x and x + w, which `sides` then draws.
        fill(x + 1, y + 1, w - 1, h - 1);
        sides(x, y, w, h, cornerCut(round));
        return;
    }
    const int right = x + w - round;
    const int bottom = y + h - round;
    // Each quarter comes from an ellipse as wide as `round`, set into its own corner of the box.
    DrawNativeFillEllipse(x, y, round, round, color, GS_QUARTER_UPPER_LEFT);
    DrawNativeFillEllipse(x, bottom, round, round, color, GS_QUARTER_LOWER_LEFT);
    DrawNativeFillEllipse(right, bottom, round, round, color, GS_QUARTER_LOWER_RIGHT);
    DrawNativeFillEllipse(right, y, round, round, color, GS_QUARTER_UPPER_RIGHT);

    // For a `round` of 10 this is 5: the top and bottom strips are 5 rows high and run between the
    // corners, and the middle strip fills the h - 10 rows between them at full width.
    const int corner = (round + 1) >> 1;
    fill(x + corner, y, w - round, corner);
    fill(x + corner, y + h - corner, w - round, corner);
    fill(x, y + corner, w, h - round);
}

void CGsGraphics::DrawOutLineShade(int x, int y, int w, int h, uint32_t color, bool cutCorners,
                                   bool raised) {
    const int cut = cutCorners ? 1 : 0;
    // The upper and left sides share one shade and the lower and right sides the other, so
    // swapping the two turns a raised box into a sunken one. No `Ink` is used, and the last shade
    // stays as the foreground colour.
    SetForegroundColor(shade(color, raised ? lighten : darken));
    line(x + cut, y, x + w - cut, y);
    line(x, y + cut, x, y + h - cut);
    SetForegroundColor(shade(color, raised ? darken : lighten));
    line(x + w, y + cut, x + w, y + h - cut);
    line(x + cut, y + h, x + w - cut, y + h);
}

void CGsGraphics::DrawColorGradationRect(int x, int y, int w, int h, EnumDir dir, int r1, int g1,
                                         int b1, int r2, int g2, int b2) {
    // Without this an empty box would make `ChannelRamp` divide by 0.
    if (w == 0 || h == 0) {
        return;
    }
    const bool downwards = dir == DIR_TOP_TO_BOTTOM;
    const int lines = downwards ? h : w;
    const ChannelRamp red(r1, r2, lines);
    const ChannelRamp green(g1, g2, lines);
    const ChannelRamp blue(b1, b2, lines);
    for (int i = 0; i < lines; ++i) {
        SetForegroundColor(MC_grpGetPixelFromRGB(red.at(i), green.at(i), blue.at(i)));
        if (downwards) {
            line(x, y + i, x + w - 1, y + i);
        } else {
            line(x + i, y, x + i, y + h - 1);
        }
    }
}

void CGsGraphics::DrawScrollBar(int x, int y, int w, int h, int total, int position, int visible,
                                uint32_t barColor, uint32_t frameColor) {
    DrawRect(x, y, w, h, frameColor);
    if (total != 0) {
        // The bar's length is its share of `h` rounded up, less 1. With 10 items, 4 visible,
        // position 5 and `h` 100, it starts at y + 51 and is 409 / 10 - 1 = 39 high.
        DrawFillRect(x + 1, y + 1 + position * h / total, w - 1,
                     (total - 1 + visible * h) / total - 1, barColor);
    }
}
