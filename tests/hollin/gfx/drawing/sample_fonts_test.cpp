/*
 * Draws characters with the sample fonts and checks that their pictures differ and that drawing
 * text allocates nothing. The fixture registers the assets before it creates the font, and both
 * tests draw on the one fixture screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hollin/gfx/font/bitmap_font.h"
#include "tests/support/heap_watch.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_shell.h"
#include "tests/support/hollin/korean_text.h"

namespace {

class SampleFonts : public testing::Test {
protected:
    void SetUp() override {
        shell.addSampleAssets();
        ASSERT_EQ(font.Create("synGung9_11.ft2", "tahoma5_11.ft2", nullptr), 0);
        font.SetColor(0xFFFF);
        font.SetHSpace(1);
        font.SetVSpace(3);
    }

    /// Fails when another character has had the same picture.
    void expectOwnPicture(const std::string& character) {
        font.DrawText(character.c_str(), -1, 0, 0, 0, true, true);
        std::string picture;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 9; ++x) {
                // Reading a pixel also clears it, so the next character starts on an empty cell.
                picture += std::exchange(screen.at(x, y), 0) != 0 ? '#' : '.';
            }
        }
        // emplace() keeps an entry that is already there, so on a clash `first` names the earlier
        // character.
        const auto [first, isNew] = seen.emplace(picture, character);
        EXPECT_TRUE(isNew) << testing::PrintToString(character) << " looks like "
                           << testing::PrintToString(first->second);
    }

    support::HollinShell shell;
    support::HollinScreen screen;
    CGxBFont font;
    std::map<std::string, std::string> seen;
};

TEST_F(SampleFonts, NoTwoCharactersLookAlike) {
    // The space comes first and records the empty picture, so a later character that draws nothing
    // is caught as its double.
    for (char letter = ' '; letter <= '~'; ++letter) {
        expectOwnPicture({letter});
    }
    // These ranges are the 25 * 94 = 2350 Hangul syllables of the two-byte Korean encoding.
    for (int lead = 0xB0; lead <= 0xC8; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            expectOwnPicture({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
}

TEST_F(SampleFonts, DrawAPageWithoutAllocating) {
    std::string page = support::cp949(
        "The quick brown fox jumps over the lazy dog. Half time: 2 - 1 (45:00)\n"
        "다람쥐 헌 쳇바퀴에 타고파. 키스의 고유 조건은 입술끼리 만나야 하고 특별한 기술은 필요치 "
        "않다.\n"
        "축구 경기를 시작합니다! 선수 교체, 골키퍼, 프리킥, 페널티킥, 오프사이드, 승부차기\n"
        "게임을 저장했습니다. 메뉴로 돌아가시겠습니까? 예 / 아니오. 우승 확률 훈련 월드 활약 읽기\n"
        "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ ㄲㄸㅃㅆㅉ ㄳㄺㅄ ㅏㅑㅓㅕㅗㅛㅜㅠㅡㅣㅐㅔㅘㅝㅢ\n");
    for (char letter = '!'; letter <= '~'; ++letter) {
        page += letter;
        page += letter == 'O' ? "\n" : "";
    }

    // Counting starts once the page is built and is read before the screenshot, so only DrawText()
    // is measured.
    const support::AllocationCounter allocations;
    font.DrawText(page.c_str(), -1, 4, 4, 472, true, true);
    EXPECT_EQ(allocations.count(), 0u);
    support::saveHollinScreenshot("hollin_fonts.png");
}

}  // namespace
