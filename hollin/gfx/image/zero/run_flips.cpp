#include "hollin/gfx/image/zero/run_flips.h"

#include <algorithm>
#include <cstddef>

#include "hollin/gfx/image/zero/run_cursor.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr size_t kRowOverhead = 2;
constexpr size_t kRunOverhead = 4;

/// The runs of one line, without its end mark.
struct Row {
    size_t begin = 0;
    size_t size = 0;
};

/// The last line counts whether or not it has an end mark of its own.
std::vector<Row> splitRows(const std::vector<uint8_t>& codes) {
    std::vector<Row> rows;
    for (RunCursor cursor(codes.data());; cursor.Next()) {
        const uint8_t* begin = cursor.Position();
        const int pixels = cursor.SkipRuns();
        if (cursor.AtEndOfLine() || pixels > 0) {
            rows.push_back({static_cast<size_t>(begin - codes.data()),
                            static_cast<size_t>(cursor.Position() - begin)});
        }
        if (cursor.AtEndOfImage()) {
            return rows;
        }
    }
}

size_t streamLength(const std::vector<uint8_t>& codes) {
    RunCursor cursor(codes.data());
    while (!cursor.AtEndOfImage()) {
        cursor.Next();
    }
    return static_cast<size_t>(cursor.Position() - codes.data()) + kRunCodeSize;
}

/// Writes the row's runs into the buffer from the last to the first, each with its pixels reversed.
bool mirrorRow(const uint8_t* row, size_t size, std::vector<uint8_t>& buffer) {
    size_t needed = kRowOverhead;
    for (RunCursor run(row); run.AtRun(); run.Next()) {
        needed += kRunOverhead + run.Size();
        if (needed >= buffer.size()) {
            MC_knlPrintk("::: ZE - fLR_Buffer Overflow! (%d:%d) :::\r\n",
                         static_cast<int>(needed + 1), static_cast<int>(buffer.size()));
            return false;
        }
    }
    uint8_t* out = buffer.data() + size;
    for (RunCursor run(row); run.AtRun(); run.Next()) {
        out -= run.Size();
        std::copy_n(run.Position(), kRunCodeSize, out);
        std::reverse_copy(run.Indexes(), run.Position() + run.Size(), out + kRunCodeSize);
    }
    return true;
}

}  // namespace

void flipRunsLeftRight(std::vector<uint8_t>& codes, std::vector<uint8_t>& buffer) {
    for (const Row& row : splitRows(codes)) {
        if (!mirrorRow(&codes[row.begin], row.size, buffer)) {
            return;
        }
        std::copy_n(buffer.data(), row.size, &codes[row.begin]);
    }
}

void flipRunsUpDown(std::vector<uint8_t>& codes, std::vector<uint8_t>& buffer) {
    if (buffer.empty()) {
        MC_knlPrintk("::: ZE - fUD_Buffer is null! :::\r\n");
        return;
    }
    const size_t needed = streamLength(codes);
    if (needed >= buffer.size()) {
        MC_knlPrintk("::: ZE - fUD_Buffer Overflow! (%d:%d) :::\r\n", static_cast<int>(needed),
                     static_cast<int>(buffer.size()));
        return;
    }
    // Only the end marks between rows move; whichever mark closed the last row stays last.
    const std::vector<Row> rows = splitRows(codes);
    uint8_t* out = buffer.data();
    for (size_t i = rows.size(); i-- > 0;) {
        out = std::copy_n(&codes[rows[i].begin], rows[i].size, out);
        if (i > 0) {
            out = std::copy_n(&codes[rows[i].begin - kRunCodeSize], kRunCodeSize, out);
        }
    }
    std::copy(buffer.data(), out, codes.begin());
}
