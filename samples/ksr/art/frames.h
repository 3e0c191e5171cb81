// Turns drawings into a picture file with its quads. Lengths are logical units, so that one drawing
// serves both resolutions.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "samples/ksr/picture_files.h"
#include "samples/toolkit/canvas.h"

namespace samples::art {

struct Size {
    double width = 0;
    double height = 0;
};

inline constexpr Size kScreen{320, 480};

/// Draws around the origin, which is the middle of its frame.
using Drawing = std::function<void(Canvas&)>;
/// One frame of a sequence, at a moment from 0 to 1.
using Motion = std::function<void(Canvas&, double)>;

/// What one quad shows, and where it lies in the uncut picture. The default is a blank.
struct Frame {
    Drawing draw = [](Canvas&) {};
    std::optional<Size> size = Size{1, 1};  ///< None: the uncut picture, trimmed to its ink.
    std::optional<Point> corner{};          ///< None: centred.
};

/// By quad.
class Frames {
public:
    /// For a picture that the game draws with its offsets.
    Frames& trimmed(int quad, Drawing draw);
    /// For one whose quad's own size matters.
    Frames& sized(int quad, Size size, Drawing draw);
    Frames& placed(int quad, Point corner, Size size, Drawing draw);
    /// A blank whose offset tells the game a position.
    Frames& marker(int quad, Point position);
    /// The last frame is at moment 1.
    Frames& sequence(int first, int last, const Motion& motion, std::optional<Size> size = {});
    /// Moment 1 would be the first frame again.
    Frames& loop(int first, int last, const Motion& motion, std::optional<Size> size = {});

    /// Quads that were given no frame are blank.
    Sheet pack(const SheetOrder& order, Size uncut) const;

private:
    Frames& set(int quad, Frame frame);
    Frames& spread(int first, int last, int steps, const Motion& motion, std::optional<Size> size);

    std::vector<Frame> m_frames;
};

Artwork artwork(int id, Size uncut, Frames frames);
/// A picture of one quad.
Artwork artwork(int id, Size size, Drawing draw);

}  // namespace samples::art
