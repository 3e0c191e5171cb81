/*
 * Checks the CRC, the plain file calls and the encrypted save container in the shell's private
 * folder. The container tests mostly save a record of 100 bytes as "a", alter or replace the
 * stored bytes, and load them again into a second buffer that starts as zeros. A load that is
 * refused as damaged must leave that buffer as it was.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <numeric>

#include "hollin/gamesys/files/crc32.h"
#include "hollin/gamesys/files/save_container.h"
#include "hollin/gfx/random.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Files : public testing::Test {
protected:
    // The record holds 1 to 100, so it cannot be mistaken for the zeros in loaded.
    Files() { std::iota(record.begin(), record.end(), 1); }

    std::filesystem::path path() const { return shell.privateFolder / "a"; }
    Bytes stored() const { return support::readBytes(path()); }
    ContainerResult save() { return container.Save(record.data(), "a", 100); }
    ContainerResult load() { return container.Load(loaded.data(), "a", 100); }

    support::HollinShell shell;
    CGsFile file;
    CGsEncryptFile container;
    Bytes record = Bytes(100);
    Bytes loaded = Bytes(100);
};

TEST_F(Files, CrcIsTheStandardOneAndCanBeContinued) {
    EXPECT_EQ(getCRC("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(getCRC("", 0), 0u);
    CrcTable table;
    makeCRCtable(table, 0xEDB88320);
    // The CRC of the first 40 bytes is handed in as the start for the other 60, and the result
    // must match zlib's over all 100.
    EXPECT_EQ(calcCRC(&record[40], 60, getCRC(record.data(), 40), table),
              crc32(0, record.data(), 100));
}

TEST_F(Files, WholeFilesAreSavedAppendedLoadedAndDeleted) {
    EXPECT_FALSE(file.LoadFile("a", nullptr));
    EXPECT_FALSE(file.Delete("a"));
    // Saving no bytes still creates the file, though loading it then yields nothing.
    EXPECT_TRUE(file.Save("", "a", 0));
    EXPECT_TRUE(file.IsExist("a"));
    EXPECT_FALSE(file.LoadFile("a", nullptr));

    EXPECT_TRUE(file.Save("longer", "a", 6));
    EXPECT_TRUE(file.Save("abc", "a", 3));
    EXPECT_TRUE(file.Append("de", "a", 2));
    int size = 0;
    const KnlBuffer contents = file.LoadFile("a", &size);
    EXPECT_EQ(std::string(contents.get(), contents.get() + size), "abcde");
    EXPECT_TRUE(file.Load(loaded.data(), "a", 5));
    EXPECT_FALSE(file.Load(loaded.data(), "a", 6));

    EXPECT_TRUE(file.DeleteDirectory("any"));
    EXPECT_TRUE(file.Delete("a"));
    EXPECT_EQ(GsFSFileSize("a"), 0);
}

TEST_F(Files, ShortReadsAndWritesAreFailures) {
    // On Linux /dev/full can be opened, but writes to it fail for want of space.
    std::filesystem::create_symlink("/dev/full", shell.privateFolder / "full");
    EXPECT_FALSE(file.Append("x", "full", 1));

    // A folder has a size, and yields no bytes.
    std::filesystem::create_directory(path());
    EXPECT_FALSE(file.LoadFile("a", nullptr));
    EXPECT_EQ(save(), CONTAINER_WRITE_FAILED);
}

TEST_F(Files, ContainerRoundTripsUnderAFreshSeed) {
    EXPECT_EQ(load(), CONTAINER_MISSING);
    ASSERT_EQ(save(), CONTAINER_DONE);
    const Bytes first = stored();
    // The container adds 24 bytes to the record's 100, and its first four bytes hold that total,
    // low byte first.
    ASSERT_EQ(first.size(), 124u);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), (Bytes{124, 0, 0, 0}));

    shell.passTime(1000);
    ASSERT_EQ(save(), CONTAINER_DONE);
    const Bytes second = stored();
    EXPECT_FALSE(std::equal(first.begin() + 20, first.end(), second.begin() + 20));

    shell.passTime(1000);
    EXPECT_EQ(load(), CONTAINER_DONE);
    EXPECT_EQ(loaded, record);
    // Loading leaves the shared random generator set to the current time.
    EXPECT_EQ(g_uiRandomNext, static_cast<uint32_t>(MC_knlCurrentTime()));
}

// Worked out by a separate program. Should this fail, players' saves no longer load.
TEST_F(Files, ContainerFormatStaysAsItIs) {
    support::writeBytes(path(), {0x1C, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12, 0xD0, 0x10,
                                 0x6E, 0xCD, 0x03, 0x7F, 0xCD, 0xEF, 0xD0, 0x6E, 0xA3, 0xCD,
                                 0xF6, 0x7F, 0xB1, 0x7C, 0xB2, 0x61, 0x19, 0x4C});
    char text[5] = {};
    EXPECT_EQ(container.Load(text, "a", 4), CONTAINER_DONE);
    EXPECT_STREQ(text, "goal");
}

TEST_F(Files, AnyChangedByteIsDamageAndOnlyAWrongSizeSparesTheFile) {
    ASSERT_EQ(save(), CONTAINER_DONE);
    const Bytes good = stored();
    for (size_t offset = 0; offset < good.size(); ++offset) {
        for (const uint8_t flipped : {0x01, 0x06, 0x0F, 0x40}) {
            Bytes damaged = good;
            damaged[offset] ^= flipped;
            support::writeBytes(path(), damaged);
            EXPECT_EQ(load(), CONTAINER_DAMAGED) << offset;
            // The first four bytes hold the size; damage there leaves the file in place, and
            // damage anywhere later deletes it, which is why it is written afresh for each change.
            EXPECT_EQ(exists(path()), offset < 4) << offset;
        }
    }
    EXPECT_EQ(loaded, Bytes(100));
}

TEST_F(Files, AFileTooShortForTheRecordLeavesItUntouched) {
    ASSERT_EQ(container.Save(record.data(), "a", 99), CONTAINER_DONE);
    EXPECT_EQ(load(), CONTAINER_DAMAGED);
    for (uint8_t size = 0; size < 24; ++size) {
        Bytes stub(size);
        // The first byte states the stub's true size, so a mismatch of sizes is not what gets it
        // refused; with size 0 the count is 0 and nothing is written.
        std::fill_n(stub.begin(), size > 0, size);
        support::writeBytes(path(), stub);
        EXPECT_EQ(load(), CONTAINER_DAMAGED);
    }
    EXPECT_EQ(loaded, Bytes(100));
}

}  // namespace
