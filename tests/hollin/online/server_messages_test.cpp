/*
 * Checks the byte layout of the messages exchanged with the server, without a connection. Outgoing
 * records are built from save blocks filled with distinct values and compared with expected bytes
 * written out field by field, so a swapped field or byte order shows. Incoming bodies are handed
 * to the readers through a ByteReader, whole and cut short, to see what is accepted, limited or
 * refused. The last tests cover text fields and the file names a server may write.
 */
#include "hollin/online/server_messages.h"

#include "tests/hollin/career/saves/saves_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

/// `width` bytes of a text field.
Bytes field(const std::string& text, size_t width) {
    Bytes bytes(text.begin(), text.end());
    bytes.resize(width, 0);
    return bytes;
}

// Lets an expected record be written one field at a time, in the order the fields are sent.
Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class ServerMessages : public SavesTest {};

TEST_F(ServerMessages, TheLoginRecordLaysOutEveryField) {
    // The values have unequal bytes where possible: 0x01020304 must come out as 04 03 02 01, which
    // a swapped order would not give.
    option.installTime.set("20261228123456");
    option.gPoints = 1500;
    saves.m_network.loginByteA = 7;
    saves.m_network.loginByteB = 9;
    saves.m_network.serverFileValue = 0x01020304;
    saves.m_network.rankingId.set("Kestrel");
    saves.m_network.groupName.set("OWL");
    saves.m_network.cupPoints.goalsFor = 7;
    saves.m_network.cupPoints.goalsAgainst = 2;
    saves.m_noBackUp.backupAuthentication = 0xA1B2C3D4;
    saves.m_myLeague.player.popularity = 300;
    saves.m_season.director.fame = 0x10000;

    LoginInput input;
    input.purpose = 3;
    input.phoneModel = "IPHONE";
    input.sequence = -203;
    // The group typed by the user wins over the saved one: Heron is sent and OWL must not appear.
    input.groupName = "Heron";
    // The last number is a goal difference, 7 - 2 = 5. The sequence -203 is sent in two's
    // complement as 35 FF FF FF.
    const Bytes expected = joined({
        Bytes(12, 0),
        field("IPHONE", 20),
        field("20261228123456", 14),
        {'1', '.', '0', 0},
        Bytes(6, 0),
        {3, 7, 9, 0},
        {0x04, 0x03, 0x02, 0x01},
        {0x35, 0xFF, 0xFF, 0xFF},
        {0xD4, 0xC3, 0xB2, 0xA1},
        field("Kestrel", 12),
        field("Heron", 12),
        {0xDC, 0x05, 0, 0},
        {0x2C, 0x01, 0, 0},
        {0, 0, 1, 0},
        {5, 0, 0, 0},
    });
    ASSERT_EQ(expected.size(), 112u);
    EXPECT_EQ(loginRecord(input, saves), expected);
}

TEST_F(ServerMessages, TheGiftRecordAndTheCareerSummary) {
    GiftRecord gift;
    // Eleven digits leave the last byte of the 12-byte field zero, so the text stays terminated.
    std::copy_n("01099887766", 11, gift.receiver);
    gift.amount = 2500;
    gift.sequence = 0x11223344;
    gift.loginValue = 7;
    EXPECT_EQ(giftRecord(gift), joined({field("01099887766", 12),
                                        {0xC4, 0x09, 0, 0, 0x44, 0x33, 0x22, 0x11, 7, 0, 0, 0}}));

    NetworkBlock& network = saves.m_network;
    network = {};
    network.exhibitionWins = 3;
    network.exhibitionLosses = 0x102;
    // Ten teams are in the table, but the summary carries the counts of teams 8 and 9 alone, after
    // the table's size.
    network.teamMatchesSize = 10;
    network.teamMatches[8].count = 5;
    network.teamMatches[9].count = 6;
    network.aceUsesSize = 1;
    network.aceUses[0].count = 4;
    network.historySize = 1;
    // The zeros after the team index are not what is sent: the wins and losses come from the team
    // records below, 30 and 3 here, and 25 and 0 for the season.
    network.myLeagueHistory.entries[0] = {2, 0, 0, 10, 11, 12};
    network.seasonHistory.entries[0] = {1, 0, 0, 20, 21, 22};
    saves.m_myLeague.teamRecords.entries[0].wins = 30;
    saves.m_myLeague.teamRecords.entries[0].losses = 3;
    saves.m_season.teamRecords.entries[0].wins = 25;
    player.abilities = {50, 60, 70, 80};  // kicking, speed, stamina, technique
    // The whole squad is cleared first, so the two values below are all that enters the averages:
    // 36 + 1 = 37, and 37 / 18 is 2 in whole numbers.
    for (Player_Info& squadPlayer : season.squad) {
        squadPlayer = {};
    }
    season.squad[0].kicking = 36;
    season.squad[1].kicking = 1;
    network.cupTotalsSize = 1;
    network.cupTotals[0] = {4, 1, 2, 0};
    network.missionTotalsSize = 2;
    network.missionTotals[1] = {9, 8};
    EXPECT_EQ(careerSummary(saves),
              (Bytes{3,  0, 2,  1,  10,            // exhibitions, table size
                     50, 0, 60, 0,  80, 0, 70, 0,  // created player, technique before stamina
                     2,  0, 0,  0,  0,  0, 0,  0,  // squad averages: 37 / 18
                     5,  0, 6,  0,                 // teams 8 and 9
                     1,  4, 0,                     // reserved table
                     1,  2, 0,  30, 0,  3, 0,  10, 0, 11, 0, 12, 0,  // my-league history
                     1,  1, 0,  25, 0,  0, 0,  20, 0, 21, 0, 22, 0,  // season history
                     1,  4, 0,  1,  0,  2, 0,  0,  0,                // cups
                     2,  0, 0,  0,  0,  9, 0,  8,  0}));             // missions
}

TEST(ServerAnswers, ShortBodiesAreRefusedWhole) {
    // Twenty bytes: three single ones, four 32-bit numbers, of which the last is the backup size,
    // then one closing byte.
    const Bytes login = {1, 2, 0, 0x10, 0, 0,    0,    0x20, 0,    0,
                         0, 0, 0, 0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 1};
    ByteReader whole(login.data(), login.size());
    const std::optional<LoginAnswer> answer = readLoginAnswer(whole);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->gifts, 2);
    EXPECT_EQ(answer->sequence, 0x10u);
    EXPECT_EQ(answer->loginValue, 0x20u);
    EXPECT_EQ(answer->backupSize, -1);
    EXPECT_EQ(answer->careerWanted, 1);
    // The missing byte is just the closing one, yet the answer is refused as a whole rather than
    // returned half filled.
    ByteReader cut(login.data(), login.size() - 1);
    EXPECT_FALSE(readLoginAnswer(cut));

    // Two gifts are announced but the bytes end after one of 17: kind, four-byte value and twelve
    // bytes of sender. The complete gift is not returned either.
    const Bytes twoGiftsSentOneThere = {2, 0, 1, 3, 0, 0, 0, '1', '2', '3',
                                        0, 0, 0, 0, 0, 0, 0, 0,   0};
    ByteReader gifts(twoGiftsSentOneThere.data(), twoGiftsSentOneThere.size());
    EXPECT_FALSE(readGifts(gifts));

    // An index, then the size 0x03E8 = 1000. With 999 data bytes behind it the chunk is one short
    // and is refused.
    Bytes chunk = {1, 0xE8, 0x03, 0, 0};
    chunk.resize(chunk.size() + 999);
    ByteReader shortChunk(chunk.data(), chunk.size());
    EXPECT_FALSE(readRestoreChunk(shortChunk));
    chunk.push_back(0);
    chunk[1] = 0xFF;  // 1,023 bytes said: the chunk holds no more than 1,000
    // A new reader is made because push_back may have moved the bytes. The size now reads 0x03FF =
    // 1023 and is limited to 1000 instead of being refused.
    ByteReader fullChunk(chunk.data(), chunk.size());
    EXPECT_EQ(readRestoreChunk(fullChunk)->data.size(), 1000u);
}

TEST(ServerAnswers, RankingListsKeepTheUsersOwnRowLast) {
    Bytes body = {12};
    for (uint8_t i = 1; i <= 12; ++i) {
        body.insert(body.end(), {i, 0, 0, 0, 0, 0, 0, 0});
        const Bytes id = field("P" + std::to_string(i), 12);
        body.insert(body.end(), id.begin(), id.end());
        body.insert(body.end(), {'T', 'A', 'G', '!'});
    }
    body.insert(body.end(), {1, 9, 0, 0, 0, 5, 0, 0, 0});
    const Bytes own = field("Me", 12);
    body.insert(body.end(), own.begin(), own.end());
    body.push_back(0);
    ByteReader reader(body.data(), body.size());
    const std::optional<RankingLists> lists = readRankingLists(reader);
    ASSERT_TRUE(lists);
    // Twelve rows shrink to eleven: the first ten and the last, which is the user's own. P11 is
    // the one dropped.
    ASSERT_EQ(lists->lists[0].size(), 11u);
    EXPECT_EQ(lists->lists[0][9].id, "P10");
    EXPECT_EQ(lists->lists[0][10].id, "P12");
    EXPECT_EQ(lists->lists[0][10].tag, "TAG!");
    ASSERT_EQ(lists->lists[1].size(), 1u);
    EXPECT_EQ(lists->lists[1][0].id, "Me");
    // Rows of the first list end in a four-byte tag. The second list has none, so reading one
    // there would run into the count of the third.
    EXPECT_EQ(lists->lists[1][0].tag, "");
    EXPECT_TRUE(lists->lists[2].empty());
}

TEST(ServerAnswers, TextsEndAtTheFieldAndOnAWholeCharacter) {
    const uint8_t korean[] = {'A', 0xB0, 0xA1, 'B', 0xB0, 0xA1};
    // The literal is split because B is a hex digit: written together, the escape \xA1 would go on
    // into it.
    EXPECT_EQ(fieldText(korean, sizeof korean, 6),
              "A\xB0\xA1"
              "B\xB0\xA1");
    // The fifth byte is the first half of a two-byte character, so it is dropped and the text ends
    // after B.
    EXPECT_EQ(fieldText(korean, sizeof korean, 5),
              "A\xB0\xA1"
              "B");
    EXPECT_EQ(fieldText(korean, sizeof korean, 2), "A");
    // Here the data ends in the middle of a character, not the limit, and the result is the same.
    EXPECT_EQ(fieldText(korean, 2, 99), "A");
    const uint8_t percent[] = {'%', 's', '%', 'n', 0, 'x'};
    // Percent signs come through unchanged as plain text, and reading stops at the zero before x.
    EXPECT_EQ(fieldText(percent, sizeof percent, 99), "%s%n");
}

TEST(ServerAnswers, OnlyPlainNewNamesMayBeWritten) {
    // A name fails when it is empty, contains a slash or backslash, begins with a dot, has 21
    // characters, or is one the game uses itself, as with SC_option.dat. Letters, digits, an
    // underscore and one dot pass.
    const std::pair<const char*, bool> kNames[] = {
        {"notice.txt", true},
        {"event_2027.dat", true},
        {"", false},
        {"../SC_option.dat", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"..", false},
        {".hidden", false},
        {"SC_option.dat", false},
        {"SC_NoBackUp.dat", false},
        {"kelda.sav", false},
        {"twenty-one-chars.text", false},
        {"a\\b", false},
    };
    for (const auto& [name, allowed] : kNames) {
        EXPECT_EQ(isServerFileName(name), allowed) << name;
    }
}

}  // namespace
