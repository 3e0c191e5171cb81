/*
 * Converts a whole UTF-8 text to another character code with a single `iconv` call.
 */
#include "formats/text_encoding.h"

#include <iconv.h>

#include <stdexcept>

namespace formats {

std::string encodeText(const std::string& code, std::string text) {
    const iconv_t converter = iconv_open(code.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library has no converter to " + code);
    }
    // No character is longer in either code than in UTF-8.
    std::string encoded(text.size(), '\0');
    char* in = text.data();
    char* out = encoded.data();
    size_t inLeft = text.size();
    size_t outLeft = encoded.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // `iconv` stops at a character that it cannot convert, so input left over means failure.
    if (inLeft != 0) {
        throw std::invalid_argument("cannot write \"" + text + "\" in " + code);
    }
    // A Hangul syllable takes 3 bytes in UTF-8 and 2 in CP949, which leaves a tail to cut off.
    encoded.resize(encoded.size() - outLeft);
    return encoded;
}

}  // namespace formats
