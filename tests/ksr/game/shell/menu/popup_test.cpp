/*
 * Drives the menu's popups by button presses, the back key and direct calls, and checks the texts
 * they show, which one is active and when they are gone. A popup that closes stops being the
 * active one at once, but stays in the scene while it shrinks. The tests therefore let time run
 * before they count popups or read their texts. The restore tests also follow FLAG_RESTORING,
 * which must be down again once a restore ends or the menu is destroyed.
 */
#include "tests/ksr/game/shell/menu/menu_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public MenuFixture {
protected:
    static constexpr int kHideMilliseconds = 320;

    /// Of the only popup, once any other has gone.
    std::vector<std::string> message() {
        // Without this wait, a popup that is still shrinking would be counted next to its
        // successor.
        run(kHideMilliseconds);
        EXPECT_EQ(all<Popup>().size(), 1u);
        return texts(all<Popup>().at(0));
    }
};

TEST_F(PopupTest, TheExitQuestionShieldsTheMenuUntilItHasShrunkAway) {
    open();
    pressBack();
    EXPECT_THAT(message(), ElementsAre("s28", "s22", "s23"));
    press(MENU_BUTTON_EXIT_NO);
    // No time has run since the answer, so the shrinking popup still has to swallow this press.
    press(MENU_BUTTON_OPTIONS);
    EXPECT_EQ(view(), MENU_VIEW_MAIN);
    run(kHideMilliseconds);
    EXPECT_THAT(all<Popup>(), IsEmpty());

    pressBack();
    // The second back key closes the question that the first one opened, and does not leave the
    // game.
    pressBack();
    run(kHideMilliseconds);
    EXPECT_THAT(all<Popup>(), IsEmpty());
    EXPECT_FALSE(called("exitApp"));
    pressBack();
    menuScreen().onButtonPressed(MENU_BUTTON_EXIT);
    EXPECT_TRUE(called("exitApp"));
}

TEST_F(PopupTest, AQuestionIsNoWiderThanItsTextOrTheFrame) {
    open();
    // Three letters take 30, so 10 each. Forty would take 400 and are held at 250.
    for (const auto& [letters, width] : {std::pair{3, 30}, std::pair{40, 250}}) {
        menuScreen().showYesNoPopup(NSS(std::u32string(letters, U'a')), 0, 0);
        EXPECT_EQ(all<Text>(menuScreen().activePopup).at(0)->wrapWidth, width);
    }
}

TEST_F(PopupTest, ARestoreKeepsTheSwitchesRebuildsTheStripAndReports) {
    backup = support::PreferenceStore{{"UNLOCKED_4_0", 1}, {"SOUND_ON", false}};
    open();
    menuScreen().onButtonPressed(MENU_BUTTON_RESTORE_YES);
    back();
    EXPECT_EQ(menuScreen().activePopup, nullptr);

    EXPECT_THAT(message(), ElementsAre("s59", "s30"));
    EXPECT_FALSE(FLAG_RESTORING);
    // The backup has SOUND_ON off, so true shows that the device's own switch won.
    EXPECT_TRUE(preference<bool>("SOUND_ON") && preference<bool>("MUSIC_ON"));
    EXPECT_EQ(menuScreen().packElements[4]->buttonID, MENU_BUTTON_BOX_FIRST + 4);
    press(MENU_BUTTON_RESTORE_NO);
    run(kHideMilliseconds);
    EXPECT_THAT(all<Popup>(), IsEmpty());
}

TEST_F(PopupTest, ABrokenBackupIsReportedAndAnUnknownProblemOnlyClosesThePopup) {
    open();
    menuScreen().onButtonPressed(MENU_BUTTON_RESTORE_YES);
    EXPECT_THAT(message(), ElementsAre("s58", "s30"));
    menuScreen().setProblem(3);
    run(2 * kHideMilliseconds);
    EXPECT_THAT(all<Popup>(), IsEmpty());
}

TEST_F(PopupTest, ARestoreThatOutlivesTheMenuDoesNotBlockTheNextOnesBackKey) {
    open();
    menuScreen().onButtonPressed(MENU_BUTTON_RESTORE_YES);
    destroy();
    EXPECT_FALSE(FLAG_RESTORING);
}

TEST_F(PopupTest, TheActivePopupIsForgottenHoweverItGoes) {
    open();
    for (const int way : {MENU_BUTTON_CLOSE_POPUP, MENU_BUTTON_BACK_TO_BOXES}) {
        menuScreen().onButtonPressed(MENU_BUTTON_BOX_FIRST);
        menuScreen().showStatusPopup(NSS(U"a"));
        menuScreen().onButtonPressed(way);
        EXPECT_EQ(menuScreen().activePopup, nullptr) << way;
    }
    menuScreen().showStatusPopup(NSS(U"a"));
    menuScreen().restoreSuccess();
    settle();
    EXPECT_THAT(message(), ElementsAre("s59", "s30"));
}

TEST_F(PopupTest, ANewPopupLiesOnTopAlsoWhereAnOlderOneHasLeftAGap) {
    open();
    pressBack();
    pressBack();
    menuScreen().showGameFinishedPopup();
    // The exit question, already closing, goes during this wait from beneath the newer popup.
    run(kHideMilliseconds);
    menuScreen().showExitPopup();
    EXPECT_EQ(all<Popup>().back(), menuScreen().activePopup);
}

}  // namespace
