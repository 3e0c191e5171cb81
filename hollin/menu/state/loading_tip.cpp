// The tip that shows for a moment before every match.
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/main_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/platform/mc/kernel.h"

using namespace MainArt;

namespace {

constexpr int kTipFrames = 20;
constexpr int kLoadingSteps = 3;
constexpr int kTicksPerLoadingStep = 2;
constexpr int kTipLineSpacing = 1;
constexpr int kLineSpacingAfterTip = 2;

// The tips of one mode, as string numbers. The ranges adjoin: one ends at 22 and the next begins
// at 23.
struct TipRange {
    MenuMode mode;
    int first;
    int last;
};

constexpr TipRange kTips[] = {
    {MODE_EXHIBITION, 0, 22}, {MODE_MY_LEAGUE, 23, 63}, {MODE_SEASON, 64, 102},
    {MODE_CUP, 103, 127},     {MODE_MISSION, 128, 145},
};

void drawTipText(int tip, TGXRECT box) {
    if (CGxBFont* font = CGsGraphics::instance().GetFont()) {
        // The font is shared, so the spacing set for the tip is replaced afterwards, by a fixed
        // value and not by the one found here.
        font->SetVSpace(kTipLineSpacing);
        CScMenuUtility::drawMarkup(menuString(RES_STR_LOADING_TIP, tip), box, kPixelBlack);
        font->SetVSpace(kLineSpacingAfterTip);
    }
}

void drawTip(int tip) {
    const MenuLayout layout(RES_PZX_LOADING, FRAME_LOADING_TIP);
    CGsGraphics::instance().ClearScreen(kPixelBlack);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TIP_PANEL), BOX_STYLE_DIALOG);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TIP_TEXT_PANEL), BOX_STYLE_PAPER);
    layout.draw();
    // Each picture stays for two counts: 0 to 5 show pictures 0, 0, 1, 1, 2, 2, and 6 begins again
    // with the first.
    const int step = CScProtocol::instance().m_screenAnimation / kTicksPerLoadingStep;
    MenuSprites(RES_PZX_LOADING).draw(FRAME_FIRST_LOADING_STEP + step % kLoadingSteps);
    drawTipText(tip, layout.box(BOX_TIP_TEXT));
    // Strings count from 0, the number shown from 1.
    CScCommonUI::DrawImgNumberCenter(layout.box(BOX_TIP_NUMBER), NUMBER_STYLE_GREEN, tip + 1);
    MC_knlPrintk("--- nDrawLoadingTip:%d \n", tip);
}

}  // namespace

void CScMenuState::Init_LoadingTipBar() {
    for (const TipRange& tips : kTips) {
        if (tips.mode == CScProtocol::instance().m_nMenuMode) {
            // A mode without a row in the table leaves m_nTipIndex unchanged.
            m_nTipIndex = CScMenuUtility::GenerateRandomValue(tips.first, tips.last);
        }
    }
    m_nTipFrame = 0;
}

void CScMenuState::Draw_LoadingTipBar() {
    CBBGTouchMgr::instance().ClearAllTouchRect();
    // Init_LoadingTipBar must have set the count to 0: calls 1 to 20 then draw the tip, and call
    // 21 moves on through GotoNextRace.
    if (m_nTipFrame++ < kTipFrames) {
        drawTip(m_nTipIndex);
    } else {
        CScCommonUI::instance().GotoNextRace();
    }
}
