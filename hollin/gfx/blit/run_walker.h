// The one loop over run codes, which every run-length worker is built on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "hollin/gfx/blit/run_codes.h"

/// A stretch of opaque pixels.
struct LiteralRun {
    const uint8_t* indexes;
    int length;
    int column;  ///< Of its first pixel, in the order in which the image is stored.
    int row;
    ptrdiff_t offset;  ///< From the image's first destination pixel to the run's.
};

/// Positions from `begin` up to, but not including, `end`.
struct PixelRange {
    int begin;
    int end;
};

/// The window of an image that is not clipped.
struct WholeImage {
    static bool isPastBottom(int) { return false; }
    static bool showsRow(int) { return true; }
    static bool showsColumn(int) { return true; }
    static PixelRange visiblePart(const LiteralRun& run) { return {0, run.length}; }
};

struct ImageWindow {
    int skipLeft;
    int visibleWidth;
    int skipTop;
    int visibleHeight;

    int right() const { return skipLeft + visibleWidth; }
    int bottom() const { return skipTop + visibleHeight; }

    bool isPastBottom(int row) const { return row >= bottom(); }
    bool showsRow(int row) const { return row >= skipTop; }
    bool showsColumn(int column) const { return column >= skipLeft && column < right(); }
    PixelRange visiblePart(const LiteralRun& run) const {
        return {std::max(0, skipLeft - run.column), std::min(run.length, right() - run.column)};
    }
};

/// Calls `paint` for every literal run on a row of the window. The destination moves by
/// `Direction` with each pixel and by `lineStep` at the end of each line.
template <int Direction = 1, class Window, class Paint>
void walkRuns(const uint8_t* codes, int lineStep, Window window, Paint paint) {
    ptrdiff_t offset = 0;
    int column = 0;
    int row = 0;
    while (true) {
        const uint16_t code = readRunCode(codes);
        codes += kRunCodeSize;
        const int length = code & kRunLengthMask;
        if (code >= kRunEndOfLine) {
            if (code == kRunEndOfImage || window.isPastBottom(++row)) {
                return;
            }
            offset += lineStep;
            column = 0;
            continue;
        }
        if ((code & kRunLiteralBit) != 0) {
            if (window.showsRow(row)) {
                paint(LiteralRun{codes, length, column, row, offset});
            }
            codes += length;
        }
        offset += Direction * length;
        column += length;
    }
}
