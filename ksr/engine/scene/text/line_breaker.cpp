#include "ksr/engine/scene/text/line_breaker.h"

#include <algorithm>
#include <cmath>

namespace {

/// The line being filled. Widths are whole numbers.
struct OpenLine {
    int start = 0;
    int lastBreak = 0;  ///< Where it would end; `start` while it has no such place.
    int nextStart = 0;
    float committed = 0;  ///< Up to `lastBreak`.
    float pending = 0;    ///< From there on.

    bool canBreak() const { return lastBreak != start; }

    void addBlank(int index, bool newline) {
        committed += pending;
        pending = 0;
        // Spaces that were passed over at the last break are still visited.
        lastBreak = std::max(index, start);
        nextStart = newline ? index + 1 : index;
    }

    void breakAfter(int index) {
        lastBreak = index + 1;
        nextStart = index + 1;
        pending = 0;
    }

    /// Returns the finished line, and opens the next at its first character that is no space.
    _NSRange close(StringRef text, float spaceWidth) {
        const _NSRange finished{start, lastBreak - start};
        start = nextStart;
        for (; start < static_cast<int>(text.size()) && text[start] == U' '; ++start) {
            pending = std::trunc(pending - spaceWidth);
        }
        lastBreak = start;
        committed = 0;
        return finished;
    }
};

}  // namespace

std::vector<_NSRange> breakLines(Font& font, StringRef text, float wrapWidth, bool wrapLongWords) {
    const int length = static_cast<int>(text.size());
    std::vector<_NSRange> lines;
    OpenLine line;
    for (int i = 0; i < length; ++i) {
        const bool newline = text[i] == U'\n';
        if (newline || text[i] == U' ') {
            line.addBlank(i, newline);
        }
        line.pending += std::trunc(font.advanceOf(text, i));
        const bool tooWide = line.committed + line.pending > wrapWidth;
        if (wrapLongWords && tooWide && !line.canBreak() && i >= line.start) {
            line.breakAfter(i);
        }
        if (newline || (tooWide && line.canBreak())) {
            lines.push_back(line.close(text, font.spaceWidth));
        }
    }
    if (line.pending != 0 || line.committed > 0) {
        lines.push_back({line.start, length - line.start});
    }
    lines.resize(std::min<size_t>(lines.size(), kMaxTextLines));
    return lines;
}
