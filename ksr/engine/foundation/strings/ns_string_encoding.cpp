// Strings to and from bytes.
#include <algorithm>

#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/strings/ns_string.h"

namespace {

/// A UTF-8 sequence of one length. Those of four bytes are not supported.
struct Utf8Form {
    // The fixed high bits that identify the first byte of this form.
    uint8_t leadMark;
    uint8_t leadPayload;  ///< The bits of the first byte that belong to the character.
    int continuations;
    // The largest character that `encodeCharacter` writes in this form.
    unichar highest;
};

// Shortest form first, because `encodeCharacter` takes the first one that is large enough. No
// character exceeds the last limit, which is what ends its search.
constexpr Utf8Form kUtf8Forms[] = {
    {0x00, 0x7F, 0, 0x7F},
    {0xC0, 0x1F, 1, 0x7FF},
    {0xE0, 0x0F, 2, 0xFFFFFFFF},  // Keeps only the low 16 bits of anything higher.
};
constexpr uint8_t kContinuationMark = 0x80;
constexpr uint8_t kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;

const Utf8Form* formOfLead(uint8_t lead) {
    for (const Utf8Form& form : kUtf8Forms) {
        // Clearing the payload bits leaves the mark: 0xC3 without 0x1F is 0xC0, the two-byte form.
        // A continuation byte such as 0xA9 matches no form, nor does 0xF0, which starts four
        // bytes.
        if ((lead & ~form.leadPayload) == form.leadMark) {
            return &form;
        }
    }
    return nullptr;
}

/// Takes one sequence, or one byte that starts none, and never passes the terminator.
void decodeSequence(const uint8_t*& bytes, std::u32string& text) {
    const uint8_t lead = *bytes++;
    const Utf8Form* form = formOfLead(lead);
    if (form == nullptr) {
        // The byte has already been consumed, so the caller's loop still moves on.
        return;
    }
    unichar character = lead & form->leadPayload;
    for (int i = 0; i < form->continuations; ++i) {
        // Stops in front of the terminator, so that the caller sees it too, and drops the
        // unfinished character.
        if (*bytes == 0) {
            return;
        }
        // The bytes 0xC3 0xA9 give 3, then 3 * 64 + 0x29 = 0xE9.
        character = character << kContinuationBits | (*bytes++ & kContinuationPayload);
    }
    text += character;
}

void encodeCharacter(unichar character, std::string& bytes) {
    const Utf8Form* form = kUtf8Forms;
    while (character > form->highest) {
        ++form;
    }
    int shift = form->continuations * kContinuationBits;
    // The first byte takes the topmost bits and the loop adds six more per byte: 0xE9 becomes 0xC0
    // | 3 and then 0x80 | 0x29.
    bytes += static_cast<char>(form->leadMark | (character >> shift & form->leadPayload));
    while (shift > 0) {
        shift -= kContinuationBits;
        bytes += static_cast<char>(kContinuationMark | (character >> shift & kContinuationPayload));
    }
}

}  // namespace

NSString* NSString::initWithUtf8(const char* bytes, int count) {
    std::u32string text;
    const auto* next = reinterpret_cast<const uint8_t*>(bytes);
    // The count is compared with the characters decoded so far, so skipped bytes do not use it up.
    // At -1 it never matches and only the terminator stops the loop.
    while (next != nullptr && static_cast<int>(text.size()) != count && *next != 0) {
        decodeSequence(next, text);
    }
    setCharacters(std::move(text));
    return this;
}

NSString* NSString::initWithAscii(const char* bytes, int length) {
    std::u32string text;
    for (int i = 0; bytes != nullptr && i != length && bytes[i] != 0; ++i) {
        // Where `char` is signed, the byte 0xE9 would become 0xFFFFFFE9 without this cast.
        text += static_cast<uint8_t>(bytes[i]);
    }
    setCharacters(std::move(text));
    return this;
}

NSString* NSString::initWithDataencoding(const NSData* data, const NSString* /*encoding*/) {
    if (data == nullptr) {
        return nullptr;
    }
    // The temporary string supplies the terminator that the decoder relies on, and lives until the
    // call returns. A zero byte within the data ends the text early.
    return initWithUtf8(std::string(data->bytes.begin(), data->bytes.end()).c_str());
}

NSString* NSString::stringWithUtf8(const char* bytes) {
    return autoreleased(new NSString)->initWithUtf8(bytes);
}

std::string NSString::utf8() const {
    std::string bytes;
    for (const unichar character : chars) {
        encodeCharacter(character, bytes);
    }
    return bytes;
}

NSData* NSString::dataUsingEncoding(const NSString* /*encoding*/) const {
    const std::string bytes = utf8();
    return autoreleased(new NSData)->initWithBytes(bytes.data(), static_cast<int>(bytes.size()));
}

std::unique_ptr<char[]> NSString::getAsciiCopy() const {
    // The array starts zeroed, so the extra element is already the terminator.
    auto bytes = std::make_unique<char[]>(chars.size() + 1);
    std::transform(chars.begin(), chars.end(), bytes.get(),
                   [](unichar character) { return static_cast<char>(character); });
    return bytes;
}
