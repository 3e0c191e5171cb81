/*
 * Packs the save files into one archive that is cut into upload chunks, and turns a downloaded
 * archive back into save files. On the way up, CScFileMgr collects names and sizes, writes the
 * archive, and MakeUploadFile reads it back and slices it. On the way down, Append gathers the
 * pieces, MakeFile writes them out, and LoadDownLoadFile splits the result and refreshes the
 * blocks in memory. MakeFile must therefore have written the archive before LoadDownLoadFile runs.
 * The whole archive is checked in memory before the first save file is replaced.
 */
#include "hollin/online/backup_archive.h"
#include "hollin/gamesys/text/korean.h"

#include <algorithm>
#include <cstring>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/diagnostics.h"
#include "hollin/gamesys/files/save_container.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/platform/mc/files.h"
#include "hollin/platform/runtime/byte_reader.h"

namespace {

constexpr int kKilobyte = 1024;
/// Far more than the names file ever holds, and little enough to read at once.
constexpr uint32_t kLongestNamesFile = 64 * 1024;
// One byte for the length of the name and four for the size of the file.
constexpr int kEntryOverhead = 5;

/// The payload size of the block in each save file; none for the plain names file.
struct ArchivedFile {
    const char* name;
    uint32_t payloadSize;
};
const ArchivedFile kArchivedFiles[] = {
    {kOptionFile, sizeof(GameOption)},
    {kMyLeagueFile, sizeof(MyLeagueBlock)},
    {kSeasonFile, sizeof(SeasonBlock)},
    {kCupFile, sizeof(CupBlock)},
    {kDramaticFile, sizeof(DramaticBlock)},
    {kNetworkFile, sizeof(NetworkBlock)},
    {kEditedNamesFile, 0},
};
// Catches a file added to one list and not to the other; without its entry here, checkedArchive
// would refuse every archive that holds the file.
static_assert(std::size(kArchivedFiles) == std::size(kBackupList));

// Null for a name outside the table, which is how checkedArchive keeps an archive from naming any
// other file to be written.
const ArchivedFile* archivedFile(const std::string& name) {
    const auto found = std::find_if(std::begin(kArchivedFiles), std::end(kArchivedFiles),
                                    [&](const ArchivedFile& file) { return name == file.name; });
    return found == std::end(kArchivedFiles) ? nullptr : found;
}

// A payload size of 0 marks the names file, which has no block to check, so only its length is
// bounded.
bool entryIsSound(const ArchivedFile& file, const std::vector<uint8_t>& bytes) {
    if (file.payloadSize == 0) {
        return bytes.size() <= kLongestNamesFile;
    }
    return CGsEncryptFile().CheckImage(bytes.data(), bytes.size(), file.payloadSize);
}

// A file that cannot be loaded and one without bytes both come back as an empty vector, so callers
// cannot tell them apart.
std::vector<uint8_t> readWhole(const char* name) {
    int size = 0;
    const KnlBuffer contents = CGsFile().LoadFile(name, &size);
    return contents ? std::vector<uint8_t>(contents.get(), contents.get() + size)
                    : std::vector<uint8_t>();
}

void deleteBackupList() {
    for (const char* name : kBackupList) {
        if (GsIsExistFile(name)) {
            CGsFile::Delete(name);
        }
    }
}

}  // namespace

void CScFileMgr::SetSaveFile(const char* name) {
    const int size = GsFSFileSize(name);
    // The flag is set anew by each call, so it speaks of the last file only. Names and sizes grow
    // together and share their indices.
    m_lastFileAdded = size > 0 && static_cast<int>(m_names.size()) < kMostFiles;
    if (m_lastFileAdded) {
        m_names.emplace_back(name);
        m_sizes.push_back(size);
    }
}

int CScFileMgr::SetMergeFile() {
    // Starts at 1 for the count byte. One file with a name of 10 letters and 100 bytes needs 1 +
    // 10 + 5 + 100 = 116, so 232 bytes must be free.
    int64_t needed = 1;
    for (size_t i = 0; i < m_names.size(); ++i) {
        needed += static_cast<int64_t>(m_names[i].size()) + kEntryOverhead + m_sizes[i];
    }
    const int64_t free = MC_fsAvailable();
    if (free < 2 * needed) {
        // Rounded up to whole kilobytes: with 232 bytes wanted and 200 free, (232 + 1023 - 200) /
        // 1024 gives 1, not 0.
        m_missingKilobytes = static_cast<int>((2 * needed + kKilobyte - 1 - free) / kKilobyte);
        return 0;
    }
    std::vector<uint8_t> archive;
    archive.push_back(static_cast<uint8_t>(m_names.size()));
    for (const std::string& name : m_names) {
        const std::vector<uint8_t> bytes = readWhole(name.c_str());
        archive.push_back(static_cast<uint8_t>(name.size()));
        archive.insert(archive.end(), name.begin(), name.end());
        // The size written is that of the bytes just read, not the one noted by SetSaveFile, so
        // the entry agrees with what follows it. The lowest byte goes first: 1000 becomes E8 03 00
        // 00.
        const auto size = static_cast<uint32_t>(bytes.size());
        for (int shift = 0; shift < 32; shift += 8) {
            archive.push_back(static_cast<uint8_t>(size >> shift));
        }
        archive.insert(archive.end(), bytes.begin(), bytes.end());
    }
    return CGsFile::Save(archive.data(), m_archiveName.c_str(),
                         static_cast<uint32_t>(archive.size()))
               ? 1
               : 0;
}

int CScFileMgr::SetSplitFile() {
    const std::vector<uint8_t> archive = readWhole(m_archiveName.c_str());
    // The bytes are already in memory, so the archive file can go now, and it is gone whether or
    // not the check passes.
    CGsFile::Delete(m_archiveName.c_str());
    const std::optional<std::vector<ArchiveEntry>> entries = checkedArchive(archive);
    if (!entries) {
        return 0;
    }
    // Walks the backup list rather than the entries: a save file that the archive lacks is
    // deleted, so that no old file is left beside the restored ones.
    for (const char* name : kBackupList) {
        const auto held =
            std::find_if(entries->begin(), entries->end(),
                         [&](const ArchiveEntry& entry) { return entry.name == name; });
        if (held == entries->end()) {
            CGsFile::Delete(name);
        } else {
            CGsFile::Save(held->bytes.data(), name, static_cast<uint32_t>(held->bytes.size()));
        }
    }
    return 1;
}

std::optional<std::vector<ArchiveEntry>> checkedArchive(const std::vector<uint8_t>& archive) {
    ByteReader reader(archive.data(), archive.size());
    const int count = reader.u8();
    // An archive holds from one to seven files, since no name may appear twice.
    if (!reader.ok() || count == 0 || count > kBackupListSize) {
        return std::nullopt;
    }
    std::vector<ArchiveEntry> entries;
    for (int i = 0; i < count; ++i) {
        ArchiveEntry entry;
        const uint8_t length = reader.u8();
        const uint8_t* name = reader.bytes(length);
        const uint32_t size = reader.u32();
        const uint8_t* bytes = reader.bytes(size);
        // One test covers all four reads, and it must come before the name and the bytes are used.
        if (!reader.ok()) {
            return std::nullopt;
        }
        entry.name.assign(reinterpret_cast<const char*>(name), length);
        entry.bytes.assign(bytes, bytes + size);
        const ArchivedFile* file = archivedFile(entry.name);
        const bool repeated =
            std::any_of(entries.begin(), entries.end(),
                        [&](const ArchiveEntry& earlier) { return earlier.name == entry.name; });
        // Refuses the whole archive for one bad entry, so the caller never gets a partial list.
        if (!file || repeated || !entryIsSound(*file, entry.bytes)) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    if (reader.remaining() != 0) {
        return std::nullopt;
    }
    return entries;
}

void reloadArchivedBlocks() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // Loading or resetting the option block overwrites the number, so it is taken out first, then
    // put back and saved.
    const uint32_t sequence = saves.m_option.serverSequence;
    using Operation = void (CScSaveMgr::*)();
    struct Block {
        const char* file;
        Operation init;
        Operation load;
    };
    // The season's load reads the my-league block as well, so it comes after it.
    constexpr Block kBlocks[] = {
        {kOptionFile, &CScSaveMgr::InitOption, &CScSaveMgr::LoadOption},
        {kMyLeagueFile, &CScSaveMgr::InitMyLeague, &CScSaveMgr::LoadMyLeague},
        {kSeasonFile, &CScSaveMgr::InitSeason, &CScSaveMgr::LoadSeason},
        {kCupFile, &CScSaveMgr::InitCup, &CScSaveMgr::LoadCup},
        {kDramaticFile, &CScSaveMgr::InitDramatic, &CScSaveMgr::LoadDramatic},
        {kNetworkFile, &CScSaveMgr::InitNetWork, &CScSaveMgr::LoadNetWork},
    };
    // Every block is either loaded or reset, so nothing of the earlier game stays in these six.
    for (const Block& block : kBlocks) {
        (saves.*(GsIsExistFile(block.file) ? block.load : block.init))();
    }
    saves.m_option.serverSequence = sequence;
    saves.SaveOption();
}

bool Tag_NetWorkFileBuffer::MakeUploadFile() {
    chunks.clear();
    nextChunk = 0;
    archiveSize = 0;
    failure.clear();
    CScFileMgr files;
    for (const char* name : kBackupList) {
        files.SetSaveFile(name);
    }
    files.SetMergeFileName(kBackupArchiveFile);
    if (files.SetMergeFile() == 0) {
        failure =
            "!C저장 공간이 "_ko + std::to_string(files.missingKilobytes()) + "KB 부족합니다."_ko;
        return false;
    }
    const std::vector<uint8_t> archive = readWhole(kBackupArchiveFile);
    CGsFile::Delete(kBackupArchiveFile);
    // Rounded up: 2500 bytes make (2500 + 999) / 1000 = 3 chunks, of 1000, 1000 and 500 bytes. The
    // most that can go out is 20 chunks, or 20000 bytes.
    const size_t count = (archive.size() + kChunkSize - 1) / kChunkSize;
    if (archive.empty() || count > kMostChunks) {
        failure = "!C백업할 데이터가!C!N너무 큽니다."_ko;
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const auto first = archive.begin() + static_cast<std::ptrdiff_t>(i * kChunkSize);
        const auto last = archive.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(archive.size(), (i + 1) * kChunkSize));
        chunks.emplace_back(first, last);
    }
    archiveSize = static_cast<int32_t>(archive.size());
    return true;
}

// The caller sets pieceSize first, because the length is taken from there and not from an
// argument. A negative size adds nothing.
void Tag_NetWorkFileBuffer::Append(const void* bytes) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    data.insert(data.end(), first, first + std::max(pieceSize, 0));
    received = static_cast<int32_t>(data.size());
}

bool Tag_NetWorkFileBuffer::MakeFile(const char* name) {
    const bool written = CGsFile::Save(data.data(), name, static_cast<uint32_t>(data.size()));
    // The data goes even when the write failed, so a second call would have nothing left to write.
    data = {};
    return written;
}

bool Tag_NetWorkFileBuffer::LoadDownLoadFile() {
    CScFileMgr files;
    files.SetMergeFileName(kBackupArchiveFile);
    if (files.SetSplitFile() == 0) {
        return false;
    }
    reloadArchivedBlocks();
    return true;
}

void Tag_NetWorkFileBuffer::CompleteBackUp() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    const uint32_t sequence = saves.m_option.serverSequence;
    // The files go first and the blocks are reset after them; SaveOption then writes a new option
    // file that carries only the kept sequence number over from the old one. The no-backup block
    // is left alone.
    deleteBackupList();
    saves.InitMyLeague();
    saves.InitSeason();
    saves.InitCup();
    saves.InitDramatic();
    saves.InitNetWork();
    saves.InitOption();
    saves.m_option.serverSequence = sequence;
    saves.SaveOption();
    GsExit(0);
}
