/*
 * Draws the picture behind a scene, and changes one for another behind a black curtain. The
 * factory makes the effect for a pair of backdrops; its front half draws the old one under a
 * curtain that thickens, and its back half the new one as the curtain thins. Both halves draw
 * through drawBackdrop, so a changing scene looks the same as a still one.
 */
#include "hollin/career/events/scenery.h"

#include "hollin/career/events/event_layout.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace EventArt;

constexpr int kSceneTop = -97;
constexpr int kDarkestLevel = 15;

TGXRECT sceneBox() {
    return MenuLayout(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB).box(HubArt::BOX_SCENE);
}

}  // namespace

void drawBackdrop(int backdrop) {
    if (backdrop >= BACKDROP_STADIUM) {
        CScCommonUI::DrawStadium(backdrop - BACKDROP_STADIUM_AT_DUSK);
    } else if (backdrop == BACKDROP_OFFICE) {
        // The season's hub shows the same picture, from the corner of its scene.
        CScMenuUtility::DrawBoundLeftUpFrame(sceneBox(), backdrop, RES_PZX_MYL_EVENT_BASE);
    } else if (backdrop >= 0) {
        MenuSprites(RES_PZX_MYL_EVENT_BASE).drawOnScreen(backdrop, 0, menuCentre().y + kSceneTop);
    }
}

// The level climbs from 0 to 15: with a front half of 10 frames, frame 5 gives 5 * 15 / 10 = 7.
// The half must not be 0 frames long.
void CScBaseEffect1::DrawFront(int frame) {
    drawBehindCurtain(m_from, frame * kDarkestLevel / m_front);
}

// The frame still counts from the start of the front half. With halves of 10 frames, frame 10
// gives level 15, frame 15 gives 7 and frame 20 gives 0.
void CScBaseEffect1::DrawBack(int frame) {
    drawBehindCurtain(m_to, (m_front + m_back - frame) * kDarkestLevel / m_back);
}

void CScBaseEffect1::drawBehindCurtain(int backdrop, int level) const {
    CScMenuUtility::DrawBoundFillRect(sceneBox(), kPixelBlack);
    drawBackdrop(backdrop);
    if (level > 0) {
        MenuSprites(m_package).drawOnScreen(FRAME_CURTAIN, 0, menuCentre().y + kSceneTop,
                                            DRAWOP_BLEND, level);
    }
}

std::unique_ptr<CScEffect> CScEffectFactory::Create(int kind, int from, int to, int front, int back,
                                                    CGxPZxMgr* package) {
    return kind == kCurtain ? std::make_unique<CScBaseEffect1>(package, from, to, front, back)
                            : nullptr;
}
