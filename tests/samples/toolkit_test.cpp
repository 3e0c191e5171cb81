/*
 * Tests the tools that the sample data are made with: the CSV reader, the drawing canvas, the
 * sound maker and finally the whole build program. The first three are called directly with small
 * inputs. The last is run as a separate process and its output compared with the sample data
 * already built.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>

#include "samples/toolkit/canvas.h"
#include "samples/toolkit/csv.h"
#include "samples/toolkit/sound.h"
#include "tests/support/files.h"

namespace {

using namespace samples;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Csv, ReadsQuotedCellsAndNamesTheLineOfAFault) {
    const Csv table("t.csv", "# note\nname,size\n\"a, \"\"b\"\"\nc\",-4\n\nd,big\n");
    ASSERT_EQ(table.rowCount(), 2u);
    EXPECT_EQ(table.text(0, "name"), "a, \"b\"\nc");
    EXPECT_EQ(table.number(0, "size"), -4);
    EXPECT_THAT([&] { table.number(1, "size"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("t.csv:6")));
    EXPECT_THAT([] { Csv("u.csv", "a,b\n1\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("u.csv:2")));
}

// The canvas has a scale of 2. Text centred on 50 in a room of 40 covers 30 to 70, which is 60 to
// 140 in pixels, and the middle height 10 becomes 20.
TEST(Canvas, TextIsCentredAndSqueezedToItsRoom) {
    Canvas canvas(100, 20, 2);
    canvas.text("HHHHHHHHHH", 50, 10, {Typeface::kBold, 14, TextAlign::kCentre, 40}).fill(rgb(0));
    const PixelBox ink = canvas.raster().inkBounds();
    EXPECT_NEAR(ink.x, 60, 2);
    EXPECT_NEAR(ink.x + ink.width, 140, 2);
    EXPECT_NEAR(ink.y + ink.height / 2.0, 20, 1);
}

// Four steps of 0.25 s make 1.0 s: two notes, a "-" and a ".". The bar line takes no time.
TEST(Sound, AMelodyDecodesToItsWholeLength) {
    const support::TemporaryFolder folder;
    support::writeBytes(folder / "tune.ogg", Sound().melody(0, 0.25, "A4 - | Bb4 .").encode());
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen((folder / "tune.ogg").c_str(), &file), 0);
    EXPECT_DOUBLE_EQ(ov_time_total(&file, -1), 1.0);
    ov_clear(&file);
}

TEST(SampleData, ASecondBuildGivesTheSameBytes) {
    for (const std::string game : {"hollin", "ksr"}) {
        const support::TemporaryFolder folder;
        std::ostringstream command;
        // Streaming a path puts it in quotes, so the shell copes with spaces. With && the exit
        // code is 0 only if the build succeeds and diff finds no difference; the tables folder is
        // not compared.
        command << support::buildFolder() / "samples/build-samples" << ' ' << game << ' '
                << support::sourceFolder() / "samples" / game << ' ' << folder / "data" << ' '
                << folder / "tables"
                << " && diff -r " << folder / "data" << ' ' << support::sampleFolder(game);
        EXPECT_EQ(std::system(command.str().c_str()), 0) << game;
    }
}

}  // namespace
