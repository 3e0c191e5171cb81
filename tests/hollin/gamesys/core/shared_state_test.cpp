/*
 * Exercises state shared between screens: the reserved menu state, the way back, the balance table
 * and the pre-match area, along with the handler list and the growing array. A change of state
 * takes two steps: it is reserved first, and GET_RESERVE_STATE_ later makes it current. The menu
 * fixture therefore calls apply after a reservation. The static state outlives a test, so the
 * fixture sets its start and resets it at the end.
 */
#include <gmock/gmock.h>

#include "hollin/gamesys/array.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "tests/support/hollin/test_states.h"

namespace {

using testing::ElementsAre;

class MenuStates : public testing::Test {
protected:
    MenuStates() { CSStatic::MENU_STATE_ = MenuState::MAIN_MAINMENU; }
    ~MenuStates() override { CSStatic::reset(); }

    static int apply() {
        CSStatic::GET_RESERVE_STATE_();
        return CSStatic::MENU_STATE_;
    }

    CScProtocol protocol;
};

TEST_F(MenuStates, TheLastReservationWins) {
    CSStatic::RESERVE_STATE_(62);
    CSStatic::RESERVE_STATE_(63);
    // The previous state is the main menu, 3: the overwritten 62 was never current.
    EXPECT_EQ(CSStatic::GET_PREV_STATE_(), 3);
    EXPECT_EQ(apply(), 63);
    EXPECT_TRUE(CSStatic::REQUIRE_INIT_);
    EXPECT_FALSE(CSStatic::EXIST_RESERVE_STATE_());
}

TEST_F(MenuStates, BackRetracesTheWayAndStopsAtItsStart) {
    for (const int state : {4, 5}) {
        protocol.goForward(state);
        EXPECT_EQ(apply(), state);
        EXPECT_FALSE(protocol.isGoingBack());
    }
    for (const int state : {4, 3}) {
        protocol.goBack();
        EXPECT_EQ(apply(), state);
        EXPECT_TRUE(protocol.isGoingBack());
    }
    // With nothing left to return to, going back reserves no state.
    protocol.goBack();
    EXPECT_FALSE(CSStatic::EXIST_RESERVE_STATE_());
}

TEST_F(MenuStates, AFullStackDropsWhatIsPushed) {
    for (int state = 0; state < 105; ++state) {
        protocol.GetStack()->push(state);
    }
    // The stack holds 100 entries, so 100 to 104 are dropped and 99 stays on top.
    EXPECT_EQ(protocol.GetStack()->pop(), 99);
}

TEST_F(MenuStates, EachNumberHasItsRunner) {
    std::string positions;
    for (int state = 0; state <= 80; ++state) {
        // Each runner number is a single digit, so the character at index n belongs to state n.
        // The expected string can be counted off: four characters, then ten 2s for states 4 to 13,
        // and so on.
        positions += std::to_string(CSStatic::GET_STATE_POS_(state));
    }
    EXPECT_EQ(positions, "0010" + std::string(10, '2') + std::string(45, '1') + "000000" + "1111" +
                             "00" + "1111" + "00000" + "1");
}

TEST_F(MenuStates, DifficultyTiltsTheBalance) {
    CSStatic::setBalance(DIFFICULTY_EASY);
    EXPECT_THAT(CSStatic::m_sBalTbl, ElementsAre(125, 125, 125, 125, 75, 75, 75, 75));
    CSStatic::setBalance(DIFFICULTY_HARD);
    EXPECT_THAT(CSStatic::m_sBalTbl, ElementsAre(92, 92, 92, 92, 108, 108, 108, 108));
}

TEST_F(MenuStates, ResettingThePreMatchAreaKeepsOnlyItsMode) {
    PreMatchArea& area = protocol.m_preMatch;
    area.mode = MODE_CUP;
    area.reset();
    EXPECT_EQ(area.mode, MODE_CUP);
    EXPECT_EQ(area.team.user, -1);
    EXPECT_EQ(area.lineUp.opponent[kAceSlot], kNoPlayerId);
    EXPECT_EQ(area.formationIndex.opponent, -1);
    // After a reset the formation has player 2 at index 2.
    EXPECT_EQ(formationIndexOf(area.formation.user, 2), 2);
    // 2 is not in this list, and the answer is then 4, the length of the list.
    EXPECT_EQ(formationIndexOf({4, 5, 1, 0}, 2), 4);
}

struct DelegatingState : support::IdleState {
    using Manager = CGsStateManager<DelegatingState>;
    using CGsState::m_drawList;

    int first() { return note('a'); }
    int second() { return note('b'); }
    // Replaces the list while Run is still walking through it, which is the case the test is
    // after.
    int handOver() {
        Manager::Set(m_drawList, &DelegatingState::first);
        return note('c');
    }
    int note(char letter) {
        calls += letter;
        return letter;
    }

    std::string calls;
};

TEST(StateManager, RunsTheLastPushedFirstAndSurvivesAChangeOfItsList) {
    using Manager = DelegatingState::Manager;
    DelegatingState state;
    EXPECT_EQ(Manager::Run(state.m_drawList, &state, true), -1);
    Manager::Push(state.m_drawList, &DelegatingState::first);
    Manager::Push(state.m_drawList, &DelegatingState::second);
    // With false only the last pushed handler runs, and its result is returned. With true the run
    // goes on down the list.
    EXPECT_EQ(Manager::Run(state.m_drawList, &state, false), 'b');
    EXPECT_EQ(Manager::Run(state.m_drawList, &state, true), 0);
    Manager::Push(state.m_drawList, &DelegatingState::handOver);
    Manager::Run(state.m_drawList, &state, true);
    Manager::Run(state.m_drawList, &state, true);
    // The first run adds b and the full run b, a. Then handOver adds c and ends that run, since
    // neither the older handlers nor the new list is called. The last run adds a from the new
    // list.
    EXPECT_EQ(state.calls, "bbaca");
}

TEST(Array, DoublesWhenFullAndKeepsItsOrder) {
    CGsArray<int> array(2);
    array.Add(1);
    array.Add(3);
    EXPECT_TRUE(array.Insert(1, 2));
    EXPECT_EQ(array.GetCapacity(), 4);
    // Three elements are stored, so index 4 would leave a gap.
    EXPECT_FALSE(array.Insert(4, 9));
    EXPECT_FALSE(array.Remove(3));
    EXPECT_TRUE(array.Remove(0));
    EXPECT_THAT(std::vector<int>(array.begin(), array.end()), ElementsAre(2, 3));
}

}  // namespace
