/*
 * Packs save data and user input into the byte records of the requests, and unpacks the server's
 * answers into structs. Records are built by appending to a FieldWriter, so the order and width of
 * the calls are the layout itself: a field added, dropped or moved shifts what follows it. The
 * answer readers take their fields in the order sent and ask the ByteReader for ok() after
 * reading, so a short answer gives nullopt instead of a half-filled struct. Lists and data blocks
 * are read to their full extent even where only a part is kept, because the next field lies behind
 * them.
 */
#include "hollin/online/server_messages.h"

#include <algorithm>
#include <cstring>

#include "hollin/career/saves/save_manager.h"

namespace {

constexpr char kVersionText[] = "1.0";
constexpr size_t kPhoneModelBytes = 20;
constexpr size_t kVersionBytes = 4;
constexpr size_t kLoginGapBytes = 6;
constexpr int kHiddenTeams = 8;  ///< The server is not told of the first teams' matches.
constexpr size_t kLongestFileName = 20;
constexpr size_t kLongestNotice = 200;
constexpr uint8_t kFirstLeadByte = 0x81;
constexpr int kRankingLists = 3;

bool isLeadByte(uint8_t byte) {
    return byte >= kFirstLeadByte && byte != 0xFF;
}

/// The rows of a stored table that the block says it holds, and no more than it has.
template <class Table>
int countOf(uint8_t stored, const Table& table) {
    return std::min<int>(stored, static_cast<int>(table.size()));
}

// Writes six 16-bit values, 12 bytes, for each row. The caller passes one table of year records
// and null for the other; the season table is used when the first is null, so both must not be
// null.
void writeHistory(FieldWriter& out, const NetworkBlock::History& history,
                  const ByYear<YearTeamRecord, kMyLeagueYears>* myLeagueYears,
                  const ByYear<YearTeamRecord, kSeasonYears>* seasonYears, int rows) {
    for (int k = 0; k < rows; ++k) {
        const CareerHistoryRow& row = history.entries[static_cast<size_t>(k)];
        // History rows count from 0 and year records from 1, so row 0 goes with year 1.
        const YearTeamRecord year =
            myLeagueYears ? myLeagueYears->of(k + 1) : seasonYears->of(k + 1);
        out.u16(row.rank);
        out.u16(year.wins);
        out.u16(year.losses);
        out.u16(row.money);
        out.u16(row.gPoints);
        out.u16(row.renown);
    }
}

}  // namespace

// The low byte goes first and bits above the sixteenth are dropped: 0x1234 is sent as 34 12, and
// 70000 as 4464.
void FieldWriter::u16(uint32_t value) {
    u8(value);
    u8(value >> 8);
}

void FieldWriter::u32(uint32_t value) {
    u16(value);
    u16(value >> 16);
}

// A null text gives a field of zeros. The strnlen call stops at the width, so an array such as
// handsetNumber may be full and lack a terminator. The text 1.0 in 4 bytes becomes 31 2E 30 00,
// while a text that fills the width gets no zero after it.
void FieldWriter::text(const char* text, size_t width) {
    const size_t length = text ? strnlen(text, width) : 0;
    m_bytes.insert(m_bytes.end(), text, text + length);
    zeros(width - length);
}

std::string fieldText(const uint8_t* bytes, size_t width, size_t longest) {
    const size_t end = std::min(width, longest);
    std::string text;
    for (size_t i = 0; i < end && bytes[i] != 0;) {
        const size_t size = isLeadByte(bytes[i]) ? 2 : 1;
        // A lead byte whose partner lies past the end or is zero is dropped, and reading stops:
        // with an end of 3, the bytes 41 42 B0 give AB.
        if (i + size > end || (size == 2 && bytes[i + 1] == 0)) {
            break;
        }
        text.append(reinterpret_cast<const char*>(bytes + i), size);
        i += size;
    }
    return text;
}

// The reader moves on by the whole width however short the text is, which keeps the next field in
// place. A failed read also gives an empty text, so callers need ok() to tell the two apart.
std::string readText(ByteReader& reader, size_t width, size_t longest) {
    const uint8_t* bytes = reader.bytes(width);
    return bytes ? fieldText(bytes, width, longest) : std::string();
}

// The allowed characters include no slash, backslash or colon, and the rule on the first character
// shuts out the names of one or two dots. Reserved names are refused on an exact match. The page
// reader does not call this, so the name must be checked before it is used for a file.
bool isServerFileName(const std::string& name) {
    static constexpr const char* kReserved[] = {
        kOptionFile,  kMyLeagueFile, kSeasonFile,      kCupFile,           kDramaticFile,
        kNetworkFile, kNoBackUpFile, kEditedNamesFile, kBackupArchiveFile,
    };
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    };
    if (name.empty() || name.size() > kLongestFileName || name.front() == '.' ||
        !std::all_of(name.begin(), name.end(), allowed)) {
        return false;
    }
    return std::none_of(std::begin(kReserved), std::end(kReserved),
                        [&](const char* reserved) { return name == reserved; });
}

// The fields other than the install time take 98 bytes, which makes the 112 of kLoginRecordBytes
// when the install time is 14 wide.
std::vector<uint8_t> loginRecord(const LoginInput& input, const CScSaveMgr& saves) {
    const NetworkBlock& network = saves.m_network;
    FieldWriter out;
    out.text(input.handsetNumber, kNumberBytes);
    out.text(input.phoneModel.c_str(), kPhoneModelBytes);
    out.text(saves.m_option.installTime.bytes, sizeof saves.m_option.installTime.bytes);
    out.text(kVersionText, kVersionBytes);
    out.zeros(kLoginGapBytes);
    out.u8(input.purpose);
    out.u8(network.loginByteA);
    out.u8(network.loginByteB);
    out.u8(0);
    out.u32(network.serverFileValue);
    out.u32(static_cast<uint32_t>(input.sequence));
    out.u32(saves.m_noBackUp.backupAuthentication);
    // An id or group given in the input goes before the saved one, which is used when the input's
    // is empty.
    const std::string rankingId =
        input.rankingId.empty() ? network.rankingId.str() : input.rankingId;
    const std::string group = input.groupName.empty() ? network.groupName.str() : input.groupName;
    out.text(rankingId.c_str(), kNumberBytes);
    out.text(group.c_str(), kNumberBytes);
    out.u32(static_cast<uint32_t>(saves.m_option.gPoints));
    out.u32(static_cast<uint32_t>(saves.m_myLeague.player.popularity));
    out.u32(static_cast<uint32_t>(saves.m_season.director.fame));
    out.u32(static_cast<uint32_t>(network.cupPoints.GetCupPoint()));
    return out.bytes();
}

std::vector<uint8_t> giftRecord(const GiftRecord& gift) {
    FieldWriter out;
    out.text(gift.receiver, kNumberBytes);
    out.u32(gift.amount);
    out.u32(gift.sequence);
    out.u32(gift.loginValue);
    return out.bytes();
}

std::vector<uint8_t> careerSummary(const CScSaveMgr& saves) {
    const NetworkBlock& network = saves.m_network;
    FieldWriter out;
    out.u16(network.exhibitionWins);
    out.u16(network.exhibitionLosses);
    const int teams = countOf(network.teamMatchesSize, network.teamMatches);
    // The size goes out here, but the match counts follow only after the abilities and squad
    // averages. That order is part of the record, so the two must not be brought together.
    out.u8(network.teamMatchesSize);

    const auto& abilities = saves.m_myLeague.player.abilities;
    for (const eAbilityType type :
         {ABILITY_KICKING, ABILITY_SPEED, ABILITY_TECHNIQUE, ABILITY_STAMINA}) {
        out.u16(static_cast<uint16_t>(abilities[type]));
    }
    constexpr int kAveragedSquad = 18;
    const auto& squad = saves.m_season.squad;
    int32_t Player_Info::*const columns[] = {&Player_Info::kicking, &Player_Info::speed,
                                             &Player_Info::technique, &Player_Info::stamina};
    for (int32_t Player_Info::*const column : columns) {
        // A 64-bit sum cannot overflow with 18 values of 32 bits. The division drops the fraction:
        // a sum of 1000 is sent as 55.
        int64_t sum = 0;
        for (int i = 0; i < kAveragedSquad; ++i) {
            sum += squad[static_cast<size_t>(i)].*column;
        }
        out.u16(static_cast<uint32_t>(sum / kAveragedSquad));
    }
    // With 10 teams stored, entries 8 and 9 are sent; with 8 or fewer, none.
    for (int team = kHiddenTeams; team < teams; ++team) {
        out.u16(network.teamMatches[static_cast<size_t>(team)].count);
    }

    out.u8(network.aceUsesSize);
    for (int i = 0; i < countOf(network.aceUsesSize, network.aceUses); ++i) {
        out.u16(network.aceUses[static_cast<size_t>(i)].count);
    }
    // Both histories are of one type, so the bound taken from the first one's entries also holds
    // for the second.
    const int years = countOf(network.historySize, network.myLeagueHistory.entries);
    out.u8(network.historySize);
    writeHistory(out, network.myLeagueHistory, &saves.m_myLeague.teamRecords, nullptr, years);
    out.u8(network.historySize);
    writeHistory(out, network.seasonHistory, nullptr, &saves.m_season.teamRecords, years);

    out.u8(network.cupTotalsSize);
    for (int i = 0; i < countOf(network.cupTotalsSize, network.cupTotals); ++i) {
        const CupTotals& cup = network.cupTotals[static_cast<size_t>(i)];
        out.u16(cup.played);
        out.u16(cup.won);
        out.u16(cup.runnerUp);
        out.u16(cup.third);
    }
    out.u8(network.missionTotalsSize);
    for (int i = 0; i < countOf(network.missionTotalsSize, network.missionTotals); ++i) {
        out.u16(network.missionTotals[static_cast<size_t>(i)].attempts);
        out.u16(network.missionTotals[static_cast<size_t>(i)].successes);
    }
    return out.bytes();
}

std::optional<LoginAnswer> readLoginAnswer(ByteReader& reader) {
    LoginAnswer answer;
    answer.notices = reader.u8();
    answer.gifts = reader.u8();
    answer.serverFile = reader.u8();
    answer.sequence = reader.u32();
    answer.loginValue = reader.u32();
    answer.authentication = reader.u32();
    answer.backupSize = reader.s32();
    answer.careerWanted = reader.u8();
    return reader.ok() ? std::optional(answer) : std::nullopt;
}

std::optional<GatewayAnswer> readGatewayAnswer(ByteReader& reader) {
    GatewayAnswer answer;
    answer.host = readText(reader, 16, 15);
    answer.port = reader.u16();
    return reader.ok() ? std::optional(answer) : std::nullopt;
}

std::optional<ServerFilePage> readServerFilePage(ByteReader& reader) {
    ServerFilePage page;
    // Capped to the size of the data array: a length of 5000 becomes 300.
    page.length = std::min<uint32_t>(reader.u32(), kFilePageBytes);
    page.value = reader.u32();
    // A name that fills the field is kept whole, so that it fails the check below instead of
    // being cut into another name.
    page.name = readText(reader, kLongestFileName, kLongestFileName);
    // The block is read in full whatever the length says, since the flag for more pages lies
    // behind it.
    reader.read(page.data.data(), page.data.size());
    page.more = reader.u8() != 0;
    return reader.ok() ? std::optional(page) : std::nullopt;
}

std::optional<std::vector<ReceivedGift>> readGifts(ByteReader& reader) {
    const int count = reader.u8();
    std::vector<ReceivedGift> gifts;
    for (int i = 0; i < count; ++i) {
        ReceivedGift gift;
        reader.u8();
        gift.kind = reader.u8();
        gift.value = reader.u32();
        gift.sender = readText(reader, kNumberBytes, kNumberBytes);
        // Gifts past the fifth are still read: with a count of 7 the first five are kept, and the
        // reader ends behind the seventh. A count of 0 gives an empty list, not nullopt.
        if (i < kMostGifts) {
            gifts.push_back(gift);
        }
    }
    return reader.ok() ? std::optional(gifts) : std::nullopt;
}

std::optional<std::vector<std::string>> readNotices(ByteReader& reader) {
    const int count = reader.u8();
    std::vector<std::string> notices;
    for (int i = 0; i < count; ++i) {
        std::string text = readText(reader, kTextFieldBytes, kLongestNotice);
        if (i < kMostNotices) {
            notices.push_back(std::move(text));
        }
    }
    return reader.ok() ? std::optional(notices) : std::nullopt;
}

std::optional<RankingLists> readRankingLists(ByteReader& reader) {
    RankingLists result;
    for (int list = 0; list < kRankingLists; ++list) {
        // Rows of the middle list carry no tag and take 20 bytes, against 24 in the other two;
        // reading a tag there would shift everything after it.
        const bool tagged = list != 1;
        const int count = reader.u8();
        for (int i = 0; i < count; ++i) {
            RankingRow row;
            row.rank = reader.u32();
            row.score = reader.u32();
            row.id = readText(reader, kNumberBytes, kNumberBytes);
            if (tagged) {
                row.tag = readText(reader, 4, 4);
            }
            // The last row is the user's own, so the rows kept are the first ten and the last.
            auto& rows = result.lists[static_cast<size_t>(list)];
            // With a count of 50, rows 0 to 9 and row 49 are kept, eleven in all; with 11 or
            // fewer, none is dropped.
            if (i < kMostRankingRows - 1 || i == count - 1) {
                rows.push_back(std::move(row));
            }
        }
    }
    return reader.ok() ? std::optional(result) : std::nullopt;
}

std::optional<RestoreChunk> readRestoreChunk(ByteReader& reader) {
    RestoreChunk chunk;
    chunk.more = reader.u8() != 0;
    const uint32_t size = std::min<uint32_t>(reader.u32(), kChunkBytes);
    const uint8_t* data = reader.bytes(kChunkBytes);
    // Checked before the copy, since a short answer leaves no full block to copy from.
    if (!reader.ok()) {
        return std::nullopt;
    }
    chunk.data.assign(data, data + size);
    return chunk;
}
