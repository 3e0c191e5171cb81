// Making, comparing and cutting strings.
#include "ksr/engine/foundation/strings/ns_string.h"

#include <algorithm>
#include <numeric>

#include "ksr/engine/foundation/containers/ns_array.h"

void NSString::setCharacters(std::u32string text) {
    // Without a zero, `find` gives the largest size there is, and the minimum turns that into the
    // full length.
    text.resize(std::min(text.find(U'\0'), text.size()));
    chars = std::move(text);
    // The old sum belonged to the old characters.
    cachedHash = 0;
}

NSString* NSString::initWithUnicode(const unichar* text, int length) {
    std::u32string copied;
    // A length of -1 never equals `i`, so then only the terminating zero ends the loop.
    for (int i = 0; text != nullptr && i != length && text[i] != 0; ++i) {
        copied += text[i];
    }
    setCharacters(std::move(copied));
    return this;
}

NSString* NSString::initWithString(StringRef text) {
    setCharacters(std::u32string(text));
    return this;
}

NSString* NSString::createWithUnicode(const unichar* text, int length) {
    return autoreleased(new NSString)->initWithUnicode(text, length);
}

NSString* NSString::stringWithString(StringRef text) {
    return autoreleased(new NSString)->initWithString(text);
}

NSString* NSString::copy() const {
    return (new NSString)->initWithString(this);
}

NSString* NSString::substringWithRange(_NSRange range) const {
    range = clampRange(range, length());
    return NSS(characters().substr(range.location, range.length));
}

NSString* NSString::substringToIndex(int index) const {
    return substringWithRange({0, index});
}

NSString* NSString::substringFromIndex(int index) const {
    // The length is deliberately too long and gets cut: index 2 of 5 characters asks for {2, 5}
    // and receives {2, 3}. A negative index is raised to 0 first, because {-1, 5} would end at 4
    // and lose the last character.
    return substringWithRange({std::max(index, 0), length()});
}

unichar NSString::characterAtIndex(int index) const {
    return index >= 0 && index < length() ? chars[index] : 0;
}

void NSString::getCharacters(unichar* buffer) const {
    std::copy_n(chars.c_str(), chars.size() + 1, buffer);
}

bool NSString::isEqualToString(const NSString* other) const {
    return other != nullptr && chars == other->chars;
}

bool NSString::isEquals(NSObject* other) {
    // The cast gives null for an object of another type, which then compares as unequal.
    return isEqualToString(dynamic_cast<NSString*>(other));
}

uint32_t NSString::hash() {
    if (cachedHash == 0) {
        // The order of the characters does not count: U"ab" and U"ba" both give 195. Equal strings
        // always agree.
        cachedHash = std::accumulate(chars.begin(), chars.end(), uint32_t{0});
    }
    return cachedHash;
}

bool NSString::hasSuffix(StringRef suffix) const {
    // The sizes are compared first, since the subtraction would otherwise wrap and `substr` would
    // throw.
    return chars.size() >= suffix.size() &&
           characters().substr(chars.size() - suffix.size()) == suffix;
}

_NSRange NSString::rangeOfString(StringRef needle) const {
    // An empty needle is found at 0 with length 0, which looks the same as no match. A match at
    // the very start differs from a miss only by its length.
    const size_t location = characters().find(needle);
    if (location == std::u32string_view::npos) {
        return {};
    }
    return {static_cast<int>(location), static_cast<int>(needle.size())};
}

NSArray* NSString::componentsSeparatedByString(StringRef separator) const {
    NSArray* pieces = NSArray::array();
    std::u32string_view rest = chars;
    // U"a,,b," gives "a", an empty piece and "b". An empty text gives an empty array.
    while (!rest.empty()) {
        // An empty separator would be found at 0 every time and the loop would never end, so the
        // whole text becomes one piece.
        const size_t end =
            separator.empty() ? rest.size() : std::min(rest.find(separator), rest.size());
        pieces->addObject(NSS(rest.substr(0, end)));
        // The last piece may have no separator after it, so the step is held to what is left.
        rest.remove_prefix(std::min(end + separator.size(), rest.size()));
    }
    return pieces;
}

void NSMutableString::deleteCharactersInRange(_NSRange range) {
    range = clampRange(range, length());
    setCharacters(std::u32string(characters()).erase(range.location, range.length));
}

NSString* constantString(StringRef text) {
    // The creator's reference passes to the caller, with no autorelease.
    return (new NSString)->initWithString(text);
}

bool stringsEqual(const NSString* left, const NSString* right) {
    return left != nullptr && left->isEqualToString(right);
}

bool stringsEqual(const NSString* left, const unichar* right) {
    return left != nullptr && right != nullptr && left->characters() == right;
}
