// The messages between the online client and the game's server, and the records that travel in
// them. Every field is written and read byte by byte, little-endian: several lie unaligned.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hollin/platform/runtime/byte_reader.h"

class CGsNetBuffer;
class CScSaveMgr;

/// An answer's id is that of its request plus one.
enum MessageId : uint16_t {
    MSG_PING = 0x100,
    MSG_PING_ANSWER = 0x101,
    MSG_VALUES = 0x103,
    MSG_ERROR_REPORT = 0x104,
    MSG_SERVER_ERROR = 0x105,
    MSG_GATEWAY_REQ = 0x106,
    MSG_GATEWAY_ANSWER = 0x107,
    MSG_SERVER_FILE_REQ = 0x200,
    MSG_SERVER_FILE_PAGE = 0x201,
    MSG_LOGIN_REQ = 0x500,
    MSG_LOGIN_ANSWER = 0x501,
    MSG_NOTICES_REQ = 0x502,
    MSG_NOTICES = 0x503,
    MSG_GIFTS_REQ = 0x504,
    MSG_GIFTS = 0x505,
    MSG_RANKING_POPULARITY_REQ = 0x506,
    MSG_RANKING_POPULARITY = 0x507,
    MSG_RANKING_FAME_REQ = 0x508,
    MSG_RANKING_FAME = 0x509,
    MSG_RANKING_CUP_REQ = 0x50A,
    MSG_RANKING_CUP = 0x50B,
    MSG_GIFT_SEND_REQ = 0x50C,
    MSG_GIFT_SEND_ANSWER = 0x50D,
    MSG_GIFT_COMMIT_REQ = 0x50E,
    MSG_GIFT_COMMIT_ANSWER = 0x50F,
    MSG_BACKUP_CHUNK_REQ = 0x510,
    MSG_BACKUP_CHUNK_ANSWER = 0x511,
    MSG_BACKUP_VERIFY_REQ = 0x512,
    MSG_BACKUP_VERIFY_ANSWER = 0x513,
    MSG_RESTORE_FINISH_REQ = 0x514,
    MSG_RESTORE_FINISH_ANSWER = 0x515,
    MSG_RESTORE_CHUNK_REQ = 0x516,
    MSG_RESTORE_CHUNK = 0x517,
    MSG_CAREER_UPLOAD_REQ = 0x518,
    MSG_CAREER_UPLOAD_ANSWER = 0x519,
};

inline constexpr uint32_t kGameId = 0x430B;
/// Results below 1 are errors, but for this one, which the server sends on success too.
inline constexpr int kResultAlsoSuccess = -23;
inline constexpr int kChunkBytes = 1000;
inline constexpr int kFilePageBytes = 300;
inline constexpr int kTextFieldBytes = 200;
inline constexpr int kNumberBytes = 12;
inline constexpr int kLoginRecordBytes = 112;
inline constexpr int kGiftRecordBytes = 24;
inline constexpr int kLoginAnswerBytes = 20;
inline constexpr int kMostNotices = 3;
inline constexpr int kMostGifts = 5;
inline constexpr int kMostRankingRows = 11;
inline constexpr uint8_t kRestoreComplete = 1;
inline constexpr uint8_t kRestoreIncomplete = 0xFE;

/// Appends little-endian values and fixed-width texts.
class FieldWriter {
public:
    void u8(uint32_t value) { m_bytes.push_back(static_cast<uint8_t>(value)); }
    void u16(uint32_t value);
    void u32(uint32_t value);
    /// `width` bytes: the text up to its terminator, cut to fit, then zeros.
    void text(const char* text, size_t width);
    void zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

/// A server's text field, which may lack a terminator, as at most `longest` bytes. It is not cut
/// inside a two-byte character.
std::string fieldText(const uint8_t* bytes, size_t width, size_t longest);
/// Reads a text field of `width` bytes.
std::string readText(ByteReader& reader, size_t width, size_t longest);
/// A file name that the server may have written: plain, short and none of the save files'.
bool isServerFileName(const std::string& name);

/// The values of the login request that do not come from the save blocks.
struct LoginInput {
    uint8_t purpose = 0;
    char handsetNumber[kNumberBytes] = {};
    std::string phoneModel;
    int32_t sequence = 0;  ///< Already replaced by the consistency report, if any.
    std::string rankingId;
    std::string groupName;
};
std::vector<uint8_t> loginRecord(const LoginInput& input, const CScSaveMgr& saves);

struct GiftRecord {
    char receiver[kNumberBytes] = {};
    uint32_t amount = 0;
    uint32_t sequence = 0;
    uint32_t loginValue = 0;
};
std::vector<uint8_t> giftRecord(const GiftRecord& gift);

/// The totals of every mode, as the server keeps them for the user.
std::vector<uint8_t> careerSummary(const CScSaveMgr& saves);

struct LoginAnswer {
    uint8_t notices = 0;
    uint8_t gifts = 0;
    uint8_t serverFile = 0;
    uint32_t sequence = 0;
    uint32_t loginValue = 0;
    uint32_t authentication = 0;
    int32_t backupSize = 0;  ///< 0 or -1 when the server holds none.
    uint8_t careerWanted = 0;
};
std::optional<LoginAnswer> readLoginAnswer(ByteReader& reader);

struct GatewayAnswer {
    std::string host;
    uint16_t port = 0;
};
std::optional<GatewayAnswer> readGatewayAnswer(ByteReader& reader);

struct ServerFilePage {
    uint32_t length = 0;  ///< Of the data that counts, at most `kFilePageBytes`.
    uint32_t value = 0;
    std::string name;
    std::array<uint8_t, kFilePageBytes> data{};
    bool more = false;
};
std::optional<ServerFilePage> readServerFilePage(ByteReader& reader);

struct ReceivedGift {
    uint8_t kind = 0;  ///< `GIFT_KIND_...`
    uint32_t value = 0;
    std::string sender;
};
enum GiftKind : uint8_t {
    GIFT_KIND_G_POINTS = 0,
    GIFT_KIND_ACE = 1,
};
/// At most `kMostGifts` are kept.
std::optional<std::vector<ReceivedGift>> readGifts(ByteReader& reader);
std::optional<std::vector<std::string>> readNotices(ByteReader& reader);

struct RankingRow {
    uint32_t rank = 0;
    uint32_t score = 0;
    std::string id;
    std::string tag;  ///< Empty in the second list.
};
/// The lists in the order sent: those of rows with a group tag first and last.
struct RankingLists {
    std::array<std::vector<RankingRow>, 3> lists;
};
std::optional<RankingLists> readRankingLists(ByteReader& reader);

struct RestoreChunk {
    bool more = false;
    std::vector<uint8_t> data;
};
std::optional<RestoreChunk> readRestoreChunk(ByteReader& reader);
