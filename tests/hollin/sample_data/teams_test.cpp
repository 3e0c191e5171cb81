// What the game takes for granted of the sample teams, their pictures and the sounds.

#include <gtest/gtest.h>

#include <set>

#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gamesys/shared/match_exchange.h"
#include "hollin/gamesys/sound/sound_ids.h"
#include "hollin/gfx/package/loaders.h"
#include "hollin/gfx/package/package_manager.h"
#include "hollin/menu/layout/digit_layout.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

constexpr int kTeams = 80;

// Both tables are loaded afresh for each test, and they can only be created once the shell has the
// sample assets.
class SampleTeams : public testing::Test {
protected:
    SampleTeams() {
        shell.addSampleAssets();
        teams.Create("XlsTeam.zt1", true);
        players.Create("XlsPlayer.zt1", true);
    }

    // Adopt wraps the raw pointer so that the frame is released on return. A frame that loads but
    // has no parts counts as missing, like one that does not load.
    static bool hasPicture(const char* package, int number) {
        const auto frame = Ref<CGxPZxFrame>::Adopt(
            static_cast<CGxPZxFrame*>(GsLoadPzxPart(package, GXPZX_TYPE_PZF, number, true)));
        return frame && frame->partCount() > 0;
    }

    support::HollinShell shell;
    TZXLLoader teams;
    TZXLLoader players;
};

TEST_F(SampleTeams, SquadsFitTheirFormationsAndAreCloseInStrength) {
    // The loops below use kTeams as their bound, so a table of another size has to stop the test
    // here.
    ASSERT_EQ(teams.GetY(), kTeams);
    ASSERT_EQ(players.GetY(), 1647);
    std::set<int> sums;
    for (int team = 0; team < kTeams; ++team) {
        SCOPED_TRACE(team);
        // Builds the line expected in each starting slot: the keeper, then each line repeated as
        // often as the team's formation column says. Counts of 4, 4 and 2 give 1 + 10 = 11
        // entries.
        std::vector<int> lines = {LINE_KEEPER};
        for (int line = LINE_DEFENCE; line <= LINE_ATTACK; ++line) {
            lines.insert(lines.end(), teams.GetVal(TEAM_COLUMN_FORMATION + line - 1, team), line);
        }
        ASSERT_EQ(lines.size(), 11u);
        int sum = 0;
        for (int slot = 0; slot < kSquadSlots; ++slot) {
            const int id = team * kSquadSlots + slot;
            // Only the first eleven slots are tied to the formation. The slot test comes first
            // because lines has no entry for the slots after them.
            EXPECT_TRUE(slot >= 11 || players.GetVal(PLAYER_COLUMN_LINE, id) == lines[slot]);
            for (int column = PLAYER_COLUMN_KICKING; column <= PLAYER_COLUMN_STAMINA; ++column) {
                const int ability = players.GetVal(column, id);
                EXPECT_TRUE(ability >= 100 && ability <= 999) << id << " has " << ability;
                sum += ability;
            }
        }
        sums.insert(sum);
    }
    // Equal sums collapse in the set, so this asks for more than ten different strengths. The next
    // check limits the gap between the strongest and the weakest squad to 49 points.
    EXPECT_GT(sums.size(), 10u);
    EXPECT_LT(*sums.rbegin() - *sums.begin(), 50);
}

TEST_F(SampleTeams, EveryTeamHasItsOwnCodeAndAllItsPictures) {
    std::set<std::string> codes;
    for (int team = 0; team < kTeams; ++team) {
        SCOPED_TRACE(team);
        const std::string code = teams.GetChar(TEAM_COLUMN_CODE, team);
        // insert reports false for a code that is already in the set, so a duplicate fails here
        // just as a code of the wrong length does.
        EXPECT_TRUE(code.size() == 3 && codes.insert(code).second);
        for (const char letter : code) {
            // Letter pictures follow each other from LETTER_A, so 'C' is looked up at LETTER_A +
            // 2. A code has to be in capitals for this sum to hold.
            EXPECT_TRUE(hasPicture("raceFont.pzx", FontArt::LETTER_A + letter - 'A'));
        }
        for (const int first :
             {FRAME_FIRST_SMALL_FLAG, FRAME_FIRST_LARGE_FLAG, FRAME_FIRST_TEAM_NAME}) {
            EXPECT_TRUE(hasPicture("raceFlag.pzx", first + team));
        }
        for (const int kit : {TEAM_COLUMN_HOME_KIT, TEAM_COLUMN_AWAY_KIT}) {
            // A kit constant is the kit's first column and the colour constant an offset from it,
            // so one expression serves both kits.
            const int shirt = teams.GetVal(kit + KIT_SHIRT_COLOUR, team);
            const int shorts = teams.GetVal(kit + KIT_SHORTS_COLOUR, team);
            EXPECT_TRUE(hasPicture("raceUni.pzx", FRAME_SHIRTS + shirt));
            EXPECT_TRUE(hasPicture("raceUni.pzx", FRAME_SHORTS + shorts));
        }
    }
}

TEST_F(SampleTeams, AnyTwoTeamsHaveKitsThatCanBeToldApart) {
    TZXLLoader clashes;
    clashes.Create("XlsUni_Select.zt1", true);
    const auto shirt = [&](int kit, int team) {
        return teams.GetVal(kit + KIT_SHIRT_COLOUR, team);
    };
    for (int team = 0; team < kTeams; ++team) {
        const int home = shirt(TEAM_COLUMN_HOME_KIT, team);
        // A colour against itself scores 99, so high values mean shirts that look alike.
        EXPECT_EQ(clashes.GetVal(home, home), 99);
        for (int other = 0; other < kTeams; ++other) {
            // Takes the lowest score of the four pairings of home and away shirts; one pairing
            // below 25 is enough. The inner loop also meets the team itself, so its own two shirts
            // have to differ as well.
            int least = 99;
            for (const int kit : {TEAM_COLUMN_HOME_KIT, TEAM_COLUMN_AWAY_KIT}) {
                least = std::min(
                    {least, clashes.GetVal(home, shirt(kit, other)),
                     clashes.GetVal(shirt(TEAM_COLUMN_AWAY_KIT, team), shirt(kit, other))});
            }
            EXPECT_LT(least, 25) << team << " against " << other;
        }
    }
}

TEST(SampleSounds, EverySoundOfTheFootballGameHasItsFile) {
    // Each pair is the first and last id of a run, both included. Ids between two runs are not
    // checked.
    const std::pair<int, int> kRuns[] = {{MUSIC_TITLE, MUSIC_EVENT},
                                         {SOUND_STATISTICS, SOUND_LEFT_TEAM_LOSES},
                                         {SOUND_CROWD, SOUND_POST},
                                         {SOUND_SHORT_WHISTLE, SOUND_PARRY},
                                         {SOUND_SPECIAL_SHOT, SOUND_LAST_CUT_IN},
                                         {SOUND_LOGO, SOUND_CLICK}};
    for (const auto& [first, last] : kRuns) {
        for (int id = first; id <= last; ++id) {
            // Adding 1000 and dropping the first digit pads the id to three digits: 7 becomes
            // 1007, then "007.ogg". This holds for ids from 0 to 999.
            const std::string name = std::to_string(1000 + id).substr(1) + ".ogg";
            EXPECT_TRUE(exists(support::sampleFolder("hollin") / "sound" / name)) << name;
        }
    }
}

}  // namespace
