/*
 * Checks the kernel layer: clock, bounded formatting, printing, system properties, asset loading
 * with its id cache, and ZT1 unpacking. The helpers turn a returned block into text and free it,
 * so a test compares plain strings, with "null 0" standing for a failed load. After each test the
 * allocation count must be back at its starting value.
 */
#include <gmock/gmock.h>

#include "desktop/standin/standin.h"
#include "hollin/platform/runtime/resources.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using support::JavaBytes;

class Kernel : public testing::Test {
protected:
    void TearDown() override {
        // The id list may hold memory of its own, so it has to go before the blocks are counted.
        GcxDeleteResourceIDList();
        EXPECT_EQ(alocCount, blocksAtStart);
        EXPECT_EQ(shell.jvm().localReferenceCount(), 0u);
    }

    static std::string textOf(uint8_t* block, int length) {
        // Takes ownership, so the block is freed on return, after its bytes were copied to the
        // string.
        const KnlBuffer owner(block);
        return block ? std::string(block, block + length) : "null " + std::to_string(length);
    }

    static std::string load(const char* name) {
        // Starting at -1 shows whether a failed load really sets the length to 0.
        int length = -1;
        uint8_t* block = GcxLoadResData(name, &length);
        return textOf(block, length);
    }

    static std::string unpack(const JavaBytes& blob) {
        int length = -1;
        uint8_t* block = GxUncompressZT1(blob.data(), blob.size(), &length);
        return textOf(block, length);
    }

    support::HollinShell shell;
    const int blocksAtStart = alocCount;
};

TEST_F(Kernel, ClockCountsMillisecondsIn64Bits) {
    const int64_t before = MC_knlCurrentTime();
    shell.passTime(1234);
    EXPECT_EQ(MC_knlCurrentTime() - before, 1234);
    // A clock cut to 32 bits could never pass this.
    EXPECT_GT(before, int64_t{UINT32_MAX});
}

// "12345" and its terminator fill the six bytes exactly. "hello!" needs seven, so it is cut and
// the call reports the short buffer.
TEST_F(Kernel, FormattingIsBounded) {
    char text[6];
    EXPECT_EQ(MC_knlSprintk(text, "%d", 12345), 0);
    EXPECT_EQ(MC_knlSprintk(text, "%s!", "hello"), M_E_SHORTBUF);
    EXPECT_STREQ(text, "hello");
}

TEST_F(Kernel, PrintGoesToOutputAndLog) {
    std::string logged;
    standin::setLogSink(
        [&](const std::string& tag, const std::string& text) { logged = tag + text; });
    testing::internal::CaptureStdout();
    // The formatted text itself contains "%s"; passing it on as a format again would read an
    // argument that does not exist.
    MC_knlPrintk("%d%%s\n", 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "5%s\n");
    // The sink refers to the local `logged`, so it must be removed before the test returns.
    standin::setLogSink({});
    EXPECT_EQ(logged, "#Native#5%s\n");
}

TEST_F(Kernel, SystemProperties) {
    char text[64] = "????????";
    shell.deviceId = std::string(100, '7');
    EXPECT_EQ(MC_knlGetSystemProperty("PHONEMODEL", text, 6), M_E_SHORTBUF);
    EXPECT_EQ(MC_knlGetSystemProperty("PHONENUMBER", text, 63), M_E_SHORTBUF);
    EXPECT_EQ(MC_knlGetSystemProperty("MEDIADEVICES", text, 64), M_E_INVALID);
    EXPECT_EQ(MC_knlGetSystemProperty("PHONEMODEL", text, 7), 0);
    // Six characters are written without a terminator, although the call insists on room for
    // seven. The remaining question marks also show that the refused calls wrote nothing there.
    EXPECT_STREQ(text, "IPHONE??");
    EXPECT_EQ(MC_knlGetSystemProperty("PHONENUMBER", text, 64), 0);
    EXPECT_EQ(text, std::string(63, '7'));
}

TEST_F(Kernel, LoadsWholeAssets) {
    const std::string longName(600, 'n');
    shell.addAsset("a", {'h', 'i'});
    shell.addAsset("empty", {});
    shell.addAsset(longName, {'x'});
    EXPECT_EQ(load("a"), "hi");
    // A missing asset, an empty one and one with a name of 600 characters fail alike, and
    // afterwards id 1 names no resource.
    for (const char* name : {"absent", "empty", longName.c_str()}) {
        EXPECT_EQ(load(name), "null 0");
        char byte = 0;
        EXPECT_EQ(MC_knlGetResource(1, &byte, 1), M_E_NOENT);
    }
}

// Each name is now said to have 3 bytes, but "short" holds two and nothing was added as "null".
TEST_F(Kernel, NullOrShortArrayIsAFailedLoad) {
    shell.natives().define("isAssetExist", "(Ljava/lang/String;)I",
                           [](const support::JavaCall&) { return 3; });
    shell.addAsset("short", {'h', 'i'});
    EXPECT_EQ(load("short"), "null 0");
    EXPECT_EQ(load("null"), "null 0");
}

// The list has room for one name. The first round asks about both; in the second "ab" is known and
// only "ba" is asked about again, which makes three. The names share their letters, so a key blind
// to letter order would mix them up.
TEST_F(Kernel, CachedIdSkipsTheQuestionAndStillReadsTheRightAsset) {
    shell.addAsset("ab", {'1'});
    shell.addAsset("ba", {'2', '2'});
    int questions = 0;
    shell.jvm().onCall = [&](const support::JavaCall& call) {
        questions += call.method == "isAssetExist";
    };
    EXPECT_EQ(GcxCreateResourceIDList(0), M_E_INVALID);
    ASSERT_EQ(GcxCreateResourceIDList(1), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(load("ab"), "1");
        EXPECT_EQ(load("ba"), "22");
    }
    EXPECT_EQ(questions, 3);
}

TEST_F(Kernel, UnpacksZt1AndDistrustsItsHeader) {
    // "abc" as one stored block, followed by its Adler-32.
    const JavaBytes blob = {14, 0, 0,    0,    3,   0,   0,   0,    0x78, 0x01, 0x01,
                            3,  0, 0xFC, 0xFF, 'a', 'b', 'c', 0x02, 0x4D, 0x01, 0x27};
    EXPECT_EQ(unpack(blob), "abc");

    // The header holds the packed size 14 and the unpacked size 3, low byte first. In turn the
    // damages claim one packed byte too many, an absurd packed size, one unpacked byte too few, a
    // huge size and a negative one; the last changes 'a', so the checksum fails.
    const std::pair<size_t, uint8_t> damages[] = {{0, 15},   {3, 0xFF}, {4, 2},
                                                  {7, 0x7F}, {7, 0xFF}, {15, 'x'}};
    for (const auto& [place, value] : damages) {
        JavaBytes damaged = blob;
        damaged[place] = value;
        EXPECT_EQ(unpack(damaged), "null 0") << place;
    }
    // Tries each shorter prefix, from no bytes at all up to one byte less than the whole.
    for (auto end = blob.begin(); end != blob.end(); ++end) {
        EXPECT_EQ(unpack({blob.begin(), end}), "null 0");
    }
}

}  // namespace
