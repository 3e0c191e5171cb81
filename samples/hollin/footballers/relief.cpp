/*
 * Draws shaded balls into a picture that remembers each pixel's depth, layer and palette entry.
 * add works out the surface of a ball and plot keeps whatever is nearest to the viewer, so balls
 * may come in nearly any order. outline belongs after the last ball; bounds and layer then read
 * out the pixels of one layer. An entry is the tint times four plus the shade, which must match
 * the order in Dye::palette.
 */
#include "samples/hollin/footballers/relief.h"

#include <algorithm>

#include "samples/hollin/sprites/sprite_package.h"

namespace samples {
namespace {

// Dye::palette lists its shades in this order; kShades is their count.
enum Shade : int { kOutline, kShadow, kPlain, kLit, kShades };

constexpr Vector3 kTowardsLight = {-0.25, -0.6, 0.76};
/// A single pixel shows although it lies this far below a surface.
constexpr double kDotLift = 0.9;

// The light's vector is about 1 long, so the product is the cosine of the angle to it. A surface
// that faces the viewer gets 0.76 and is plain.
Shade shadeOf(Vector3 normal) {
    const double light = normal.dot(kTowardsLight);
    return light > 0.93 ? kLit : light > 0.35 ? kPlain : kShadow;
}

// Rounds to the nearest pixel below zero too: -2.7 gives -3, where a bare cast would give -2.
int pixelAt(double position) {
    return static_cast<int>(std::floor(position + 0.5));
}

}  // namespace

formats::Palette565 Dye::palette() const {
    formats::Palette565 entries;
    // The colours follow the order of Tint, so lit trim is entry 1 * 4 + 3 = 7.
    for (const Color colour : {main, trim, rgb(0xFAFAFA), rgb(0x1C1C24)}) {
        for (const Color shade :
             {colour.darker(0.72), colour.darker(0.22), colour, colour.lighter(0.18)}) {
            entries.push_back(toRgb565(shade));
        }
    }
    return entries;
}

PixelBox united(PixelBox a, PixelBox b) {
    if (a.width == 0 || b.width == 0) {
        return a.width == 0 ? b : a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

Relief::Relief(PixelBox box) : m_box(box), m_pixels(static_cast<size_t>(box.width) * box.height) {}

bool Relief::contains(int x, int y) const {
    return x >= m_box.x && x < m_box.x + m_box.width && y >= m_box.y && y < m_box.y + m_box.height;
}

size_t Relief::indexOf(int x, int y) const {
    return static_cast<size_t>(y - m_box.y) * m_box.width + (x - m_box.x);
}

Relief::Pixel Relief::at(int x, int y) const {
    return contains(x, y) ? m_pixels[indexOf(x, y)] : Pixel{};
}

Relief Relief::window(PixelBox box) const {
    Relief part(box);
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            part.m_pixels[part.indexOf(x, y)] = at(x, y);
        }
    }
    return part;
}

void Relief::plot(int x, int y, double depth, const Blob& blob, int shade) {
    const Pixel old = at(x, y);
    // An empty pixel has depth 0, so its kind is asked first: a ball behind the origin can have a
    // negative depth. At equal depths the earlier ball stays.
    if (contains(x, y) && (old.kind < 0 || depth > old.depth)) {
        m_pixels[indexOf(x, y)] = {
            static_cast<float>(depth), static_cast<int8_t>(blob.kind),
            static_cast<uint8_t>(static_cast<int>(blob.tint) * kShades + shade)};
    }
}

void Relief::add(const Blob& blob) {
    const auto [centreX, centreY, centreZ] = blob.centre;
    // A dot has no surface to shade, and the division below needs a radius other than 0.
    if (blob.radius == 0) {
        plot(pixelAt(centreX), pixelAt(centreY), centreZ + kDotLift, blob, kPlain);
        return;
    }
    for (int y = pixelAt(centreY - blob.radius); y <= pixelAt(centreY + blob.radius); ++y) {
        for (int x = pixelAt(centreX - blob.radius); x <= pixelAt(centreX + blob.radius); ++x) {
            Vector3 normal = Vector3{x - centreX, y - centreY, 0} * (1 / blob.radius);
            if (normal.dot(normal) < 1) {
                // The height of a unit ball over this pixel. For a radius of 2 and a pixel 1 to
                // the side it is 0.87, which brings the depth 1.73 nearer than the centre.
                normal.z = std::sqrt(1 - normal.dot(normal));
                plot(x, y, centreZ + normal.z * blob.radius, blob, shadeOf(normal));
            }
        }
    }
}

void Relief::outline() {
    // Neighbours are read from the copy, or the new outline would be surrounded in its turn and
    // spread.
    const Relief bare = *this;
    for (int y = m_box.y; y < m_box.y + m_box.height; ++y) {
        for (int x = m_box.x; x < m_box.x + m_box.width; ++x) {
            Pixel& pixel = m_pixels[indexOf(x, y)];
            for (const auto& [dx, dy] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {0, -1}}) {
                // The first drawn neighbour wins, starting with the one below. Its tint stays and
                // its shade is replaced: entry 7 becomes 4.
                if (pixel.kind < 0) {
                    pixel = bare.at(x + dx, y + dy);
                    pixel.entry = static_cast<uint8_t>(pixel.entry / kShades * kShades + kOutline);
                }
            }
        }
    }
}

PixelBox Relief::bounds(eImageKind kind) const {
    PixelBox ink;
    for (int y = m_box.y; y < m_box.y + m_box.height; ++y) {
        for (int x = m_box.x; x < m_box.x + m_box.width; ++x) {
            if (m_pixels[indexOf(x, y)].kind == kind) {
                ink = united(ink, {x, y, 1, 1});
            }
        }
    }
    return ink;
}

formats::IndexedImage Relief::layer(eImageKind kind, PixelBox box) const {
    formats::IndexedImage image{box.width, box.height, {}};
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const Pixel pixel = at(x, y);
            image.pixels.push_back(pixel.kind == kind ? pixel.entry : formats::kTransparent);
        }
    }
    return image;
}

}  // namespace samples
