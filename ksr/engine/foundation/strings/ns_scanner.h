#pragma once

#include <string>

#include "ksr/engine/foundation/strings/ns_string.h"

/// Reads numbers from a text, front to back.
class NSScanner : public NSObject {
public:
    static NSScanner* scannerWithString(StringRef text);

    /// Stores the value of the hexadecimal digits at the position, 0 if there is none, and moves
    /// past them. Answers whether there was one.
    virtual bool scanHexInt(unsigned* value);

private:
    std::u32string m_text;
    size_t m_position = 0;
};
