/*
 * Reduces drawn pictures to images of at most 255 colours and packs them, with their frames and
 * animations, into one sprite package. `setImage` and `partOf` both fill `m_images`, and an
 * image's position there is the number by which parts refer to it. `build` then indexes each image
 * against the shared palette if `sharePalette` has run, and otherwise against a palette of its
 * own.
 */
#include "samples/hollin/sprites/sprite_package.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace samples {
namespace {

constexpr size_t kMostColours = 255;

using Channels = std::array<int, 3>;

// Takes channels of 0 to 255; a greater one would spill into its neighbour's bits. {255, 128, 0}
// gives 31, 32 and 0, thus 0xFC00.
uint16_t pack(const Channels& colour) {
    return static_cast<uint16_t>((colour[0] >> 3) << 11 | (colour[1] >> 2) << 5 | colour[2] >> 3);
}

// Scales by 255 / 31 and 255 / 63, so that full intensity comes back as 255 and not as 248. `pack`
// undoes this exactly, so distinct pixels stay distinct colours.
Channels unpack(uint16_t pixel) {
    return {(pixel >> 11) * 255 / 31, (pixel >> 5 & 63) * 255 / 63, (pixel & 31) * 255 / 31};
}

uint16_t pack(Rgba pixel) {
    return pack(Channels{pixel.r, pixel.g, pixel.b});
}

struct Shade {
    Channels colour;
    int pixels;
};

/// Similar colours, for which the most common of them will stand.
struct Cluster {
    // Needs at least one shade, since both iterators are dereferenced. On equal extents the
    // earlier channel stays, and a single shade leaves the extent at 0.
    explicit Cluster(std::vector<Shade> members) : shades(std::move(members)) {
        for (int channel = 0; channel < 3; ++channel) {
            const auto [least, most] =
                std::minmax_element(shades.begin(), shades.end(), byChannel(channel));
            if (most->colour[channel] - least->colour[channel] > extent) {
                extent = most->colour[channel] - least->colour[channel];
                widestChannel = channel;
            }
        }
    }

    struct byChannel {
        explicit byChannel(int index) : channel(index) {}
        bool operator()(const Shade& a, const Shade& b) const {
            return a.colour[channel] < b.colour[channel];
        }
        int channel;
    };

    /// Keeps the lower half and answers the upper.
    Cluster split() {
        // Halves by the number of shades, not of pixels: of five shades, two stay here and three
        // go to the upper half. With fewer than two the lower half would be empty, which the
        // constructor cannot take.
        std::stable_sort(shades.begin(), shades.end(), byChannel(widestChannel));
        const auto middle = shades.begin() + shades.size() / 2;
        // Copied out first, because the assignment below replaces `shades`.
        Cluster upper({middle, shades.end()});
        *this = Cluster({shades.begin(), middle});
        return upper;
    }

    uint16_t commonest() const {
        const auto byPixels = [](const Shade& a, const Shade& b) { return a.pixels < b.pixels; };
        return pack(std::max_element(shades.begin(), shades.end(), byPixels)->colour);
    }

    std::vector<Shade> shades;
    int extent = 0;
    int widestChannel = 0;
};

// Sums the squared differences of the three channels; on a tie the earliest entry wins.
int nearestEntry(uint16_t pixel, const formats::Palette565& palette) {
    const Channels wanted = unpack(pixel);
    const auto distance = [&](uint16_t entry) {
        const Channels offered = unpack(entry);
        int sum = 0;
        for (size_t channel = 0; channel < wanted.size(); ++channel) {
            sum += (wanted[channel] - offered[channel]) * (wanted[channel] - offered[channel]);
        }
        return sum;
    };
    const auto nearer = [&](uint16_t a, uint16_t b) { return distance(a) < distance(b); };
    return std::min_element(palette.begin(), palette.end(), nearer) - palette.begin();
}

bool samePicture(const Raster& a, const Raster& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Rgba)) == 0;
}

}  // namespace

uint16_t toRgb565(Color colour) {
    const auto byte = [](double share) { return static_cast<int>(std::lround(share * 255)); };
    return pack(Channels{byte(colour.r), byte(colour.g), byte(colour.b)});
}

Color fromRgb565(uint16_t pixel) {
    const Channels colour = unpack(pixel);
    return {colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0};
}

formats::Palette565 choosePalette(const std::vector<const Raster*>& pictures) {
    std::map<uint16_t, int> uses;
    for (const Raster* picture : pictures) {
        for (const Rgba pixel : picture->pixels) {
            if (pixel.a >= kDrawnAlpha) {
                ++uses[pack(pixel)];
            }
        }
    }
    if (uses.empty()) {
        // The palette must not be empty, as `build` takes an empty shared one to mean that each
        // image has its own.
        return {0};
    }
    std::vector<Shade> shades;
    for (const auto& [pixel, count] : uses) {
        shades.push_back({unpack(pixel), count});
    }
    std::vector<Cluster> clusters{Cluster(shades)};
    // While there are fewer clusters than shades, some cluster holds two or more and has an extent
    // above 0, so the widest can be split. Up to 255 shades, each ends up alone and the palette is
    // exact; 300 shades end in 255 clusters.
    while (clusters.size() < std::min(kMostColours, shades.size())) {
        const auto narrower = [](const Cluster& a, const Cluster& b) {
            return a.extent < b.extent;
        };
        clusters.push_back(std::max_element(clusters.begin(), clusters.end(), narrower)->split());
    }
    formats::Palette565 palette;
    for (const Cluster& cluster : clusters) {
        palette.push_back(cluster.commonest());
    }
    return palette;
}

formats::IndexedImage indexPicture(const Raster& picture, const formats::Palette565& palette) {
    formats::IndexedImage image{picture.width, picture.height, {}};
    std::map<uint16_t, int> entries;
    for (const Rgba pixel : picture.pixels) {
        if (pixel.a < kDrawnAlpha) {
            image.pixels.push_back(formats::kTransparent);
            continue;
        }
        // Each distinct 16-bit colour is searched for in the palette once, and later pixels reuse
        // the answer.
        const auto [entry, isNew] = entries.try_emplace(pack(pixel));
        if (isNew) {
            entry->second = nearestEntry(entry->first, palette);
        }
        image.pixels.push_back(entry->second);
    }
    return image;
}

void SpritePackage::setImage(int number, Raster picture) {
    // Never shrinks the list, and fills skipped numbers with 1 x 1 rasters. `partOf` appends
    // behind these, so a later `setImage` could replace an image that a part already names.
    m_images.resize(std::max<size_t>(m_images.size(), number + 1), Raster(1, 1));
    m_images[number] = std::move(picture);
}

std::optional<formats::Part> SpritePackage::partOf(const Raster& picture, int x, int y) {
    const PixelBox ink = picture.inkBounds(kDrawnAlpha);
    if (ink.width == 0) {
        return {};
    }
    // Cutting comes before comparing, so the same drawing with other margins still finds its
    // image. The part moves by the cut: x = -10 with ink from column 3 on gives -7.
    const Raster piece = picture.cut(ink);
    const size_t image =
        std::find_if(m_images.begin(), m_images.end(),
                     [&](const Raster& known) { return samePicture(known, piece); }) -
        m_images.begin();
    if (image == m_images.size()) {
        m_images.push_back(piece);
    }
    return formats::Part{static_cast<int>(image), x + ink.x, y + ink.y};
}

const formats::Palette565& SpritePackage::sharePalette() {
    std::vector<const Raster*> pictures;
    for (const Raster& image : m_images) {
        pictures.push_back(&image);
    }
    // Covers the images held at this moment, so call it after the last `setImage` and `partOf`;
    // later images are fitted to these colours.
    return m_sharedPalette = choosePalette(pictures);
}

Bytes SpritePackage::build() const {
    formats::RunLengthPzd images{m_sharedPalette, {}, formats::Packing::WholeBody};
    // A package cannot be opened without an image, even if it holds only boxes.
    for (const Raster& picture : m_images.empty() ? std::vector{Raster(1, 1)} : m_images) {
        const bool shared = !m_sharedPalette.empty();
        const formats::Palette565 own = shared ? formats::Palette565{} : choosePalette({&picture});
        images.images.push_back({indexPicture(picture, shared ? m_sharedPalette : own), own});
    }
    std::optional<formats::SpritePart> framePart;
    std::optional<formats::SpritePart> animationPart;
    if (!frames.frames.empty()) {
        framePart = writePzf(frames);
    }
    if (!animations.animations.empty()) {
        animationPart = writePza(animations);
    }
    return writePackage(writePzd(images), framePart, animationPart);
}

}  // namespace samples
