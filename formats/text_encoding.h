#pragma once

#include <string>

namespace formats {

/// UTF-8 text in a Korean code: "CP949", as the game's texts are, or "JOHAB". Throws
/// `std::invalid_argument` for a character that the code lacks.
std::string encodeText(const std::string& code, std::string text);

}  // namespace formats
