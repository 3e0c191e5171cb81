/*
 * Wraps angles, steps values toward a target and looks sines and cosines up in tables. `fmInit`
 * must run before `fmSin` or `fmCos`, because the table pointers are null until then.
 */
#include "ksr/engine/foundation/math/scalar_math.h"

#include <algorithm>
#include <array>
#include <cmath>

const float* fmSins = nullptr;
const float* fmCoss = nullptr;

namespace {

constexpr float kFullTurn = 360;
constexpr double kTurnsPerRadian = 0.15915494309189535;

using TrigTable = std::array<float, kTrigTableSize>;

TrigTable tabulate(double (*function)(double)) {
    TrigTable table{};
    for (int i = 0; i < kTrigTableSize; ++i) {
        table[i] = static_cast<float>(function(2 * i * (kPi / kTrigTableSize)));
    }
    return table;
}

// Takes radians and rounds toward zero to an entry. A negative result wraps in the cast, which
// finds the matching entry provided the table size is a power of two.
uint32_t tableIndex(float angle) {
    const float scaled = angle * kTrigTableSize;
    return static_cast<uint32_t>(truncateToInt(scaled * kTurnsPerRadian)) % kTrigTableSize;
}

}  // namespace

float angleTo0_360(float degrees) {
    const float rest = std::fmod(degrees, kFullTurn);
    // Whole turns keep their sign's end: 720 gives 360, while 0 and -360 give 0.
    if (rest == 0) {
        return degrees > 0 ? kFullTurn : 0;
    }
    return rest < 0 ? rest + kFullTurn : rest;
}

// True only on the call that arrives: from 9 toward 10 with a step of 3 it stops at 10, and the
// next call answers false.
bool moveVariableToTarget(float* value, float target, float speed, float delta) {
    if (*value == target) {
        return false;
    }
    const float step = speed * delta;
    *value = *value < target ? std::min(*value + step, target) : std::max(*value - step, target);
    return *value == target;
}

void fmInit() {
    // Built on the first call only; later calls just set the pointers again.
    static const TrigTable sines = tabulate([](double angle) { return std::sin(angle); });
    static const TrigTable cosines = tabulate([](double angle) { return std::cos(angle); });
    fmSins = sines.data();
    fmCoss = cosines.data();
}

float fmSin(float angle) {
    return fmSins[tableIndex(angle)];
}

float fmCos(float angle) {
    return fmCoss[tableIndex(angle)];
}
