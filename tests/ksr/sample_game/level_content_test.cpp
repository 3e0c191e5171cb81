// What the sample levels hold, read from their files as text.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/game/play/level_file.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "tests/support/files.h"
#include "tests/support/ksr/level_stage.h"

namespace support {
namespace {

using testing::HasSubstr;

// Box and level count from 0. The file is returned as raw text, so attribute order and spacing
// matter to the searches below.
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
    // A set keeps equal texts once, so a single copied level makes this smaller than kLevelCount.
    EXPECT_EQ(distinct.size(), kLevelCount);

    // Split at white space into pieces that are searched for as plain text, across all levels
    // joined together. Some are left open on purpose: path="RC matches any path that begins with
    // RC, and initialDelay any value of that attribute.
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

// The game trusts these without checking them: one creature, the candy its design asks for, no
// more stars than the display holds, one gravity button, whole coordinates, a language for each
// tutorial.
TEST(SampleLevels, HoldWhatTheSceneReliesOn) {
    const LevelStage stage;
    // Accepts an optional minus sign followed by digits alone: "-12" passes, while "-", "1.5" and
    // an empty text do not.
    const auto isWholeNumber = [](const std::string& text) {
        const size_t first = text.rfind('-', 0) == 0 ? 1 : 0;
        return text.size() > first &&
               text.find_first_not_of("0123456789", first) == std::string::npos;
    };
    const std::set<std::string> languages = {"en", "ru", "de", "fr"};
    for (int index = 0; index < kLevelCount; ++index) {
        const std::string file = levelFileName(index / kLevelsPerBox, index % kLevelsPerBox);
        SCOPED_TRACE(file);
        NSData* data = autoreleased(new NSData);
        data->bytes = readBytes(sampleFolder("ksr") / file);
        const XMLNode* map = XMLDocument::rootOfData(data);
        // Ends the test at the first unplayable file, as the walk below needs a proper map.
        ASSERT_TRUE(isPlayableLevel(map));

        std::map<std::string, int> counts;
        // Set when the walk meets a gameDesign with twoParts. It is read only after the walk, so
        // the order of the elements does not matter.
        bool inHalves = false;
        forEachLevelElement(map, [&](const XMLNode* element) {
            const std::string name = element->name->utf8();
            ++counts[name];
            inHalves |= name == "gameDesign" && element->boolAttr(U"twoParts");
            for (const unichar* axis : {U"x", U"y"}) {
                // An element without coordinates is fine; one that has them must give whole
                // numbers.
                if (element->hasAttr(axis)) {
                    EXPECT_TRUE(isWholeNumber(element->stringAttr(axis)->utf8())) << name;
                }
            }
            if (name.rfind("tutorial", 0) == 0) {
                const NSString* locale = element->stringAttr(U"locale");
                EXPECT_TRUE(locale != nullptr && languages.count(locale->utf8()) == 1) << name;
            }
        });
        for (const char* once : {"map", "gameDesign", "target"}) {
            // Looking up a name that never occurred yields 0, so a missing element fails here just
            // as a doubled one does.
            EXPECT_EQ(counts[once], 1) << once;
        }
        // Stars and gravity buttons have only an upper limit, so a level may do without either.
        EXPECT_LE(counts["star"], kStarsPerLevel);
        EXPECT_LE(counts["gravitySwitch"], 1);
        // In halves, these two lines ask for one candyL and one candyR. Otherwise both look at the
        // same count and ask for one whole candy.
        EXPECT_EQ(counts[inHalves ? "candyL" : "candy"], 1);
        EXPECT_EQ(counts[inHalves ? "candyR" : "candy"], 1);
    }
}

TEST(SampleLevels, StayWithinTheBackgroundsThatHaveNoSeams) {
    for (int level = 0; level < kLevelsPerBox; ++level) {
        // Box 0 is fixed in width alone and box 7 in height alone, so their maps may extend the
        // other way. Box 4 is fixed in both, at 320 by 480.
        EXPECT_THAT(levelText(0, level), HasSubstr(R"(width="320"/>)"));
        EXPECT_THAT(levelText(4, level), HasSubstr(R"(<map height="480" width="320"/>)"));
        EXPECT_THAT(levelText(7, level), HasSubstr(R"(<map height="480")"));
    }
}

}  // namespace
}  // namespace support
