// Lets a menu test fail when a screen asks for something that the sample data lack:
//
//     support::ContentWatch watch(shell);
//     ...
//     EXPECT_EQ(watch.missing(), "");
#pragma once

#include <set>
#include <string>

#include "tests/support/hollin/hollin_shell.h"

namespace support {

/// Sees the files that the shell is asked for, and the frames, boxes, images, animations, strings
/// and table cells that are reached through hollin/menu/ui/menu_content.h.
class ContentWatch {
public:
    explicit ContentWatch(const HollinShell& shell);
    ~ContentWatch();
    ContentWatch(const ContentWatch&) = delete;
    ContentWatch& operator=(const ContentWatch&) = delete;

    /// A line for each thing that has been missed since the watch began.
    std::string missing() const;
    /// The same without whole files, of which a menu state loads more than one screen uses.
    std::string missingItems() const;

private:
    const HollinShell& m_shell;
    size_t m_filesMissedBefore = 0;
    std::set<std::string> m_items;
};

}  // namespace support
