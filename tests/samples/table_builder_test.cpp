/*
 * Writes a CSV file, runs the table builder over it and compares the packed result byte for byte
 * with one put together by hand. Source and output share one temporary folder, which is new for
 * each test. Faulty tables have to throw with the file, and with the line where a cell is to
 * blame.
 */
#include "samples/hollin/tables/table_builder.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace {

class TableBuilder : public testing::Test {
protected:
    // The CSV goes into a career subfolder, while built() finds the table directly in the folder
    // under its own name.
    void build(const std::string& name, const std::string& csv) {
        std::filesystem::create_directories(folder / "career");
        support::writeText(folder / "career" / name, csv);
        samples::buildCsvTables({folder.path(), folder.path(), folder.path()});
    }

    formats::Bytes built(const std::string& name) { return support::readBytes(folder / name); }

    support::TemporaryFolder folder;
};

// The row is the last four bytes: 가 is B0 A1 in CP949, filled up with a zero to the three of
// text3, and -2 is FE as a signed byte. Nothing of the remark column appears.
TEST_F(TableBuilder, ATypedTableLeavesRemarksOutAndIsInCp949) {
    build("XlsTest.csv", "remark,name:text3,speed:i8\nfirst,가,-2\n");
    EXPECT_EQ(built("XlsTest.zt1"),
              formats::writeZt1({'G', 'X', 'L', 1, 4, 0, 2, 0, 1, 0, 13, 0, 0xB0, 0xA1, 0, 0xFE}));
}

// The only row has index 1, so entry 0 has to come out as an empty string to keep the numbering.
TEST_F(TableBuilder, AStringTableFillsTheNumbersThatItSkips) {
    build("StrTest.csv", "index,text\n1,가\n");
    EXPECT_EQ(built("StrTest.zt1"), formats::writeZt1(formats::writeGst({"", "\xB0\xA1"})));
}

TEST_F(TableBuilder, AMistakeIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"speed:u8\n1\n256\n", "XlsBad.csv:3: column \"speed:u8\""},
        {"name:text2\n가\n", "XlsBad.csv:2: column \"name:text2\""},
        {"speed:byte\n1\n", "XlsBad.csv: \"speed:byte\" needs a type"},
        {"a:u8,a:u8\n1,2\n", "XlsBad.csv: two columns"}};
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { build("XlsBad.csv", mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
