/*
 * Checks the readers of typed tables and string tables, the writers that make test files, and the
 * loading of packed files. Two files spelled out byte by byte are the reference: the writers must
 * reproduce them, and most damaged inputs are copies with one byte changed. Readers report trouble
 * through an error code and an empty result, so the tests look at both. The last tests cover
 * unpacking and the choice between a saved file and an asset.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "formats/table_writer.h"
#include "hollin/gamesys/data/string_table.h"
#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gamesys/files/whole_files.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using formats::Bytes;

// clang-format off
const Bytes kTyped = {
    'G', 'X', 'L', 1, 15, 0, 6, 0, 2, 0,
    0, 1, 2, 3, 4, 15,
    200, 200, 0xFE, 0xFF, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 'a', 'b', 0, 0, 0,
    1, 2, 3, 0, 4, 0, 5, 0, 0, 1, 'w', 'x', 'y', 'z', 0};
// After the magic, the version and the count 2 come three offsets, one more than there are
// strings: 12 and 15 are the starts, and 16 is the end of the file.
const Bytes kStrings = {'G', 'S', 'T', 1, 2, 0, 12, 0, 15, 0, 16, 0, 'h', 'i', 0, 0};
// clang-format on

template <class Table>
TableError create(Table& table, const Bytes& file) {
    // The reader takes ownership of its buffer, so the bytes are copied into a block from the
    // platform's allocator.
    KnlBuffer data(static_cast<uint8_t*>(MC_knlCalloc(file.size())));
    std::copy(file.begin(), file.end(), data.get());
    return table.Create(std::move(data), static_cast<int>(file.size()));
}

Bytes changed(Bytes file, size_t position, uint8_t value) {
    // A position past the end makes the file longer, which is how a test adds a surplus byte.
    file.resize(std::max(file.size(), position + 1));
    file[position] = value;
    return file;
}

TEST(TableWriters, GiveTheFilesWrittenByHand) {
    const formats::TypedTable table{
        {COLUMN_I8, COLUMN_U8, COLUMN_I16, COLUMN_U16, COLUMN_I32, formats::textColumn(5)},
        {{-56, 200, -2, 65534, -3, "ab"}, {1, 2, 3, 4, 0x01000005, "wxyz"}}};
    EXPECT_EQ(formats::writeGxl(table), kTyped);
    EXPECT_EQ(formats::writeGst({"hi", ""}), kStrings);

    EXPECT_THROW(formats::checkCell(COLUMN_I8, 128), std::invalid_argument);
    EXPECT_THROW(formats::checkCell(COLUMN_U16, -1), std::invalid_argument);
    // Two letters need three bytes with their terminator.
    EXPECT_THROW(formats::checkCell(formats::textColumn(2), "ab"), std::invalid_argument);
    // The offsets have 16 bits. The text starts at 10, and 10 + 65530 + 1 exceeds 65535.
    EXPECT_THROW(formats::writeGst({std::string(65530, 'x')}), std::invalid_argument);
}

TEST(TypedTable, ReadsAndWritesCellsByTheirType) {
    TZXLLoader table;
    // Overwrites the last field's terminator, so the reader has to end the text itself.
    ASSERT_EQ(create(table, changed(kTyped, kTyped.size() - 1, '!')), TABLE_OK);
    const int firstRow[] = {-56, 200, -2, 65534, -3};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(table.GetVal(column, 0), firstRow[column]);
    }
    EXPECT_STREQ(table.GetChar(5, 1), "wxyz!");

    table.SetVal(2, 1, 0x12345);
    // Only the low 16 bits are stored, and the neighbouring column stays as it was.
    EXPECT_EQ(table.GetVal(2, 1), 0x2345);
    EXPECT_EQ(table.GetVal(3, 1), 4);
    table.SetChar(5, 1, "seven..");
    // A field of five bytes takes at most four characters from SetChar. The fifth byte is left
    // alone and still holds the '!'.
    EXPECT_STREQ(table.GetChar(5, 1), "seve!");
    // The source lies inside the field being written, so the copy must cope with overlap.
    table.SetChar(5, 1, table.GetChar(5, 1) + 3);
    EXPECT_STREQ(table.GetChar(5, 1), "e!");
    EXPECT_EQ(table.GetError(), TABLE_OK);

    EXPECT_EQ(create(table, kStrings), TABLE_OK) << "a loaded reader keeps its table";
    EXPECT_EQ(table.GetY(), 2);
}

TEST(TypedTable, ABadAccessGivesNothingAndSaysWhy) {
    TZXLLoader table;
    // The column types are 0, 7 and 12: a number, an unknown type and a text of two bytes. The
    // unknown type does not stop the file from loading; it is reported when its column is used.
    ASSERT_EQ(create(table, {'G', 'X', 'L', 1, 3, 0, 3, 0, 1, 0, 0, 7, 12, 9, 'a', 0}), TABLE_OK);
    EXPECT_EQ(table.GetVal(0, 1), 0);
    EXPECT_EQ(table.GetError(), TABLE_OUT_OF_RANGE);
    EXPECT_EQ(table.GetVal(2, 0), 0);
    EXPECT_EQ(table.GetError(), TABLE_WRONG_ACCESSOR);
    EXPECT_EQ(table.GetSize(1), 0);
    EXPECT_EQ(table.GetError(), TABLE_BAD_COLUMN_TYPE);
    EXPECT_EQ(table.GetChar(0, 0), nullptr);
    EXPECT_EQ(table.GetError(), TABLE_WRONG_ACCESSOR);
    EXPECT_EQ(table.GetChar(-1, 0), nullptr);
    EXPECT_EQ(table.GetError(), TABLE_OUT_OF_RANGE);
}

TEST(TypedTable, RefusesDamagedFiles) {
    // The size is checked before the version: a wrong version with a surplus byte gives
    // TABLE_BAD_SIZE. Changing the last type from 15 to 16 widens the text to six bytes, which
    // contradicts the row size of 15. In the last case 65535 rows of 65535 bytes exceed a signed
    // 32-bit int.
    const std::pair<Bytes, TableError> cases[] = {
        {Bytes(kTyped.begin(), kTyped.begin() + 9), TABLE_BAD_SIZE},
        {changed(kTyped, 0, 'g'), TABLE_BAD_MAGIC},
        {changed(kTyped, 3, 2), TABLE_BAD_VERSION},
        {changed(changed(kTyped, 3, 2), kTyped.size(), 0), TABLE_BAD_SIZE},
        {changed(kTyped, 15, 16), TABLE_BAD_SIZE},
        {{'G', 'X', 'L', 1, 255, 255, 0, 0, 255, 255}, TABLE_BAD_SIZE}};
    for (const auto& [file, error] : cases) {
        TZXLLoader table;
        EXPECT_EQ(create(table, file), error) << testing::PrintToString(file);
        EXPECT_EQ(table.GetError(), error);
        EXPECT_EQ(table.GetBuf(), nullptr);
    }
}

TEST(StringTable, EndsAnUnterminatedLastString) {
    TZXLString table;
    ASSERT_EQ(create(table, changed(kStrings, 15, '!')), TABLE_OK);
    EXPECT_STREQ(table.GetStr(0), "hi");
    // The length includes the terminator: 15 - 12 = 3.
    EXPECT_EQ(table.GetLength(0), 3);
    EXPECT_STREQ(table.GetStr(1), "!");
    EXPECT_EQ(table.GetStr(2), nullptr);
    EXPECT_EQ(table.GetError(), TABLE_OUT_OF_RANGE);
}

TEST(StringTable, RefusesDamagedFiles) {
    // The altered offsets break one rule each: 2 points into the header, 11 lies before the first
    // string's start at 12, and 17 is past the end of 16 bytes. A count of 9 needs more offsets
    // than the file has room for.
    const std::pair<Bytes, TableError> cases[] = {
        {changed(kStrings, 1, 'X'), TABLE_BAD_MAGIC}, {changed(kStrings, 3, 0), TABLE_BAD_VERSION},
        {changed(kStrings, 4, 9), TABLE_BAD_SIZE},    {changed(kStrings, 6, 2), TABLE_BAD_SIZE},
        {changed(kStrings, 8, 11), TABLE_BAD_SIZE},   {changed(kStrings, 10, 17), TABLE_BAD_SIZE}};
    for (const auto& [file, error] : cases) {
        TZXLString table;
        EXPECT_EQ(create(table, file), error) << testing::PrintToString(file);
        EXPECT_EQ(table.GetMax(), 0);
    }
}

TEST(TableFiles, AStoredBlockThatZlibRefusesIsReadAsItLies) {
    support::HollinShell shell;
    // The first two words are the packed size, 14, and the unpacked size, 3. A zlib stream with
    // one stored block follows. Its final checksum is zero, which is wrong for "abc", so zlib
    // rejects it and the block has to be read directly.
    const Bytes stored = {14, 0, 0,    0,    3,   0,   0,   0, 0x78, 1, 1,
                          3,  0, 0xFC, 0xFF, 'a', 'b', 'c', 0, 0,    0, 0};
    shell.addAsset("stored.zt1", stored);
    shell.addAsset("stored.bin", stored);
    // Claims four unpacked bytes although the block holds three.
    shell.addAsset("broken.zt1", changed(stored, 4, 4));

    int size = -1;
    const KnlBuffer table = GsLoadResource("stored.zt1", &size);
    ASSERT_EQ(size, 3);
    EXPECT_EQ(std::memcmp(table.get(), "abc", 3), 0);
    // Without the zt1 ending the file is returned as it is, all 22 bytes.
    EXPECT_TRUE(GsLoadResource("stored.bin", &size));
    EXPECT_EQ(size, 22);
    EXPECT_FALSE(GsLoadResource("broken.zt1", &size));
    EXPECT_TRUE(GsIsExistResource("broken.zt1", &size));
    EXPECT_EQ(size, 22);
    EXPECT_FALSE(GsIsExistResource("missing.zt1", nullptr));
    EXPECT_EQ(TZXLLoader().Create("missing.zt1", true), TABLE_BAD_SIZE);
}

TEST(TableFiles, ASavedCopyGoesBeforeTheAssetWhenAskedFor) {
    support::HollinShell shell;
    shell.addAsset("Str.zt1", formats::writeZt1(kStrings));
    const auto firstString = [](bool fromFile) {
        TZXLString table;
        return table.Create("Str.zt1", fromFile) == TABLE_OK ? std::string(table.GetStr(0)) : "";
    };
    // No copy has been saved yet, so the asset is used even when a file is asked for.
    EXPECT_EQ(firstString(true), "hi");
    const Bytes saved = formats::writeZt1(formats::writeGst({"saved"}));
    CGsFile::Save(saved.data(), "Str.zt1", saved.size());
    EXPECT_EQ(firstString(true), "saved");
    EXPECT_EQ(firstString(false), "hi");
}

}  // namespace
