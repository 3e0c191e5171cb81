/*
 * Pins down the string class: comparison, number parsing, splitting, cutting, text encodings,
 * formatting and hex scanning. Many expected values record lenient behaviour on malformed input,
 * which callers may depend on, so a change in one is a change of contract. Results are mostly
 * turned into UTF-8 for comparison, and the temporary strings live until the fixture drains the
 * pool.
 */
#include <climits>

#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/containers/ns_number.h"
#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/strings/ns_scanner.h"
#include "tests/ksr/engine/foundation/pool_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using StringTest = PoolFixture;

template <class... Arguments>
std::string format(StringRef pattern, Arguments... arguments) {
    return NSString::stringWithFormat(pattern, arguments...)->utf8();
}

TEST_F(StringTest, ComparesAndHashesByContent) {
    // The hash is the sum of the character codes, 97 + 98 + 99 = 294.
    EXPECT_EQ(NSS(U"abc")->hash(), 294u);
    EXPECT_TRUE(NSS(U"ab")->isEquals(NSString::createWithUnicode(U"abc", 2)));
    EXPECT_FALSE(NSS(U"ab")->isEquals(NSS(U"abc")));
    EXPECT_FALSE(NSS(U"1")->isEquals(NSNumber::numberWithInt(1)));
    EXPECT_FALSE(NSS(U"")->isEquals(nullptr));
    EXPECT_FALSE(stringsEqual(nullptr, U""));
    EXPECT_TRUE(stringsEqual(NSS(U""), NSS(U"")));
}

TEST_F(StringTest, ParsesNumbersWithoutValidating) {
    EXPECT_EQ(intValueOf(U"-42"), -42);
    EXPECT_EQ(intValueOf(U"4-2"), -42);
    // Each character adds its code minus that of "0" after a multiplication by 10, digit or not.
    // So "12a" is 120 + 49 = 169, and in "1.5" the point counts as -2, giving 8 and then 85. A
    // minus sign anywhere negates the result, and values wrap at 32 bits: 4294967299 is 2^32 + 3.
    EXPECT_EQ(intValueOf(U"12a"), 169);
    EXPECT_EQ(intValueOf(U"1.5"), 85);
    EXPECT_EQ(intValueOf(U"4294967299"), 3);
    EXPECT_EQ(floatValueOf(U"-0.25"), -0.25f);
    EXPECT_EQ(floatValueOf(U"3,5"), 3.5f);
    // The space counts as 32 - 48 = -16, so the result is 10 - 16 = -6.
    EXPECT_EQ(floatValueOf(U"1 "), -6.0f);

    const NSString* absent = nullptr;
    EXPECT_EQ(intValueOf(absent), 0);
    EXPECT_EQ(floatValueOf(absent), 0);
}

TEST_F(StringTest, SplitsWithoutAnEmptyLastPiece) {
    const auto split = [](StringRef text, StringRef separator) {
        return textsOf(NSS(text)->componentsSeparatedByString(separator));
    };
    // Empty pieces are kept at the start and in the middle, but dropped at the end. An empty
    // separator returns the text whole, and an empty text gives no pieces at all.
    EXPECT_THAT(split(U"a,b,", U","), ElementsAre("a", "b"));
    EXPECT_THAT(split(U",a,,b", U","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split(U",", U","), ElementsAre(""));
    EXPECT_THAT(split(U"a::b:", U"::"), ElementsAre("a", "b:"));
    EXPECT_THAT(split(U"a,b", U""), ElementsAre("a,b"));
    EXPECT_THAT(split(U"", U","), IsEmpty());
}

TEST_F(StringTest, FindsAndCutsWithinItsBounds) {
    const NSString* hello = NSS(U"hello");
    EXPECT_THAT(hello->rangeOfString(U"lo"), FieldsAre(3, 2));
    // The "lo" at the end matches until the text runs out, and the search must not read on. Not
    // found is {0, 0}, so the length, not the position, tells a miss from a match at the start.
    EXPECT_THAT(hello->rangeOfString(U"low"), FieldsAre(0, 0));
    EXPECT_THAT(hello->rangeOfString(U""), FieldsAre(0, 0));
    EXPECT_TRUE(hello->hasSuffix(U"llo"));
    EXPECT_FALSE(hello->hasSuffix(U"oh hello"));

    EXPECT_EQ(hello->substringWithRange({1, 3})->utf8(), "ell");
    // Start plus length would overflow an int here, so the length has to be limited before adding.
    EXPECT_EQ(hello->substringWithRange({3, INT_MAX})->utf8(), "lo");
    // The range covers -2 to 1, and the part before the string is cut off, leaving two characters.
    EXPECT_EQ(hello->substringWithRange({-2, 4})->utf8(), "he");
    EXPECT_EQ(hello->substringToIndex(-1)->utf8(), "");
    EXPECT_EQ(hello->substringFromIndex(2)->utf8(), "llo");
    EXPECT_EQ(hello->substringFromIndex(9)->utf8(), "");
}

TEST_F(StringTest, DeletingCharactersRenewsTheHash) {
    auto* text = autoreleased(new NSMutableString);
    text->initWithAscii("abxyc");
    // Asking for the hash first lets it be remembered, so the deletion must discard that value for
    // the last check to hold.
    text->hash();
    text->deleteCharactersInRange({2, 2});
    EXPECT_STREQ(text->getAsciiCopy().get(), "abc");
    EXPECT_EQ(text->hash(), 294u);
}

TEST_F(StringTest, DecodesUtf8AndSkipsWhatIsNone) {
    // A stray continuation byte, a whole four-byte sequence and a sequence cut short by the end
    // each vanish, while the characters around them stay.
    const std::pair<const char*, std::u32string> cases[] = {
        {"\xC3\xA9\xE2\x82\xAC", U"\u00E9\u20AC"},
        {"x\x80y", U"xy"},
        {"x\xF0\x9F\x98\x80y", U"xy"},
        {"x\xE2\x82", U"x"},
        {"x\xC3", U"x"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(std::u32string(NSString::stringWithUtf8(bytes)->characters()), expected);
    }
    // The limit counts characters, not bytes: two of them take three bytes here. A limit beyond
    // the text stops at its end.
    EXPECT_EQ(autoreleased(new NSString)->initWithUtf8("\xC3\xA9xy", 2)->length(), 2);
    EXPECT_EQ(autoreleased(new NSString)->initWithUtf8("xy", 9)->length(), 2);
    EXPECT_EQ(autoreleased(new NSString)->initWithAscii("\xE9")->characterAtIndex(0), U'\u00E9');
}

TEST_F(StringTest, EncodesUtf8InAtMostThreeBytes) {
    // The samples sit at the edges of the one-, two- and three-byte forms. The last keeps only its
    // low 16 bits, so U+120AC is written as U+20AC.
    EXPECT_THAT(NSS(U"\x7F\u07FF\u0800\U000120AC")->dataUsingEncoding()->bytes,
                ElementsAre(0x7F, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xE2, 0x82, 0xAC));
}

TEST_F(StringTest, Formats) {
    EXPECT_EQ(format(U"%d:%02d", 3, 7), "3:07");
    EXPECT_EQ(format(U"%@%d_%d", NSS(U"SCORE_"), 0, 12), "SCORE_0_12");
    // Padding uses zeros even without the 0 flag, and the width counts digits only, so -5 becomes
    // "-05".
    EXPECT_EQ(format(U"%02d %3d %02d", -5, 7, 123), "-05 007 123");
    // INT_MIN has no positive counterpart in an int, so its digits cannot come from simply
    // negating it.
    EXPECT_EQ(format(U"%d", INT_MIN), "-2147483648");
    // %f prints nothing and takes no argument, leaving both for the %c that follow.
    EXPECT_EQ(format(U"%f%c%c", U'\u00E9', 'x'), "\xC3\xA9x");
}

TEST_F(StringTest, AFormatThatDoesNotFitItsArgumentsDoesNoHarm) {
    // A mismatched argument is used up: the number under %@ prints nothing and the string under %d
    // prints 0. Once the arguments run out, the remaining specifiers print nothing.
    EXPECT_EQ(format(U"%@|%d|%d|%@", 5, NSS(U"x")), "|0||");
    EXPECT_EQ(format(U"100%% %"), "100% %");
    // The width has more digits than an int can hold, and the padding must stay bounded all the
    // same.
    EXPECT_LT(format(U"%99999999999999999999d", 1).size(), 1000u);
    const std::u32string longText(5000, U'x');
    EXPECT_EQ(format(U"%@", NSS(longText)).size(), longText.size());
}

TEST_F(StringTest, TheScannerMovesPastHexDigits) {
    NSScanner* scanner = NSScanner::scannerWithString(U"fF09aAg1");
    unsigned value = 0;
    // Scanning accepts both cases and stops at "g" after six digits. The second call starts there,
    // finds no digit and fails.
    EXPECT_TRUE(scanner->scanHexInt(&value));
    EXPECT_EQ(value, 0xFF09AAu);
    EXPECT_FALSE(scanner->scanHexInt(&value));
}

}  // namespace
