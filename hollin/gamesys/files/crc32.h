#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using CrcTable = std::array<uint32_t, 256>;

/// The table of a reflected CRC.
void makeCRCtable(CrcTable& table, uint32_t polynomial);
/// Continues the CRC `crc`, which is 0 at the start.
uint32_t calcCRC(const void* data, size_t size, uint32_t crc, const CrcTable& table);
/// The standard CRC-32.
uint32_t getCRC(const void* data, size_t size);
