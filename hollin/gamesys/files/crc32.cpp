#include "hollin/gamesys/files/crc32.h"

void makeCRCtable(CrcTable& table, uint32_t polynomial) {
    for (uint32_t index = 0; index < table.size(); ++index) {
        uint32_t entry = index;
        for (int bit = 0; bit < 8; ++bit) {
            entry = (entry & 1) ? (entry >> 1) ^ polynomial : entry >> 1;
        }
        table[index] = entry;
    }
}

uint32_t calcCRC(const void* data, size_t size, uint32_t crc, const CrcTable& table) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t state = ~crc;
    for (size_t i = 0; i < size; ++i) {
        state = table[(state ^ bytes[i]) & 0xFF] ^ (state >> 8);
    }
    return ~state;
}

uint32_t getCRC(const void* data, size_t size) {
    constexpr uint32_t kStandardPolynomial = 0xEDB88320;
    CrcTable table;
    makeCRCtable(table, kStandardPolynomial);
    return calcCRC(data, size, 0, table);
}
