/*
 * Checks how a resource manager loads, reports, interprets and frees what a table of rows
 * describes. A test adds rows to the table and loads them by id, where the id is the row's index,
 * either directly or through a queue that a timer works off. The fixture is itself the manager's
 * delegate, so the order of its callbacks ends up in a list of strings. Descriptions given as XML
 * text are compared with the texture and font fields they set, and string tables are read back
 * under changing languages.
 */
#include "ksr/engine/resources/resource_mgr.h"

#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/resources/localized_strings.h"
#include "ksr/engine/scene/text/font.h"
#include "tests/ksr/engine/foundation/pool_fixture.h"
#include "tests/support/ksr/picture_files.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Fixes the answers that would otherwise depend on the device. The vertical scale of 2 differs
// from the horizontal 1.5 on purpose visible in the expected numbers, so a mix-up of the two
// shows. A freed id is noted before the base class does the work.
struct TestResourceMgr : ResourceMgr {
    bool isWvgaResource(int) override { return highResolution; }
    float getWvgaScaleY(int) override { return 2; }
    void freeResource(int id) override {
        freed.push_back(id);
        ResourceMgr::freeResource(id);
    }

    bool highResolution = false;
    std::vector<int> freed;
};

class ResourceMgrTest : public testing::Test, public ResourceMgrDelegate {
protected:
    void SetUp() override {
        shell.files["sheet.png"] = support::plainPng(60, 40, 0xFFFFFFFF);
        shell.setFile("blob", "abc");
        shell.start();
        manager->init()->delegate = this;
    }

    // The manager goes first, while the table it was given still exists; after that the copies
    // made in addRow are released.
    void TearDown() override {
        manager->release();
        for (ResEntry& row : rows) {
            releaseAndClear(row.path);
            releaseAndClear(row.info);
        }
    }

    void resourceLoaded(int id) override { progress.push_back(std::to_string(id)); }
    void allResourcesLoaded() override { progress.push_back("all"); }

    int addRow(ResourceType type, StringRef path, const unichar* info = nullptr) {
        rows.push_back({NSS(path)->copy(), type, info != nullptr ? NSS(info)->copy() : nullptr});
        // push_back may move the array, so the manager gets the new address and length after every
        // added row.
        manager->setResList(rows.data(), static_cast<int>(rows.size()));
        return static_cast<int>(rows.size()) - 1;
    }

    Texture2D* loadSheet(const unichar* info) {
        return static_cast<Texture2D*>(
            manager->loadResource(addRow(RESOURCE_TEXTURE, U"sheet.png", info)));
    }

    Font* loadFont(const unichar* info) {
        return static_cast<Font*>(manager->loadResource(addRow(RESOURCE_FONT, U"sheet.png", info)));
    }

    // Each call rewrites the same file with another locale list and loads it as a new row. The
    // second string exists in English alone, which is what makes a missing translation testable.
    int loadStrings(const std::string& locales) {
        shell.setFile("texts.xml", "<s locales='" + locales +
                                       "'>"
                                       "<A><en>one</en><ru>odin</ru><de>eins</de></A>"
                                       "<B><en>two</en></B></s>");
        const int id = addRow(RESOURCE_STRINGS, U"texts.xml");
        manager->loadResource(id);
        return id;
    }

    std::string textOf(int resourceId, int index) {
        return utf8Of(manager->getString(makeStringId(resourceId, index)));
    }

    support::PuzzleShell shell;
    TestResourceMgr* manager = new TestResourceMgr;
    std::vector<ResEntry> rows;
    std::vector<std::string> progress;
};

// The middle resource has no file at first. It holds up the queue instead of being skipped: the
// third row is loaded only after the second has succeeded.
TEST_F(ResourceMgrTest, LoadsOneResourceATickAndRetriesWhatFails) {
    const int pack[] = {addRow(RESOURCE_BINARY, U"blob"), addRow(RESOURCE_BINARY, U"late"),
                        addRow(RESOURCE_BINARY, U"blob"), kEndOfPack};
    manager->initLoading();
    // An empty queue counts as fully loaded.
    EXPECT_EQ(manager->getPercentLoaded(), 100);
    manager->loadPack(pack);
    manager->startLoading();
    shell.run(48);
    EXPECT_EQ(manager->getPercentLoaded(), 0);
    shell.frame();
    // One of three is done, and 100 / 3 is cut to 33.
    EXPECT_EQ(manager->getPercentLoaded(), 33);
    shell.run(500);
    // The failing row is neither reported nor passed over, however many ticks go by.
    EXPECT_THAT(progress, ElementsAre("0"));

    shell.setFile("late", "!");
    shell.run(500);
    EXPECT_THAT(progress, ElementsAre("0", "1", "2", "all"));
    EXPECT_FALSE(manager->isBusy());
    EXPECT_THAT(manager->getResourceAs<NSData>(1)->bytes, ElementsAre('!'));
}

// Row 2 is loaded beforehand, so the pack queues just rows 0 and 1. Row 1 has no file, which
// leaves one of two done, or 50 percent. Loading immediately tells the delegate nothing.
TEST_F(ResourceMgrTest, PacksSkipWhatIsDoneAndAreFreedBackward) {
    const int pack[] = {addRow(RESOURCE_BINARY, U"blob"), addRow(RESOURCE_BINARY, U"absent"),
                        addRow(RESOURCE_BINARY, U"blob"), kEndOfPack};
    NSObject* loadedBefore = manager->loadResource(2);
    manager->loadPack(pack);
    manager->loadImmediately();
    EXPECT_EQ(manager->getResource(2), loadedBefore);
    EXPECT_EQ(manager->getPercentLoaded(), 50);
    EXPECT_THAT(progress, IsEmpty());

    manager->freePack(pack);
    // The pack is walked from its end, and row 1 is left out because it never held a resource.
    EXPECT_THAT(manager->freed, ElementsAre(2, 0));
    EXPECT_FALSE(manager->hasResource(0));
}

TEST_F(ResourceMgrTest, AnEmptyQueueFinishesAtTheFirstTick) {
    manager->startLoading();
    shell.run(200);
    EXPECT_THAT(progress, ElementsAre("all"));
}

// Nine numbers make two quads of four, and the ninth is dropped. Of the four offset pairs, two are
// used, one for each quad.
TEST_F(ResourceMgrTest, ADescriptionCutsThePictureAndSetsItsFormat) {
    Texture2D* texture = loadSheet(
        U"<info format='2' filter='2'><quads>0,0,10,20,10,0,5,6,7,</quads>"
        U"<offsets>1,2,3,4,5,6,7,8,</offsets>"
        U"<preCutWidth>259</preCutWidth><preCutHeight>352</preCutHeight></info>");
    EXPECT_THAT(texture->quadRects, ElementsAre(FieldsAre(0, 0, 10, 20), FieldsAre(10, 0, 5, 6)));
    EXPECT_THAT(texture->quadOffsets, ElementsAre(Vector{1, 2}, Vector{3, 4}));
    EXPECT_EQ(texture->preCutWidth, 259);
    EXPECT_EQ(texture->pixelFormat, PIXEL_FORMAT_RGBA4444);
    EXPECT_EQ(texture->texParams.magFilter, GL_NEAREST);
    // The format of one description must not leak into textures made later, so the default is
    // unchanged after the load.
    EXPECT_EQ(Texture2D::defaultAlphaPixelFormat(), PIXEL_FORMAT_RGBA8888);

    texture = loadSheet(
        U"<info "
        U"filter='1'><quads/><preCutWidth>1</preCutWidth><preCutHeight>1</preCutHeight></info>");
    EXPECT_EQ(texture->quadsCount, 0);
    // An uncut size of 1 by 1 stands for having none.
    EXPECT_EQ(texture->preCutHeight, Texture2D::kNoPreCutSize);
    EXPECT_EQ(texture->texParams.magFilter, GL_LINEAR);
    EXPECT_EQ(loadSheet(nullptr)->width, 60);
}

// Horizontal values are divided by 1.5 and vertical ones by getWvgaScaleY, here 2, so the quad
// becomes 20, 30, 60, 60. It is then drawn in by 0.3 on each side, which gives 20.3, 30.3, 59.4,
// 59.4. The uncut size uses 1.5 for both directions: 300 to 200 and 90 to 60.
TEST_F(ResourceMgrTest, HighResolutionQuadsAreScaledAndInset) {
    manager->highResolution = true;
    Texture2D* texture = loadSheet(
        U"<info><quads>30,60,90,120</quads><offsets>3,8</offsets>"
        U"<preCutWidth>300</preCutWidth><preCutHeight>90</preCutHeight></info>");
    EXPECT_TRUE(texture->wvga);
    EXPECT_THAT(texture->quadRects[0],
                FieldsAre(FloatEq(20.3f), FloatEq(30.3f), FloatEq(59.4f), FloatEq(59.4f)));
    EXPECT_EQ(texture->quadOffsets[0], (Vector{2, 4}));
    EXPECT_EQ(texture->preCutWidth, 200);
    EXPECT_EQ(texture->preCutHeight, 60);
}

// The characters sit in CDATA because one of them is a '<'. Their order gives the quad index, so
// the second character has quad 1. Kerning alternates pairs and values, and the last entry, having
// no value, is not counted.
TEST_F(ResourceMgrTest, AFontTakesItsMetricsAndAFixedScale) {
    Font* font = loadFont(
        U"<info charoff='-1' lineoff='-12' space='10' yoff='0.5'><quads>0,0,9,9,9,0,9,9</quads>"
        U"<chars><![CDATA[<\u0416]]></chars><kerning>AV,-2,To,3,odd</kerning></info>");
    EXPECT_EQ(font->getCharQuad(U'\u0416'), 1);
    EXPECT_THAT((std::vector{font->charOffset, font->lineOffset, font->spaceWidth, font->yOffset}),
                ElementsAre(-1, -12, 10, 0.5f));
    EXPECT_EQ(font->kerning->count(), 2);
    EXPECT_EQ(utf8Of(font->kerning->objectForText(U"AV")), "-2");

    manager->highResolution = true;
    font = loadFont(U"<info><quads>0,0,9,9</quads><chars>a</chars><kerning></kerning></info>");
    EXPECT_EQ(font->kerning, nullptr);
    // A font's texture takes 1.5 vertically too, although getWvgaScaleY answers 2.
    EXPECT_EQ(font->texture->scaleY, 1.5f);
}

// Ids 215 and 216 count as music: loading them succeeds without a loadSound call, while their
// neighbours 214 and 217 do reach the shell. The table is filled up to index 217 just to make
// these ids exist.
TEST_F(ResourceMgrTest, MusicIsOnlyMarkedAsLoaded) {
    while (rows.size() <= 217) {
        addRow(RESOURCE_SOUND, U"tune.ogg");
    }
    shell.takeCalls();
    for (const int id : {214, 215, 216, 217}) {
        EXPECT_NE(manager->loadResource(id), nullptr);
    }
    EXPECT_THAT(shell.calls,
                ElementsAre("loadSound(\"tune.ogg\", 214)", "loadSound(\"tune.ogg\", 217)"));
}

// Rows fail for different reasons: an undecodable picture, an unknown format, a description
// without a root, a missing file, a font without characters, and text that is no XML. The loop
// also tries -1 and last + 1, the ids just outside the table.
TEST_F(ResourceMgrTest, WhatCannotBeReadLeavesAnEmptySlot) {
    shell.setFile("broken.png", "not a picture");
    addRow(RESOURCE_TEXTURE, U"broken.png", U"<info format='1'/>");
    addRow(RESOURCE_TEXTURE, U"sheet.png", U"<info format='5'/>");
    addRow(RESOURCE_TEXTURE, U"sheet.png", U"no root");
    addRow(RESOURCE_FONT, U"absent.png", U"<info><chars>a</chars></info>");
    addRow(RESOURCE_FONT, U"sheet.png", U"<info/>");
    addRow(RESOURCE_STRINGS, U"absent.xml");
    const int last = addRow(RESOURCE_STRINGS, U"blob");
    for (int id = -1; id <= last + 1; ++id) {
        EXPECT_EQ(manager->loadResource(id), nullptr) << id;
        EXPECT_FALSE(manager->hasResource(id)) << id;
    }
    EXPECT_EQ(textOf(last, 0), "(null)");
    EXPECT_EQ(Texture2D::root, nullptr);
    // Rows 1, 2 and 4 share this path, and the first of them is returned. The lookup works on the
    // table, so a failed load makes no difference.
    EXPECT_EQ(manager->getResourceIDFromPath(NSS(U"sheet.png")), 1);
    EXPECT_EQ(manager->getResourceIDFromPath(NSS(U"other.png")), kNoResource);
}

// The language is chosen once for a whole table. Russian is listed in the first table, so its
// missing second string stays null and is not taken from English. French is not listed, so the
// entire table is read in English, if English is listed. A table with a single locale uses that
// one whatever the language.
TEST_F(ResourceMgrTest, StringsFollowTheLanguageAndFallBackOnlyAsAWhole) {
    const int withEnglish = loadStrings("ru,en");
    const int withoutEnglish = loadStrings("ru,de");
    const int single = loadStrings("de");

    LANGUAGE = LANG_RU;
    EXPECT_EQ(textOf(withEnglish, 0), "odin");
    EXPECT_EQ(textOf(withEnglish, 1), "(null)");
    EXPECT_EQ(textOf(single, 0), "eins");

    LANGUAGE = LANG_FR;
    EXPECT_EQ(textOf(withEnglish, 1), "two");
    EXPECT_EQ(textOf(withEnglish, 2), "(null)");
    EXPECT_EQ(textOf(withoutEnglish, 0), "(null)");

    Strings* strings = manager->getResourceAs<Strings>(withEnglish);
    EXPECT_EQ(utf8Of(strings->getStringforLocale(0, NSS(U"ru"))), "odin");
    // The file does hold a German text, but the locales attribute of this table names just ru and
    // en, so it is not kept.
    EXPECT_EQ(strings->getStringforLocale(0, NSS(U"de")), nullptr);
}

}  // namespace
