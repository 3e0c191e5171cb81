/*
 * Turns UTF-8 text into CP949 or Johab bytes through `formats::encodeText`, which is told the code
 * by name.
 */
#include "tests/support/hollin/korean_text.h"

#include "formats/text_encoding.h"

namespace support {

std::string cp949(const std::string& text) {
    return formats::encodeText("CP949", text);
}

std::string johab(const std::string& text) {
    return formats::encodeText("JOHAB", text);
}

}  // namespace support
