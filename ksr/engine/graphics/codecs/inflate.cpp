/*
 * Decodes deflate data block by block straight into the caller's buffer. The zlib and gzip entry
 * points skip their headers and hand the rest to `Uncompress`, which resets the reader and output
 * pointers and loops until a block marked final. Stored blocks are copied; the others are decoded
 * with two Huffman trees, one for literals and lengths and one for distances, either fixed ones
 * built once or ones read from the block. Bad codes and short input turn into values that the
 * callers reject.
 */
#include "ksr/engine/graphics/codecs/inflate.h"

#include <algorithm>
#include <cstring>

namespace {

enum BlockType : uint32_t {
    BLOCK_STORED = 0,
    BLOCK_FIXED = 1,
    BLOCK_DYNAMIC = 2,
};

enum GzipFlag : uint8_t {
    FHCRC = 2,
    FEXTRA = 4,
    FNAME = 8,
    FCOMMENT = 16,
};

constexpr size_t kZlibHeaderSize = 2;
constexpr size_t kAdlerSize = 4;
constexpr size_t kGzipBytesBeforeFlags = 3;
constexpr size_t kGzipBytesAfterFlags = 6;

// Symbols below this are literal bytes; those above it are match lengths.
constexpr unsigned kEndOfBlock = 256;
constexpr unsigned kFirstLengthSymbol = 257;
constexpr unsigned kRepeatPrevious = 16;

/// A symbol that stands for `base` plus the value of some further bits.
struct Span {
    uint16_t base = 0;
    uint8_t extraBits = 0;
};

/// After two groups without extra bits, each group of codes takes one more.
template <size_t Count>
constexpr std::array<Span, Count> deriveSpans(unsigned base, unsigned groupSize) {
    std::array<Span, Count> spans{};
    for (unsigned i = 0; i < Count; ++i) {
        // For lengths (base 3, groups of 4), indices 0 to 7 stand for 3 to 10 without extra bits,
        // index 8 for 11 or 12 with one bit, and index 9 starts at 13. The first group is tested
        // apart because 0 - 1 would wrap.
        const unsigned extraBits = i < groupSize ? 0 : i / groupSize - 1;
        spans[i] = {static_cast<uint16_t>(base), static_cast<uint8_t>(extraBits)};
        base += 1u << extraBits;
    }
    return spans;
}

constexpr auto kLengthSpans = [] {
    auto spans = deriveSpans<29>(3, 4);
    // The rule would give the last entry base 259 and 6 extra bits, but deflate defines it as
    // exactly 258.
    spans.back() = {258, 0};
    return spans;
}();
// Runs from 1 up to 24577 plus 13 extra bits, which is 32768. Distance symbols 30 and 31 have no
// entry and so are rejected.
constexpr auto kDistanceSpans = deriveSpans<30>(1, 2);
/// From `kRepeatPrevious` on: the previous code length, a short run of zeros and a long one.
constexpr std::array<Span, 3> kRepeatSpans = {{{3, 2}, {3, 3}, {11, 7}}};

struct FixedLengths {
    unsigned symbols;
    uint8_t length;
};
constexpr FixedLengths kFixedLiteralLengths[] = {{144, 8}, {112, 9}, {24, 7}, {8, 8}};
constexpr uint8_t kFixedDistanceLength = 5;

/// 0, which no span holds, for an index beyond the table.
template <size_t Count>
size_t readSpan(BitReader& bits, const std::array<Span, Count>& spans, unsigned index) {
    return index < Count ? spans[index].base + bits.take(spans[index].extraBits) : 0;
}

unsigned reverseBits(unsigned value, unsigned count) {
    unsigned reversed = 0;
    for (unsigned i = 0; i < count; ++i) {
        // The lowest bit goes in first and ends up on top: 110 becomes 011.
        reversed = reversed << 1 | (value >> i & 1);
    }
    return reversed;
}

/// A match may overlap its own output. Bytes after it, up to `room`, may be overwritten too.
void copyMatch(uint8_t* output, size_t distance, size_t length, size_t room) {
    constexpr size_t kStride = 8;
    const uint8_t* from = output - distance;
    // At a distance of 8 or more, the source of each stride is already written. The last stride
    // may write up to 7 bytes too many, hence the demand on `room`.
    if (distance >= kStride && length + kStride <= room) {
        for (size_t i = 0; i < length; i += kStride) {
            std::memcpy(output + i, from + i, kStride);
        }
        return;
    }
    // Going byte by byte lets a match read what it has just written: distance 1 and length 5
    // repeat the last byte five times.
    for (size_t i = 0; i < length; ++i) {
        output[i] = from[i];
    }
}

}  // namespace

// Lengths must not exceed `kLongestCode`. After a false result the tree is half rebuilt and must
// not be used for decoding.
bool Inflate::InflateTree::build(const uint8_t* lengths, unsigned symbolCount) {
    m_counts = {};
    for (unsigned symbol = 0; symbol < symbolCount; ++symbol) {
        ++m_counts[lengths[symbol]];
    }
    // Length 0 means that the symbol has no code; counting it would shift the slots of all real
    // codes.
    m_counts[0] = 0;

    std::array<unsigned, kLongestCode + 1> nextSlot{};
    int unusedCodes = 1;
    for (unsigned length = 1; length <= kLongestCode; ++length) {
        nextSlot[length] = nextSlot[length - 1] + m_counts[length - 1];
        // Each further bit doubles the codes left. Lengths 2, 1, 3, 3 leave 1, 1, then 0, while
        // three codes of length 1 give 2 - 3 = -1 and fail. Leftover codes are accepted here and
        // decode to `kBadCode`.
        unusedCodes = 2 * unusedCodes - m_counts[length];
        if (unusedCodes < 0) {
            return false;
        }
    }
    // Going up by symbol keeps equal lengths in symbol order, as canonical codes require. Lengths
    // 2, 1, 3, 3 give the order 1, 0, 2, 3 with the codes 0, 10, 110, 111.
    for (unsigned symbol = 0; symbol < symbolCount; ++symbol) {
        if (lengths[symbol] != 0) {
            m_symbols[nextSlot[lengths[symbol]]++] = static_cast<uint16_t>(symbol);
        }
    }
    fillTable();
    return true;
}

void Inflate::InflateTree::fillTable() {
    m_table.fill({});
    unsigned code = 0;
    unsigned slot = 0;
    for (uint8_t length = 1; length <= kTableBits; ++length, code *= 2) {
        for (unsigned i = 0; i < m_counts[length]; ++i, ++code, ++slot) {
            // Codes are sent from their top bit down, and any bits may follow.
            for (size_t at = reverseBits(code, length); at < m_table.size(); at += 1u << length) {
                m_table[at] = {m_symbols[slot], length};
            }
        }
    }
}

Inflate::InflateTree::Code Inflate::InflateTree::walk(uint32_t upcomingBits) const {
    unsigned shorterCodes = 0;
    unsigned rank = 0;  // Among the codes of the current length.
    for (uint8_t length = 1; length <= kLongestCode; ++length, upcomingBits >>= 1) {
        // `rank` is the code's offset from the first code of this length. With lengths 2, 1, 3, 3
        // and the bits 1, 1, 0, it is 1 and then 1, each beyond the single code there, and then 0,
        // which picks slot 2 and symbol 2.
        rank = 2 * rank + (upcomingBits & 1);
        if (rank < m_counts[length]) {
            return {m_symbols[shorterCodes + rank], length};
        }
        shorterCodes += m_counts[length];
        rank -= m_counts[length];
    }
    return {};
}

inline unsigned Inflate::InflateTree::decode(BitReader& bits) const {
    Code code = m_table[bits.peek(kTableBits)];
    // Either the code is longer than the table's index or no such code exists. In the latter case
    // nothing is dropped and `kBadCode` is returned, which the callers' span lookups turn into a
    // failure.
    if (code.length == 0) {
        code = walk(bits.peek(kLongestCode));
    }
    bits.drop(code.length);
    return code.symbol;
}

Inflate::Inflate() {
    std::array<uint8_t, kLiteralSymbols> lengths{};
    auto next = lengths.begin();
    for (const FixedLengths& run : kFixedLiteralLengths) {
        next = std::fill_n(next, run.symbols, run.length);
    }
    m_fixedLiterals.build(lengths.data(), kLiteralSymbols);
    lengths.fill(kFixedDistanceLength);
    m_fixedDistances.build(lengths.data(), kDistanceSymbols);
}

std::optional<size_t> Inflate::Uncompress(uint8_t* dest, size_t capacity, ByteView source) {
    m_bits = BitReader(source);
    m_outputStart = m_output = dest;
    m_outputEnd = dest + capacity;
    for (bool isFinal = false; !isFinal;) {
        isFinal = ReadBits(1) != 0;
        // Reads past the end give zeros instead of failing, so a source that is cut short shows up
        // here. Until then the checks against `m_outputEnd` bound what is written.
        if (!inflateBlock() || m_bits.overran()) {
            return std::nullopt;
        }
    }
    return m_output - dest;
}

std::optional<size_t> Inflate::ZLibUncompress(uint8_t* dest, size_t capacity, ByteView source) {
    ByteReader stream(source);
    stream.take(kZlibHeaderSize);
    const std::optional<size_t> written = Uncompress(dest, capacity, stream.rest());
    // The checksum's four bytes must be present, but their value is not compared.
    return m_bits.untouchedBytes().size >= kAdlerSize ? written : std::nullopt;
}

std::optional<size_t> Inflate::GzipUncompress(uint8_t* dest, size_t capacity, ByteView source) {
    ByteReader member(source);
    member.take(kGzipBytesBeforeFlags);
    const uint8_t flags = member.byte();
    member.take(kGzipBytesAfterFlags);
    // The optional fields follow in this fixed order. If the header is cut short, the reader has
    // nothing left and `Uncompress` fails on the empty rest.
    if (flags & FEXTRA) {
        member.take(member.littleEndian(sizeof(uint16_t)));
    }
    if (flags & FNAME) {
        member.skipText();
    }
    if (flags & FCOMMENT) {
        member.skipText();
    }
    if (flags & FHCRC) {
        member.take(sizeof(uint16_t));
    }
    return Uncompress(dest, capacity, member.rest());
}

uint32_t Inflate::GetGzipUncompressedSize(ByteView member) {
    if (member.size < sizeof(uint32_t)) {
        return 0;
    }
    ByteReader reader(member);
    reader.take(member.size - sizeof(uint32_t));
    return reader.littleEndian(sizeof(uint32_t));
}

uint32_t Inflate::ReadBits(unsigned count, uint32_t base) {
    m_bits.refill();
    return base + m_bits.take(count);
}

bool Inflate::inflateBlock() {
    switch (ReadBits(2)) {
        case BLOCK_STORED:
            return copyStoredBlock();
        case BLOCK_FIXED:
            return decodeBlock(m_fixedLiterals, m_fixedDistances);
        case BLOCK_DYNAMIC:
            return readDynamicTrees() && decodeBlock(m_literals, m_distances);
        default:
            return false;
    }
}

bool Inflate::copyStoredBlock() {
    // The unread bits of the current byte are padding. Whole bytes already in the bit window are
    // handed back.
    ByteReader block(m_bits.untouchedBytes());
    const size_t length = block.littleEndian(sizeof(uint16_t));
    block.take(sizeof(uint16_t));  // The length's complement.
    const ByteView bytes = block.take(length);
    if (block.failed() || length > static_cast<size_t>(m_outputEnd - m_output)) {
        return false;
    }
    m_output = std::copy_n(bytes.data, length, m_output);
    // The bit window still holds bytes of this block, so reading restarts behind it.
    m_bits = BitReader(block.rest());
    return true;
}

bool Inflate::readDynamicTrees() {
    // The counts reach at most 257 + 31 = 288 and 1 + 31 = 32, which is just what `lengths` holds.
    const unsigned literalCount = ReadBits(5, kFirstLengthSymbol);
    const unsigned distanceCount = ReadBits(5, 1);
    const unsigned codeLengthCount = ReadBits(4, 4);

    std::array<uint8_t, kLiteralSymbols + kDistanceSymbols> lengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i) {
        // Lengths that are not sent stay 0, so their symbols get no code.
        lengths[cClcidx[i]] = static_cast<uint8_t>(ReadBits(3));
    }
    InflateTree codeLengths;
    // `lengths` serves twice: once this tree is built, its input is overwritten with the literal
    // and distance lengths. These are read as one sequence, so a run may cross from the first into
    // the second.
    return codeLengths.build(lengths.data(), kCodeLengthSymbols) &&
           readCodeLengths(codeLengths, lengths.data(), literalCount + distanceCount) &&
           m_literals.build(lengths.data(), literalCount) &&
           m_distances.build(lengths.data() + literalCount, distanceCount);
}

bool Inflate::readCodeLengths(const InflateTree& tree, uint8_t* lengths, unsigned count) {
    for (size_t filled = 0; filled < count;) {
        m_bits.refill();
        const unsigned symbol = tree.decode(m_bits);
        if (symbol < kRepeatPrevious) {
            lengths[filled++] = static_cast<uint8_t>(symbol);
            continue;
        }
        const size_t run = readSpan(m_bits, kRepeatSpans, symbol - kRepeatPrevious);
        const bool repeatsPrevious = symbol == kRepeatPrevious;
        // A run of 0 marks a bad code. The first length has no predecessor to repeat, and a run
        // must not pass the end.
        if (run == 0 || run > count - filled || (repeatsPrevious && filled == 0)) {
            return false;
        }
        // After a length of 8, symbol 16 with extra bits of value 2 adds 3 + 2 = 5 more eights.
        const uint8_t length = repeatsPrevious ? lengths[filled - 1] : 0;
        std::fill_n(lengths + filled, run, length);
        filled += run;
    }
    return true;
}

bool Inflate::decodeBlock(const InflateTree& literals, const InflateTree& distances) {
    // Local copies stay in registers; members would be read again after every byte written.
    BitReader bits = m_bits;
    uint8_t* output = m_output;
    uint8_t* const end = m_outputEnd;
    for (;;) {
        // At most 15 + 5 + 15 + 13 = 48 bits are used per round, and a refill gives 56.
        bits.refill();  // Enough for a length and a distance with their extra bits.
        const unsigned symbol = literals.decode(bits);
        if (symbol < kEndOfBlock) {
            if (output == end) {
                return false;
            }
            *output++ = static_cast<uint8_t>(symbol);
            continue;
        }
        if (symbol == kEndOfBlock) {
            break;
        }
        // The stream holds the length code, its extra bits, the distance code and its extra bits,
        // so these two lines must keep their order.
        const size_t length = readSpan(bits, kLengthSpans, symbol - kFirstLengthSymbol);
        const size_t distance = readSpan(bits, kDistanceSpans, distances.decode(bits));
        const size_t room = end - output;
        // Counted from the start of the whole output, so a match may reach back into earlier
        // blocks but not before the buffer.
        const size_t written = output - m_outputStart;
        if (length == 0 || length > room || distance == 0 || distance > written) {
            return false;
        }
        copyMatch(output, distance, length, room);
        output += length;
    }
    // Written back on success only. After a failure the members are stale until the next
    // `Uncompress` sets them anew.
    m_bits = bits;
    m_output = output;
    return true;
}
