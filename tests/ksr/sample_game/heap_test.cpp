// What winning levels leaves behind on the heap: a count of bytes in use, with no timing in it.
#include <gtest/gtest.h>

#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/support/heap_watch.h"
#include "tests/support/ksr/puzzle_game.h"

namespace support {
namespace {

constexpr int kResultPanelMilliseconds = 6000;
constexpr int kFewLevels = 3;
constexpr int kMoreLevels = 12;
/// The allocator counts the freed blocks that it keeps at hand for reuse, up to seven of each small
/// size, as in use. Between these two counts that sways the figure by 2 to 9 KiB, as measured with
/// one to twelve more levels, while the library's own blocks stay within a few KiB either way.
constexpr long kAllocatorSway = 16 * 1024;

class WinningLevels : public testing::Test, public PuzzleGame {
protected:
    /// From the menu and back to it.
    void win(int box, int level) {
        winLevel(box, level);
        run(kResultPanelMilliseconds);
        levelScreen().onButtonPressed(GAME_BUTTON_RESULT_QUIT);
        runUntilScreen(CHILD_MENU);
    }

    /// Wins the levels from `first` to `end`, a level of each box in turn, and then the first level
    /// again, so that the same menu is up at each count. The record of calls is the shell's own.
    long bytesInUseAfterWinning(int first, int end) {
        for (int index = first; index < end; ++index) {
            win(index % kBoxCount, index / kBoxCount);
        }
        win(0, 0);
        takeCalls();
        return static_cast<long>(heapBytesInUse());
    }
};

TEST_F(WinningLevels, LeaveNoMoreOfTheLibrarysBlocksBehindThanAFewLevelsDo) {
    launch();
    const long afterFew = bytesInUseAfterWinning(0, kFewLevels);
    const long afterMore = bytesInUseAfterWinning(kFewLevels, kMoreLevels);
    EXPECT_LE(afterMore - afterFew, kAllocatorSway)
        << afterFew << " bytes were in use after " << kFewLevels << " levels, and " << afterMore
        << " after " << kMoreLevels;
}

}  // namespace
}  // namespace support
