// Draws every kind of message box, both hubs and every title, and leaves screenshots to look at.
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

using namespace MenuState;

// Holds the sample data that the boxes and hubs draw from. The tests count on the watch, which
// notes each picture, box or text that was asked for and not found, so a sample with empty records
// could pass without having asked for much.
class BoxGallery : public MenuUiTest {
protected:
    BoxGallery() {
        // The saves are initialised first, because doing so later would wipe the sample values set
        // below.
        saves().InitMyLeague();
        saves().InitSeason();
        saves().InitNetWork();
        saves().m_option.gPoints = 12500;
        player().name.set("Rowan Teal");
        player().nickname.set("The Quiet Menace");
        player().popularity = 3200;
        player().abilities = {640, 75, 210, 999};
        player().superShotsLearned = {1, 1, 0, 0};
        player().currentSuperShot = 1;
        saves().m_season.director.lossesInARow = 4;
        // The table lists its places in plain order, and the teams are spread out as 0, 3, 6 and
        // so on, so that the rows show different teams.
        for (int place = 0; place < kLeagueSize; ++place) {
            saves().m_myLeague.league.order[place] = place;
            saves().m_myLeague.league.rows[place].team = static_cast<uint16_t>(3 * place);
        }

        ResultRecords& results = protocol().m_results;
        // One record serves both the training box and the item box.
        results.training = results.item = {{7, 0, 0, 100}, -4, {{48, -1}}};
        results.event = {25, -2, 0, 8, {}};
        results.judgement = {12, -3, "", {JUDGEMENT_NOTE_LONER, JUDGEMENT_NOTE_INCOMPETENT}};
        results.team = {15, 40, 0, -3, {{80, ResultCaptions::kStreakLine}}};
        results.missionReward = 300;
        protocol().m_playerUp = {0, true, 3, {640, 990, 410, 555}, {15, 9, 0, 0}};
        protocol().m_online.waitText = "!CConnecting to the server...";
        // Two notices are added so that the notice box has more than one to show.
        protocol().m_online.notices.add("Welcome!!NThe rankings start afresh on Monday.");
        protocol().m_online.notices.add("A second notice");
        protocol().showSoftKeys(true, true);
    }
};

TEST_F(BoxGallery, TheSamplesHaveAllThatEveryKindDraws) {
    // A row gives the name of the screenshot, the kind of box, the state to enter before it opens,
    // and its text. Kinds with a null text are passed none and have to make do with the data that
    // the constructor filled in.
    const struct {
        const char* name;
        int kind;
        int state;
        const char* text;
    } kBoxes[] = {
        {"ok", MSGBOX_OK, MAIN_SETUP, "Not enough slots."},
        {"yes_no", MSGBOX_YESNO, MAIN_SETUP,
         "!CWould you like to start a new game?!C!N!cFF001EThe existing data will be overwritten."},
        {"new_continue", MSGBOX_CHOICE2, MAIN_SETUP,
         "!CMy league will commence.!NPlease make your selection."},
        {"guide", MSGBOX_GUIDE, MYL_SET_MY, "Create a player.!NThen take him to the top."},
        {"guide_b", MSGBOX_GUIDE_B, SEA_COUNTRY_SELECT, "!CChoose the team that you will manage."},
        {"league_teams", MSGBOX_LEAGUE_TEAMS, MYL_PRE_RACE, nullptr},
        {"training", MSGBOX_TRAINING_RESULT, MYL_LOCKER, nullptr},
        {"event", MSGBOX_EVENT_RESULT, MYL_LOCKER, nullptr},
        {"judgement", MSGBOX_JUDGE_RESULT, MYL_DIRECTOR_JUDGE, nullptr},
        {"item", MSGBOX_ITEM_RESULT, MYL_SHOP_VOLATILE, nullptr},
        {"team", MSGBOX_TEAM_RESULT, SEA_LOCKER, nullptr},
        {"team_event", MSGBOX_TEAM_EVENT_RESULT, SEA_LOCKER, nullptr},
        {"team_judgement", MSGBOX_TEAM_JUDGE_RESULT, SEA_DIRECTOR_JUDGE, nullptr},
        {"shop_choice", MSGBOX_ITEM_CHOICE, SEA_LOCKER,
         "!CPlease select the item to be purchased.!N"},
        {"two_ways", MSGBOX_ITEM_CHOICE, MAIN_SETUP, "!CLeft: back up!NRight: restore"},
        {"wait", MSGBOX_NET_WAIT, NETWORK_RANKING, nullptr},
        {"ranking_id", MSGBOX_INPUT_ID, NETWORK_RANKING, nullptr},
        {"group", MSGBOX_INPUT_GROUP, NETWORK_RANKING, nullptr},
        {"notice", MSGBOX_NOTICE, NETWORK_RANKING, nullptr},
        {"name", MSGBOX_INPUT_NAME, MYENTRY_CHANGE, nullptr},
        {"retry", MSGBOX_MISSION_RETRY, DRA_SELECT,
         "!CMission No.3 successful!!C!NWould you like to retry?"},
        {"learn", MSGBOX_ACE_SKILL, MYL_LOCKER, nullptr},
        {"equip", MSGBOX_SKILL_EQUIP, MYL_MYINFO, nullptr},
        {"upgrade", MSGBOX_PLAYER_UPGRADE, MYENTRY_CHANGE, nullptr},
    };
    for (const auto& box : kBoxes) {
        // The state comes first, because a box is opened on the screen that is current at that
        // moment. MSGBOX_ITEM_CHOICE is listed twice for this reason, once in the season's locker
        // and once in the setup.
        enter(box.state);
        firstBox().MessageBox(box.kind, box.text);
        settle();
        // The background is drawn anew so that the previous box does not show through in the
        // screenshot.
        ui().DrawBackGround(BACKGROUND_TILED);
        firstBox().MessageBoxDraw();
        support::saveHollinScreenshot(std::string("box_") + box.name + ".png");
        // Moving the selection can ask for other pictures. Drawing after each of the twelve keys
        // gives the watch a chance to see them, although no further screenshot is taken.
        for (const int key : {MC_KEY_RIGHT, MC_KEY_DOWN}) {
            for (int press = 0; press < 6; ++press) {
                firstBox().MessageBoxKey(key);
                firstBox().MessageBoxDraw();
            }
        }
    }
    // The check comes after the loop, so one failure lists what is missing from the whole set of
    // boxes.
    EXPECT_EQ(watch.missingItems(), "");
}

TEST_F(BoxGallery, TheSamplesHaveBothHubsAndEveryTitle) {
    // The ailments and the morale are set here so that the hub has their signs to draw.
    player().ailments = {1, 1, 1};
    player().morale = 55;
    ui().DrawMylLockerBase();
    for (const int light : {STADIUM_DAY, STADIUM_TWILIGHT, STADIUM_NIGHT}) {
        // The hub is drawn once, and the stadium is then drawn over it for each light. The files
        // are numbered from 1, so light 0 goes to hub_base_1.png.
        ui().DrawStadium(light);
        support::saveHollinScreenshot("hub_base_" + std::to_string(light + 1) + ".png");
    }
    enter(SEA_LOCKER);
    saves().m_season.goalNoticeDue = 1;
    ui().DrawSeaLockerBase();
    ui().DrawFormation(makeRect(-200, 50, 40, 14), 3, 0);
    ui().Draw_StatBar(makeRect(-140, 50, 80, 14), 100, 70, 1, 1);
    ui().DrawBottomGradientText("Train the team, or let it rest.");
    support::saveHollinScreenshot("hub_base_season.png");

    // The title belongs to the screen id, so going through the ids up to MAIN_LAST asks for the
    // titles one by one. Taking id % 3 runs both centre icons through 0, 1 and 2 on the way.
    for (int id = 0; id <= MAIN_LAST; ++id) {
        protocol().m_nSoftKeyScreen = id;
        protocol().m_firstCentreIcon = protocol().m_secondCentreIcon = id % 3;
        ui().DrawBackGround(BACKGROUND_TILED);
    }
    EXPECT_EQ(watch.missingItems(), "");
}

TEST_F(BoxGallery, WithoutAnyArtNothingHangsAndTheWatchSaysWhatIsMissing) {
    for (const char* file : ResFileName) {
        shell.hideAsset(file);
    }
    // Files that were loaded before they were hidden would still be in memory. Releasing them
    // forces a new read, which then finds nothing.
    CScResMgr::instance().Release();
    enter(MYL_LOCKER);
    ui().DrawMylLockerBase();
    ui().DrawSeaLockerBase();
    // An empty rectangle and zero amounts are the extreme input for the drawing of bars, which
    // must still come to an end.
    ui().DrawStatRect({}, 500, 500, 500, 500, true);
    ui().Draw_StatBar({}, 0, 5, 0, 0);
    // The range starts at -1 and runs to 29, so it also takes in numbers that are no kind of box.
    // Opening, settling and pressing a key have to return for these as well.
    for (int kind = -1; kind < 30; ++kind) {
        firstBox().MessageBox(kind, "text");
        settle();
        firstBox().MessageBoxKey(MC_KEY_RIGHT);
    }
    // The line breaks on both sides match the file on a line of its own. Without them the text
    // would also be found in the lines about its frames.
    EXPECT_NE(watch.missing().find("\nbox.pzx\n"), std::string::npos);
    EXPECT_NE(watch.missing().find("frame 7 (not loaded) of box.pzx"), std::string::npos);
}

TEST_F(BoxGallery, TheWatchSeesGapsInAPackage) {
    // The package is loaded this time, but the frame, the box and the row asked for here are not
    // in it. The calls must still return, and the missing text comes back as an empty string, not
    // as null.
    MenuSprites(RES_PZX_BOX).draw(0);
    MenuLayout(RES_PZX_BOX, BoxArt::FRAME_OK).box(2);
    EXPECT_STREQ(menuText(RES_XLS_TEAM, 0, 500), "");
    // The list does not follow the order of the calls: frame 0 was asked for first and stands
    // last.
    EXPECT_EQ(watch.missingItems(),
              "box 2 of frame 7 of box.pzx\ncolumn 0, row 500 of XlsTeam.zt1\n"
              "frame 0 of box.pzx\n");
}

}  // namespace
