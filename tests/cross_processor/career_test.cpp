// A season career writes the same save files on every processor, and each processor carries on
// from the files that the other wrote.
#include "hollin/career/competition/race_manager.h"
#include "tests/cross_processor/run_record.h"
#include "tests/support/files.h"
#include "tests/support/hollin/game_test.h"
#include "tests/support/hollin/handed_back_match.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr int kCountry = 20;
constexpr int kMatchdaysPlayed = 8;
constexpr const char* kCareerFiles[] = {kOptionFile, kMyLeagueFile, kSeasonFile};

class Career : public MainMenuTest {
protected:
    /// Through the first league matchdays, with results that the user's matches are given; the
    /// other teams' are drawn.
    void playMatchdays() {
        // Every matchday below builds on the season begun here, so this runs once, before the
        // loop.
        beginSeasonAs(kCountry);
        for (int day = 1; day <= kMatchdaysPlayed; ++day) {
            season().director.year = 1;
            season().director.matchday = day;
            // Cleared so that the tick loop below waits for a state reserved on this matchday, not
            // one left from the day before.
            CSStatic::RESERVED_STATE_ = MenuState::NONE;
            race.bindCurrentMode();
            race.SettingStage();
            race.Init();
            // Ticks until the race reserves a state. The limit makes a career that gets stuck fail
            // at the assertion below instead of hanging.
            for (int tick = 0; tick < kPatience && !CSStatic::EXIST_RESERVE_STATE_(); ++tick) {
                race.Draw();
                firstBox().MessageBoxDraw();
                secondBox().MessageBoxDraw();
                race.Event(MC_KEY_SELECT);
                protocol().advanceAnimations();
            }
            // A fatal assertion leaves only this method, which is why the test calls it inside
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(isMatchDue()) << "matchday " << day;
            // The two remainders vary the scores without any drawing of numbers: day 1 gives 1 and
            // 1, day 3 gives 3 and 0, day 4 gives 0 and 1. So the first number is at times equal
            // to, above and below the second.
            handBackMatch(day % 4, day % 3, MenuState::NONE);
            race.recordUserMatch();
        }
    }

    // Fills the block directly, without the menus. `loadFrom` looks for this same name after
    // loading, so the two must change together.
    void createPlayer() {
        MyLeagueBlock& league = saves().m_myLeague;
        league.playerCreated = 1;
        league.player.name.set("Orla Penk");
        league.player.abilities = {310, 275, 402, 198};
    }

    static SeasonBlock& season() { return saves().m_season; }
    /// Of the blocks as they stand in memory; stored blocks have no hidden padding.
    static uint32_t blocksDigest() {
        // The raw memory is digested, so two processors agree only if they share byte order and
        // field layout.
        Digest digest;
        digest.addBytes(&season(), sizeof season());
        digest.addBytes(&saves().m_myLeague, sizeof saves().m_myLeague);
        return digest.value();
    }
    fs::path saved(const char* file) const { return shell.privateFolder / file; }

    /// Starts again on the career files in that folder.
    void loadFrom(const fs::path& folder) {
        for (const char* file : kCareerFiles) {
            ASSERT_TRUE(fs::exists(folder / file)) << folder / file;
            fs::copy_file(folder / file, saved(file), fs::copy_options::overwrite_existing);
        }
        // The files are copied before the restart, so whatever it reads from them already comes
        // from the given folder.
        restartAtMainMenu();
        saves().LoadSeason();
        saves().LoadMyLeague();
        EXPECT_EQ(saves().m_option.failedCheck, CHECKED_NONE) << "from " << folder;
        EXPECT_EQ(saves().m_myLeague.player.name.str(), "Orla Penk");
        // The last pass of `playMatchdays` set matchday 8, and the season is saved before another
        // one begins.
        EXPECT_EQ(season().director.matchday, kMatchdaysPlayed);
    }

    CScRaceMgr race;
};

TEST_F(Career, WritesTheSameFilesAndLoadsThoseOfTheOtherProcessor) {
    RunRecord record("career");
    ASSERT_NO_FATAL_FAILURE(playMatchdays());
    createPlayer();
    saves().SaveSeason();
    saves().SaveMyLeague();
    saves().SaveOption();
    for (const char* file : kCareerFiles) {
        const std::vector<uint8_t> bytes = readBytes(saved(file));
        ASSERT_FALSE(bytes.empty()) << file;
        Digest digest;
        digest.addBytes(bytes.data(), bytes.size());
        record.add(file, digest.value());
        // This copy does not overwrite, and relies on the record's constructor having emptied the
        // folder.
        fs::copy_file(saved(file), record.folder() / file);
    }

    // This build's own files are loaded first, to give the digest that the other build's files
    // must reproduce.
    ASSERT_NO_FATAL_FAILURE(loadFrom(record.folder()));
    const uint32_t loaded = blocksDigest();
    record.add("blocks as loaded", loaded);
    // Without another build to compare with, only the round trip through this build's own files is
    // checked.
    if (const std::optional<fs::path> other = record.otherFolder()) {
        ASSERT_NO_FATAL_FAILURE(loadFrom(*other));
        EXPECT_EQ(blocksDigest(), loaded) << "the blocks loaded from " << *other;
    }
    record.finish();
}

}  // namespace
}  // namespace support
