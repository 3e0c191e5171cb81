// The time of day, the date and the frame rate.
#pragma once

#include <cstdint>

/// In Korean time (UTC+9), wherever the handset is.
void GsGetCurrentTime(int* hour, int* minute, int* second);
/// In the handset's time zone. Months and days count from 1.
void GsGetCurrentYearMonthDay(int* year, int* month, int* day);
/// Keeps the processor busy meanwhile.
void GsSleep(uint32_t milliseconds);
/// Call once a frame: gives the calls per second, measured about every second and 0 until then.
int GsGetFPS();
