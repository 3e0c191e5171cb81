/*
 * Collects what a test's screens ask for in vain, from two sources: the shell's list of missed
 * files, of which it notes the length at the start, and an observer for menu content.
 */
#include "tests/support/hollin/content_watch.h"

#include "hollin/menu/ui/menu_content.h"

namespace support {
namespace {

// The set sorts the lines and drops repeats; no things give an empty text.
std::string linesOf(const std::set<std::string>& things) {
    std::string lines;
    for (const std::string& thing : things) {
        lines += thing + '\n';
    }
    return lines;
}

}  // namespace

ContentWatch::ContentWatch(const HollinShell& shell)
    : m_shell(shell), m_filesMissedBefore(shell.assetsMissed.size()) {
    // The observer holds this object's address, so the destructor has to take it away.
    observeMissingContent([this](const std::string& what) { m_items.insert(what); });
}

ContentWatch::~ContentWatch() {
    observeMissingContent(nullptr);
}

std::string ContentWatch::missing() const {
    const std::vector<std::string>& files = m_shell.assetsMissed;
    // Keeps the start within the list should it have become shorter since.
    const size_t first = std::min(m_filesMissedBefore, files.size());
    return linesOf({files.begin() + first, files.end()}) + missingItems();
}

std::string ContentWatch::missingItems() const {
    return linesOf(m_items);
}

}  // namespace support
