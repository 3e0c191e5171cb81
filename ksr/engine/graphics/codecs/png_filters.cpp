/*
 * Restores a filtered PNG row by adding to each byte a prediction made from its neighbours to the
 * left, above and above left. The filter type selects a predictor and the pixel size selects an
 * instance of the shared loop. Rows must come from the top down, since each needs the restored row
 * above it.
 */
#include "ksr/engine/graphics/codecs/png_filters.h"

#include <cstdlib>

namespace {

enum FilterType : uint8_t {
    FILTER_NONE = 0,
    FILTER_SUB = 1,
    FILTER_UP = 2,
    FILTER_AVERAGE = 3,
    FILTER_PAETH = 4,
};

/// Narrow enough for a compiler to work on a whole pixel in one vector register.
using Sample = int16_t;

Sample distanceOf(Sample difference) {
    return static_cast<Sample>(std::abs(difference));
}

// Picks the neighbour closest to left + up - upLeft, with ties going to left, then up. For 100, 50
// and 60 the target is 90, the distances are 10, 40 and 30, and left wins.
Sample predictPaeth(Sample left, Sample up, Sample upLeft) {
    const auto upChange = static_cast<Sample>(up - upLeft);
    const auto leftChange = static_cast<Sample>(left - upLeft);
    const Sample toLeft = distanceOf(upChange);
    const Sample toUp = distanceOf(leftChange);
    const Sample toUpLeft = distanceOf(static_cast<Sample>(upChange + leftChange));
    const Sample better = toLeft <= toUp ? left : up;
    const Sample toBetter = toLeft <= toUp ? toLeft : toUp;
    return toBetter <= toUpLeft ? better : upLeft;
}

template <int Unit, class Predictor>
void addPrediction(uint8_t* __restrict row, const uint8_t* __restrict above, size_t rowBytes,
                   Predictor predict) {
    // Zeros stand in for the pixel before the first one.
    Sample left[Unit] = {};
    Sample upLeft[Unit] = {};
    for (size_t pixel = 0; pixel < rowBytes; pixel += Unit) {
        for (int i = 0; i < Unit; ++i) {
            const Sample up = above[pixel + i];
            // The sum wraps at 256, as the filter requires: 200 + 100 gives 44.
            const auto value =
                static_cast<uint8_t>(row[pixel + i] + predict(left[i], up, upLeft[i]));
            row[pixel + i] = value;
            // The next pixel is predicted from the restored value, not from the filtered byte.
            left[i] = value;
            upLeft[i] = up;
        }
    }
}

template <int Unit>
bool unfilter(uint8_t filterType, uint8_t* row, const uint8_t* above, size_t rowBytes) {
    const auto apply = [&](auto predictor) {
        addPrediction<Unit>(row, above, rowBytes, predictor);
        return true;
    };
    switch (filterType) {
        case FILTER_NONE:
            return true;
        case FILTER_SUB:
            return apply([](Sample left, Sample, Sample) { return left; });
        case FILTER_UP:
            return apply([](Sample, Sample up, Sample) { return up; });
        case FILTER_AVERAGE:
            return apply([](Sample left, Sample up, Sample) { return (left + up) >> 1; });
        case FILTER_PAETH:
            return apply([](Sample left, Sample up, Sample upLeft) {
                return predictPaeth(left, up, upLeft);
            });
        default:
            return false;
    }
}

}  // namespace

bool unfilterPngRow(uint8_t filterType, uint8_t* row, const uint8_t* above, size_t rowBytes,
                    int unit) {
    // The table turns a run-time pixel size into a compile-time one, giving the inner loop a fixed
    // count.
    static constexpr decltype(&unfilter<1>) kByUnit[] = {unfilter<1>, unfilter<2>, unfilter<3>,
                                                         unfilter<4>};
    return kByUnit[unit - 1](filterType, row, above, rowBytes);
}
