#include "hollin/gamesys/files/prefix_code.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/byte_reader.h"

namespace {

constexpr uint32_t kMagic = 0x5A6E7953;
constexpr int kHeaderSize = 14;
constexpr int kValues = 256;
constexpr int kLongestCode = 30;
/// Keeps the products of the estimate, and the block's size, within their types.
constexpr int kLargestInput = 1 << 26;

struct Symbol {
    uint8_t value = 0;
    int count = 0;
};

/// The values that occur, commonest first. The order of ties is part of the format's output.
std::vector<Symbol> rankValues(const uint8_t* data, int count) {
    std::vector<Symbol> symbols(kValues);
    for (int value = 0; value < kValues; ++value) {
        symbols[value].value = static_cast<uint8_t>(value);
    }
    std::for_each(data, data + count, [&](uint8_t value) { ++symbols[value].count; });
    for (int i = 0; i < kValues; ++i) {
        for (int j = i + 1; j < kValues; ++j) {
            if (symbols[i].count < symbols[j].count) {
                std::swap(symbols[i], symbols[j]);
            }
        }
    }
    while (symbols.size() > 1 && symbols.back().count == 0) {
        symbols.pop_back();
    }
    return symbols;
}

/// A value's span is its share of `range`, a power of two: the wider, the shorter its code.
using Spans = std::vector<int>;

int64_t sumOf(const Spans& spans, size_t count) {
    return std::accumulate(spans.begin(), spans.begin() + count, int64_t{0});
}

/// Empty where the estimate breaks down.
Spans estimateSpans(const std::vector<Symbol>& symbols, int64_t total, int range) {
    Spans spans;
    int64_t counted = symbols[0].count;
    for (size_t next = 1; next < symbols.size(); ++next) {
        counted += symbols[next].count;
        const int64_t divisor = counted * range - sumOf(spans, spans.size()) * total;
        if (divisor == 0) {
            return {};
        }
        spans.push_back(range / UDPow(static_cast<int>(total * range / divisor & 255) + 1, true));
    }
    if (!spans.empty()) {
        spans.push_back(spans.back());
    }
    return spans;
}

/// Narrows the rarest values until all fit the range, then widens them again as far as it allows.
void fitSpans(Spans& spans, int range) {
    const int narrowest = range >> 8;
    size_t kept = 0;
    while (kept + 1 < spans.size() &&
           sumOf(spans, kept + 1) + static_cast<int64_t>(spans.size() - kept - 1) * narrowest <
               range) {
        ++kept;
    }
    std::fill(spans.begin() + kept, spans.end(), narrowest);
    for (size_t i = kept; i < spans.size(); ++i) {
        const int widened =
            UDPow(static_cast<int>(spans[i] + range - sumOf(spans, spans.size())), false);
        if (widened == spans[i]) {
            break;
        }
        spans[i] = widened;
    }
}

/// Code lengths, shortest first. Empty when the spans make no code that a block can describe.
std::vector<int> lengthsOf(const Spans& spans, int range) {
    const auto isShare = [range](int span) { return span > 0 && span < range; };
    if (!std::all_of(spans.begin(), spans.end(), isShare) || sumOf(spans, spans.size()) != range) {
        return {};
    }
    std::vector<int> lengths;
    for (const int span : spans) {
        lengths.push_back(GetPowOrd(range / span));
    }
    std::sort(lengths.begin(), lengths.end());
    const bool countOverflows = lengths.size() == kValues && lengths.front() == lengths.back();
    return countOverflows ? std::vector<int>{} : lengths;
}

/// Codes of nearly one length, which suit any input.
std::vector<int> evenLengths(int values) {
    const int room = std::max(UDPow(values, true), 2);
    std::vector<int> lengths(values, GetPowOrd(room));
    if (values == kValues) {
        // A count is one byte, so not all 256 may share a length.
        --lengths.front();
        ++lengths[kValues - 2];
        ++lengths[kValues - 1];
    } else if (values > 1) {
        std::fill_n(lengths.begin(), room - values, lengths.back() - 1);
    }
    return lengths;
}

std::vector<int> chooseLengths(const std::vector<Symbol>& symbols, int total, int range) {
    Spans spans = estimateSpans(symbols, total, range);
    if (!spans.empty() && sumOf(spans, spans.size()) != range) {
        fitSpans(spans, range);
    }
    const std::vector<int> lengths = lengthsOf(spans, range);
    return lengths.empty() ? evenLengths(static_cast<int>(symbols.size())) : lengths;
}

void appendCodes(std::vector<uint8_t>& block, const std::vector<Symbol>& symbols,
                 const std::vector<int>& lengths, const uint8_t* data, int count) {
    struct Code {
        uint32_t bits = 0;
        int length = 0;
    };
    std::array<Code, kValues> codes{};
    for (uint32_t i = 0, bits = 0; i < symbols.size(); ++i) {
        bits = i == 0 ? 0 : (bits + 1) << (lengths[i] - lengths[i - 1]);
        codes[symbols[i].value] = {bits, lengths[i]};
    }
    int freeBits = 0;
    std::for_each(data, data + count, [&](uint8_t value) {
        for (int bit = codes[value].length - 1; bit >= 0; --bit) {
            if (freeBits == 0) {
                block.push_back(0);
                freeBits = 8;
            }
            block.back() |= (codes[value].bits >> bit & 1) << --freeBits;
        }
    });
}

class Decoder {
public:
    /// `block` stands at the count of values.
    explicit Decoder(ByteReader& block) : m_block(block) {
        const int values = block.u8() + 1;
        m_longest = block.u8();
        m_counts = block.bytes(m_longest);
        m_values = block.bytes(values);
        if (!block.ok() || m_longest > kLongestCode ||
            std::accumulate(m_counts, m_counts + m_longest, 0) != values) {
            block.fail();
        }
    }

    /// Fails the block at its end, or at a code that it does not have.
    uint8_t next() {
        int64_t code = 0;
        int64_t first = 0;
        for (int length = 0, index = 0; length < m_longest; index += m_counts[length++]) {
            code = code << 1 | nextBit();
            if (code >= first && code < first + m_counts[length]) {
                return m_values[index + code - first];
            }
            first = (first + m_counts[length]) << 1;
        }
        m_block.fail();
        return 0;
    }

private:
    int nextBit() {
        if (m_bitsLeft == 0) {
            m_byte = m_block.u8();
            m_bitsLeft = 8;
        }
        return m_byte >> --m_bitsLeft & 1;
    }

    ByteReader& m_block;
    int m_longest = 0;
    const uint8_t* m_counts = nullptr;
    const uint8_t* m_values = nullptr;
    uint8_t m_byte = 0;
    int m_bitsLeft = 0;
};

uint8_t* handOver(const std::vector<uint8_t>& bytes, int* size) {
    auto* block = static_cast<uint8_t*>(MC_knlCalloc(std::max<size_t>(bytes.size(), 1)));
    if (block != nullptr) {
        std::copy(bytes.begin(), bytes.end(), block);
    }
    if (size != nullptr) {
        *size = block != nullptr ? static_cast<int>(bytes.size()) : 0;
    }
    return block;
}

}  // namespace

int32_t Ptr2Val(const void* bytes, int offset, int count) {
    uint32_t value = 0;
    for (int i = 0; i < std::min(count, 4); ++i) {
        value |= uint32_t{static_cast<const uint8_t*>(bytes)[offset + i]} << 8 * i;
    }
    return static_cast<int32_t>(value);
}

void Val2Ptr(void* bytes, int offset, int32_t value, int count) {
    for (int i = 0; i < std::min(count, 4); ++i) {
        static_cast<uint8_t*>(bytes)[offset + i] = static_cast<uint8_t>(value >> 8 * i);
    }
}

int UDPow(int x, bool up) {
    for (int exponent = 0; exponent <= kLongestCode; ++exponent) {
        const int power = 1 << exponent;
        if (up ? power >= x : power > x) {
            return up ? power : power / 2;
        }
    }
    return up ? 0 : 1 << kLongestCode;
}

int GetPowOrd(int x) {
    for (int exponent = 0; exponent <= kLongestCode; ++exponent) {
        if (x == 1 << exponent) {
            return exponent;
        }
    }
    return 0;
}

uint8_t* EncodeHuff(const void* data, int count, int* size) {
    if (count < 0 || count > kLargestInput) {
        return nullptr;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    const int range = UDPow(count, true);
    const std::vector<Symbol> symbols = rankValues(bytes, count);
    const std::vector<int> lengths = chooseLengths(symbols, count, range);
    const int longest = std::max(GetPowOrd(range), lengths.back());

    std::vector<uint8_t> block(kHeaderSize + longest);
    for (size_t i = 0; i < symbols.size(); ++i) {
        ++block[kHeaderSize + lengths[i] - 1];
        block.push_back(symbols[i].value);
    }
    appendCodes(block, symbols, lengths, bytes, count);
    Val2Ptr(block.data(), 0, kMagic, 4);
    Val2Ptr(block.data(), 4, static_cast<int32_t>(block.size()), 4);
    Val2Ptr(block.data(), 8, count, 4);
    Val2Ptr(block.data(), 12, static_cast<int32_t>(symbols.size()) - 1, 1);
    Val2Ptr(block.data(), 13, longest, 1);
    return handOver(block, size);
}

uint8_t* DecodeHuff(const void* block, size_t blockSize, int* size) {
    ByteReader header(block, blockSize);
    const uint32_t magic = header.u32();
    const uint32_t declaredSize = header.u32();
    if (!header.ok() || magic != kMagic || declaredSize < kHeaderSize || declaredSize > blockSize) {
        return nullptr;
    }
    // Bytes past the block's own size are not the block's.
    ByteReader reader(block, declaredSize);
    reader.skip(8);
    const uint32_t count = reader.u32();
    Decoder decoder(reader);
    // Every value takes at least one bit.
    if (!reader.ok() || count > uint64_t{8} * reader.remaining() || count > kLargestInput) {
        return nullptr;
    }
    std::vector<uint8_t> bytes(count);
    std::generate(bytes.begin(), bytes.end(), [&] { return decoder.next(); });
    return reader.ok() ? handOver(bytes, size) : nullptr;
}
