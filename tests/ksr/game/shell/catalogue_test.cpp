/*
 * Pins down the resource table, the mapping of ids by resolution and language, the scaling of high
 * resolution pictures, the loading of packs and the level names. The expected ids are written out
 * as ranges, so inserting or moving a row breaks these checks on purpose. IS_WVGA and LANGUAGE are
 * global inputs to the mapping and have to be set before an id is resolved. Loading is observed
 * through a manager that records requests and reads no files.
 */
#include "ksr/game/shell/catalogue/catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/level_list.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace {

using testing::ElementsAre;

/// Only notes what it is asked to load and free.
class NotingResources : public KSRResourceMgr {
public:
    // Answers from the set filled by the test. Queueing does not add to it, so a resource queued
    // once still counts as missing.
    bool hasResource(int id) override { return loaded.count(id) > 0; }
    void addResourceToLoadQueue(int id) override { queued.push_back(id); }
    void freeResource(int id) override { freed.push_back(id); }

    std::set<int> loaded;
    std::vector<int> queued;
    std::vector<int> freed;
};

bool isAmong(int id, std::initializer_list<std::pair<int, int>> ranges) {
    // Both ends of a range are included, which is why a single id is written as a pair of equal
    // numbers.
    return std::any_of(ranges.begin(), ranges.end(),
                       [id](auto range) { return id >= range.first && id <= range.second; });
}

class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() { shell.start(); }

    support::PuzzleShell shell;
    NotingResources resources;
};

TEST_F(CatalogueTest, EveryRowHasAFileOfItsOwn) {
    std::set<std::string> files;
    for (const ResEntry& row : RES_DATA) {
        EXPECT_GT(row.path->length(), 0);
        files.insert(row.path->utf8());
    }
    // A file shared by two rows would appear in the set once and lower this number.
    EXPECT_EQ(files.size(), 297u);

    // Spot checks across the table: a row inserted or removed shifts the ids after it and shows up
    // here.
    const std::pair<int, const char*> rows[] = {
        {5, "Default@2x.png"},           {16, "small_font_hd.png"},
        {22, "menu_strings.xml"},        {56, "spike_rotate_out.ogg"},
        {68, "menu_bgr_hd.jpeg"},        {95, "obj_candy_01_hd.png"},
        {133, "char_animations_hd.png"}, {178, "char_support_09.png"},
        {187, "bgr_09_cover.jpeg"},      {204, "bgr_09_hd.jpeg"},
        {206, "bgr_01_cover_hd.jpeg"},   {225, "menu_extra_buttons_fr_hd.png"},
        {258, "drawing_13_hd.png"},      {282, "drawings_thumb_01_hd.png"},
    };
    for (const auto& [id, file] : rows) {
        EXPECT_EQ(RES_DATA[id].path->utf8(), file);
    }
}

TEST_F(CatalogueTest, DescriptionsCarryEachRowsFormatAndFilter) {
    for (int id = 0; id < kResourceCount; ++id) {
        SCOPED_TRACE(id);
        const ResEntry& row = RES_DATA[id];
        // Id 22 holds strings and the others in these ranges are sounds. They carry no
        // description, so the loop moves on before info is used.
        if (isAmong(id, {{22, 56}, {215, 216}})) {
            EXPECT_EQ(row.type, id == 22 ? RESOURCE_STRINGS : RESOURCE_SOUND);
            EXPECT_EQ(row.info, nullptr);
            continue;
        }
        EXPECT_EQ(row.type == RESOURCE_FONT, isAmong(id, {{7, 8}, {15, 16}, {85, 85}, {98, 98}}));
        // The description is itself a small XML text, whose root holds the format and filter
        // attributes.
        const XMLNode* info = XMLDocument::rootOfData(row.info->dataUsingEncoding());
        ASSERT_NE(info, nullptr);
        const int format = info->intAttr(U"format");
        EXPECT_EQ(format == 1, id == 2 || id == 57 || id == 68);
        EXPECT_EQ(format == 2, isAmong(id, {{7, 8},
                                            {15, 16},
                                            {59, 59},
                                            {65, 65},
                                            {70, 70},
                                            {79, 79},
                                            {81, 82},
                                            {84, 87},
                                            {105, 112},
                                            {114, 120},
                                            {128, 129},
                                            {155, 155},
                                            {217, 224}}));
        EXPECT_EQ(format == 3, isAmong(id, {{233, 258}, {263, 275}, {282, 294}}));
        EXPECT_EQ(info->intAttr(U"filter") == 0,
                  isAmong(id, {{1, 1}, {8, 8}, {57, 57}, {82, 82}, {105, 105}, {113, 114}}));
    }
}

TEST_F(CatalogueTest, IdsFollowResolutionAndLanguage) {
    // Id 65 shows the two choices combined: 76 in high resolution, 218 in German and 226 for both.
    // Not every picture has every language, so 87 stays as it is in French. Unknown languages get
    // the common picture, and ids outside the table come back unchanged.
    const struct {
        bool wvga;
        int language, id, expected;
    } cases[] = {
        {false, LANG_EN, 65, 65},  {true, LANG_EN, 65, 76},   {false, LANG_DE, 65, 218},
        {true, LANG_DE, 65, 226},  {false, LANG_FR, 87, 87},  {true, LANG_FR, 87, 99},
        {true, LANG_RU, 87, 229},  {true, LANG_FR, 86, 230},  {false, LANG_RU, 100, 232},
        {true, LANG_EN, 217, 227}, {true, LANG_EN, 179, 179}, {true, LANG_EN, 178, 205},
        {true, 4, 86, 100},        {false, -1, 86, 86},       {true, LANG_RU, 297, 297},
        {true, LANG_RU, -1, -1},
    };
    for (const auto& [wvga, language, id, expected] : cases) {
        IS_WVGA = wvga;
        LANGUAGE = language;
        EXPECT_EQ(KSRResourceMgr::handleResource(id), expected) << id << " in " << language;
        // Resolving a result again must not move it further, so an id that is already resolved can
        // be passed in.
        EXPECT_EQ(KSRResourceMgr::handleResource(expected), expected);
    }
}

TEST_F(CatalogueTest, TwinsAreScaledOnlyOnAHighResolutionScreen) {
    // Relies on IS_WVGA still being off: id 68 is a high resolution picture, yet it is not treated
    // as one until the flag is set.
    EXPECT_FALSE(resources.isWvgaResource(68));
    IS_WVGA = true;
    for (int id = 0; id < kResourceCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(resources.isWvgaResource(id), isAmong(id, {{3, 5},
                                                             {14, 21},
                                                             {68, 78},
                                                             {92, 104},
                                                             {133, 160},
                                                             {188, 214},
                                                             {225, 232},
                                                             {246, 258},
                                                             {278, 296}}));
        // Besides 68, the even ids from 188 to 204 are the large backgrounds, which are stretched
        // further vertically than the rest.
        const bool background = id == 68 || (isAmong(id, {{188, 204}}) && id % 2 == 0);
        EXPECT_EQ(resources.getWvgaScaleY(id), background                  ? 1.6666666f
                                               : isAmong(id, {{206, 214}}) ? 1.65f
                                                                           : 1.5f);
    }
}

TEST_F(CatalogueTest, PacksQueueWhatIsMissingAndFreeBackwards) {
    IS_WVGA = true;
    // Only what is missing from this set may be queued, and only what is in it may be freed.
    resources.loaded = {4, 68, 70, 78};
    resources.loadPack(PACK_STARTUP);
    // Index 8 is the ninth box. Its background resolves to the high resolution rows 204 and 205,
    // while its cover has no such twin and stays 187.
    resources.loadPack(kBoxPacks[8]);
    resources.loadPack(kCoverPacks[8]);
    resources.freePack(PACK_MENU);
    EXPECT_THAT(resources.queued, ElementsAre(3, 204, 205, 187));
    // Freed in the reverse of the order in the pack; 4 is loaded too but is not freed with the
    // menu.
    EXPECT_THAT(resources.freed, ElementsAre(78, 70, 68));
}

TEST_F(CatalogueTest, LevelNamesCountFromOne) {
    EXPECT_EQ(LEVEL_NAMES[0]->utf8(), "1_1.xml");
    EXPECT_EQ(LEVEL_NAMES[25]->utf8(), "2_1.xml");
    // Both arguments count from zero and each pack has 25 levels, so pack 2, level 9 is entry 59,
    // named 3_10.
    EXPECT_EQ(LEVEL_NAMES[levelIndex(2, 9)]->utf8(), "3_10.xml");
    EXPECT_EQ(LEVEL_NAMES[224]->utf8(), "9_25.xml");
}

}  // namespace
