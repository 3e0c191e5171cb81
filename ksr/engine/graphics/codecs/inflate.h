// Decompression of deflate data (RFC 1951), bare or in a zlib stream or gzip member.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ksr/engine/graphics/codecs/bit_reader.h"

/// Each call returns the number of bytes written, or nothing when the source is cut short or
/// damaged or would fill more than `capacity`. No checksum is verified.
class Inflate {
public:
    Inflate();

    std::optional<size_t> Uncompress(uint8_t* dest, size_t capacity, ByteView source);
    std::optional<size_t> ZLibUncompress(uint8_t* dest, size_t capacity, ByteView source);
    std::optional<size_t> GzipUncompress(uint8_t* dest, size_t capacity, ByteView source);
    /// The size recorded in a member's last four bytes; 0 when it has fewer.
    static uint32_t GetGzipUncompressedSize(ByteView member);

private:
    static constexpr int kLiteralSymbols = 288;
    static constexpr int kDistanceSymbols = 32;
    static constexpr int kCodeLengthSymbols = 19;
    /// The order in which a dynamic block gives the lengths of its code-length code.
    static constexpr uint8_t cClcidx[kCodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};

    /// A canonical Huffman code.
    class InflateTree {
    public:
        /// Higher than every symbol.
        static constexpr unsigned kBadCode = 0xFFFF;

        /// False when the lengths ask for more codes than there are.
        bool build(const uint8_t* lengths, unsigned symbolCount);
        /// The reader has been refilled.
        unsigned decode(BitReader& bits) const;

    private:
        static constexpr unsigned kLongestCode = 15;
        static constexpr unsigned kTableBits = 10;

        struct Code {
            uint16_t symbol = kBadCode;
            uint8_t length = 0;
        };

        void fillTable();
        Code walk(uint32_t upcomingBits) const;

        std::array<uint16_t, kLongestCode + 1> m_counts{};  ///< Codes of each length.
        std::array<uint16_t, kLiteralSymbols> m_symbols{};  ///< By length, then by symbol.
        /// The short codes, by the stream's next bits. Length 0 leaves the code to `walk`.
        std::array<Code, 1 << kTableBits> m_table{};
    };

    uint32_t ReadBits(unsigned count, uint32_t base = 0);
    bool inflateBlock();
    bool copyStoredBlock();
    bool readDynamicTrees();
    bool readCodeLengths(const InflateTree& tree, uint8_t* lengths, unsigned count);
    bool decodeBlock(const InflateTree& literals, const InflateTree& distances);

    InflateTree m_fixedLiterals;
    InflateTree m_fixedDistances;
    InflateTree m_literals;
    InflateTree m_distances;
    BitReader m_bits;
    uint8_t* m_outputStart = nullptr;
    uint8_t* m_output = nullptr;
    uint8_t* m_outputEnd = nullptr;
};
