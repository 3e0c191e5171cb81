// The whole football game on its sample data, for tests and benchmarks of the menus.
#pragma once

#include <set>
#include <string>

#include "hollin/gamesys/shared/menu_states.h"
#include "tests/support/hollin/hollin_driver.h"

class CScMenuState;

namespace support {

/// Time is counted in the application's own ticks. Nothing runs before a `start`.
class HollinGame {
public:
    static constexpr int kPatience = 200;

    explicit HollinGame(uint32_t seed = 1);
    ~HollinGame();

    /// At the logo, after the first tick.
    void start();
    /// At the main menu, as after the title.
    void startAtMainMenu();
    /// Stops the application and starts it again on the files that it has saved.
    void restartAtMainMenu();
    /// Enters a state as a screen would, so that back returns from it, and settles.
    void goTo(int state);

    void tick(int count = 1);
    /// False when the condition does not hold within so many ticks.
    bool tickUntil(const std::function<bool()>& condition, int limit = kPatience);
    bool tickUntilState(int state, int limit = kPatience);
    /// Lets switches of state and transitions end, and then waits as long as a box takes to open.
    void settle();

    // These last one tick.
    void pressOnce(int key);
    void tapOnce(int x, int y);
    // These settle afterwards.
    void press(int key, int times = 1);
    void press(std::initializer_list<int> keys);
    void tap(int x, int y);
    /// The middle of a centre-relative rectangle, such as a layout's touch box.
    void tap(TGXRECT rect);

    static int state();
    static bool inMenus();
    /// Only while `inMenus`.
    static CScMenuState& menu();
    /// Saves "screenshots/hollin/NAME.png" in the build folder.
    static void screenshot(const std::string& name);

    /// The frames, boxes, strings and files that were asked for, and that the samples lack.
    std::set<std::string> missingContent() const;

    HollinShell shell;
    HollinDriver driver{shell};

private:
    std::set<std::string> m_missing;
};

}  // namespace support
