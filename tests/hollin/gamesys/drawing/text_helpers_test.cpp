/*
 * Calls the small text, number, rectangle, clock and string helpers with fixed input and compares
 * each result with a value worked out by hand. Korean text goes through the _ko literal, whose
 * bytes are held against a separate conversion, and the postposition and string tests build on it.
 * The clock test is the one that needs a shell, since it moves time forward itself.
 */
#include <gtest/gtest.h>

#include "hollin/gamesys/clock.h"
#include "hollin/gamesys/text/byte_string.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/gamesys/text/number_text.h"
#include "hollin/gamesys/text/postposition.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"
#include "tests/support/hollin/korean_text.h"

namespace {

TEST(KoreanLiteral, AgreesWithIconv) {
    constexpr const char* kText =
        "가각 힝 뷰 %d점!N"
        "ㄱㅣ·…★→（Ａ）"_ko;
    EXPECT_EQ(kText, support::cp949("가각 힝 뷰 %d점!Nㄱㅣ·…★→（Ａ）"));
    EXPECT_STREQ("가"_ko, "\xB0\xA1");
}

TEST(NumberText, WritesAndReadsDecimals) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "0"},
                                                      {999, "999"},
                                                      {1000, "1,000"},
                                                      {1234567, "1,234,567"},
                                                      {UINT32_MAX, "4,294,967,295"}};
    for (const auto& [number, withCommas] : cases) {
        char text[kNumberTextSize];
        // The comma form comes first because the plain form, written over it in the same buffer,
        // is what gets read back. The longest text, 4,294,967,295, takes 13 characters and a
        // terminator.
        GsConvertNumberToChar(number, text, true);
        EXPECT_STREQ(text, withCommas);
        GsConvertNumberToChar(number, text, false);
        EXPECT_EQ(text, std::to_string(number));
        EXPECT_EQ(GsConvertCharToNumber(text), number);
    }
    EXPECT_EQ(GsConvertCharToNumber("12G3"), 12u);
    EXPECT_EQ(GsConvertCharToNumber(""), 0u);

    char field[] = "a b \0 x";
    // The six bytes end in a blank, a zero and a blank; the text is cut back to the b and these
    // are overwritten with zeros, while the x at index 6 lies outside the given length and stays.
    // A negative length comes back unchanged.
    EXPECT_EQ(GsRemoveTailBlank(field, 6), 3);
    EXPECT_EQ(std::string(field, 7), std::string("a b\0\0\0x", 7));
    EXPECT_EQ(GsRemoveTailBlank(field, -2), -2);
}

TEST(Postposition, FitsTheLastCharacter) {
    EXPECT_STREQ(GsGetLastJongsungString("우리 팀"_ko, POSTPOSITION_SUBJECT), "이"_ko);
    EXPECT_STREQ(GsGetLastJongsungString("A선수"_ko, POSTPOSITION_SUBJECT), "가"_ko);
    EXPECT_STREQ(GsGetLastJongsungString("감독"_ko, POSTPOSITION_DIRECTION), "(으)로"_ko);
    EXPECT_STREQ(GsGetLastJongsungString("팀7"_ko, POSTPOSITION_OBJECT), "를"_ko);
    EXPECT_STREQ(GsGetLastJongsungString("팀A"_ko, POSTPOSITION_SUBJECT), "");
    EXPECT_STREQ(GsGetLastJongsungString("팀"_ko, 5), "");
    EXPECT_EQ(GsGetLastJongsung("a\xB0"), JONGSUNG_NOT_HANGUL);
    EXPECT_EQ(GsGetLastJongsung(nullptr), JONGSUNG_NO_TEXT);
}

TEST(Rectangles, MeetJoinAndClip) {
    const TGXRECT square = makeRect(0, 0, 10, 10);
    TGXRECT overlap;
    EXPECT_TRUE(GsIntersectRect(square, makeRect(10, 0, 5, 5), &overlap));
    EXPECT_EQ(overlap, makeRect(10, 0, 0, 5));
    EXPECT_FALSE(GsIntersectRect(square, makeRect(0, 11, 5, 5), &overlap));
    EXPECT_FALSE(GsIntersectRect(square, square, nullptr));
    EXPECT_EQ(GsUnionRect(square, makeRect(-2, 8, 4, 4)), makeRect(-2, 0, 12, 12));

    int x = -3, y = 4, w = 8, h = 20;
    // This overload cuts the rectangle down in place: x from -3 to 5 becomes 0 to 5, and y from 4
    // to 24 becomes 4 to 10.
    GsUnionRect(x, y, w, h, &square);
    EXPECT_EQ(makeRect(x, y, w, h), makeRect(0, 4, 5, 6));
}

TEST(Clock, TellsKoreanTimeAndTheFrameRate) {
    support::HollinShell shell;
    constexpr int kMsPerDay = 24 * 60 * 60 * 1000;
    // This moves the clock to midnight UTC; 16:02:03 later it is 25:02:03 by Korean time, nine
    // hours ahead, which reads as 01:02:03.
    shell.passTime(static_cast<int>(kMsPerDay - MC_knlCurrentTime() % kMsPerDay));
    shell.passTime(((16 * 60 + 2) * 60 + 3) * 1000);
    int hour = 0, minute = 0, second = 0;
    GsGetCurrentTime(&hour, &minute, &second);
    EXPECT_EQ(std::tuple(hour, minute, second), std::tuple(1, 2, 3));

    int rate = 0;
    for (int frame = 0; frame < 50; ++frame) {
        rate = GsGetFPS();
        shell.passTime(50);
    }
    EXPECT_EQ(rate, 20);
}

TEST(ByteString, GrowsByItsRule) {
    CScStr text;
    for (int i = 0; i < 14; ++i) {
        text += 'x';
    }
    EXPECT_EQ(text.capacity(), 15);
    text.push_back('y');
    EXPECT_EQ(text.capacity(), 40);
    text += text;
    text += text;
    EXPECT_EQ(text.capacity(), 120);
    EXPECT_EQ(text.rfind("xy"), 58);
    EXPECT_EQ(CScStr("abc").capacity(), 13);
}

TEST(ByteString, SearchesCutsAndCompares) {
    const CScStr text = CScStr("ab") + 'c' + "b";
    EXPECT_EQ(text.find("c"), 2);
    EXPECT_EQ(text.find(text), 0);
    EXPECT_EQ(text.find("abcbx"), -1);
    EXPECT_EQ(text.rfind('b'), 3);
    EXPECT_STREQ(text.substr(1).c_str(), "bcb");
    EXPECT_STREQ(text.substr(2, 5).c_str(), "cb");
    // The size stays the 5 that was asked for although only two characters were there to copy;
    // c_str ends at the zero after them.
    EXPECT_EQ(text.substr(2, 5).size(), 5);
    EXPECT_EQ(text.compare("abc"), 1);
    // Bytes compare as unsigned: the Korean lead byte 0xB0 ranks above 'a'.
    EXPECT_EQ(text.compare("가"_ko), -1);
    EXPECT_EQ(text.compare("abcb"), 0);
}

TEST(ByteString, KeepsWithinItsBlockWhateverItIsAsked) {
    CScStr text("abc");
    EXPECT_EQ(text[-1] + text[3], 0);
    EXPECT_EQ(text.substr(9).size(), 0);
    // After resize(1) and an assignment to itself the three characters are still there; assign(-4)
    // then leaves an empty text to append to.
    text.resize(1);
    const CScStr& same = text;
    text = same;
    EXPECT_STREQ(text.c_str(), "abc");
    text.assign(-4);
    text += "de";
    EXPECT_STREQ(text.c_str(), "de");
}

}  // namespace
