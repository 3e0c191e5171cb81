/*
 * Checks how the save blocks travel between memory and their files: sizes, checksums, clamping,
 * damage and defaults, and what a load does to the season squad, the tables and the sound. A test
 * changes a block, saves it, calls restart to stand for a new process and loads it again. The
 * option block is shared by all of this, as it holds a checksum for the other files and the note
 * of a failed check. Where a value must reach the disk unclamped, the test writes the block
 * directly instead of through the manager.
 */
#include "hollin/gamesys/files/crc32.h"
#include "hollin/gamesys/files/save_container.h"
#include "hollin/gamesys/sound/sound.h"
#include "tests/hollin/career/saves/saves_fixture.h"

namespace {

using testing::ElementsAre;

class SaveManager : public SavesTest {
protected:
    void createPlayer() {
        saves.m_myLeague.playerCreated = 1;
        player.name.set("Ned");
        player.abilities = {210, 220, 230, 240};
        saves.SaveMyLeague();
    }

    void startSeason() {
        season.active = 1;
        saves.SetSeasonCountry(2);
        saves.SaveSeason();
    }

    /// Writes the blocks as they are, unclamped, and loads them in a new process.
    void storeAndReload() {
        store(option, kOptionFile);
        store(saves.m_myLeague, kMyLeagueFile);
        store(season, kSeasonFile);
        store(saves.m_cup, kCupFile);
        store(saves.m_network, kNetworkFile);
        restart();
        saves.LoadMyLeague();
        saves.LoadSeason();
        saves.LoadCup();
        saves.LoadNetWork();
    }

    template <class Block>
    static void store(const Block& block, const char* file) {
        // Goes past the manager's own save methods, which would clamp the values and record a
        // checksum.
        CGsEncryptFile().Save(&block, file, sizeof block);
    }
};

TEST_F(SaveManager, MissingFilesChangeNothingAndEachFileHasItsBlocksSize) {
    saves.LoadSeason();
    saves.LoadOption();
    EXPECT_EQ(director.teamwork, 250);
    EXPECT_EQ(saves.GetUseMemory(), 0);

    saves.SaveNetWork();
    // Saving a block puts its checksum into the options; the network block has the fifth place.
    EXPECT_THAT(option.checkRecords, ElementsAre(0, 0, 0, 0, getCRC(&saves.m_network, 844)));
    saves.SaveMyLeague();
    saves.SaveSeason();
    saves.SaveCup();
    saves.SaveDramatic();
    saves.SaveNoBackUp();
    saves.SavePlayerName();
    // Seven blocks carry 24 bytes of container each, and the empty name list is the four
    // characters 0%0%. The options are among the seven although no call here saves them by name.
    EXPECT_EQ(saves.GetUseMemory(), 4436 + 2812 + 4692 + 2136 + 212 + 844 + 16 + 7 * 24 + 4);

    restart();
    saves.LoadSeason();
    saves.LoadCup();
    saves.LoadDramatic();
    saves.LoadNetWork();
    EXPECT_EQ(option.failedCheck, CHECKED_NONE);
    EXPECT_EQ(saves.m_network.rankingId.str(), "Kandel Fyrow");
    EXPECT_EQ(saves.m_myLeague.nicknames.of(1).str(), "Normal");
    // A season squad fills the first 18 places; the two after it are kept for the created player.
    EXPECT_EQ(saves.m_cup.conditions[17], 9999);
    EXPECT_EQ(saves.m_cup.conditions[18], 0);
    // The simulated clock starts at 12:00:01 UTC, and the time of day is nine hours ahead.
    EXPECT_EQ(option.installTime.str(), "20110601210001");
}

TEST_F(SaveManager, SavingClampsValues) {
    option.gPoints = 100000;
    player.morale = -1;
    player.money = 1000;
    player.popularity = 100000;
    player.abilities = {-5, 1000, 999, 0};
    director.morale = 101;
    director.fame = -1;
    director.teamwork = 1000;
    director.money = -1;
    season.squad[17].stamina = 1000;
    saves.SaveMyLeague();
    saves.SaveSeason();
    restart();
    // Loading the season is enough to bring back the career's values too.
    saves.LoadSeason();
    EXPECT_THAT(player.abilities, ElementsAre(0, 999, 999, 0));
    EXPECT_THAT((std::array{option.gPoints, player.morale, player.money, player.popularity}),
                ElementsAre(99999, 0, 999, 99999));
    EXPECT_THAT((std::array{director.morale, director.fame, director.teamwork, director.money,
                            season.squad[17].stamina}),
                ElementsAre(100, 0, 999, 0, 999));
}

TEST_F(SaveManager, AnOlderCopyIsUsedAndNoted) {
    saves.m_cup.team = 5;
    saves.SaveCup();
    const auto older = support::readBytes(path(kCupFile));
    saves.m_cup.team = 6;
    saves.SaveCup();
    // The old file is intact, but its checksum no longer matches the one the options hold for the
    // second save.
    support::writeBytes(path(kCupFile), older);

    saves.LoadCup();
    EXPECT_EQ(saves.m_cup.team, 5);
    restart();
    EXPECT_EQ(option.failedCheck, CHECKED_CUP);
    option.failedCheck = CHECKED_NONE;
    // The first load took over the older copy's checksum, so the same file now passes.
    saves.LoadCup();
    EXPECT_EQ(option.failedCheck, CHECKED_NONE);
}

TEST_F(SaveManager, DamagedFilesGiveWayToDefaults) {
    createPlayer();
    startSeason();
    support::writeText(path(kMyLeagueFile), "broken");
    restart();
    saves.LoadMyLeague();
    EXPECT_EQ(option.failedCheck, CHECKED_MY_LEAGUE);
    // Damage to the career file leaves the season as it was.
    EXPECT_EQ(season.active, 1);

    support::writeText(path(kSeasonFile), "");
    restart();
    saves.LoadSeason();
    EXPECT_EQ(option.failedCheck, CHECKED_SEASON);
    EXPECT_EQ(director.teamwork, 250);
    EXPECT_EQ(player.name.str(), "");
    EXPECT_EQ(player.morale, 100);
    // The defaults were written back at once, so the empty file has its full size again.
    EXPECT_EQ(GsFSFileSize(kSeasonFile), 4692 + 24);
}

TEST_F(SaveManager, AnIndexOutOfBoundsIsDamageAndItsLastValueIsNot) {
    struct Case {
        const char* name;
        int32_t& field;
        int32_t lastGood;
        int32_t firstBad;
    };
    WorldCup& cup = saves.m_cup.worldCup;
    // The limit of the user group depends on the stage: 7 is good among the groups, but only 3 in
    // the qualifiers, where the season's own cup stands.
    cup.stage = CUP_STAGE_GROUPS;
    const Case cases[] = {
        {"season year", director.year, 15, 16},
        {"matchday", director.matchday, 33, 34},
        {"season team", season.team, 79, 80},
        {"player id", season.squad[3].id, 1646, 1647},
        {"item", director.items[9], 99, 100},
        {"league order", season.league.order[13], 13, 14},
        {"play-off place", saves.m_myLeague.league.playOffPlaces[3], 79, 80},
        {"club", saves.m_myLeague.team, 79, 80},
        {"minus skill", player.minusSkills[5], 5, 6},
        {"super shot", player.currentSuperShot, 3, 4},
        // Before any other case of the cup block puts it back to its first stage.
        {"user group", cup.userGroup, 7, 8},
        {"qualifier group", season.worldCup.userGroup, 3, 4},
        {"group order", cup.groups.order[31], 3, 4},
        {"group team", cup.qualifiers.teams[0], 79, 80},
        {"decided", cup.semiFinals.decided, 2, 3},
        {"game speed", option.gameSpeed, 4, 5},
        {"team area", option.teamSelectArea, 5, 6},
    };
    for (const Case& c : cases) {
        // The negative value is -2 because -1 can be a proper value, as in currentSuperShot while
        // no shot is selected.
        for (const int32_t value : {c.lastGood, c.firstBad, -2}) {
            c.field = value;
            storeAndReload();
            // The fields are references, so restart has to refill the same objects for this to
            // read the loaded value. A value must survive exactly when it is the last good one.
            EXPECT_EQ(c.field == value, value == c.lastGood) << c.name << ' ' << value;
        }
    }

    // A face is an unsigned byte, so it doesn't fit the table of 32-bit fields and has no negative
    // case.
    for (const uint8_t face : {6, 7}) {
        option.legends[2].face = face;
        storeAndReload();
        EXPECT_EQ(option.legends[2].face == face, face == 6) << "legend face " << int{face};
    }

    player.year = 14;
    // These faults can share one round because each lies in a file of its own, and the career's
    // year 14 must survive beside them.
    saves.m_cup.kind = CUP_KIND_COUNT;
    season.worldCup.stage = static_cast<eCupStage>(9);
    saves.m_network.historySize = 14;
    storeAndReload();
    EXPECT_EQ(player.year, 14);
    EXPECT_EQ(saves.m_cup.kind, CUP_INTERNATIONAL);
    EXPECT_EQ(season.worldCup.stage, CUP_STAGE_QUALIFIERS);
    EXPECT_EQ(saves.m_network.historySize, 13);
}

TEST_F(SaveManager, RecordsOfZerosAreGood) {
    restart();
    // The options are cleared by hand because restart has already read them in. All zeros must
    // then load as they are instead of giving way to defaults.
    option = {};
    storeAndReload();
    EXPECT_THAT((std::array<int, 5>{option.musicVolume, player.year, director.year,
                                    saves.m_cup.matchday, saves.m_network.historySize}),
                testing::Each(0));
}

TEST_F(SaveManager, LoadingTheOptionsSetsTheVibration) {
    CGsSound sound(CLIP_MA3, "sound", 250);
    // Only 1 switches vibration on. The 0 comes last so that it is off when the damaged file is
    // read below.
    for (const int setting : {2, 1, 0}) {
        option.vibration = setting;
        saves.SaveOption();
        saves.LoadOption();
        EXPECT_EQ(sound.m_vibrationOn, setting == 1);
    }
    // The defaults that replace a damaged file turn it on, but the user had it off.
    support::writeText(path(kOptionFile), "broken");
    saves.LoadOption();
    EXPECT_EQ(option.vibration, 1);
    EXPECT_FALSE(sound.m_vibrationOn);
}

TEST_F(SaveManager, TheCreatedPlayerJoinsTheSeasonWithHisWearUntilANewCareerBegins) {
    startSeason();
    // Item 24 adds 324 to the speed copied into the squad, while the morale of 0 takes nothing
    // off.
    player.wornItems[WEAR_SPEED] = 24;
    player.morale = 0;
    createPlayer();
    restart();
    // The wear bonus comes from the item table, so loading the season has to fetch that table
    // itself.
    ASSERT_EQ(registry.GetXLL(RES_XLS_ITEM), nullptr);
    saves.LoadSeason();
    for (const int index : {18, 19}) {
        const Player_Info& entry = season.squad[index];
        EXPECT_EQ(entry.name.str(), "Ned");
        EXPECT_THAT((std::array{entry.id, entry.position, entry.kicking, entry.speed,
                                entry.technique, entry.stamina}),
                    ElementsAre(9999, 3, 210, 220 + 324, 240, 230));
    }
    EXPECT_EQ(season.conditions[19], 9999);

    season.squad[18].goals = 4;
    season.conditions[19] = 1234;
    saves.SaveSeason();
    saves.LoadSeason();
    // The second entry takes its goals from the first, but a condition already in the season is
    // not reset to 9999.
    EXPECT_EQ(season.squad[19].goals, 4);
    EXPECT_EQ(season.conditions[19], 1234);

    saves.InitMyLeague();
    saves.SaveMyLeague();
    saves.LoadSeason();
    EXPECT_FALSE(season.hasCreatedPlayer());
    EXPECT_EQ(season.squad[18].goals, 0);
}

TEST_F(SaveManager, TheSeasonSquadComesFromTheTablesAndReturnsWithItsPenalties) {
    director.morale = 10;
    startSeason();
    EXPECT_THAT(director.teamValues, ElementsAre(2402 * 8, 2502 * 8, 2602 * 8, 2702 * 8));
    // Each country has 20 rows, so country 2 starts at row 40 and place 17 is row 57.
    EXPECT_EQ(season.squad[17].name.str(), "P57");
    EXPECT_EQ(season.conditions[17], 7500);

    saves.SetCharAbility(&players());
    const auto abilities = [](int row) {
        return std::array{players().GetVal(1, row), players().GetVal(2, row),
                          players().GetVal(3, row), players().GetVal(4, row)};
    };
    // Morale 10 costs half, so row 40 goes back with 70 in place of 140. Row 0 belongs to another
    // country and stays as it was.
    EXPECT_THAT(abilities(40), ElementsAre(70, 120, 170, 220));
    EXPECT_THAT(abilities(0), ElementsAre(100, 200, 300, 400));
}

TEST_F(SaveManager, LegendsFillTheirSlotsAndRowsFromTheFirst) {
    // Slot 0 is free, so the used slot behind it is not shown and row 1628 keeps its own name.
    option.legends[1].used = 1;
    saves.SetLegend(&players());
    EXPECT_STREQ(players().GetChar(0, 1628), "P1628");

    option.legends[1].used = 0;
    LegendSlot legend;
    // Sixteen letters fill the name to its end, so reading it back must stop there and not run on
    // into the description.
    legend.name.set("Sixteen letters!");
    legend.description.set("follows at once");
    // There are 20 slots, for rows 1627 to 1646. The 21st legend finds no room and leaves the last
    // row at 20.
    for (legend.technique = 1; legend.technique <= 21; ++legend.technique) {
        option.RegisterLegend(legend);
    }
    EXPECT_FALSE(option.hasFreeLegendSlot());
    EXPECT_EQ(option.legends[0].name.str(), "Sixteen letters!");
    EXPECT_EQ(players().GetVal(3, 1646), 20);
    registry.Release();
    // Releasing the tables drops the changed rows, so the legends must be put in again when the
    // table is next loaded.
    EXPECT_EQ(players().GetVal(3, 1627), 1);
}

TEST_F(SaveManager, EndingACupCountsItAndDeletesItsFile) {
    saves.m_cup.kind = CUP_ASIAN;
    saves.SaveCup();
    // The Asian cup is the fourth kind, hence index 3 below. The file was saved first so that
    // there is one to delete.
    saves.EndCup();
    EXPECT_EQ(saves.m_network.cupTotals[3].played, 1);
    EXPECT_FALSE(saves.ExistFile(kCupFile));
}

}  // namespace
