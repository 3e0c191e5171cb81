// A byte compressor with a canonical prefix code. A block is:
//
//     "SynZ"  u32 block size  u32 unpacked size  u8 values - 1  u8 longest code
//     u8 codes of each length   the values, shortest code first   the codes, high bit first
#pragma once

#include <cstddef>
#include <cstdint>

/// Little-endian, up to four bytes.
int32_t Ptr2Val(const void* bytes, int offset, int count);
void Val2Ptr(void* bytes, int offset, int32_t value, int count);

/// The nearest power of two at or above `x`, or at or below it; 0 when there is none up to 2^30.
int UDPow(int x, bool up);
/// The exponent of a power of two; 0 for any other number.
int GetPowOrd(int x);

/// Both answer a block of `MC_knlCalloc` and its size, or null. `size` may be null.
uint8_t* EncodeHuff(const void* data, int count, int* size);
/// A block that is damaged or cut short leaves `size` alone.
uint8_t* DecodeHuff(const void* block, size_t blockSize, int* size);
