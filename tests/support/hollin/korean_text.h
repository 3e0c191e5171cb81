// Korean text that is readable in a test's source, in the codes that the game uses.
#pragma once

#include <string>

namespace support {

/// Both take UTF-8, and throw for a character that the code lacks.
std::string cp949(const std::string& text);
std::string johab(const std::string& text);

}  // namespace support
