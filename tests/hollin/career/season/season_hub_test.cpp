/*
 * Tests the season hub and the screens behind its buttons: training, activities, shops, legends
 * and team information. Each test starts from a fresh career with known morale, fame and teamwork,
 * sets what it needs directly in the blocks, and then works through keys alone. The fixture's
 * answer() checks why a box is open before it presses a key, so a text read after it belongs to
 * whatever that key led to. Changed values can make the hub open notices of its own, and
 * reachLocker() closes these before the next keys are sent.
 */
#include "tests/hollin/career/season/season_fixture.h"

namespace {

using namespace MenuState;
using support::SeasonCareer;
using Hub = CScMenuSeason;

class SeasonHubTest : public SeasonCareer {
protected:
    // Begins a career and then replaces its random or starting values by fixed ones, from which
    // the expected numbers in the tests are counted.
    void SetUp() override {
        SeasonCareer::SetUp();
        begin();
        club().morale = 80;  // Carefree: no ailment follows an action.
        club().fame = 0;
        club().teamwork = 240;
        saves().SaveSeason();
        reachLocker();
    }
};

TEST_F(SeasonHubTest, ATrainingUsesUpTheMatchdaysActionUntilTheNextMatch) {
    pressButton(Hub::BUTTON_TRAINING);
    screenshot("season_training_list");
    // The second training needs fame, which SetUp has put at 0, so it is refused and the action is
    // not used up.
    press(MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    answer(Purpose::ACTION_REFUSED);
    EXPECT_EQ(firstBox().text(), "!CNot enough fame.!C!N<Over 300 is required>");
    // The sub-list is still open after the refusal, and one step left is the first training.
    press(MC_KEY_LEFT);
    press(MC_KEY_SELECT);
    watchScene("season_training");
    // From 240 teamwork rises by 3 or 4, and from 80 morale falls by 5 to 10.
    EXPECT_THAT(club().teamwork, testing::AllOf(testing::Ge(243), testing::Le(244)));
    EXPECT_THAT(club().morale, testing::AllOf(testing::Ge(70), testing::Le(75)));
    EXPECT_EQ(club().actionAvailable, 0);
    reachLocker();
    screenshot("season_locker_after_training");

    // With the action spent, a single step right from training reaches the shop button, and the
    // next one the transfer screen.
    press(MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    answer(Purpose::SHOP_CHOICE, MC_KEY_BACK);  // The cursor has passed over training.
    press(MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    EXPECT_EQ(state(), SEA_BUYPLAYER) << "and over the activities";
    press(MC_KEY_SELECT);
    press(MC_KEY_BACK);
    // A match gives the action back, so the cursor can stop at training again and its scene runs.
    play(1, 0);
    EXPECT_EQ(club().actionAvailable, 1);
    choose(Hub::BUTTON_TRAINING, 0);
    EXPECT_TRUE(seasonHub().sceneRunning);
}

TEST_F(SeasonHubTest, WithoutMoraleOnlyTheFirstActivityIsAllowedAndItCheersTheTeam) {
    club().morale = 0;
    club().money = 10;
    saves().SaveSeason();
    // Closes any notice about the fallen morale, which would otherwise take the keys meant for the
    // buttons.
    reachLocker();
    choose(Hub::BUTTON_ACTIVITIES, 1);
    answer(Purpose::ACTION_REFUSED);
    EXPECT_EQ(firstBox().text(), "!CNot enough morale to perform event.");
    press(MC_KEY_LEFT);
    press(MC_KEY_SELECT);
    // The question is checked while it is still open, because answering it would start the scene.
    ASSERT_EQ(firstBox().purpose(), Purpose::COST_QUESTION);
    EXPECT_EQ(firstBox().text(), "!C2K will be consumed.!C!NWould you like to perform the event?");
    press(MC_KEY_SELECT);
    watchScene("season_activity");
    // Morale climbs from 0 by 10 to 15, and the price of 2K leaves 8 of the 10.
    EXPECT_THAT(club().morale, testing::AllOf(testing::Ge(10), testing::Le(15)));
    EXPECT_EQ(club().money, 8);
}

TEST_F(SeasonHubTest, TheHospitalTreatsTheAilmentNearestToItsCure) {
    // The cold needs three more treatments and the injury two; the middle ailment is absent. The
    // hospital takes the lowest count above zero, so the injury goes from 2 to 1 and the cold
    // stays at 3.
    season().ailments = {3, 0, 2};
    club().money = 10;
    choose(Hub::BUTTON_ACTIVITIES, Hub::kHospital);
    screenshot("season_activity_list");
    answer(Purpose::COST_QUESTION);
    ASSERT_TRUE(seasonHub().sceneRunning);
    // The scene is run out by hand and not by watchScene(), which would answer the box before its
    // text could be checked.
    tick(kSceneFrames + 2);
    ASSERT_EQ(firstBox().purpose(), Purpose::TEAM_ACTIVITY_RESULT);
    EXPECT_EQ(firstBox().text(), "!CInjury has been cured. 1/2!N!CMoney : -4K");
    press(MC_KEY_SELECT);
    EXPECT_EQ(season().ailments.injury, 1);
    EXPECT_EQ(season().ailments.cold, 3);
    EXPECT_EQ(club().money, 6);
    EXPECT_EQ(club().actionAvailable, 0);
}

TEST_F(SeasonHubTest, TheMoneyShopSellsEachItemOnce) {
    // Exactly the price of the first item, so the purchase must leave nothing.
    club().money = menuValue(RES_XLS_ITEM, ITEM_COLUMN_PRICE, 80);
    pressButton(Hub::BUTTON_SHOP);
    screenshot("season_shop_choice");
    answer(Purpose::SHOP_CHOICE);
    ASSERT_EQ(state(), SEA_MONEYITEM);
    press(MC_KEY_SELECT);
    answer(Purpose::TEAM_BUY_QUESTION);
    EXPECT_EQ(firstBox().text(), "!CTactics Book has been purchased.");
    press(MC_KEY_SELECT);
    EXPECT_EQ(club().money, 0);
    EXPECT_TRUE(club().items.holds(ITEM_TRAINING_TEAMWORK_AID));
    // The same item again: it is held already, so a notice comes in place of the question.
    press(MC_KEY_SELECT);
    answer(Purpose::TEAM_SHOP_NOTICE);

    club().money = 100;
    // The camp works at once: teamwork goes from 240 to 290.
    press({MC_KEY_DOWN, MC_KEY_RIGHT, MC_KEY_RIGHT, MC_KEY_SELECT});
    answer(Purpose::TEAM_BUY_QUESTION);
    press(MC_KEY_SELECT);
    EXPECT_EQ(club().teamwork, 290) << "the training camp";
    screenshot("season_money_shop");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), SEA_LOCKER);
}

TEST_F(SeasonHubTest, TheGPointShopUsesItsItemsAtOnceUnlessTheyWouldBeWasted) {
    saves().m_option.gPoints = 5000;
    // At full morale the item would do nothing, so the shop answers with a notice before it asks
    // or charges.
    club().morale = kMaxMorale;
    pressButton(Hub::BUTTON_SHOP);
    answer(Purpose::SHOP_CHOICE, MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    ASSERT_EQ(state(), SEA_GPOINTITEAM);
    press(MC_KEY_SELECT);
    answer(Purpose::TEAM_SHOP_NOTICE);
    EXPECT_EQ(firstBox().text(), "!CMaximum morale.");
    club().morale = 60;
    press(MC_KEY_SELECT);
    answer(Purpose::TEAM_BUY_QUESTION);
    press(MC_KEY_SELECT);
    EXPECT_EQ(club().morale, kMaxMorale) << "the save keeps morale within its range";
    // One price is gone, which also shows that the refused attempt cost nothing.
    EXPECT_EQ(saves().m_option.gPoints, 5000 - menuValue(RES_XLS_ITEM, ITEM_COLUMN_G_PRICE, 90));

    const int money = club().money;
    press({MC_KEY_DOWN, MC_KEY_RIGHT});
    for (int purchase = 0; purchase < 2; ++purchase) {
        press(MC_KEY_SELECT);
        answer(Purpose::TEAM_BUY_QUESTION);
        press(MC_KEY_SELECT);
    }
    EXPECT_EQ(club().money, money + 20) << "the cash boost can be bought again and again";
    screenshot("season_g_point_shop");
}

TEST_F(SeasonHubTest, TheHubTellsWhatNewTeamworkOrLowerMoraleDoesToTheAbilities) {
    saves().m_option.gPoints = 5000;
    // Taken before the purchase, as the measure that the boosted value must exceed.
    const int neutral = club().LowUpTeamWork(SeasonDirector::kOwnTeamwork);
    pressButton(Hub::BUTTON_SHOP);
    answer(Purpose::SHOP_CHOICE, MC_KEY_RIGHT);
    press(MC_KEY_SELECT);
    press({MC_KEY_RIGHT, MC_KEY_RIGHT, MC_KEY_SELECT});
    answer(Purpose::TEAM_BUY_QUESTION);
    answer(Purpose::TEAM_SHOP_NOTICE);
    ASSERT_EQ(club().goldenTrophyMatches, 5);
    press(MC_KEY_BACK);
    ASSERT_EQ(state(), SEA_LOCKER);
    // The hub opens this notice by itself after the return from the shop, so the test waits for it
    // without a key.
    tickUntil([] { return firstBox().isOpen(); });
    const int boosted = club().LowUpTeamWork(SeasonDirector::kOwnTeamwork);
    ASSERT_GT(boosted, neutral);
    ASSERT_EQ(firstBox().purpose(), Purpose::TEAM_ABILITY_WARNING);
    // The ability is a percentage with 100 as its base: a value of 110 would be told as an
    // increase of 10%.
    EXPECT_EQ(firstBox().text(),
              "!CTeamwork has increased abilities by " + std::to_string(boosted - 100) + "%.");
    press(MC_KEY_SELECT);
    tick(3);
    EXPECT_FALSE(firstBox().isOpen()) << "a change is told once";

    // A fall within the top band, or back into it, says nothing; a fall below it does.
    for (const int morale : {75, 90}) {
        club().morale = morale;
        tick(3);
        EXPECT_FALSE(firstBox().isOpen()) << morale;
    }
    club().morale = 30;
    tick(2);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_EQ(firstBox().text(), "!CAbility has been decreased by " +
                                     std::to_string(club().LowerFighting()) +
                                     "%,!C!Ndue to the reduction in morale.");
}

TEST_F(SeasonHubTest, AFinishedCareersPlayerIsSignedAsALegend) {
    LegendSlot legend;
    legend.name.set("Mira Oduya");
    legend.description.set("Legendary' my league' player");
    legend.kicking = 700;
    legend.speed = 650;
    legend.technique = 600;
    legend.stamina = 550;
    legend.position = LINE_ATTACK;
    legend.price = 2000;
    saves().m_option.RegisterLegend(legend);
    // Just the legend's price, so that signing leaves 0 points for the second visit below.
    saves().m_option.gPoints = 2000;

    pressButton(Hub::BUTTON_LEGENDS);
    answer(Purpose::LEGEND_GUIDE);
    // Up from the first row wraps to the last, which is where a registered legend stands.
    press(MC_KEY_UP);
    screenshot("season_legends");
    press(MC_KEY_SELECT);
    ASSERT_EQ(state(), MYENTRY_CHANGE);
    EXPECT_EQ(protocol().m_legendChoice.row, 17) << "the registered legend follows the others";
    answer(Purpose::LEGEND_INSTRUCTION);
    // Chooses the squad player who makes way; the two boxes after it confirm the exchange.
    press(MC_KEY_SELECT);
    screenshot("season_legend_line_up");
    answer(Purpose::LEGEND_SUBSTITUTION);
    answer(Purpose::LEGEND_TRANSFERRED);
    EXPECT_EQ(state(), SEA_LOCKER);
    const auto& squad = season().squad;
    // The signing is looked up by its id, so the test does not depend on the place it was given.
    const auto signing = std::find_if(squad.begin(), squad.end(), [](const Player_Info& entry) {
        return entry.id == kFirstRegisteredLegendId;
    });
    ASSERT_NE(signing, squad.end());
    EXPECT_EQ(signing->name.str(), "Mira Oduya");
    EXPECT_EQ(signing->kicking, 700);
    EXPECT_EQ(saves().m_option.gPoints, 0);

    reachLocker();
    pressButton(Hub::BUTTON_LEGENDS);
    answer(Purpose::LEGEND_GUIDE);
    // No points are left, yet the box says that the legend is recruited already: that check comes
    // before the price. Down then wraps to the first legend, who is refused for want of points.
    press({MC_KEY_UP, MC_KEY_SELECT});
    answer(Purpose::LEGEND_RECRUITED_ALREADY);
    press({MC_KEY_DOWN, MC_KEY_SELECT});
    EXPECT_EQ(firstBox().text(), "!C!cFF0000Not enough G Points.");
}

TEST_F(SeasonHubTest, WithoutRegisteredLegendsTheListHasTheSeventeenBuiltIn) {
    saves().m_option.gPoints = kMaxGPoints;
    pressButton(Hub::BUTTON_LEGENDS);
    answer(Purpose::LEGEND_GUIDE);
    press(MC_KEY_UP);
    // The same wrap lands on row 16, the last of rows 0 to 16. Full points keep the price from
    // refusing the choice.
    press(MC_KEY_SELECT);
    EXPECT_EQ(protocol().m_legendChoice.row, 16);
    EXPECT_EQ(state(), MYENTRY_CHANGE);
}

TEST_F(SeasonHubTest, TheTeamInformationTellsEachPenaltyOnEveryVisit) {
    club().teamwork = 160;
    club().morale = 50;
    season().ailments.cold = 3;
    reachLocker();
    choose(Hub::BUTTON_TEAM, 0);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_EQ(state(), SEA_TEAMINFO);
        std::vector<std::string> told;
        // Each key closes one box and may bring the next, so the texts are gathered in the order
        // they are told until none is open.
        while (firstBox().isOpen()) {
            told.push_back(firstBox().text());
            press(MC_KEY_SELECT);
        }
        EXPECT_THAT(told, testing::ElementsAre("!CTeamwork has reduced abilities by 10%.",
                                               "!CMorale has reduced abilities by 10%.",
                                               "!CCold has reduced abilities by 20%."));
        screenshot("season_team_info");
        press(MC_KEY_BACK);
        reachLocker();
        // The hub returns with its sub-list open on the same entry, so one key is enough for the
        // second visit.
        ASSERT_TRUE(seasonHub().subListOpen);
        press(MC_KEY_SELECT);
    }
}

TEST_F(SeasonHubTest, TheRecordScreensOpenFromTheTeamButton) {
    play(3, 1);
    choose(Hub::BUTTON_TEAM, 2);
    ASSERT_EQ(state(), SEA_TEAMRECORD);
    screenshot("season_team_records");
    press(MC_KEY_BACK);
    ASSERT_TRUE(seasonHub().subListOpen) << "the hub comes back as it was left";
    // Keys wait until the buttons have stopped moving; one step right is then the player records.
    tickUntil([] { return !seasonHub().buttons.running; });
    press({MC_KEY_RIGHT, MC_KEY_SELECT});
    ASSERT_EQ(state(), SEA_TEAMPLAYERRECORD);
    screenshot("season_player_records");
    press(MC_KEY_DOWN);
    screenshot("season_player_records_second_page");
    press(MC_KEY_BACK);
    EXPECT_EQ(state(), SEA_LOCKER);
}

}  // namespace
