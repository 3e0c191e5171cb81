/*
 * Checks the list of edited player names by saving it to its text file and comparing the text: a
 * count, a capacity, then an id and a name for each entry, all closed by percent signs. The
 * manager and the players table come from the SavesTest fixture. ClosePlayerName then carries the
 * edits into the players table and empties the list.
 */
#include "desktop/standin/standin.h"
#include "tests/hollin/career/saves/saves_fixture.h"

namespace {

class EditedNamesFile : public SavesTest {
protected:
    std::string saved() {
        saves.SavePlayerName();
        return support::readText(path(kEditedNamesFile));
    }
};

TEST_F(EditedNamesFile, NamesAreReplacedCutAndFreedOfTheEndMark) {
    saves.InitPlayername();
    EXPECT_EQ(saved(), "0%0%");
    saves.SetPlayer(21, "First");
    // Percent signs are dropped before the cut to ten characters, so all ten digits survive.
    saves.SetPlayer(3, "1%%234567890AB");
    saves.SetPlayer(21, "Bo");
    EXPECT_EQ(saved(), "2%150%21%Bo%3%1234567890%");

    saves.ClosePlayerName();
    EXPECT_STREQ(players().GetChar(0, 21), "Bo");
    EXPECT_STREQ(players().GetChar(0, 3), "1234567890");
    EXPECT_STREQ(players().GetChar(0, 4), "P4");
    EXPECT_TRUE(saves.m_editedNames.entries.empty());
}

// The handset's log can be read by other applications, so a typed name stays out of it.
TEST_F(EditedNamesFile, TheListingLogsTheEditedPlayersButNotTheirNames) {
    saves.SetPlayer(21, "Bo");
    saves.SetPlayer(3, "Al");
    std::string log;
    standin::setLogSink([&log](const std::string&, const std::string& text) { log += text; });
    saves.Cat();
    // The sink holds a reference to the local log, so it must be gone before the test returns.
    standin::setLogSink({});
    EXPECT_EQ(log, "21\n3\n");
}

TEST_F(EditedNamesFile, TheListGrowsInSteps) {
    for (int id = 0; id < 150; ++id) {
        saves.SetPlayer(id, "x");
    }
    EXPECT_EQ(saves.m_editedNames.capacity, 150);
    saves.SetPlayer(150, "x");
    EXPECT_THAT(saved(), testing::StartsWith("151%250%0%x%1%x%"));
}

TEST_F(EditedNamesFile, NothingInTheFileIsTrusted) {
    // A count of 2 lifts a capacity of 0 to 2, a huge capacity comes down to 2050, and id 70000 is
    // dropped together with its name.
    const std::pair<const char*, const char*> readAndWrittenBack[] = {
        {"2%0%1%Al%2%Bo%", "2%2%1%Al%2%Bo%"},
        {"99999999999999%99999999999999%1%Al%", "1%2050%1%Al%"},
        {"1%150%1%Al%2%Bo%", "1%150%1%Al%"},
        {"2%150%70000%Al%2%Far too long a name%", "1%150%2%Far too lo%"},
        {"3%150%1%%2%Cut", "2%150%1%%2%Cut%"},
        {"5", "0%0%"},
    };
    for (const auto& [read, written] : readAndWrittenBack) {
        support::writeText(path(kEditedNamesFile), read);
        saves.LoadPlayerName();
        EXPECT_EQ(saved(), written);
    }
}

}  // namespace
