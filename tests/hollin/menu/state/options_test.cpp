/*
 * Checks the options page as the main menu shows it and as a match shows it. Keys or taps change a
 * row, and the effect is read from three places: the option data, the sound object and the calls
 * that the shell logged. A restart in between shows what has reached the file. The cases for the
 * key sequence and the match page put keys into m_nKey and call the handlers directly, so no frame
 * runs between two keys.
 */
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/options_layout.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "tests/support/hollin/game_test.h"

namespace {

using testing::ElementsAre;

class Options : public support::GameTest {
protected:
    void SetUp() override {
        startAtMainMenu();
        goTo(MenuState::MAIN_SETUP);
        // Starting the game logs calls of its own, such as SetSpeed(20), which would spoil the
        // exact comparisons.
        shell.calls.clear();
    }

    static std::vector<int> settings() {
        // The values are listed in the order of the rows on the page.
        const GameOption& option = saves().m_option;
        return {option.directionHold, option.musicVolume, option.effectsVolume, option.gameSpeed,
                option.vibration};
    }

    void tapArea(int area) {
        tap(MenuLayout(RES_PZX_MAIN_SUBMENU, OptionsArt::FRAME_OPTIONS).touch(area));
    }
};

TEST_F(Options, ChangesWrapTakeEffectAndSurviveARestart) {
    // Two rows step down and three step up. Music goes from 4 to 3, which is heard as volume 60,
    // while the effects wrap from 5 to 0 and the speed from 4 to 0.
    press({MC_KEY_LEFT, MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_DOWN, MC_KEY_RIGHT, MC_KEY_DOWN,
           MC_KEY_RIGHT, MC_KEY_DOWN, MC_KEY_RIGHT});
    screenshot("options");
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), testing::Contains("OnSoundPlay(1, 60, true)"));
    EXPECT_THAT(shell.callsOf("SetSpeed"), ElementsAre("SetSpeed(12)"));
    EXPECT_THAT(shell.callsOf("OnVibrate"), testing::IsEmpty());

    restartAtMainMenu();
    EXPECT_THAT(settings(), ElementsAre(1, 3, 0, 0, 0));
    EXPECT_EQ(CGsSound::instance().musicVolume(), 60);
    EXPECT_EQ(CGsSound::instance().effectVolume(), 0);
    EXPECT_FALSE(CGsSound::instance().m_vibrationOn);
}

TEST_F(Options, ArrowsAreTappedOnTheSelectedRow) {
    // The touch areas begin with one per row, followed by a left and a right arrow for each row. A
    // row's left arrow is therefore at the row count plus twice the row, and its right arrow is
    // one further.
    const int vibrationLeft = OPTION_ROW_COUNT + 2 * OPTION_ROW_VIBRATION;
    tapArea(vibrationLeft);
    EXPECT_EQ(commonUi().m_mainGrid.item(), OPTION_ROW_VIBRATION);
    EXPECT_EQ(saves().m_option.vibration, 1);
    // The first tap on the arrow merely selected the row, so it takes this second one to change
    // the value.
    tapArea(vibrationLeft);
    EXPECT_EQ(saves().m_option.vibration, 0);
    tapArea(vibrationLeft + 1);
    EXPECT_THAT(shell.callsOf("OnVibrate"), ElementsAre("OnVibrate(500)"));
}

TEST_F(Options, OnlyTheLastRowsAreSelectedAndOnlyTheFirstChanged) {
    const std::vector<int> before = settings();
    // Select does nothing on the first row. Up wraps to the last row, which ignores the right key
    // but opens its question on select.
    press({MC_KEY_SELECT, MC_KEY_UP, MC_KEY_RIGHT, MC_KEY_SELECT});
    EXPECT_EQ(firstBox().purpose(), Purpose::TUTORIAL_REPLAY);
    press({MC_KEY_BACK, MC_KEY_UP, MC_KEY_LEFT});
    EXPECT_EQ(settings(), before);

    saves().m_option.trophies[CUP_INTERNATIONAL] = {1, 1, 1};
    for (int cup = CUP_EUROPEAN; cup < CUP_KIND_COUNT; ++cup) {
        saves().m_option.trophies[cup][cup % 3] = 1;
    }
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), MenuState::MAIN_TROPHY);
    screenshot("trophy_room");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MenuState::MAIN_SETUP);
}

TEST_F(Options, BackWithAnEmptyStackStays) {
    protocol().GetStack()->clear();
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), MenuState::MAIN_SETUP);
}

TEST_F(Options, TheKeySequenceStartsComplete) {
    press('1');
    // A wrong digit does not break a sequence that is already complete.
    EXPECT_EQ(commonUi().m_keypadCounter, 7);

    commonUi().m_keypadCounter = 0;
    const auto progressAfter = [](std::string_view digits) {
        for (const char digit : digits) {
            commonUi().m_nKey = digit;
            commonUi().EVENT_HANDLE_MAIN_SETUP();
        }
        return commonUi().m_keypadCounter;
    };
    // The counter carries over between these calls. Here '*' neither counts nor resets, so 5, 8
    // and 2 make 3. The 9 then sets it back to 0, and the full sequence starts from there.
    EXPECT_EQ(progressAfter("58*2"), 3);
    EXPECT_EQ(progressAfter("9"), 0);
    EXPECT_EQ(progressAfter("5820468"), 7);
}

TEST_F(Options, AMatchsPageHasFiveRowsAndSelectSteps) {
    CScGameingSetting::instance().m_active = true;
    commonUi().INIT_HANDLE_GAME_SETUP();
    const auto send = [](std::initializer_list<int> keys) {
        for (const int key : keys) {
            commonUi().m_nKey = key;
            commonUi().EVENT_HANDLE_GAME_SETUP();
        }
    };
    // Up wraps from the first of the five rows to the vibration, which select turns off. Two steps
    // down pass the first row and reach the music, which '5' raises from 4 to 5.
    send({MC_KEY_UP, MC_KEY_SELECT, MC_KEY_DOWN, MC_KEY_DOWN, '5'});
    commonUi().DRAW_HANDLE_GAME_SETUP();
    screenshot("match_options");
    EXPECT_THAT(settings(), ElementsAre(0, 5, 5, 4, 0));
    EXPECT_EQ(CGsSound::instance().music(), SOUND_CROWD);

    send({MC_KEY_BACK});
    EXPECT_FALSE(CScGameingSetting::instance().m_active);
    // The page lies over a running match, so closing it must not switch the state.
    EXPECT_FALSE(CSStatic::EXIST_RESERVE_STATE_());
    EXPECT_EQ(CGsSound::instance().music(), SOUND_NONE);
}

}  // namespace
