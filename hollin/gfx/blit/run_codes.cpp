/*
 * Checks a code stream by replaying it without drawing, counting down the pixels left in the
 * current line.
 */
#include "hollin/gfx/blit/run_codes.h"

bool validateRunCodes(const uint8_t* codes, size_t size, int width, int height) {
    if (codes == nullptr || width < 0 || height < 0) {
        return false;
    }
    int row = 0;
    int remaining = width;
    for (size_t at = 0; at + kRunCodeSize <= size;) {
        const uint16_t code = readRunCode(codes + at);
        at += kRunCodeSize;
        if (code == kRunEndOfImage) {
            // The last line may or may not have had an end mark of its own.
            return remaining == 0 || remaining == width;
        }
        // Tested only after the end mark, which may follow the last full line.
        if (row == height) {
            return false;
        }
        if (code == kRunEndOfLine) {
            if (remaining != 0) {
                return false;
            }
            ++row;
            remaining = width;
            continue;
        }
        const int length = code & kRunLengthMask;
        if (length > remaining) {
            return false;
        }
        remaining -= length;
        if ((code & kRunLiteralBit) != 0) {
            // This may step past `size`; the loop condition then ends the walk and the stream is
            // refused.
            at += length;
        }
    }
    return false;
}
