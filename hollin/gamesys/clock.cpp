/*
 * Works out the time of day, the date and the frame rate from the kernel's millisecond clock.
 * GsGetFPS keeps its count in statics, so all its callers share one measurement.
 */
#include "hollin/gamesys/clock.h"

#include <ctime>
#include <optional>

#include "hollin/platform/mc/kernel.h"

namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kKoreaHoursAhead = 9;
constexpr int kCalendarBaseYear = 1900;

}  // namespace

void GsGetCurrentTime(int* hour, int* minute, int* second) {
    // The hours wrap after the shift: 20:00 UTC gives (20 + 9) % 24 = 5.
    const int64_t seconds = MC_knlCurrentTime() / kMsPerSecond;
    *second = static_cast<int>(seconds % 60);
    *minute = static_cast<int>(seconds / 60 % 60);
    *hour = static_cast<int>((seconds / 60 / 60 + kKoreaHoursAhead) % 24);
}

void GsGetCurrentYearMonthDay(int* year, int* month, int* day) {
    const auto now = static_cast<std::time_t>(MC_knlCurrentTime() / kMsPerSecond);
    std::tm date{};
    localtime_r(&now, &date);
    *year = date.tm_year + kCalendarBaseYear;
    *month = date.tm_mon + 1;
    *day = date.tm_mday;
}

void GsSleep(uint32_t milliseconds) {
    const int64_t end = MC_knlCurrentTime() + milliseconds;
    while (MC_knlCurrentTime() < end) {
    }
}

int GsGetFPS() {
    static std::optional<int64_t> s_measuredAt;
    static int64_t s_calls = 0;
    static int s_rate = 0;

    const int64_t now = MC_knlCurrentTime();
    // The first call, or a clock that was set back, only starts a new measurement; the last rate
    // stands meanwhile.
    if (!s_measuredAt || now < *s_measuredAt) {
        s_measuredAt = now;
        s_calls = 0;
        return s_rate;
    }
    ++s_calls;
    const int64_t elapsed = now - *s_measuredAt;
    if (elapsed >= kMsPerSecond) {
        // Dividing by the true elapsed time allows for a late call: 16 calls in 1050 ms give 15.
        s_rate = static_cast<int>(s_calls * kMsPerSecond / elapsed);
        s_measuredAt = now;
        s_calls = 0;
    }
    return s_rate;
}
