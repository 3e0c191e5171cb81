/*
 * Reads level designs from text and checks the level XML and the solution script made from them.
 * One shared design is used plainly and as a mirrored, shifted variant, so that objects and
 * recorded touches can be seen to move together. Faulty texts are checked by the message of the
 * exception.
 */
#include <gmock/gmock.h>

#include "samples/ksr/levels/box_file.h"
#include "samples/ksr/levels/level_xml.h"
#include "samples/ksr/levels/solution_script.h"

namespace samples {
namespace {

using testing::HasSubstr;
using testing::Not;

// The design alone yields no level; a test appends "level" lines to it. Its closing newline lets
// them follow directly.
constexpr const char* kDesign = R"(
    design demo
      candyL x=100 y=50
      grab x=60 y=20 part=L spider moveLength=100 moveOffset=30
      pump x=10 y=200 angle=30
      spike2 x=100 y=300 angle=10 path=40,5 rotateSpeed=20
      tutorialText x=0 y=0 en="Cut it" de=Schnitt fr=Coupe ru=Режь
      wait 160
      drag 60 20 80 20 32
)";

// Returns an empty text when the box is read without complaint, so a mistake that goes unnoticed
// fails the caller's HasSubstr.
std::string problemOf(const std::string& text) {
    try {
        readBox("box.layout", text);
    } catch (const std::runtime_error& problem) {
        return problem.what();
    }
    return "";
}

// On a map 320 wide, mirroring turns x into 320 - x, so 100 becomes 220, and down=5 turns y = 50
// into 55. Left parts become right ones, the pump's angle 30 becomes 150, the spikes' 10 becomes
// -10, and the offset 30 on a rail of 100 becomes 70.
TEST(LevelDesign, AVariantTakesItsObjectsAndItsSolutionAlong) {
    const auto levels =
        readBox("box.layout", kDesign + std::string("level demo\nlevel demo mirrored down=5"));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_THAT(levelXmlOf(levels[0]), HasSubstr(R"(<tutorialText locale="en" text="Cut it" x=)"));

    const std::string xml = levelXmlOf(levels[1]);
    for (const char* element : {
             R"(<candyR x="220" y="55"/>)",
             R"(moveOffset="70" part="R" radius="-1" spider="true" x="260" y="25"/>)",
             R"(<pump angle="150" x="310" y="205"/>)",
             R"(<spike2 angle="-10" path="-40,5" rotateSpeed="-20" x="220" y="305"/>)",
         }) {
        EXPECT_THAT(xml, HasSubstr(element));
    }
    EXPECT_THAT(xml, Not(HasSubstr("tutorial")));
    // The drag from 60 to 80 in 32 ms turns into two steps of 16 ms, mirrored to 260, 250 and 240,
    // with y shifted from 20 to 25.
    EXPECT_THAT(solutionScriptOf(levels[1]),
                testing::EndsWith("wait 160\ndown 260 25\nmove 250 25\nwait 16\nmove 240 25\n"
                                  "wait 16\nup 240 25\n"));
}

// Nothing is put in front of these texts, so lines count from 1. In the last case the blame falls
// on the line that asks for the mirroring, not on the path that cannot be mirrored.
TEST(LevelDesign, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"star x=1", "line 1: start with a line"},
        {"design a\ncut 1 2 3", "line 2: a y is missing"},
        {"design a\nstar x=1 2", "line 2: write an attribute as name=value"},
        {"design a\nlevel b", "line 2: no design above is named b"},
        {"design a\nmap width=640 height=480\nlevel a right=5", "line 3: shift a only across"},
        {"design a\nstar x=1 y=1 path=RC30\nlevel a mirrored", "line 3: a circular path"},
    };
    for (const auto& [text, problem] : mistakes) {
        EXPECT_THAT(problemOf(text), HasSubstr(std::string("box.layout, ") + problem));
    }
}

}  // namespace
}  // namespace samples
