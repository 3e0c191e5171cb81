// Numbers to and from text.
#include <algorithm>

#include "ksr/engine/foundation/strings/ns_string.h"

namespace {

constexpr int kDecimalBase = 10;
/// Formats come from the strings file too, which must not be able to ask for gigabytes of zeros.
constexpr size_t kWidestField = 256;

// Consumes the format from the front while a second cursor moves through the arguments. It owns
// neither, so both must outlive `run`; the one caller builds and runs it within a single
// expression.
class Formatter {
public:
    Formatter(StringRef format, std::initializer_list<FormatArgument> arguments)
        : m_format(format), m_argument(arguments.begin()), m_argumentsEnd(arguments.end()) {}

    std::u32string run() {
        while (!m_format.empty()) {
            const unichar character = take();
            if (character == U'%') {
                convert();
            } else {
                m_output += character;
            }
        }
        return m_output;
    }

private:
    unichar take() {
        const unichar character = m_format.front();
        m_format.remove_prefix(1);
        return character;
    }

    size_t takeWidth() {
        size_t width = 0;
        while (!m_format.empty() && m_format.front() >= U'0' && m_format.front() <= U'9') {
            // Capping at every digit also prevents overflow: 9999 goes 9, 99, 256, 256.
            width = std::min(width * kDecimalBase + (take() - U'0'), kWidestField);
        }
        return width;
    }

    /// Any other letter, a second percent sign among them, stands for itself.
    void convert() {
        // The width is taken before the letter is known, so its digits vanish even where no width
        // applies.
        const size_t width = takeWidth();
        // A format may end in the middle of a conversion: U"50%" prints as it is, while a trailing
        // U"%05" prints just the percent sign.
        const unichar letter = m_format.empty() ? U'%' : take();
        if (letter == U'@' || letter == U'c' || letter == U'd') {
            if (m_argument != m_argumentsEnd) {
                appendArgument(*m_argument++, letter, width);
            }
        } else if (letter != U'f') {
            m_output += letter;
        }
    }

    void appendArgument(const FormatArgument& argument, unichar letter, size_t width) {
        if (letter == U'@') {
            m_output += argument.text;
        } else if (letter == U'c') {
            m_output += static_cast<unichar>(argument.number);
        } else {
            appendDecimal(argument.number, width);
        }
    }

    // The wider type lets the lowest `int` be negated. The sign does not count towards the width,
    // so -5 with a width of 3 gives "-005".
    void appendDecimal(int64_t value, size_t width) {
        if (value < 0) {
            m_output += U'-';
        }
        const std::string digits = std::to_string(value < 0 ? -value : value);
        // The minimum keeps the unsigned subtraction from wrapping when the number is longer than
        // the field.
        m_output.append(width - std::min(width, digits.size()), U'0');
        m_output.append(digits.begin(), digits.end());
    }

    std::u32string_view m_format;
    const FormatArgument* m_argument;
    const FormatArgument* m_argumentsEnd;
    std::u32string m_output;
};

}  // namespace

NSString* NSString::stringWithFormatArguments(StringRef format,
                                              std::initializer_list<FormatArgument> arguments) {
    return NSS(Formatter(format, arguments).run());
}

int NSString::intValue() const {
    return intValueOf(this);
}

float NSString::floatValue() const {
    return floatValueOf(this);
}

int intValueOf(StringRef text) {
    // Unsigned arithmetic wraps on overflow, where a signed type would be undefined.
    uint32_t value = 0;
    bool negative = false;
    for (const unichar character : text) {
        if (character == U'-') {
            // A minus sign counts wherever it stands: U"12-" gives -12.
            negative = true;
        } else {
            // Other characters take part by their distance from zero: in U"1.5" the point counts
            // as -2, so the value goes 1, 8, 85.
            value = value * kDecimalBase + (character - U'0');
        }
    }
    return static_cast<int32_t>(negative ? 0 - value : value);
}

float floatValueOf(StringRef text) {
    float sum = 0;
    float sign = 1;
    float divisor = 0;  // Stays 0 before the decimal mark.
    for (const unichar character : text) {
        // Going through a signed integer makes characters below '0' small negative numbers instead
        // of about four billion.
        const auto digit = static_cast<float>(static_cast<int32_t>(character - U'0'));
        if (character == U'-') {
            sign = -1;
        } else if (character == U'.' || character == U',') {
            divisor = kDecimalBase;
        } else if (divisor == 0) {
            sum = sum * kDecimalBase + digit;
        } else {
            // Each decimal is worth a tenth of the one before: U"2,75" goes 2, then 2 + 7 / 10,
            // then 5 / 100 more.
            sum += digit / divisor;
            divisor *= kDecimalBase;
        }
    }
    return sign * sum;
}
