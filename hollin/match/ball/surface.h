// How air and grass treat the ball in each weather.
#pragma once

#include <algorithm>
#include <array>

#include "hollin/gamesys/shared/static_data.h"

/// What is kept is in thousandths; what is lost is in pitch units per step.
struct Surface {
    int C_SPEED_AIR_REG;   ///< Speed kept in a step through the air.
    int C_SPEEDZ_AIR_REG;  ///< Gravity.
    int C_SPIN_AIR_REG;    ///< Spin kept in a step through the air.
    int C_SPEED_REG;       ///< Speed kept at a bounce.
    int C_SPEED_REG2;      ///< Speed lost in a step on the ground.
    int C_SPEEDZ_REG;      ///< Vertical speed kept at a bounce,
    int C_SPEEDZ_REG2;     ///< and lost on top of that.
    int C_SPIN_REG;        ///< Spin kept in a step on the ground.
};

/// By pitch condition: dry, rain, snow.
inline constexpr std::array<Surface, 3> kSurfaces = {{
    {985, 24, 890, 800, 3, 600, 64, 500},
    {980, 26, 750, 700, 4, 500, 80, 300},
    {984, 24, 850, 875, 2, 600, 60, 480},
}};

inline const Surface& currentSurface() {
    return kSurfaces[std::clamp<int>(CSStatic::SGameDataSet.pitchCondition, 0,
                                     kSurfaces.size() - 1)];
}
