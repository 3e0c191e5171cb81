#include "tests/support/hollin/korean_text.h"

#include <iconv.h>

#include <stdexcept>

namespace support {
namespace {

std::string encode(const std::string& code, std::string text) {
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
    if (inLeft != 0) {
        throw std::runtime_error("cannot write \"" + text + "\" in " + code);
    }
    encoded.resize(encoded.size() - outLeft);
    return encoded;
}

}  // namespace

std::string cp949(const std::string& text) {
    return encode("CP949", text);
}

std::string johab(const std::string& text) {
    return encode("JOHAB", text);
}

}  // namespace support
