// Matches played out to the end.

#include <map>
#include <random>

#include "hollin/platform/runtime/screen_buffer.h"
#include "tests/hollin/match/match_fixture.h"
#include "tests/support/long_runs.h"

namespace {

constexpr int kTeams = 80;
// An upper bound on the ticks of one match, so that a stuck one fails the test instead of running
// for ever.
constexpr int kTickLimit = 20000;

struct Summary {
    PerTeam<int> goals{};  ///< Without the shoot-out's.
    int lastPeriod = 0;
    int saves = 0;
    // How often each stage was entered, not how many ticks it lasted.
    std::map<eGameStateType, int> stages;
    uint32_t ballPath = 0;  ///< A digest of every position.
};

class WholeMatchTest : public MatchTest {
protected:
    /// Computer against computer for even seeds, an idle user for odd ones.
    static MatchSetup setupOf(int seed) {
        const int user = seed % kTeams;
        // A team can't meet itself: the two numbers differ by 6 * seed + 3, which is odd and so no
        // multiple of 80. Seed 35, for example, gives team 35 against 248 % 80 = 8.
        const int opponent = (7 * seed + 3) % kTeams;
        MatchSetup setup = seed % 2 == 0
                               ? support::myLeagueSetup(kCreatedPlayerSlot, user, opponent)
                               : support::exhibitionSetup(user, opponent);
        setup.tieBreak = seed % 3;
        setup.pitchCondition = seed % 5 == 0 ? PITCH_WET : PITCH_DRY;
        // Any 36 seeds in a row cover all 36 pairs of the six formations.
        setup.formation = {kFormations[seed % 6], kFormations[seed / 6 % 6]};
        if (seed % 7 == 0) {
            setup.lineUp.user[9] = kFirstAceId + seed % kAceCount;
        }
        return setup;
    }

    // Plays one match by pressing select and gathers its figures. They are read before each tick,
    // while the match is known to be running, because the tick itself may end it.
    Summary playOut(int seed) {
        setup = setupOf(seed);
        start(seed);
        Summary summary;
        eGameStateType last = STAGE_NONE;
        bool shotUnderWay = false;
        for (int tick = 0; tick < kTickLimit && match.isRunning(); ++tick) {
            // The exchange returns the stage of the tick before, so 1 is added on the tick where
            // the stage changes and 0 otherwise.
            summary.stages[stage()] += std::exchange(last, stage()) != stage();
            const bool keeperHasIt = stage() == STAGE_PLAY && ball().holder == kKeeperSlot;
            // The exchange stores the new state first, and the && makes sure that it is read
            // afterwards. A save is thus a shot that was under way a tick ago, is over now, and
            // left the ball with a keeper in open play.
            summary.saves += std::exchange(shotUnderWay, game().m_shot.underWay()) &&
                             !shotUnderWay && keeperHasIt;
            // Multiplying by 31 makes the order of the positions count, and the unsigned sum may
            // wrap without harm.
            summary.ballPath = summary.ballPath * 31 + ball().position.x + 7 * ball().position.y;
            summary.lastPeriod = game().m_clock.period;
            if (!game().m_shootOut.underWay()) {
                summary.goals = {goals(kUserTeam), goals(kOpponentTeam)};
            }
            match.tickPressingSelect();
        }
        EXPECT_FALSE(match.isRunning()) << "seed " << seed << " is stuck in stage " << last;
        EXPECT_TRUE(seed % 2 == 0 ? result.resultPresent
                                  : result.completion == MatchResult::kLeftWithoutResult)
            << "seed " << seed;
        // Cleared so that the next match can't pass the check above with this one's result.
        result = {};
        return summary;
    }

    /// Every tick still draws, but nearly all pixels are clipped away, which saves most of the
    /// time.
    static void drawOnlyCorner() { GcxGetMainScreenBuffer()->clip = makeRect(0, 0, 1, 1); }
};

TEST_F(WholeMatchTest, ASeedReplaysWhateverIsOnTheScreen) {
    const Summary first = playOut(35);
    drawOnlyCorner();
    // Another match in between shows two things: the digest tells matches apart, and nothing left
    // over from one changes the replay of the next. The first run draws the whole screen, the last
    // only a corner.
    EXPECT_NE(playOut(2).ballPath, first.ballPath);
    const Summary again = playOut(35);
    EXPECT_EQ(again.ballPath, first.ballPath);
    EXPECT_EQ(again.stages, first.stages);
}

TEST_F(WholeMatchTest, EverySeedReachesTheFinalWhistleAndAllOfFootballHappens) {
    constexpr int kMatches = support::wholeOrSample(200, 20);
    drawOnlyCorner();
    Summary all;
    int computerGoals = 0;
    int extraTimes = 0;
    for (int seed = 1; seed <= kMatches; ++seed) {
        const Summary summary = playOut(seed);
        for (const auto& [stage, count] : summary.stages) {
            all.stages[stage] += count;
        }
        all.goals = {all.goals[0] + summary.goals[0], all.goals[1] + summary.goals[1]};
        all.saves += summary.saves;
        extraTimes += summary.lastPeriod >= PERIOD_FIRST_EXTRA;
        // Even seeds are the matches of computer against computer. They make up half of all seeds
        // from 1 to an even kMatches, hence the division by kMatches / 2.0.
        computerGoals += seed % 2 == 0 ? summary.goals[0] + summary.goals[1] : 0;
    }
    const double average = computerGoals / (kMatches / 2.0);
    std::cout << "goals " << all.goals[0] << ":" << all.goals[1] << ", computer's average "
              << average << ", saves " << all.saves << ", extra times " << extraTimes << ", stages "
              << testing::PrintToString(all.stages) << '\n';
    // A small sample may well lack a rare stage or an extra time, so the totals are judged only
    // for the whole run. That each match ends has been checked in playOut either way.
    if (kMatches < 200) {
        return;
    }
    EXPECT_THAT(average, testing::AllOf(testing::Ge(1), testing::Le(6)));
    EXPECT_THAT((std::array{all.goals[0], all.goals[1], all.saves, extraTimes}),
                testing::Each(testing::Gt(0)));
    for (int stage = STAGE_GOAL; stage <= STAGE_PENALTYKICK; ++stage) {
        // Looking up a stage that was not reached adds it with 0, which fails the check as it
        // should.
        EXPECT_GT(all.stages[static_cast<eGameStateType>(stage)], 0) << "stage " << stage;
    }
    EXPECT_GT(all.stages[STAGE_PSO], 0);
}

TEST_F(WholeMatchTest, NoMashingOfKeysStallsAMatch) {
    // '0' and '5' are listed twice and so come up twice as often as the others.
    constexpr int kKeys[] = {'1', '2', '3', '4', '6', '7', '8',        '9',
                             '0', '0', '5', '5', '*', '#', MC_KEY_SEND};
    drawOnlyCorner();
    for (int seed = 1; seed <= support::wholeOrSample(20, 2); ++seed) {
        // The keys have a generator of their own, seeded like the match, so a stuck seed can be
        // repeated exactly.
        std::mt19937 dice(seed);
        setup = setupOf(seed);
        setup.lineUp.user[10] = setup.lineUp.opponent[10] = kFirstAceId + seed % kAceCount;
        if (setup.gameType == GAME_MY_LEAGUE) {
            // The created player changes places with slot 9, which puts him on the pitch under the
            // random keys instead of leaving the match to the computer.
            std::swap(setup.lineUp.user[9], setup.lineUp.user[kCreatedPlayerSlot]);
            setup.created.technique = 600;
        }
        start(seed);
        // A move can hold its key for up to 12 ticks, so fewer moves than ticks are allowed.
        for (int move = 0; move < kTickLimit / 4 && match.isRunning(); ++move) {
            if (stage() != STAGE_PLAY && stage() != STAGE_PSO) {
                match.tickPressingSelect();
            } else if (dice() % 200 == 0) {
                game().Interrupt();
            } else {
                const int key = kKeys[dice() % std::size(kKeys)];
                match.press(key, static_cast<int>(1 + dice() % 12));
            }
        }
        EXPECT_FALSE(match.isRunning()) << "seed " << seed << " is stuck in stage " << stage();
    }
}

}  // namespace
