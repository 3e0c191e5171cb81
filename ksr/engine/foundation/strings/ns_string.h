// The engine's text type: immutable, one 32-bit code point per character. Literals are U"...".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/foundation/strings/ns_range.h"

class NSArray;
class NSData;
class NSString;

using unichar = char32_t;

/// A parameter that takes a literal or a string alike, without copying. Null reads as empty.
class StringRef : public std::u32string_view {
public:
    constexpr StringRef(const unichar* literal) : std::u32string_view(literal) {}
    constexpr StringRef(std::u32string_view text) : std::u32string_view(text) {}
    StringRef(const std::u32string& text) : std::u32string_view(text) {}
    StringRef(const NSString* string);
};

/// One argument of `stringWithFormat`. A conversion of the other kind sees 0 or no text.
struct FormatArgument {
    FormatArgument(int value) : number(value) {}
    FormatArgument(const NSString* value) : text(value) {}
    FormatArgument(const unichar* value) : text(value) {}

    int number = 0;
    StringRef text = U"";
};

class NSString : public NSObject {
public:
    /// As a length or count: everything before the terminating zero.
    static constexpr int kUpToTerminator = -1;

    NSString* initWithUnicode(const unichar* text, int length);
    NSString* initWithString(StringRef text);
    /// `count` is in characters. Stray bytes, cut sequences and those of four bytes are skipped.
    NSString* initWithUtf8(const char* bytes, int count = kUpToTerminator);
    NSString* initWithAscii(const char* bytes, int length = kUpToTerminator);
    /// The encoding is always UTF-8. Null for null data.
    NSString* initWithDataencoding(const NSData* data, const NSString* encoding);

    static NSString* createWithUnicode(const unichar* text, int length = kUpToTerminator);
    static NSString* stringWithString(StringRef text);
    static NSString* stringWithUtf8(const char* bytes);

    /// Knows %@, %c, %d and %d with a width, which always fills with zeros. %f prints nothing and
    /// takes no argument; a conversion whose argument is missing prints nothing either.
    template <class... Arguments>
    static NSString* stringWithFormat(StringRef format, Arguments... arguments) {
        return stringWithFormatArguments(format, {FormatArgument(arguments)...});
    }

    /// Owned by the caller.
    NSString* copy() const;
    /// Ranges are cut to the string.
    NSString* substringWithRange(_NSRange range) const;
    NSString* substringToIndex(int index) const;
    NSString* substringFromIndex(int index) const;

    int length() const { return static_cast<int>(chars.size()); }
    /// Followed by a zero.
    std::u32string_view characters() const { return chars; }
    /// 0 outside the string.
    unichar characterAtIndex(int index) const;
    /// Writes `length() + 1` characters.
    void getCharacters(unichar* buffer) const;

    bool isEqualToString(const NSString* other) const;
    bool isEquals(NSObject* other) override;
    /// The sum of the character codes.
    uint32_t hash() override;
    bool hasSuffix(StringRef suffix) const;
    /// {0, 0} when there is no such text.
    _NSRange rangeOfString(StringRef needle) const;
    /// A separator at the very end adds no empty piece.
    NSArray* componentsSeparatedByString(StringRef separator) const;

    /// Neither validates: every character but a minus sign or decimal mark counts as a digit.
    int intValue() const;
    float floatValue() const;

    /// Always UTF-8, without a terminator.
    NSData* dataUsingEncoding(const NSString* encoding = nullptr) const;
    std::string utf8() const;
    /// The low byte of each character, and a terminator.
    std::unique_ptr<char[]> getAsciiCopy() const;

protected:
    /// Keeps what comes before the first zero.
    void setCharacters(std::u32string text);

private:
    static NSString* stringWithFormatArguments(StringRef format,
                                               std::initializer_list<FormatArgument> arguments);

    std::u32string chars;
    uint32_t cachedHash = 0;  ///< 0 until it is first asked for.
};

class NSMutableString : public NSString {
public:
    virtual void deleteCharactersInRange(_NSRange range);
};

inline StringRef::StringRef(const NSString* string)
    : std::u32string_view(string != nullptr ? string->characters() : U"") {}

/// An autoreleased string: `NSS(U"text")`.
inline NSString* NSS(StringRef text) {
    return NSString::stringWithString(text);
}

/// A string for a global or static variable. It never enters the pool and is never freed.
NSString* constantString(StringRef text);

// The forms to use where a string may be null, as that of an absent attribute is.

/// 0 for null.
int intValueOf(StringRef text);
float floatValueOf(StringRef text);
/// False when either is null.
bool stringsEqual(const NSString* left, const NSString* right);
bool stringsEqual(const NSString* left, const unichar* right);
