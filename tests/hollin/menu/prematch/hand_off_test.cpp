/*
 * Checks what the match receives when the menus let go of it. Choices are made on the screens or
 * written straight into choices(); then startMatch() or GotoNextRace() copies them into setup(),
 * reserves the state to return to and fills the back stack. GotoNextRace() can be called
 * repeatedly from the menus, which lets some tests compare several hand-offs in a row. Two tests
 * call the automatic season line-up and kit selection directly, with tables and squads arranged so
 * that one result is right.
 */
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gfx/random.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "tests/hollin/menu/prematch/pre_match_fixture.h"

namespace {

using namespace MenuState;
using testing::ElementsAre;

using HandOff = PreMatchTest;

TEST_F(HandOff, AChangedLineUpFormationAndLengthReachTheMatch) {
    openExhibitionHub();
    openHubItem(HUB_LINE_UP);
    // The list has rows 0 to 18 and wraps: from row 1, three UPs pass 0 and 18 and stop at 17, so
    // players 1 and 17 change places.
    press({MC_KEY_DOWN, MC_KEY_SELECT, MC_KEY_UP, MC_KEY_UP, MC_KEY_UP, MC_KEY_SELECT});
    // BACK asks whether to apply the swap, and SELECT accepts.
    press({MC_KEY_BACK, MC_KEY_SELECT});
    openHubItem(HUB_STRATEGY);
    press(MC_KEY_RIGHT, Mod(5 - choices().formationIndex.user, 6));
    press({MC_KEY_SELECT, MC_KEY_LEFT, MC_KEY_SELECT, MC_KEY_SELECT});
    openHubItem(HUB_SETTINGS);
    press({MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_LEFT, MC_KEY_UP, MC_KEY_UP, MC_KEY_SELECT});
    startMatch();

    EXPECT_EQ(match().team(kUserTeam).playerIds[1], 17);
    EXPECT_EQ(match().team(kUserTeam).playerIds[17], 1);
    EXPECT_EQ(match().team(kOpponentTeam).row, 1);
    EXPECT_THAT(setup().formation.user, ElementsAre(5, 3, 2, 0));
    // Slot 0 is the keeper, so five defenders fill slots 1 to 5. With four, slot 5 would already
    // belong to the midfield.
    EXPECT_EQ(match().player(kUserTeam, 5).place.line, LINE_DEFENCE);
    EXPECT_EQ(match().m_strategy, 1);
    EXPECT_EQ(setup().lengthFactor, 9);
    EXPECT_EQ(setup().condition.user[10], 3500);
    EXPECT_EQ(CScGameingSetting::instance().m_substitutionsLeft, 3);
    EXPECT_EQ(saves().m_network.aceUses[0].count, 1);
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MAIN_MAINMENU);
    EXPECT_THAT(backStack(), ElementsAre());
}

TEST_F(HandOff, EachModeHasItsGameTypeAndItsWayBack) {
    struct Case {
        MenuMode mode;
        GameType type;
        int next;
        std::vector<int> stack;
    };
    const Case cases[] = {{MODE_MY_LEAGUE, GAME_MY_LEAGUE, 29, {3, 15}},
                          {MODE_SEASON, GAME_SEASON, 44, {3, 32}},
                          {MODE_CUP, GAME_CUP, 55, {3, 51}},
                          {MODE_MISSION, GAME_MISSION, 57, {3}}};
    for (const Case& c : cases) {
        restartAtMainMenu();
        createPlayer();
        startSeason();
        // The mission borrows the cup's hub, and its own mode is put in afterwards, just before
        // the hand-off.
        openCompetitionHub(c.mode == MODE_MISSION ? MODE_CUP : c.mode);
        choices().mode = static_cast<int8_t>(c.mode);
        // The first three modes must overwrite this value, while for the mission it has to survive
        // the call.
        setup().gameType = GAME_MISSION;
        commonUi().GotoNextRace();
        EXPECT_EQ(setup().gameType, c.type) << c.mode;
        EXPECT_EQ(CSStatic::RESERVED_STATE_, c.next);
        EXPECT_EQ(backStack(), c.stack);
    }
    // The count is kept in the save and so adds up over the restarts of the loop; My League and
    // the mission add nothing to it.
    EXPECT_EQ(saves().m_network.aceUses[0].count, 2) << "the season and the cup";
}

TEST_F(HandOff, TheCreatedPlayerStartsInAttackWithHisLooks) {
    createPlayer();
    MyLeaguePlayer& player = saves().m_myLeague.player;
    player.name.set("Wren of the very long name");
    player.face = 4;
    player.hairColour = 5;
    player.skinColour = 2;
    player.currentSuperShot = 2;
    openCompetitionHub(MODE_MY_LEAGUE);
    const LineUp& lineUp = choices().lineUp.user;
    const auto slot = std::find(lineUp.begin(), lineUp.end(), kCreatedPlayerId) - lineUp.begin();
    // Forwards fill the last slots up to 10: with two of them, the created player must be in slot
    // 9 or 10.
    EXPECT_GE(slot, 11 - choices().formation.user[DIGIT_FORWARDS]);
    EXPECT_LE(slot, 10);
    // The ace takes the last forward's slot, or the one before it if the created player already
    // stands there.
    EXPECT_EQ(lineUp[slot == 10 ? 9 : 10], kFirstAceId);

    commonUi().GotoNextRace();
    const CreatedPlayerSetup& created = setup().created;
    // The match keeps 19 characters of the name.
    EXPECT_STREQ(created.name, "Wren of the very lo");
    // createPlayer() lists stamina before technique: 330 is the third ability and 340 the fourth.
    EXPECT_EQ(created.technique, 340);
    EXPECT_EQ(created.stamina, 330);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments. Both item fields are -1, as nothing here gives him an item.
    EXPECT_THAT((std::array{created.head, created.staminaItem, created.headColour,
                            created.skinColour, created.specialShots, created.speedItem}),
                ElementsAre(4, -1, 5, 2, 2, -1));
    EXPECT_EQ(setup().lengthFactor, 4);
}

TEST_F(HandOff, ACareerGetsHarderWithItsYears) {
    createPlayer();
    // The years sit at the edges of the steps: level 0 for 1 and 3, level 1 for 4 and 6, level 2
    // from 7. Year 0 also gives level 2.
    for (const auto& [year, level] : {std::pair{0, 2}, {1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}}) {
        saves().m_myLeague.player.year = static_cast<uint16_t>(year);
        // Opened anew for each year, since the difficulty is worked out on the way to the hub.
        openCompetitionHub(MODE_MY_LEAGUE);
        EXPECT_EQ(choices().difficulty, level) << year;
    }
}

TEST_F(HandOff, InASeasonForwardsAndMidfieldersCompeteForTheSameSlots) {
    startSeason();
    choices().formation.user = {4, 4, 2, 0};
    for (int slot = 0; slot < kTeamSquadEntries; ++slot) {
        Player_Info& player = saves().m_season.squad[slot];
        // Ability grows with the slot number, so the expected choice can be read from the numbers:
        // the higher slot is the better player.
        player.kicking = player.speed = player.technique = player.stamina = 100 + slot;
        player.position = slot == 11 ? LINE_KEEPER : slot == 12 ? LINE_DEFENCE : LINE_ATTACK;
        choices().lineUp.user[slot] = slot;
        // Players 11 and 17 would be the best for their places, but their low condition keeps them
        // on the bench.
        choices().condition.user[slot] = slot == 11 || slot == 17 ? 1000 : 8000;
    }
    CScCommonUI::MAKE_ENTRY_Season();
    const LineUp& lineUp = choices().lineUp.user;
    // Slot 0 keeps its player because the spare keeper is tired. Defender 12 replaces 1, the
    // weakest of 1 to 4. The four midfield and two forward slots are filled together: of 5 to 10
    // and 13 to 16 the best six are 9, 10, 13, 14, 15 and 16. Within each group the order runs
    // from weakest to strongest.
    EXPECT_THAT(std::vector(lineUp.begin(), lineUp.begin() + 11),
                ElementsAre(0, 2, 3, 4, 12, 9, 10, 13, 14, 15, 16));
}

TEST_F(HandOff, WithoutAKitChoiceTheLastKitsAreWorn) {
    openExhibitionHub();
    // The first hand-off puts the away kit into the setup; the second, with nothing chosen, must
    // leave it there.
    choices().kitChoice = KIT_CHOICE_USER_AWAY;
    commonUi().GotoNextRace();
    choices().kitChoice = PreMatchArea::kNotChosen;
    commonUi().GotoNextRace();
    EXPECT_EQ(setup().kit.user, KIT_AWAY);
    EXPECT_EQ(setup().kit.opponent, KIT_HOME);
}

TEST_F(HandOff, TheKitsThatClashLeastAreChosenAndTheLowerOnATie) {
    openExhibitionHub();
    TZXLLoader& teams = *CScResMgr::instance().GetXLL(RES_XLS_TEAM);
    TZXLLoader& clashes = *CScResMgr::instance().GetXLL(RES_XLS_UNI_SELECT);
    // Four different colours give each of the four kit pairings its own cell in the clash table.
    constexpr int kUserHome = 1, kUserAway = 2, kOpponentHome = 3, kOpponentAway = 4;
    const auto setShirt = [&](int team, int kit, int colour) {
        teams.SetVal(kit + KIT_SHIRT_COLOUR, team, colour);
    };
    setShirt(0, TEAM_COLUMN_HOME_KIT, kUserHome);
    setShirt(0, TEAM_COLUMN_AWAY_KIT, kUserAway);
    setShirt(1, TEAM_COLUMN_HOME_KIT, kOpponentHome);
    setShirt(1, TEAM_COLUMN_AWAY_KIT, kOpponentAway);

    // The user's shirt gives the column, the opponent's the row; by kit combination.
    const struct {
        std::array<int, 4> clash;
        int chosen;
    } cases[] = {{{50, 20, 20, 99}, KIT_CHOICE_OPPONENT_AWAY},
                 {{99, 99, 99, 98}, KIT_CHOICE_USER_AWAY | KIT_CHOICE_OPPONENT_AWAY},
                 {{0, 0, 0, 0}, 0},
                 {{99, 120, 99, 100}, PreMatchArea::kNotChosen}};
    // The position of the lowest clash is the kit choice. In the first case 20 occurs at 1 and 2,
    // and 1 wins. A clash of 98 is still accepted but 99 is not, so the last case ends with no
    // choice.
    for (const auto& c : cases) {
        clashes.SetVal(kUserHome, kOpponentHome, c.clash[0]);
        clashes.SetVal(kUserHome, kOpponentAway, c.clash[1]);
        clashes.SetVal(kUserAway, kOpponentHome, c.clash[2]);
        clashes.SetVal(kUserAway, kOpponentAway, c.clash[3]);
        CScCommonUI::UniSelecter(0, 1);
        EXPECT_EQ(choices().kitChoice, c.chosen) << c.clash[0] << c.clash[1] << c.clash[2];
    }
}

TEST_F(HandOff, ARandomPitchIsWetInOneMatchOfTen) {
    openExhibitionHub();
    const auto conditionOf = [](int option) {
        choices().pitchOption = static_cast<int8_t>(option);
        commonUi().GotoNextRace();
        return setup().pitchCondition;
    };
    EXPECT_EQ(conditionOf(1), PITCH_DRY);
    EXPECT_EQ(conditionOf(2), PITCH_WET);
    int wet = 0;
    // About 40 of 400 matches should be wet, with a standard deviation of 6, so the limits below
    // leave more than three deviations on either side. The seeds depend on the match number alone,
    // which makes the result the same in each run; the multiplier spreads them, and the unsigned
    // product may wrap.
    for (int match = 0; match < 400; ++match) {
        // Saving the ace's use seeds the generator from the clock, which stands still here.
        g_uiRandomNext = static_cast<uint32_t>(match) * 2654435761u;
        wet += conditionOf(PreMatchArea::kRandomPitch) == PITCH_WET;
    }
    EXPECT_GT(wet, 20);
    EXPECT_LT(wet, 65);
}

TEST_F(HandOff, TheTutorialKeepsItsFormationThroughAPauseAndPaysOnce) {
    const int points = saves().m_option.gPoints;
    // Plays no football: it waits for the match to start, marks the tutorial as completed and
    // returns to the menus. A failed ASSERT leaves this lambda only, not the test.
    const auto finishTutorial = [this] {
        ASSERT_TRUE(tickUntil([] { return !inMenus(); }));
        EXPECT_EQ(match().m_gameType, GAME_TUTORIAL);
        EXPECT_EQ(match().team(kUserTeam).playerIds[9], kFirstAceId);
        EXPECT_EQ(CScGameingSetting::instance().m_formation, setup().formation.user);
        // Set before the change of state, so that the menus find it when they come back and can
        // pay the reward.
        CSStatic::SGameReturnSet.tutorialCompleted = true;
        CSStartUp::instance().ChangeState(TOP_STATE_MENUS);
        ASSERT_TRUE(tickUntilState(MAIN_MAINMENU));
        settle();
    };
    // The tutorial has not been offered yet, so these presses lead into it and not to the team
    // choice that openTeamSelect() reaches.
    press(MC_KEY_SELECT, 2);
    finishTutorial();
    EXPECT_EQ(saves().m_option.gPoints, points + 300);

    goTo(MAIN_SETUP);
    press(MC_KEY_DOWN, OPTION_ROW_TUTORIAL);
    press(MC_KEY_SELECT, 2);
    finishTutorial();
    // Reads the points from the save again: the second completion, started from the setup screen,
    // must not have added another 300.
    restartAtMainMenu();
    EXPECT_EQ(saves().m_option.gPoints, points + 300);
}

}  // namespace
