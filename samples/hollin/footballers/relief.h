// A picture with depth, modelled from balls. Each pixel belongs to one of a footballer's layers.
#pragma once

#include <vector>

#include "formats/pzd_writer.h"
#include "hollin/match/players/appearance.h"
#include "samples/hollin/footballers/space.h"

namespace samples {

/// Every layer's palette has these four, each in a few shades. White and black never change.
enum class Tint { kMain, kTrim, kWhite, kBlack };

struct Dye {
    Color main;
    Color trim;

    formats::Palette565 palette() const;
};

struct Blob {
    Vector3 centre;
    double radius = 0;  ///< 0 for a single pixel.
    Tint tint = Tint::kMain;
    eImageKind kind = IMAGE_HEAD;
};

/// Its x runs to the right, y down and z towards the viewer, in pixels from the figure's origin.
class Relief {
public:
    explicit Relief(PixelBox box);

    /// A copy of a part.
    Relief window(PixelBox box) const;
    void add(const Blob& blob);
    /// Surrounds all that is drawn with its own darkest shade.
    void outline();

    /// Empty when the layer has no pixel.
    PixelBox bounds(eImageKind kind) const;
    formats::IndexedImage layer(eImageKind kind, PixelBox box) const;

private:
    struct Pixel {
        float depth = 0;
        int8_t kind = -1;  ///< Nothing is drawn.
        uint8_t entry = 0;
    };

    /// Nothing is drawn outside the box.
    Pixel at(int x, int y) const;
    bool contains(int x, int y) const;
    size_t indexOf(int x, int y) const;
    void plot(int x, int y, double depth, const Blob& blob, int shade);

    PixelBox m_box;
    std::vector<Pixel> m_pixels;
};

/// The smallest box around both, of which either may be empty.
PixelBox united(PixelBox a, PixelBox b);

}  // namespace samples
