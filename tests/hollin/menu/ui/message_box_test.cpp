/*
 * Drives the message boxes as a player would: a test opens a box, feeds it keys or taps, and
 * checks its answer, its text or the game data it changed. firstBox() takes the input, and
 * secondBox() shows refusals and confirmations on top of it. Boxes take their contents from
 * protocol(), player() and saves(), so those are filled before open(). Keys are refused during a
 * box's first draws, which is why open() ends with settle(). Later tests compare the pixels of the
 * result boxes, and the last one checks the streak bonus without a box.
 */
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/menu/layout/result_box_layout.h"
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

class MessageBoxTest : public MenuUiTest {
protected:
    // Leaves the box ready for keys. Tests that call MessageBox() directly get a box that has not
    // been settled.
    static void open(int kind, const char* text = nullptr, int purpose = 0) {
        firstBox().show(purpose, kind, text);
        settle();
    }

    /// The answer after the last key, or `MSGBOX_RESULT_NONE`.
    static int press(std::initializer_list<int> keys) {
        // Overwritten by each key, so an answer given before the last key is lost. A key of 0
        // stands for a turn without input.
        std::optional<BoxAnswer> answer;
        for (const int key : keys) {
            answer = firstBox().feed(key);
        }
        return answer ? answer->result : MSGBOX_RESULT_NONE;
    }

    /// At a centre-relative point.
    static int tap(int x, int y) {
        // The box is drawn before the touch. The centre is screen point (240, 155), so tap(60, 21)
        // touches (300, 176), and the key that the touch manager makes of it goes to the box like
        // a pressed one.
        firstBox().MessageBoxDraw();
        GxPointerPos point;
        point.x = 240 + x;
        point.y = 155 + y;
        CBBGTouchMgr& touch = CBBGTouchMgr::instance();
        touch.beginPress(point);
        touch.RunTouchScreen(&point, true);
        return press({touch.GetTouchKey()});
    }

    static std::string entryText() { return CGsAutomata::instance().GetText(); }
};

TEST_F(MessageBoxTest, ATextBoxIsSizedByItsBytes) {
    // A lone line widens the box from 34 bytes on and adds a 12 pixel line from 50 on, but 200
    // bytes add no more than that. With "!N" breaks, a middle piece widens it already at 31 bytes.
    // The piece after the last break does not widen the "2K" box, though it has 36 bytes.
    const struct {
        std::string text;
        int width;
        int height;
    } kCases[] = {
        {"", 270, 82},
        {std::string(33, 'a'), 270, 82},
        {std::string(34, 'a'), 370, 82},
        {std::string(49, 'a'), 370, 82},
        {std::string(50, 'a'), 370, 94},
        {std::string(200, 'a'), 370, 94},
        {"!C2K will be consumed.!C!NWould you like to perform the event?", 270, 94},
        {"a!N" + std::string(30, 'b') + "!Nc", 270, 106},
        {"a!N" + std::string(31, 'b') + "!Nc", 370, 106},
        {"a!N" + std::string(47, 'b') + "!Nc", 370, 118},
    };
    for (const auto& [text, width, height] : kCases) {
        firstBox().MessageBox(MSGBOX_OK, text.c_str());
        // The box stays centred on (240, 155): 270 by 82 starts at (105, 114).
        EXPECT_EQ(firstBox().rect(), makeRect(240 - width / 2, 155 - height / 2, width, height))
            << text;
    }
}

TEST_F(MessageBoxTest, AShortTextThatIsNotCentredStartsInsideItsBox) {
    open(MSGBOX_OK, "Not enough slots.");
    // The text fits the 270 pixel box, whose left edge lies at -270 / 2 = -135 from the centre.
    EXPECT_GT(inkOf(drawn([] { firstBox().DrawFSWord(); })).x, -135);
}

TEST_F(MessageBoxTest, FillsInOneMarkerAndCutsOverlongTextsBetweenLetters) {
    // The number goes into the first "%d"; the "%s" before it, the lone "%" and the second "%d"
    // stay as written.
    firstBox().MessageBox(MSGBOX_OK, "%s by %d%. %d", 5);
    EXPECT_EQ(firstBox().text(), "%s by 5%. %d");
    // A null text keeps the one before.
    firstBox().MessageBox(MSGBOX_OK, nullptr);
    EXPECT_EQ(firstBox().text(), "%s by 5%. %d");
    // Bytes from 0xB0 on come in pairs here. The cut at 510 bytes keeps 255 whole letters and
    // drops the "!".
    firstBox().MessageBox(MSGBOX_OK, "%s!", std::string(600, '\xB0').c_str());
    EXPECT_EQ(firstBox().text().size(), 510u);
}

TEST_F(MessageBoxTest, TakesKeysFromItsFourthDraw) {
    firstBox().MessageBox(MSGBOX_OK, "Hello");
    // The key is tried after every draw: the first three refuse it without closing the box, and
    // the fourth lets it through.
    for (int draw = 1; draw <= 4; ++draw) {
        firstBox().MessageBoxDraw();
        EXPECT_EQ(press({MC_KEY_BACK}), draw < 4 ? MSGBOX_RESULT_NONE : MSGBOX_RESULT_CLOSED);
    }
    EXPECT_FALSE(firstBox().isOpen());
}

TEST_F(MessageBoxTest, TwoButtonsAnswerByTheirCursor) {
    // The purpose decides where the cursor starts. Choosing at once under purpose 43 gives -9, so
    // a direction key has to come first, while purpose 24 gives -6 straight away. A mission retry
    // starts on the other button, -7, even with purpose 24. An item choice answers with the index
    // of the item, or -10 for the back key.
    const struct {
        int kind;
        int purpose;
        int first;
        int second;
        int result;
    } kCases[] = {
        {MSGBOX_YESNO, 43, MC_KEY_DOWN, MC_KEY_SELECT, -7},
        {MSGBOX_YESNO, 43, '4', MC_KEY_SELECT, -6},
        {MSGBOX_YESNO, 43, 0, '5', -9},
        {MSGBOX_YESNO, 24, 0, MC_KEY_SELECT, -6},
        {MSGBOX_YESNO, 86, '6', MC_KEY_SELECT, -7},
        {MSGBOX_CHOICE2, 0, 0, MC_KEY_SELECT, -6},
        {MSGBOX_MISSION_RETRY, 24, 0, MC_KEY_SELECT, -7},
        {MSGBOX_ITEM_CHOICE, 27, MC_KEY_RIGHT, MC_KEY_SELECT, 1},
        {MSGBOX_ITEM_CHOICE, 27, 0, MC_KEY_BACK, -10},
    };
    for (const auto& test : kCases) {
        open(test.kind, "?", test.purpose);
        EXPECT_EQ(press({test.first, test.second}), test.result) << &test - kCases;
    }
}

TEST_F(MessageBoxTest, ATapMovesToAButtonAndASecondOneChoosesIt) {
    open(MSGBOX_YESNO, "?");
    EXPECT_EQ(tap(60, 21), MSGBOX_RESULT_NONE);
    // A tap beside the buttons neither answers nor moves the cursor, so the next tap on the button
    // still counts as the second.
    EXPECT_EQ(tap(0, -60), MSGBOX_RESULT_NONE);
    EXPECT_EQ(tap(60, 21), MSGBOX_RESULT_NO);
    open(MSGBOX_TRAINING_RESULT);
    // A result box has no button to pick, and one tap in its middle closes it.
    EXPECT_EQ(tap(0, 0), MSGBOX_RESULT_CLOSED);
}

TEST_F(MessageBoxTest, TheWaitBoxSlowsTheTickUntilAFlagAnswersIt) {
    // Rows with several flags fix which one wins: the first flag beats the third and sixth and
    // gives 0, and adding the second turns that into 1. The second flag alone leaves the box
    // waiting at -9.
    const std::pair<OnlineStatus, int> kCases[] = {
        {{false, true, false, false, false, false, "", {}}, -9},
        {{true, false, true, false, false, true, "", {}}, 0},
        {{true, true, true, false, false, false, "", {}}, 1},
        {{false, false, true, false, false, false, "", {}}, 2},
        {{false, false, true, true, false, false, "", {}}, 3},
        {{false, false, false, true, true, false, "", {}}, 4},
        {{false, false, false, false, true, true, "", {}}, 5},
    };
    for (const auto& [status, result] : kCases) {
        protocol().m_online = status;
        firstBox().MessageBox(MSGBOX_NET_WAIT, nullptr);
        // The same back key is fed in all rows, so the difference in the answers comes from the
        // flags.
        EXPECT_EQ(press({MC_KEY_BACK}), result);
        // The tick interval is 333 while the box waits and must be back at 66 once it has an
        // answer.
        EXPECT_EQ(CSStartUp::instance().m_interval, result < 0 ? 333 : 66);
    }
}

TEST_F(MessageBoxTest, NoticesAreBoundedAndScrollTabByTab) {
    enter(MenuState::NETWORK_RANKING);
    Notices& notices = protocol().m_online.notices;
    // The placeholder is replaced when the notice is shown, here by "1.0".
    std::string twentyLines = "__VERSION__";
    for (int line = 1; line < 20; ++line) {
        twentyLines += "!Nx";
    }
    notices.add(twentyLines);
    // The view is 8 bytes long, but the notice ends at the null byte and keeps "two".
    notices.add(std::string_view("two\0junk", 8));
    notices.add(std::string(300, 'x'));
    // There is room for three notices; this one is dropped, as the wrap to the last tab shows
    // below.
    notices.add("a fourth");
    open(MSGBOX_NOTICE, nullptr, Purpose::NOTICES);

    const HelpLayout& help = protocol().m_help;
    EXPECT_EQ(help.text.substr(0, 5), "1.0!N");
    // 277 - 180 = 97 pixels are hidden. Five moves of 20 cover them, which makes six positions
    // with the start.
    ASSERT_EQ(help.stepCount, 6);  // 277 pixels of text in a box of 180.
    // Going up from the top wraps to the last position, 5 * 20 = 100 pixels down, with the thumb
    // at the end of its track.
    press({'2'});
    EXPECT_EQ(help.textY, help.textTop - 100);
    EXPECT_EQ(help.thumb.y + help.thumb.h, help.thumbStart.y + 144);
    // A change of tab also returns the text to its top.
    press({MC_KEY_RIGHT});
    EXPECT_EQ(help.text, "two");
    EXPECT_EQ(help.textY, help.textTop);
    // The first key goes back to the first notice and the second wraps to the third, cut from 300
    // to 200 bytes.
    press({MC_KEY_LEFT, MC_KEY_LEFT});
    EXPECT_EQ(help.text, std::string(200, 'x'));
    EXPECT_EQ(tap(0, 0), MSGBOX_NOTICE_READ);
}

TEST_F(MessageBoxTest, TheRankingIdTakesTheShellsTextCutToTenBytes) {
    enter(MenuState::NETWORK_RANKING);
    saves().InitNetWork();
    open(MSGBOX_INPUT_GROUP);
    press({MC_KEY_SELECT, 0, MC_KEY_SELECT});
    EXPECT_EQ(entryText(), "Torvane");

    shell.typedText = "Abcdefghijklmnop";
    press({'5'});
    // The shell stays in its entry state while the player types. The keys below take the text
    // over, and the state then changes to done.
    EXPECT_EQ(shell.uiStatus, UI_STATUS_LINE_UP_NAME_ENTRY);
    EXPECT_EQ(press({MC_KEY_SELECT, '8', MC_KEY_SELECT}), MSGBOX_RESULT_CLOSED);
    // The first 10 of the 16 bytes typed.
    EXPECT_EQ(entryText(), "Abcdefghij");
    EXPECT_EQ(shell.uiStatus, UI_STATUS_NAME_ENTRY_DONE);
}

TEST_F(MessageBoxTest, AnEmptyRankingIdIsRefusedOnTheSecondLayer) {
    // A single letter, so that one back key empties the field.
    saves().m_network.rankingId.set("a");
    open(MSGBOX_INPUT_ID);
    EXPECT_EQ(press({MC_KEY_SELECT, MC_KEY_BACK, MC_KEY_SELECT, MC_KEY_DOWN, MC_KEY_SELECT}),
              MSGBOX_RESULT_NONE);
    // The refusal lies on top and the first box gives no answer, so the player can go on typing.
    EXPECT_TRUE(secondBox().isOpen());
    EXPECT_EQ(protocol().m_nPopupPurpose2, 1234);
}

TEST_F(MessageBoxTest, ANameGoesEverywhereWithoutItsPerCentSigns) {
    enter(MenuState::MYENTRY_CHANGE);
    saves().InitSeason();
    saves().SetSeasonCountry(2);
    saves().SaveSeason();
    // The edited team is also the season's own country, so the new name has to reach the saved
    // squad as well.
    protocol().m_nameEditing.team = 2;
    ui().m_mainGrid.MountKey(1, 18, KEYPAD_DIRECTIONS, 0);
    // The grid's cursor picks the player: item 5 is line-up row 5 and squad place 5, and row 45 of
    // the player table.
    ui().m_mainGrid.moveToItem(5);

    open(MSGBOX_INPUT_NAME);
    CGsAutomata::instance().SetText("Old name");
    // Leaving by '7' gives up the text, and no name counts as changed.
    EXPECT_EQ(press({'7', MC_KEY_SELECT}), NAME_ENTRY_LEFT);
    EXPECT_FALSE(protocol().m_nameEditing.namesChanged);

    open(MSGBOX_INPUT_NAME);
    CGsAutomata::instance().SetText("Al%ba");
    EXPECT_EQ(press({MC_KEY_SELECT}), NAME_ENTRY_STORED);
    EXPECT_TRUE(protocol().m_nameEditing.namesChanged);
    EXPECT_EQ(protocol().m_userLineUp.rows[5].name, "Alba");
    EXPECT_STREQ(menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, 45), "Alba");
    // Clears the season in memory, so the name checked next must come from the file.
    saves().InitSeason();
    saves().LoadSeason();
    EXPECT_EQ(saves().m_season.squad[5].name.str(), "Alba");
    saves().LoadPlayerName();
    ASSERT_EQ(saves().m_editedNames.entries.size(), 1u);
    EXPECT_EQ(saves().m_editedNames.entries[0].playerId, 45);
}

TEST_F(MessageBoxTest, TheSkillListTrainsWhatMayBeLearnedAndExplainsTheRest) {
    player().popularity = kMaxRenown;
    player().superShotsLearned = {1, 0, 0, 0};
    // 500 points pay for one training; 499, tried below, do not.
    saves().m_option.gPoints = 500;
    open(MSGBOX_ACE_SKILL);
    EXPECT_EQ(press({'6', '5'}), MSGBOX_RESULT_NONE);
    // A skill whose predecessor has not been learned is explained on the second box and not
    // trained.
    EXPECT_EQ(secondBox().text(), "!CThe previous skill must be learned.!C");
    EXPECT_EQ(press({MC_KEY_LEFT, MC_KEY_SELECT}), 1);
    EXPECT_EQ(player().superShotTrainings[1], 1);

    saves().m_option.gPoints = 499;
    open(MSGBOX_ACE_SKILL);
    press({MC_KEY_RIGHT, MC_KEY_SELECT});
    // Lack of points opens a second box with its own purpose in place of a training.
    EXPECT_EQ(secondBox().purpose(), 2);
}

TEST_F(MessageBoxTest, OnlyALearnedSkillIsEquipped) {
    saves().InitMyLeague();
    player().superShotsLearned = {0, 1, 0, 0};
    open(MSGBOX_SKILL_EQUIP);
    press({MC_KEY_SELECT});
    // Choosing a skill that has not been learned must not write the save file.
    EXPECT_FALSE(CScSaveMgr::ExistFile(kMyLeagueFile));
    EXPECT_EQ(press({MC_KEY_RIGHT, MC_KEY_SELECT}), MSGBOX_RESULT_NONE);
    EXPECT_EQ(secondBox().text(), "!CCorkscrew equipped.");
    EXPECT_EQ(player().currentSuperShot, 1);
    // Equipping saves at once, while the first box stays open without an answer.
    EXPECT_TRUE(CScSaveMgr::ExistFile(kMyLeagueFile));
}

TEST_F(MessageBoxTest, AnUpgradeGoesInStepsOfFiveAndWraps) {
    // Columns: ability, increment before, key, increment after. The sum stops at 999, so from 990
    // the increments run 0, 5, 9 and back to 0. Going left from the odd end returns to a multiple
    // of five: with 992 the end is 7, and the next step is 5.
    const int kCases[][4] = {{990, 0, MC_KEY_RIGHT, 5}, {990, 5, MC_KEY_RIGHT, 9},
                             {990, 9, MC_KEY_RIGHT, 0}, {990, 0, MC_KEY_LEFT, 9},
                             {992, 7, MC_KEY_LEFT, 5},  {100, 5, MC_KEY_LEFT, 0},
                             {100, 15, MC_KEY_LEFT, 10}};
    for (const auto& [current, before, key, after] : kCases) {
        protocol().m_playerUp = {0, true, 0, {current}, {before}};
        open(MSGBOX_PLAYER_UPGRADE);
        press({key});
        EXPECT_EQ(protocol().m_playerUp.increments[0], after) << current << " + " << before;
    }
}

TEST_F(MessageBoxTest, AnUpgradeIsPaidOnce) {
    saves().InitSeason();
    saves().m_season.squad[3].technique = 400;
    // An increment of 6 waits on the third ability of squad place 3, whose technique is 400.
    protocol().m_playerUp = {0, true, 3, {0, 0, 400, 0}, {0, 0, 6, 0}};
    saves().m_option.gPoints = 199;
    open(MSGBOX_PLAYER_UPGRADE);
    // Up moves from the first ability to the button. With 199 points, one short of the price, the
    // purchase is refused on the second box.
    press({MC_KEY_UP, MC_KEY_SELECT});
    EXPECT_EQ(secondBox().purpose(), 3);

    saves().m_option.gPoints = 200;
    // Paying leaves the box open. The new 406 must be in the squad, the line-up and the box's own
    // data alike, or the screens would disagree.
    EXPECT_EQ(press({MC_KEY_SELECT}), MSGBOX_RESULT_NONE);
    EXPECT_EQ(saves().m_option.gPoints, 0);
    EXPECT_EQ(saves().m_season.squad[3].technique, 406);
    EXPECT_EQ(protocol().m_userLineUp.rows[3].abilities[2], 406);
    EXPECT_EQ(protocol().m_playerUp.current[2], 406);
    // After the purchase the same key closes the box instead of paying again.
    EXPECT_EQ(press({MC_KEY_SELECT}), MSGBOX_RESULT_CLOSED);
}

TEST_F(MessageBoxTest, AChangeDipsItsArrowOnItsOwnBeatsAndNoChangeShowsADash) {
    const TGXRECT arrow = makeRect(-60, 0, 20, 12);
    const TGXRECT number = makeRect(0, 0, 30, 12);
    const auto result = [&](int change, int beat) {
        protocol().m_screenAnimation = beat;
        return drawn([&] { CScPopUpMgr::DrawResultBox(arrow, number, change); });
    };
    const Screen dash =
        drawn([&] { CScMenuUtility::DrawBoundLeftUpFrame(number, 145, RES_PZX_MYL_MAIN); });
    // A blank dash would make the next comparison pass without proving anything.
    EXPECT_GT(inkOf(dash).w, 0);
    EXPECT_TRUE(result(0, 0) == dash);

    // The beats repeat every four. A gain's arrow is one pixel lower on beats 0 and 1, a loss's on
    // beats 1 and 2; beat 4 therefore equals 0, and beat 5 equals 1.
    const struct {
        int change;
        int beat;
        int dip;
    } kCases[] = {
        {12, 0, 1},  {12, 1, 1},  {12, 2, 0},  {12, 3, 0},  {12, 4, 1},
        {-12, 0, 0}, {-12, 1, 1}, {-12, 2, 1}, {-12, 3, 0}, {-12, 5, 1},
    };
    for (const auto& [change, beat, dip] : kCases) {
        const bool gain = change > 0;
        // Structured bindings cannot be captured by reference before C++20, so the two values are
        // copied under their own names.
        const Screen expected = drawn([&, change = change, dip = dip] {
            CScMenuUtility::DrawBoundEdgeFrame(movedBy(arrow, 0, dip), gain ? 76 : 77,
                                               RES_PZX_MYL_MAIN);
            CScCommonUI::DrawNumber(number, gain ? 4 : 3, std::abs(change));
        });
        EXPECT_TRUE(result(change, beat) == expected) << change << " at " << beat;
    }
    // The dip has to be visible, otherwise the cases above could not tell the beats apart.
    EXPECT_FALSE(result(12, 0) == result(12, 2));
}

TEST_F(MessageBoxTest, AResultHasACaptionPanelOnlyWhenItHasALineToShow) {
    using namespace ResultArt;
    saves().InitSeason();
    const struct {
        int kind;
        int frame;
        int panel;
        std::array<int, 2> rows;
        int losses;
        bool shown;
    } kCases[] = {
        {MSGBOX_TRAINING_RESULT, FRAME_TRAINING, BOX_TRAINING_CAPTIONS, {-1, -1}, 0, false},
        {MSGBOX_TRAINING_RESULT, FRAME_TRAINING, BOX_TRAINING_CAPTIONS, {-1, 48}, 0, true},
        {MSGBOX_TEAM_JUDGE_RESULT, FRAME_TEAM, BOX_TEAM_CAPTIONS, {999, -1}, 1, false},
        {MSGBOX_TEAM_JUDGE_RESULT, FRAME_TEAM, BOX_TEAM_CAPTIONS, {999, -1}, 4, true},
        {MSGBOX_TEAM_EVENT_RESULT, FRAME_TEAM, BOX_TEAM_CAPTIONS, {999, -1}, 4, false},
    };
    for (const auto& test : kCases) {
        protocol().m_results.training.captions.rows = test.rows;
        protocol().m_results.team.captions.rows = test.rows;
        saves().m_season.director.winsInARow = 0;
        saves().m_season.director.lossesInARow = static_cast<uint16_t>(test.losses);
        open(test.kind);
        const Screen pixels = drawn([] { firstBox().MessageBoxDraw(); });
        const TGXRECT place = toScreen(MenuLayout(RES_PZX_MYL_MAIN, test.frame).box(test.panel));
        // An empty rectangle would count as plain without a pixel being looked at.
        ASSERT_GT(place.w * place.h, 0);
        // The area is plain while all its pixels equal its top left one; a panel with text breaks
        // that.
        bool plain = true;
        for (int y = place.y; y < place.y + place.h; ++y) {
            for (int x = place.x; x < place.x + place.w; ++x) {
                plain = plain && pixels[y * kWidth + x] == pixels[place.y * kWidth + place.x];
            }
        }
        EXPECT_EQ(!plain, test.shown) << test.kind << ", " << test.rows[0] << ", " << test.losses;
    }
}

TEST(StreakBonus, FollowsTheRunOfWinsBeforeThatOfLosses) {
    // Two wins are not yet a run, so 2 and 2 gives the -2 of the losses. From three wins on the
    // losses no longer matter: 3 and 9 gives 2.
    const int kCases[][3] = {{0, 1, 0}, {2, 2, -2}, {0, 4, -3}, {1, 9, -5},
                             {3, 9, 2}, {8, 0, 3},  {40, 0, 4}};
    for (const auto& [wins, losses, bonus] : kCases) {
        SeasonDirector club;
        club.winsInARow = static_cast<uint16_t>(wins);
        club.lossesInARow = static_cast<uint16_t>(losses);
        EXPECT_EQ(club.streakMoraleBonus(), bonus) << wins << ", " << losses;
    }
}

}  // namespace
