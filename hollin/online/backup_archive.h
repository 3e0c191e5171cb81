// The saved game as one archive, for the server to keep: a count of files, then for each its
// name and its bytes exactly as stored.
//
//   u8 count | count x { u8 name length L | L bytes of name | u32 size S | S bytes }
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The files that a backup takes, in the archive's order. The no-backup file always stays.
inline constexpr const char* kBackupList[] = {
    "SC_option.dat",   "SC_myleague.dat", "SC_season.dat", "SC_cup.dat",
    "SC_dramatic.dat", "SC_network.dat",  "SC_Edit.dat",
};
inline constexpr int kBackupListSize = static_cast<int>(std::size(kBackupList));
inline constexpr int kMostChunks = 20;
inline constexpr int kChunkSize = 1000;

/// Merges files into an archive, or splits one back. It lives for one operation.
class CScFileMgr {
public:
    static constexpr int kMostFiles = 20;

    /// Adds a file that exists and is not empty; `lastFileAdded` tells whether it did.
    void SetSaveFile(const char* name);
    void SetMergeFileName(const char* name) { m_archiveName = name; }
    /// Writes the archive of the files added: 1, or 0 when the file area lacks twice its size.
    int SetMergeFile();
    /// Replaces the save files by those of the archive, and deletes it: 1, or 0 when the archive
    /// is missing or fails a check, and then no save file has been touched.
    int SetSplitFile();

    bool lastFileAdded() const { return m_lastFileAdded; }
    int missingKilobytes() const { return m_missingKilobytes; }

private:
    std::vector<std::string> m_names;
    std::vector<int32_t> m_sizes;
    std::string m_archiveName;
    bool m_lastFileAdded = false;
    int m_missingKilobytes = 0;
};

struct ArchiveEntry {
    std::string name;
    std::vector<uint8_t> bytes;
};
/// The entries of an archive whose every check passes: each name one of the backup list, once;
/// every entry within the bytes, and nothing after the last; each save block a sound file of its
/// block's size. Otherwise nothing.
std::optional<std::vector<ArchiveEntry>> checkedArchive(const std::vector<uint8_t>& archive);

/// Blocks in memory after the files have changed under them: those with a file are read again,
/// the others reset. The server's sequence number and the no-backup block are kept.
void reloadArchivedBlocks();

/// The archive in flight: the chunks still to upload, or the data downloaded so far.
struct Tag_NetWorkFileBuffer {
    /// Builds the chunks of a fresh archive of the save files. False, with no chunks, when the
    /// archive cannot be made or would need more than `kMostChunks`.
    bool MakeUploadFile();
    /// Adds the first `pieceSize` bytes of `data`.
    void Append(const void* data);
    /// Writes what has been downloaded to `name` and forgets it.
    bool MakeFile(const char* name);
    /// Replaces the save files by the archive that has been downloaded: false, with the saves
    /// untouched, when it fails a check.
    bool LoadDownLoadFile();
    /// The saved game now lives on the server alone: the local files go, and the application ends.
    static void CompleteBackUp();

    int32_t reserved = 0;
    int32_t counter = 0;  ///< Pages of a server file, or chunks of a download.
    int32_t expectedSize = 0;
    int32_t received = 0;
    int32_t pieceSize = 0;
    std::vector<uint8_t> data;
    std::vector<std::vector<uint8_t>> chunks;  ///< Up to `kMostChunks`.
    int32_t nextChunk = 0;
    int32_t archiveSize = 0;
    std::string failure;  ///< Why the last archive could not be made.
};
