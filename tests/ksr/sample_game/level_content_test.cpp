// What the sample levels hold, read from their files as text.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "ksr/game/shell/catalogue/boxes.h"
#include "tests/support/files.h"

namespace support {
namespace {

using testing::HasSubstr;

std::string levelText(int box, int level) {
    return readText(sampleFolder("ksr") / levelFileName(box, level));
}

TEST(SampleLevels, AreAllDifferentAndShowEverythingThatALevelCanHold) {
    std::set<std::string> distinct;
    std::string all;
    for (int index = 0; index < kLevelCount; ++index) {
        const std::string text = levelText(index / kLevelsPerBox, index % kLevelsPerBox);
        distinct.insert(text);
        all += text;
    }
    EXPECT_EQ(distinct.size(), kLevelCount);

    std::istringstream features(R"(<candy <candyL <candyR <target <gravitySwitch <star <bubble
        <pump <sock <spike1 <spike2 <spike3 <spike4 <electro <bouncer1 <bouncer2 <grab <tutorialText
        <tutorial01 <tutorial02 <tutorial03 <tutorial04 <tutorial05 <tutorial06 <tutorial07
        <tutorial08 <tutorial09 <tutorial10 locale="en" locale="ru" locale="de" locale="fr"
        special="1" special="2" nightLevel twoParts timeout path="RC rotateSpeed group="1"
        toggled="0" toggled="2" initialDelay wheel spider moveVertical moveOffset part="L"
        width="640" height="800")");
    for (std::string feature; features >> feature;) {
        EXPECT_NE(all.find(feature), std::string::npos) << feature;
    }
}

TEST(SampleLevels, StayWithinTheBackgroundsThatHaveNoSeams) {
    for (int level = 0; level < kLevelsPerBox; ++level) {
        EXPECT_THAT(levelText(0, level), HasSubstr(R"(width="320"/>)"));
        EXPECT_THAT(levelText(4, level), HasSubstr(R"(<map height="480" width="320"/>)"));
        EXPECT_THAT(levelText(7, level), HasSubstr(R"(<map height="480")"));
    }
}

}  // namespace
}  // namespace support
