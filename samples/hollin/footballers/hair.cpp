/*
 * Keeps a table of named pieces, each a list of balls around the head's middle. ring and
 * onBothSides repeat balls by symmetry, and the plus joins lists. The balls end up on a head whose
 * own ball has a radius of 4.6, so a piece shows where it reaches further out than that.
 */
#include "samples/hollin/footballers/hair.h"

#include <map>

namespace samples {
namespace {

using Blobs = std::vector<Blob>;

// Gear takes a look's trim colour and hair its main one, so the two are dyed separately.
constexpr Tint kGear = Tint::kTrim;

/// Copies of a blob all round the head.
Blobs ring(int count, Blob first) {
    Blobs blobs(count, first);
    for (int i = 0; i < count; ++i) {
        // Turning keeps the height and the distance: five copies stand 72 degrees apart, the first
        // where it was given.
        blobs[i].centre = Joint{}.turned(360.0 * i / count).at(first.centre);
    }
    return blobs;
}

Blobs onBothSides(const Blobs& right) {
    Blobs blobs = right;
    for (Blob blob : right) {
        blob.centre.x = -blob.centre.x;
        blobs.push_back(blob);
    }
    return blobs;
}

Blobs operator+(Blobs a, const Blobs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

std::vector<Blob> hairPiece(const std::string& name) {
    // Made on the first call and kept. The crop reaches 0.9 + 4.8 = 5.7 above the middle but just
    // 4.8 - 0.9 = 3.9 ahead, so it covers the top and leaves the face free.
    static const std::map<std::string, Blobs> kPieces = {
        {"crop", {{{0, -0.9, 0.9}, 4.8}}},
        {"shaved", {{{0, -0.5, 0.6}, 4.5}}},
        {"fringe", {{{-2, 2.8, 3}, 2}, {{0.5, 3.1, 3.2}, 1.9}, {{2.6, 2.2, 3.2}, 1.6}}},
        {"spikes",
         ring(5, {{0, 3, 4.8}, 1.4}) + ring(5, {{0, 4, 6.2}, 0.9}) + Blobs{{{0, 0, 6.4}, 1.2}}},
        {"curls", ring(7, {{0, 3.2, 4.2}, 2.3}) + Blobs{{{0, -1.8, 1.8}, 5.4}, {{0, 0, 5}, 2.8}}},
        {"mane", onBothSides({{{3.4, -1.5, -1}, 2.2}, {{2.8, -2.4, -3.4}, 2.2}}) +
                     Blobs{{{0, -3, -2.5}, 3}}},
        {"topknot", {{{0, -2, 6.4}, 2.2}}},
        {"band", ring(24, {{0, 4.3, 2.3}, 1.1, kGear})},
        {"ribbons", onBothSides({{{0.6, -5.8, 1.6}, 1.2, kGear},
                                 {{1.6, -7, 0.4}, 1.1, kGear},
                                 {{2.4, -8, -1}, 1, kGear}})},
        {"hat", {{{0, -0.5, 1.9}, 4.7, kGear}}},
        {"peak", onBothSides({{{0.8, 6, 2.6}, 1.3, kGear}, {{2.2, 5, 2.5}, 1.3, kGear}})},
        {"bobble", {{{0, -0.8, 7.4}, 1.7, Tint::kWhite}}},
        {"earGuards", onBothSides({{{4, 0, -0.8}, 2, kGear}})},
        {"crest",
         {{{0, 2.8, 4.6}, 1.5, kGear},
          {{0, 0.8, 5.8}, 1.8, kGear},
          {{0, -1.6, 5.8}, 1.8, kGear},
          {{0, -3.8, 4.4}, 1.7, kGear},
          {{0, -5, 2.2}, 1.4, kGear}}},
        {"horns", onBothSides({{{4.8, 0, 3.8}, 1.4, Tint::kWhite},
                               {{6, 0, 5.2}, 1.1, Tint::kWhite},
                               {{6.2, 0, 6.8}, 0.8, Tint::kWhite}})},
        {"halo", ring(24, {{0, 3.8, 8.6}, 0.8, kGear})},
        {"crown", ring(18, {{0, 3.3, 4.9}, 1.2, kGear}) + ring(6, {{0, 3.6, 6.8}, 0.9, kGear})},
    };
    const auto piece = kPieces.find(name);
    return piece != kPieces.end() ? piece->second : Blobs{};
}

}  // namespace samples
