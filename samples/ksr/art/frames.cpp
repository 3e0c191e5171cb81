/*
 * Keeps one frame per quad and, once a scale is known, renders the frames to texels and packs them
 * into one sheet. The setters only store frames; drawing waits until pack runs, so the same frames
 * can serve several scales. Each frame is drawn on a canvas of its own, trimmed to its ink if it
 * has no size, and then given a place by a search over row widths. Pieces and boxes stay indexed
 * by quad number, whatever the order of packing.
 */
#include "samples/ksr/art/frames.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace samples::art {
namespace {

/// Texels kept around each quad. A drawing that overflows its frame fills them, so that smoothing
/// finds the right colour beyond an opaque edge.
constexpr int kGutter = 2;
/// The library takes this off each side of a high-resolution quad. It is added beforehand, so that
/// objects have the same size, and collide alike, at both resolutions.
constexpr double kTwinInset = 0.3;
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 2048;

struct Piece {
    Raster raster;  ///< With its gutter.
    int offsetX = 0;
    int offsetY = 0;
};

struct Layout {
    std::vector<PixelBox> boxes;
    int width = 0;
    int height = 0;
};

int texelsFor(double length, double scale) {
    return static_cast<int>(std::ceil(length * scale));
}

Piece trim(const Piece& piece) {
    const PixelBox ink = piece.raster.inkBounds();
    // One texel around the ink stays in the quad besides the gutter. With ink at x 12 the cut
    // starts at 9 and the quad at 11, which is 9 past the old gutter, so subtracting the whole
    // margin gives the right offset.
    const int margin = kGutter + 1;
    return {piece.raster.cut(
                {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin}),
            piece.offsetX + ink.x - margin, piece.offsetY + ink.y - margin};
}

Piece render(const Frame& frame, const SheetOrder& order, Size uncut) {
    const Size size = frame.size.value_or(uncut);
    const Point corner = frame.corner.value_or(
        Point{(uncut.width - size.width) / 2, (uncut.height - size.height) / 2});
    const double inset = order.scaleX > 1 ? kTwinInset : 0;

    Canvas canvas(texelsFor(size.width + 2 * inset, order.scaleX) + 2 * kGutter,
                  texelsFor(size.height + 2 * inset, order.scaleY) + 2 * kGutter);
    // The gutter is in texels and is shifted before scaling; the middle is in logical units and
    // comes after it. The canvas belongs to this frame alone, so a drawing may leave its transform
    // changed.
    canvas.translate(kGutter, kGutter).scale(order.scaleX, order.scaleY);
    frame.draw(canvas.translate(size.width / 2 + inset, size.height / 2 + inset));

    const Piece piece{canvas.raster(), static_cast<int>(std::lround(corner.x * order.scaleX)),
                      static_cast<int>(std::lround(corner.y * order.scaleY))};
    return frame.size ? piece : trim(piece);
}

/// In rows, the tallest pieces first.
Layout shelve(const std::vector<Piece>& pieces, int rowWidth) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pieces[a].raster.height > pieces[b].raster.height;
    });

    Layout layout{std::vector<PixelBox>(pieces.size())};
    int x = 0;
    int y = 0;
    for (const size_t index : order) {
        const Raster& raster = pieces[index].raster;
        // The tallest piece opens a row, so the height so far is where the next row begins. A
        // piece wider than rowWidth gets a row of its own, and the layout's width then exceeds
        // rowWidth.
        if (x + raster.width > rowWidth) {
            x = 0;
            y = layout.height;
        }
        layout.boxes[index] = {x, y, raster.width, raster.height};
        x += raster.width;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + raster.height);
    }
    return layout;
}

int textureSide(int length) {
    int side = kSmallestSide;
    while (side < length) {
        side *= 2;
    }
    return side;
}

/// The layout that makes the smallest texture, whose sides are powers of two.
Layout tightestLayout(const std::vector<Piece>& pieces) {
    const auto area = [](const Layout& layout) {
        return textureSide(layout.width) * textureSide(layout.height);
    };
    Layout best = shelve(pieces, kLargestSide);
    // Two pieces of 100 by 100 need 256 by 128 in one row and 128 by 256 in two. The areas are
    // equal, and the strict comparison keeps the wider layout, which was tried first.
    for (int width = kLargestSide / 2; width >= kSmallestSide; width /= 2) {
        const Layout layout = shelve(pieces, width);
        if (layout.height <= kLargestSide && area(layout) < area(best)) {
            best = layout;
        }
    }
    return best;
}

}  // namespace

Frames& Frames::set(int quad, Frame frame) {
    m_frames.resize(std::max<size_t>(m_frames.size(), quad + 1));
    m_frames[quad] = std::move(frame);
    return *this;
}

Frames& Frames::trimmed(int quad, Drawing draw) {
    return set(quad, {std::move(draw), std::nullopt});
}

Frames& Frames::sized(int quad, Size size, Drawing draw) {
    return set(quad, {std::move(draw), size});
}

Frames& Frames::placed(int quad, Point corner, Size size, Drawing draw) {
    return set(quad, {std::move(draw), size, corner});
}

Frames& Frames::marker(int quad, Point position) {
    Frame blank;
    // The size stays 1 by 1, so render does not trim it; {160, 62} at scale 2 becomes the offset
    // 320, 124.
    blank.corner = position;
    return set(quad, blank);
}

// Three quads get the moments 0, 0.5 and 1. The divisor is last - first, so at least two quads are
// needed.
Frames& Frames::sequence(int first, int last, const Motion& motion, std::optional<Size> size) {
    return spread(first, last, last - first, motion, size);
}

Frames& Frames::loop(int first, int last, const Motion& motion, std::optional<Size> size) {
    return spread(first, last, last - first + 1, motion, size);
}

Frames& Frames::spread(int first, int last, int steps, const Motion& motion,
                       std::optional<Size> size) {
    // Each drawing holds a copy of motion, because it runs in pack, when the caller's object may
    // be gone.
    for (int quad = first; quad <= last; ++quad) {
        const double moment = static_cast<double>(quad - first) / steps;
        set(quad, {[=](Canvas& canvas) { motion(canvas, moment); }, size});
    }
    return *this;
}

Sheet Frames::pack(const SheetOrder& order, Size uncut) const {
    std::vector<Frame> frames = m_frames;
    frames.resize(std::max<size_t>(frames.size(), order.quadCount));
    std::vector<Piece> pieces;
    for (const Frame& frame : frames) {
        pieces.push_back(render(frame, order, uncut));
    }

    const Layout layout = tightestLayout(pieces);
    Sheet sheet{Raster(layout.width, layout.height)};
    for (size_t quad = 0; quad < pieces.size(); ++quad) {
        // The quad leaves out the gutter: a box of 36 by 36 at 0, 0 gives a quad of 32 by 32 at 2,
        // 2.
        const PixelBox& box = layout.boxes[quad];
        sheet.raster.paste(pieces[quad].raster, box.x, box.y);
        sheet.quads.push_back(
            {{box.x + kGutter, box.y + kGutter, box.width - 2 * kGutter, box.height - 2 * kGutter},
             pieces[quad].offsetX,
             pieces[quad].offsetY});
    }
    sheet.preCutWidth = texelsFor(uncut.width, order.scaleX);
    sheet.preCutHeight = texelsFor(uncut.height, order.scaleX);
    return sheet;
}

Artwork artwork(int id, Size uncut, Frames frames) {
    return {id, [uncut, frames = std::move(frames)](const SheetOrder& order) {
                return frames.pack(order, uncut);
            }};
}

Artwork artwork(int id, Size size, Drawing draw) {
    return artwork(id, size, Frames().sized(0, size, std::move(draw)));
}

}  // namespace samples::art
