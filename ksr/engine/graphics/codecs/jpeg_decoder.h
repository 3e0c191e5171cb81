// JPEG decoding over libjpeg, one picture at a time.
#pragma once

#include <cstddef>
#include <cstdint>

void njInit();
/// False, with no picture, for a file that is cut short, damaged or no JPEG.
bool njDecode(const uint8_t* bytes, size_t length);
int njGetWidth();
int njGetHeight();
/// The bytes B, G, R and 255 for each pixel, rows from the top. Valid until `njDone`.
const uint8_t* njGetImage();
void njDone();
