/*
 * Follows raw bytes through copying, MD5 hashing and XML parsing. dataOf and parse turn literals
 * into byte data and node trees without any file. Only the loader test needs a running shell,
 * which supplies the files, while a listener collects one line per result. The nodes and strings
 * are left to the autorelease pool that the fixture drains.
 */
#include "ksr/engine/foundation/data/md5.h"
#include "ksr/engine/foundation/data/xml_loader.h"
#include "tests/ksr/engine/foundation/pool_fixture.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace {

using testing::ElementsAre;
using DataTest = PoolFixture;

NSData* dataOf(const std::string& text) {
    return autoreleased(new NSData)->initWithBytes(text.data(), static_cast<int>(text.size()));
}

XMLNode* parse(const std::string& text) {
    return XMLDocument::rootOfData(dataOf(text));
}

TEST_F(DataTest, CopiesOnlyBytesThatItHas) {
    const NSData* data = dataOf("012345");
    std::string target = "........";
    // The range is an offset and a length: three bytes from index 2. The second call asks for far
    // more than exists and must stop at six, leaving the last two dots untouched.
    data->getBytesrange(target.data(), {2, 3});
    EXPECT_EQ(target, "234.....");
    data->getByteslength(target.data(), UINT32_MAX);
    EXPECT_EQ(target, "012345..");
}

TEST_F(DataTest, DigestsAgreeWithMd5sum) {
    // The lengths sit around MD5's 64-byte block. 55 bytes plus one padding byte and the 8-byte
    // length fill one block exactly, 56 push the length into a second, and 64 leave a whole block
    // for padding.
    const std::pair<std::u32string, const char*> cases[] = {
        {U"", "d41d8cd98f00b204e9800998ecf8427e"},
        {U"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {U"\u00E9\u20AC", "d75285edbed0b771f00bbaefc623c709"},
        {std::u32string(55, U'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::u32string(56, U'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::u32string(64, U'a'), "014842d480b571495a4a0363793f7367"},
        {std::u32string(1000, U'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(getMD5Str(NSS(text))->utf8(), digest);
    }
}

TEST_F(DataTest, ADigestDoesNotDependOnHowItIsFed) {
    const auto digestOf = [](std::initializer_list<size_t> pieces) {
        md5::md5_context context;
        md5::md5_starts(&context);
        // The counter runs on from piece to piece, so every split of 200 feeds the same bytes 0 to
        // 199.
        uint8_t next = 0;
        for (const size_t size : pieces) {
            std::vector<uint8_t> piece(size);
            std::generate(piece.begin(), piece.end(), [&] { return next++; });
            md5::md5_update(&context, piece.data(), size);
        }
        std::array<uint8_t, md5::kDigestSize> digest{};
        md5::md5_finish(&context, digest.data());
        return digest;
    };
    // The splits hit the buffering at its edges: 1 + 63 completes a block exactly and 136 is two
    // whole blocks and 8 bytes over. In the other, 3 + 190 ends one byte into the fourth block,
    // followed by an empty piece.
    EXPECT_EQ(digestOf({200}), digestOf({1, 63, 136}));
    EXPECT_EQ(digestOf({200}), digestOf({3, 190, 0, 7}));
}

TEST_F(DataTest, OnlyAnElementWithoutChildrenHasText) {
    // The root has child elements, so its own text "dropped" is lost. In d the comment splits the
    // text in two and the later piece replaces the earlier, leaving "2". CDATA is taken literally,
    // angle brackets included.
    XMLNode* root = parse(
        "<?xml version='1.0'?><a><b/>dropped<c><![CDATA[<\xC3\xA9>]]></c><d>1<!---->2</d></a>");
    EXPECT_EQ(root->text, nullptr);
    std::vector<std::string> children;
    for (XMLNode* child : root->childs()->each<XMLNode>()) {
        children.push_back(utf8Of(child->name) + "=" + utf8Of(child->text));
    }
    EXPECT_THAT(children, ElementsAre("b=(null)", "c=<\xC3\xA9>", "d=2"));
}

TEST_F(DataTest, AbsentAttributesReadAsZero) {
    // A comma works as the decimal point, and only the lowercase "true" counts as true. An absent
    // attribute gives the same 0 as a written zero, so callers that care must ask hasAttr.
    XMLNode* node = parse("<a x='-12' y='1,5' on='true' off='TRUE'/>");
    EXPECT_EQ(node->intAttr(U"x"), -12);
    EXPECT_EQ(node->floatAttr(NSS(U"y")), 1.5f);
    EXPECT_TRUE(node->boolAttr(U"on"));
    EXPECT_FALSE(node->boolAttr(U"off"));
    EXPECT_FALSE(node->hasAttr(U"z"));
    EXPECT_EQ(node->intAttr(U"z"), 0);
    EXPECT_EQ(node->floatAttr(U"z"), 0);
}

TEST_F(DataTest, CharacterReferencesAreUtf8WithoutADeclaration) {
    // Code points 169 and 0x416 become the UTF-8 pairs C2 A9 and D0 96, while bytes already in
    // UTF-8 pass through unchanged.
    EXPECT_EQ(utf8Of(parse("<a>&#169;&#x416;\xC3\xA9</a>")->text), "\xC2\xA9\xD0\x96\xC3\xA9");
}

TEST_F(DataTest, ARecursiveSearchGoesDepthFirst) {
    XMLNode* root = parse("<a><b><quads id='1'/></b><quads id='2'/></a>");
    // The recursive search enters b before looking at the next sibling, so the nested node 1 wins
    // over the shallower 2. Without recursion only direct children are considered, and the
    // starting node itself never matches.
    EXPECT_EQ(root->findChildWithTagNameRecursively(U"quads", true)->intAttr(U"id"), 1);
    EXPECT_EQ(root->findChildWithTagNameRecursively(U"quads", false)->intAttr(U"id"), 2);
    EXPECT_EQ(root->findChildWithTagNameRecursively(U"a", true), nullptr);
}

TEST_F(DataTest, TheLoaderSucceedsOnlyWithARootElement) {
    struct Listener : XMLDomLoaderDelegate {
        // The root is null on failure, so its name may be read only after the check.
        void xmlLoaderFinishedWithfromwithSuccess(XMLNode* root, NSString* path,
                                                  bool success) override {
            reports.push_back(path->utf8() + (success ? " ok " : " failed ") +
                              utf8Of(root != nullptr ? root->name : nullptr));
        }
        std::vector<std::string> reports;
    } listener;

    support::PuzzleShell shell;
    shell.setFile("map.xml", "<map/>");
    shell.setFile("rootless.xml", "<!-- nothing -->");
    shell.setFile("empty.xml", "");
    shell.start();
    XMLDomLoader* loader = autoreleased(new XMLDomLoader)->init();
    loader->delegate = &listener;
    for (const unichar* path : {U"map.xml", U"rootless.xml", U"empty.xml", U"absent.xml"}) {
        loader->loadFromBundle(NSS(path));
    }
    // The reports are read straight after the loop, so each load has to call the delegate before
    // it returns. A file without a root element, an empty file and an absent one all count as
    // failures with a null root.
    EXPECT_THAT(listener.reports,
                ElementsAre("map.xml ok map", "rootless.xml failed (null)",
                            "empty.xml failed (null)", "absent.xml failed (null)"));
}

}  // namespace
