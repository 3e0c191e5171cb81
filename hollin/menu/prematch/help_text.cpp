// The scrolling text of the help pages and of the server's notices.
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/notice_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

constexpr int kLineStep = 20;

MenuLayout textLayout() {
    return {RES_PZX_MAIN_SUBMENU, NoticeArt::FRAME_NOTICE};
}

std::string withVersion(std::string text) {
    constexpr std::string_view kMarker = "__VERSION__";
    // Replaces the first marker in the text; a second one would stay as it is.
    if (const size_t place = text.find(kMarker); place != std::string::npos) {
        text.replace(place, kMarker.size(), "1.0");
    }
    return text;
}

/// One per cent shorter for each step.
int thumbHeight(int barHeight, int steps) {
    // Counting in sixteenths keeps the fractions that whole pixels would lose at each step. A bar
    // of 50 is 800, then 792, then 784 after two steps, which gives 49; in whole pixels it would
    // already be 48.
    constexpr int kPrecision = 16;
    int height = barHeight * kPrecision;
    for (int step = 0; step < steps; ++step) {
        height = height * 99 / 100;
    }
    return height / kPrecision;
}

}  // namespace

// Measures the text once and keeps the result in m_help, from which drawHelpText then draws, so
// this has to run first. A null text counts as empty.
void CScCommonUI::SetHelpChar(const char* text) {
    const TGXRECT box = textLayout().box(NoticeArt::BOX_TEXT);
    const TGXRECT bar = textLayout().box(NoticeArt::BOX_SCROLL_BAR);
    HelpLayout help;
    help.text = withVersion(text ? text : "");
    help.lineStep = kLineStep;
    help.thumb = bar;
    const int excess = CScMenuUtility::measureMarkup(help.text.c_str(), box.w).height - box.h;
    // A text exactly as high as the box already scrolls. With 45 pixels too many there are 45 / 20
    // + 2 = 4 steps. A shorter text leaves the thumb as high as the bar.
    if (excess >= 0) {
        help.stepCount = excess / kLineStep + 2;
        help.thumb.h = static_cast<int16_t>(thumbHeight(bar.h, help.stepCount));
        help.travel = bar.h - help.thumb.h;
    }
    // Copied after the height is settled, so that the start position has the shortened thumb too.
    help.thumbStart = help.thumb;
    help.textX = box.x;
    help.textY = help.textTop = box.y;
    CScProtocol::instance().m_help = std::move(help);
}

void CScCommonUI::drawHelpText() {
    const HelpLayout& help = CScProtocol::instance().m_help;
    const TGXPOINT centre = menuCentre();
    CScMenuUtility::DrawClipRectWordBBF(textLayout().box(NoticeArt::BOX_TEXT),
                                        centre.x + help.textX, centre.y + help.textY,
                                        help.text.c_str());
    CScMenuUtility::DrawBoundFillRect(help.thumb, MC_grpGetPixelFromRGB(225, 225, 225));
}
