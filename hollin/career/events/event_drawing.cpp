// The scene of an event. An animation that ends lets the script go on.

#include <algorithm>

#include "hollin/career/events/event_layout.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/platform/mc/platform_size.h"

namespace {

using namespace EventArt;

constexpr int kPortraitDistance = 55;
constexpr int kSlideStep = 45;
constexpr int kBackdropChangeFrames = 20;
/// By side.
constexpr TGXRECT kPortraitClips[] = {makeRect(-kFrameWidth / 2, -147, kFrameWidth, 120),
                                      makeRect(-kFrameWidth / 2, -117, kFrameWidth, 90)};

int inputDelay() {
    return CScProtocol::instance().m_screenAnimation;
}

}  // namespace

// Drawing can finish an animation and so advance the script, which leaves the scene partly drawn
// from the old state. It is then drawn again within the same frame, unless the event has ended or
// the ending is rolling. Update comes after both, so the delay moves once a frame.
void CScEventMgr::Draw() {
    m_redraw = false;
    drawScene();
    if (m_redraw && m_active && !m_rolling) {
        drawScene();
    }
    Update();
}

void CScEventMgr::Update() const {
    int& delay = CScProtocol::instance().m_screenAnimation;
    // While the backdrop changes the counter runs down, and a large value drops to 3 at once: 40
    // becomes 3, 2, 1, 0. Afterwards it climbs again, so keys stay blocked until it is back at 3.
    delay = m_backdrop.changing ? std::clamp(delay - 1, 0, kReady) : delay + 1;
}

void CScEventMgr::drawScene() {
    constexpr int kRisePerFrame = 20;
    const MenuSprites sprites(RES_PZX_MYL_MAIN);
    if (m_season) {
        CScCommonUI::instance().DrawSeaLockerBase();
    } else {
        CScCommonUI::instance().DrawMylLockerBase();
    }
    drawBackground();
    if (!isChoosing()) {
        // The dialogue panel rises with the input delay: at 0, 1, 2 and 3 it lies 60, 40, 20 and 0
        // below its place. Its shade appears only once it has arrived.
        const int stillBelow = kRisePerFrame * std::max(kReady - inputDelay(), 0);
        if (stillBelow == 0) {
            sprites.drawOnScreen(FRAME_DIALOGUE_SHADE, menuCentre().x, menuHeight());
        }
        sprites.drawOnScreen(FRAME_DIALOGUE, menuCentre().x, menuHeight() + stillBelow);
    }
    drawPortrait(LEFT);
    drawPortrait(RIGHT);
    // The line is looked at after the backdrop and portraits, since either may just have moved the
    // script on.
    if (inputDelay() >= kReady && m_line.shown) {
        drawSpeaker();
        DrawWord();
    }
    if (inputDelay() >= kReady && isChoosing()) {
        drawChoices();
    }
}

void CScEventMgr::finishChange(Picture& picture) {
    // The incoming picture becomes the shown one and all other members return to their defaults.
    // This must precede GetNextStat, whose next step may start a new change of the same picture.
    picture = {picture.incoming};
    GetNextStat();
}

void CScEventMgr::drawBackground() {
    constexpr int kHalf = kBackdropChangeFrames / 2;
    if (m_backdrop.changing && m_backdrop.frame == kBackdropChangeFrames) {
        // The old curtain goes before the script continues, so that a change begun by the next
        // step gets a curtain for its own two backdrops.
        m_effect.reset();
        finishChange(m_backdrop);
    }
    // Tested afresh, because finishing one change may already have begun another.
    if (!m_backdrop.changing) {
        drawBackdrop(m_backdrop.shown);
        return;
    }
    if (!m_effect) {
        m_effect = CScEffectFactory::Create(CScEffectFactory::kCurtain, m_backdrop.shown,
                                            m_backdrop.incoming, kHalf, kHalf,
                                            CScResMgr::instance().GetPzx(RES_PZX_MYL_EVENT_BASE));
    }
    // Frames 0 to 9 draw the front half of the effect and 10 to 19 the back half; at 20 the change
    // is finished.
    if (m_backdrop.frame < kHalf) {
        m_effect->DrawFront(m_backdrop.frame++);
    } else {
        m_effect->DrawBack(m_backdrop.frame++);
    }
}

void CScEventMgr::drawPortrait(Side side) {
    constexpr int kHalf = kSlideFrames / 2;
    Picture& picture = m_portraits[side];
    // A portrait that leaves without a successor needs only the outward half of the slide.
    const int lastFrame = picture.incoming == kNoPicture ? kHalf : kSlideFrames;
    if (picture.changing &&
        (picture.frame == lastFrame || IsUnion(picture.shown, picture.incoming))) {
        finishChange(picture);
    }
    int portrait = picture.shown;
    int distance = kPortraitDistance;
    if (picture.changing) {
        const int frame = picture.frame++;
        portrait = frame < kHalf ? picture.shown : picture.incoming;
        // The old portrait moves out at 100, 145, 190, 235 and 280 from the centre; the new one
        // comes in at 235, 190, 145, 100 and 55, and so ends at its resting distance.
        distance += kSlideStep * (frame < kHalf ? frame + 1 : kSlideFrames - 1 - frame);
    }
    if (portrait != kNoPicture) {
        const TGXRECT clip = kPortraitClips[side];
        CScMenuUtility::DrawClipRectAni(RES_PZX_MYL_EVENT_CHAR, clip.x, clip.y, clip.w, clip.h,
                                        portrait, side == LEFT ? -distance : distance, 0,
                                        side == LEFT ? DRAWOP_COPY : DRAWOP_FLIP, FLIP_LEFT_RIGHT);
    }
}

// The side decides the plate and the arrow, while the name comes from the group that showLine
// stored. Character names may contain the player token too, so it is replaced here as well.
void CScEventMgr::drawSpeaker() const {
    constexpr Pixel16 kNameColour = MC_grpGetPixelFromRGB(0x77, 0x77, 0x77);
    if (m_line.speaker == NOBODY) {
        return;
    }
    const bool left = m_line.speaker == LEFT;
    const MenuLayout plate(RES_PZX_MYL_MAIN, left ? FRAME_LEFT_NAME_PLATE : FRAME_RIGHT_NAME_PLATE);
    CScMenuUtility::DrawBoundAni({}, left ? ARROW_LEFT_SPEAKER : ARROW_RIGHT_SPEAKER,
                                 RES_PZX_MYL_EVENT_CHAR, true);
    plate.draw();
    CScMenuUtility::DrawWordCenter(
        withPlayerName(menuText(m_tables.characters, 0, m_speakerGroup)).c_str(),
        plate.box(PLATE_NAME), kNameColour);
}
