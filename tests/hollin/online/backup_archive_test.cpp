/*
 * Checks the archive that carries the save files to the server and back. Tag_NetWorkFileBuffer
 * packs the files of kBackupList into one archive and cuts it into chunks; a restore writes the
 * downloaded bytes to a file, verifies them and replaces the save files and the blocks in memory.
 * The tests compare files and memory before and after, for whole and for damaged archives. The
 * no-backup file and the server's sequence number stay with the device throughout.
 */
#include "hollin/online/backup_archive.h"

#include "hollin/gamesys/files/whole_files.h"
#include "tests/hollin/career/saves/saves_fixture.h"
#include "tests/support/files.h"
#include "tests/support/hollin/every_save_block.h"

namespace {

using Bytes = std::vector<uint8_t>;

class BackupArchive : public SavesTest {
protected:
    // Gives the blocks values that differ from their defaults and saves them, so that a lost or
    // reset block shows. The edited names are no block and are written as raw bytes.
    BackupArchive() {
        option.gPoints = 4321;
        option.serverSequence = 77;
        saves.m_cup.started = 1;
        saves.m_dramatic.clearCounts[3] = 2;
        saves.m_noBackUp.backupAuthentication = 99;
        support::saveEveryBlock(saves);
        writeFile(kEditedNamesFile, {'1', '%', '1', '5', '0', '%', '3', '%', 'B', 'o', '%'});
    }

    Bytes fileBytes(const char* name) const { return support::readBytes(path(name)); }
    void writeFile(const char* name, const Bytes& bytes) const {
        CGsFile::Save(bytes.data(), name, static_cast<uint32_t>(bytes.size()));
    }
    // Files that do not exist are left out of the map, so comparing two maps notices a missing or
    // an extra file as well as changed bytes.
    std::map<std::string, Bytes> saveFiles() const {
        std::map<std::string, Bytes> files;
        for (const char* name : kBackupList) {
            if (GsIsExistFile(name)) {
                files[name] = fileBytes(name);
            }
        }
        return files;
    }

    /// The archive that a backup uploads, in one piece.
    Bytes archive() {
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(buffer.MakeUploadFile()) << buffer.failure;
        Bytes whole;
        for (const Bytes& chunk : buffer.chunks) {
            whole.insert(whole.end(), chunk.begin(), chunk.end());
        }
        return whole;
    }

    // Takes the same path as a download: the bytes become the archive file first, and
    // LoadDownLoadFile then works from that file.
    bool restore(const Bytes& downloaded) {
        buffer.data = downloaded;
        buffer.MakeFile(kBackupArchiveFile);
        return buffer.LoadDownLoadFile();
    }

    Tag_NetWorkFileBuffer buffer;
};

TEST_F(BackupArchive, HoldsTheSaveFilesInOrderAndGivesThemBack) {
    // A listed file that does not exist is skipped, which is why the archive counts 6 files below.
    CGsFile::Delete(kCupFile);
    const auto before = saveFiles();
    const Bytes whole = archive();
    EXPECT_FALSE(GsIsExistFile(kBackupArchiveFile));

    // The layout is one byte for the number of files, then for each file a length byte, the name,
    // a four-byte size and the contents.
    ByteReader reader(whole.data(), whole.size());
    ASSERT_EQ(reader.u8(), 6);
    for (const char* name :
         {kOptionFile, kMyLeagueFile, kSeasonFile, kDramaticFile, kNetworkFile, kEditedNamesFile}) {
        const uint8_t length = reader.u8();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.bytes(length)), length), name);
        const uint32_t size = reader.u32();
        const uint8_t* bytes = reader.bytes(size);
        EXPECT_EQ(Bytes(bytes, bytes + size), before.at(name)) << name;
    }
    EXPECT_EQ(reader.remaining(), 0u);

    for (const char* name : kBackupList) {
        CGsFile::Delete(name);
    }
    // The archive has no cup file, so this stray one has to be removed by the restore for the maps
    // to match.
    writeFile(kCupFile, fileBytes(kNoBackUpFile));
    EXPECT_TRUE(restore(whole));
    EXPECT_EQ(saveFiles(), before);
    EXPECT_TRUE(GsIsExistFile(kNoBackUpFile));
    EXPECT_FALSE(GsIsExistFile(kBackupArchiveFile));
}

TEST_F(BackupArchive, IsCutIntoChunksOfAThousandBytesAndNoMoreThanTwenty) {
    for (const char* name : kBackupList) {
        CGsFile::Delete(name);
    }
    // One byte for the count, the name, and 5 bytes for its length and the file's size. Contents
    // of size - overhead bytes thus make an archive of exactly size bytes.
    const int overhead = 1 + static_cast<int>(std::strlen(kEditedNamesFile)) + 5;
    const std::pair<int, std::vector<size_t>> kCases[] = {
        {3000, {1000, 1000, 1000}},
        {3001, {1000, 1000, 1000, 1}},
        {20000, std::vector<size_t>(20, 1000)},
    };
    for (const auto& [size, chunks] : kCases) {
        writeFile(kEditedNamesFile, Bytes(static_cast<size_t>(size - overhead), 'x'));
        // The same buffer serves all the cases, so each call has to drop the chunks of the one
        // before.
        ASSERT_TRUE(buffer.MakeUploadFile());
        std::vector<size_t> sizes;
        for (const Bytes& chunk : buffer.chunks) {
            sizes.push_back(chunk.size());
        }
        EXPECT_EQ(sizes, chunks) << size;
        EXPECT_EQ(buffer.archiveSize, size);
    }
    // One byte over 20 chunks of 1000. The failure has to leave no chunks, a reason, and no
    // archive file behind.
    writeFile(kEditedNamesFile, Bytes(static_cast<size_t>(20001 - overhead), 'x'));
    EXPECT_FALSE(buffer.MakeUploadFile());
    EXPECT_TRUE(buffer.chunks.empty());
    EXPECT_FALSE(buffer.failure.empty());
    EXPECT_FALSE(GsIsExistFile(kBackupArchiveFile));
}

TEST_F(BackupArchive, ADamagedArchiveLeavesEverySaveFileAsItWas) {
    const Bytes whole = archive();
    const auto before = saveFiles();
    // Offset of the first content byte of the option file, which comes first in the archive:
    // count, name length, name, size. Adding 40 lands in the contents, so the altered byte leaves
    // the archive's own structure intact.
    const size_t firstEntry = 1 + 1 + std::strlen(kOptionFile) + 4;
    const Bytes optionFile = fileBytes(kOptionFile);

    auto with = [&](auto change) {
        Bytes damaged = whole;
        change(damaged);
        return damaged;
    };
    // Builds one file's part of an archive. The size goes lowest byte first: 300 becomes 44, 1, 0,
    // 0.
    auto entry = [](const std::string& name, const Bytes& bytes) {
        Bytes out = {static_cast<uint8_t>(name.size())};
        out.insert(out.end(), name.begin(), name.end());
        const auto size = static_cast<uint32_t>(bytes.size());
        out.insert(out.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                               static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)});
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    };
    // The count can be set apart from the contents, so that two entries can follow an honest count
    // of 2.
    auto single = [&](const Bytes& one, int count = 1) {
        Bytes out = {static_cast<uint8_t>(count)};
        out.insert(out.end(), one.begin(), one.end());
        return out;
    };
    // Each case breaks one rule and keeps the rest valid. The wrong names, for instance, carry a
    // good option block, so only the name can be the reason for refusal.
    const std::pair<const char*, Bytes> kDamage[] = {
        {"empty", {}},
        {"no files", {0}},
        {"a byte changed", with([&](Bytes& b) { b[firstEntry + 40] ^= 1; })},
        {"cut short", with([](Bytes& b) { b.pop_back(); })},
        {"a byte beyond", with([](Bytes& b) { b.push_back(0); })},
        {"more files said than held", with([](Bytes& b) { ++b[0]; })},
        {"a path", single(entry("../SC_option.dat", optionFile))},
        {"a name not saved", single(entry("SC_other.dat", optionFile))},
        {"the no-backup file", single(entry(kNoBackUpFile, fileBytes(kNoBackUpFile)))},
        {"a name twice",
         [&] {
             Bytes twice = single(entry(kOptionFile, optionFile), 2);
             const Bytes again = entry(kOptionFile, optionFile);
             twice.insert(twice.end(), again.begin(), again.end());
             return twice;
         }()},
        {"a block of another size", single(entry(kCupFile, optionFile))},
        {"a size past the end", single(with([&](Bytes& b) {
             b = entry(kOptionFile, optionFile);
             // This is the highest byte of the size, which now claims over two thousand million
             // bytes.
             b[1 + std::strlen(kOptionFile) + 3] = 0x7F;
         }))},
    };
    for (const auto& [name, damaged] : kDamage) {
        // A refusal has to come before anything is replaced: files and memory keep their state,
        // and the downloaded archive is deleted all the same.
        EXPECT_FALSE(restore(damaged)) << name;
        EXPECT_EQ(saveFiles(), before) << name;
        EXPECT_FALSE(GsIsExistFile(kBackupArchiveFile)) << name;
        EXPECT_EQ(option.gPoints, 4321) << name;
    }
}

TEST_F(BackupArchive, TheBlocksInMemoryFollowTheRestoredFiles) {
    CGsFile::Delete(kDramaticFile);
    // The archive holds the constructor's values; the changes below are made in memory only, so
    // each check tells which side won.
    const Bytes whole = archive();
    option.gPoints = 5;
    option.serverSequence = 1234;
    saves.m_cup.started = 0;
    saves.m_dramatic.clearCounts[3] = 8;
    saves.m_noBackUp.backupAuthentication = 555;

    ASSERT_TRUE(restore(whole));
    EXPECT_EQ(option.gPoints, 4321);
    // The archived option block says 77, yet the device's own 1234 is kept, while gPoints comes
    // from the archive.
    EXPECT_EQ(option.serverSequence, 1234u);
    EXPECT_EQ(saves.m_cup.started, 1);
    // The archive had no dramatic file, so the block goes to zero and keeps neither the 8 in
    // memory nor the earlier 2.
    EXPECT_EQ(saves.m_dramatic.clearCounts[3], 0);
    EXPECT_EQ(saves.m_noBackUp.backupAuthentication, 555u);
    // Looks again after restart(), since the 77 of the archived option file must not come back
    // then either.
    restart();
    EXPECT_EQ(option.serverSequence, 1234u);
}

TEST_F(BackupArchive, ACompletedBackupLeavesOnlyTheNumbersOfTheServer) {
    saves.m_cup.started = 1;
    Tag_NetWorkFileBuffer::CompleteBackUp();
    EXPECT_EQ(saveFiles().size(), 1u);  // the option block, with its defaults
    // The option block is reset around this number: 77 survives while gPoints loses its 4321.
    EXPECT_EQ(option.serverSequence, 77u);
    EXPECT_NE(option.gPoints, 4321);
    EXPECT_EQ(saves.m_cup.started, 0);
    EXPECT_TRUE(GsIsExistFile(kNoBackUpFile));
    EXPECT_EQ(saves.m_noBackUp.backupAuthentication, 99u);
}

}  // namespace
