#pragma once

#include <cstddef>
#include <cstdint>

#include "hollin/gfx/blit/run_codes.h"

/// Steps through validated run codes, one code at a time.
class RunCursor {
public:
    explicit RunCursor(const uint8_t* at) : m_at(at) {}

    bool AtEndOfImage() const { return Code() == kRunEndOfImage; }
    bool AtEndOfLine() const { return Code() == kRunEndOfLine; }
    /// At a skip or a literal run.
    bool AtRun() const { return !AtEndOfImage() && !AtEndOfLine(); }
    bool AtLiteral() const { return AtRun() && (Code() & kRunLiteralBit) != 0; }

    /// The pixels that a run covers.
    int Length() const { return Code() & kRunLengthMask; }
    const uint8_t* Indexes() const { return m_at + kRunCodeSize; }
    /// Bytes of the code and its indexes.
    size_t Size() const { return kRunCodeSize + (AtLiteral() ? Length() : 0); }
    const uint8_t* Position() const { return m_at; }

    void Next() { m_at += Size(); }
    /// Moves to the end mark of this line and answers the pixels passed.
    int SkipRuns() {
        int pixels = 0;
        for (; AtRun(); Next()) {
            pixels += Length();
        }
        return pixels;
    }

private:
    uint16_t Code() const { return readRunCode(m_at); }

    const uint8_t* m_at = nullptr;
};
