// The strip in which the player picks a box, and the opening of boxes by the stars collected.
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/game/play/objects/particle_effects.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/menu_view.h"
#include "ksr/game/shell/menu/elements/monster_slot.h"
#include "ksr/game/shell/menu/elements/touch_elements.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

NSString* const kBoxContainerName = constantString(U"boxContainer");
NSString* const kFadingLockName = constantString(U"lockHideMe");

constexpr int kBoxSize = 300;
constexpr int kBoxOverlap = 50;
// The distance from one box to the next, 300 - 50 = 250. The row's negative spacing, the scroll
// points and the creature ranges all rest on it, so they must change together.
constexpr int kBoxPitch = kBoxSize - kBoxOverlap;
constexpr Vector kBoxShift{-25, -20};
/// The part of a box's width, on its left, that takes no touches.
constexpr float kDeadWidth = 70;
/// Lets the strip scroll as far as its last point.
constexpr int kStripEndMargin = 20;
constexpr float kFlickSpeed = 5;
constexpr float kDragCancelDistance = 15;

constexpr Vector kCreatureCentre{156, 246};
/// How far the strip may be from a box's point for the creature to show in that box.
constexpr float kCreatureRange = 80;
constexpr Vector kTitleOffset{0, 100};
constexpr float kTitleWidth = 215;
constexpr Vector kPriceOffset{5, 40};
constexpr Vector kPriceHintOffset{30, 150};
constexpr float kPriceHintWidth = 200;
constexpr float kStarTextHeight = 50;
/// Room for every piece of the sparkle of a box that opens: it emits 200 in its second, and each
/// lives longer than that.
constexpr int kSparklePieces = 200;

/// Opens the box first, if its stars have been collected.
int refreshUnlockState(int box) {
    // The strip's end is no box and has no stored state, so it returns before PACK_UNLOCK_STARS is
    // read for it.
    if (box == MenuController::kStripEnd) {
        return UNLOCK_OPEN;
    }
    // Having exactly the required number of stars is enough. Only a locked box changes, so one
    // that is already open doesn't fall back to just opened, and box 0 is left as stored.
    if (box > 0 && KSRPreferences::getUnlockedForPackLevel(box, 0) == UNLOCK_LOCKED &&
        PACK_UNLOCK_STARS[box] <= KSRPreferences::getTotalStars()) {
        // Stored as just opened, not as open, so that the fading lock and the sparkle wait until
        // the strip stops at this box. scrollableContainerreachedScrollPoint then stores
        // UNLOCK_OPEN.
        KSRPreferences::setUnlockedForPackLevel(UNLOCK_JUST_OPENED, box, 0);
    }
    return KSRPreferences::getUnlockedForPackLevel(box, 0);
}

Image* createBoxLayer(int quad) {
    return anchored(createUncutImage(IMAGE_MENU_PACK_SELECTION, quad), TOP | LEFT);
}

// The cover is the box's quad plus a copy flipped left to right. The copy is a child, so it
// follows whatever moves or scales the cover.
Image* createCover(int box) {
    Image* cover = createBoxLayer(QUAD_PACK_BOX_FIRST + box);
    Image* mirror = createBoxLayer(QUAD_PACK_BOX_FIRST + box);
    mirror->scaleX = -1;
    cover->addChild(mirror);
    return cover;
}

// Runs for kStripEnd too, so the strings from STRING_FIRST_BOX_TITLE on need one more entry after
// the last box, and the cover quads likewise.
Text* createTitle(int box) {
    const int alignment = box == MenuController::kStripEnd ? HCENTER : LEFT;
    return anchored(
        createText(FONT_BIG, menuString(STRING_FIRST_BOX_TITLE + box), alignment, kTitleWidth),
        TOP | HCENTER, kTitleOffset);
}

Text* createPriceHint(int stars) {
    NSString* hint = NSString::stringWithFormat(menuString(STRING_STARS_TO_OPEN_BOX), stars);
    return anchored(createText(FONT_SMALL, hint, HCENTER, kPriceHintWidth), CENTER,
                    kPriceHintOffset);
}

MonsterSlot* createCreatureSlot(int box, ScrollableContainer* strip) {
    Image* creature = createUncutImage(IMAGE_MENU_PACK_SELECTION, QUAD_PACK_CREATURE);
    creature->anchor = CENTER;
    creature->x = kCreatureCentre.x;
    creature->y = kCreatureCentre.y;

    MonsterSlot* slot =
        MonsterSlot_createWithResIDQuad(IMAGE_MENU_PACK_SELECTION, QUAD_PACK_WINDOW_BACK);
    slot->doRestoreCutTransparency();
    slot->container = strip;
    // The range is centred on the box's scroll point: box 2 has its point at 500, so its range
    // runs from 420 to 580. At 160 wide it is narrower than the pitch of 250, so the ranges of
    // neighbours never meet.
    slot->startX = static_cast<float>(kBoxPitch * box) - kCreatureRange;
    slot->endX = slot->startX + 2 * kCreatureRange;
    slot->addChild(creature);
    return anchored(slot, TOP | LEFT);
}

Image* createFadingLock() {
    Image* lock = createBoxLayer(QUAD_PACK_LOCK);
    // scrollableContainerreachedScrollPoint finds the lock by this name and starts its timeline.
    // Until then the lock stays opaque at its normal size.
    lock->setName(kFadingLockName);
    lock->addTimeline(
        Timeline::create({colorKey(solidOpaqueRGBA, 0), colorKey(transparentRGBA, 1.5f),
                          scaleKey(1, 0), scaleKey(2, 1.5f)}));
    return lock;
}

/// Holds the layers of a box, and bounces with them when the strip stops there.
BaseElement* createBoxContainer() {
    BaseElement* body = anchored(autoreleased(new BaseElement)->init(), TOP | LEFT);
    body->setName(kBoxContainerName);
    body->width = body->height = kBoxSize;
    // Each key's time counts from the key before it, so the bounce takes 0.6 seconds. It ends at
    // scale 1, which leaves the box undistorted.
    body->addTimeline(Timeline::create({scaleKey(1, 0),
                                        scaleKey({0.95f, 1.05f}, 0.15f, FRAME_TRANSITION_EASE_OUT),
                                        scaleKey({1.05f, 0.95f}, 0.2f, FRAME_TRANSITION_EASE_OUT),
                                        scaleKey(1, 0.25f, FRAME_TRANSITION_EASE_OUT)}));
    return body;
}

/// Star pieces all over the screen for a second. The pool removes the sparkle once the last has
/// died.
void startSparkle(AnimationsPool* pool) {
    StarsBreak* sparkle = autoreleased(new StarsBreak);
    // If the particles can't be set up, the pool gets nothing and the box still opens, just
    // without a sparkle.
    if (sparkle->initWithTotalParticlesandImageGrid(
            kSparklePieces, Image_createWithResID(IMAGE_DRAWINGS_PARTICLES)) == nullptr) {
        return;
    }
    sparkle->delegate = pool;
    sparkle->startSystem(0);
    pool->addChild(sparkle);
}

ScrollableContainer* createStripWindow(HBox* row) {
    ScrollableContainer* strip = autoreleased(new ScrollableContainer);
    strip->initWithWidthHeightContainer(SCREEN_WIDTH_EXPANDED, SCREEN_HEIGHT, row);
    strip->minFlickSpeed = kFlickSpeed;
    strip->canOverscrollX = true;
    strip->resetScrollOnShow = false;
    strip->touchCancelDistance = kDragCancelDistance;
    // The window is as wide as the expanded screen, so it starts further left by the screen's
    // offset. createPackSelect adds the same offset to each box to make up for it.
    strip->x = -SCREEN_OFFSET_X;
    // One point for each index from 0 to kStripEnd inclusive, as the loop in createPackSelect adds
    // them.
    strip->turnScrollPointsOnWithCapacity(MenuController::kStripEnd + 1);
    return strip;
}

}  // namespace

HBox* MenuController::createTextWithStar(NSString* text) {
    HBox* row = autoreleased(new HBox)->initWithOffsetAlignHeight(0, VCENTER, kStarTextHeight);
    row->addChild(createText(FONT_BIG, text));
    row->addChild(Image_createWithResIDQuad(IMAGE_MENU_PACK_SELECTION, QUAD_PACK_STAR));
    return row;
}

TouchBaseElement* MenuController::createPackElementforContainer(int pack,
                                                                ScrollableContainer* container) {
    // This may change the stored state from locked to just opened, so everything below goes by its
    // result.
    const int unlockState = refreshUnlockState(pack);
    const bool locked = unlockState == UNLOCK_LOCKED;
    // All locked boxes share one id, so the id doesn't tell which of them was touched. The others,
    // the strip's end included, get an id counted from MENU_BUTTON_BOX_FIRST.
    TouchBaseElement* element =
        TouchBaseElement::create(locked ? MENU_BUTTON_LOCKED : MENU_BUTTON_BOX_FIRST + pack, this);
    element->width = element->height = kBoxSize;
    BaseElement* body = createBoxContainer();
    element->addChild(body);

    // Added before the cover, so that the creature lies behind it.
    if (!locked && pack != kStripEnd) {
        body->addChild(createCreatureSlot(pack, container));
    }
    Image* cover = createCover(pack);
    body->addChild(cover);
    if (locked) {
        const int price = PACK_UNLOCK_STARS[pack];
        Image* lock = createBoxLayer(QUAD_PACK_LOCK);
        lock->addChild(anchored(createTextWithStar(numberText(price)), CENTER, kPriceOffset));
        cover->addChild(lock);
        // The hint hangs on the element, not on the body, so it keeps still while the box bounces.
        // The lock and its price are on the cover and bounce along.
        element->addChild(createPriceHint(price));
    } else if (unlockState == UNLOCK_JUST_OPENED) {
        body->addChild(createFadingLock());
    }
    cover->addChild(createTitle(pack));
    return element;
}

void MenuController::createPackSelect() {
    HBox* row =
        autoreleased(new HBox)->initWithOffsetAlignHeight(-kBoxOverlap, VCENTER, SCREEN_HEIGHT);
    // Must exist before the boxes are made, because each creature slot keeps a pointer to it.
    packContainer = createStripWindow(row);
    packContainer->delegate = this;
    for (int box = 0; box <= kStripEnd; ++box) {
        TouchBaseElement* element = createPackElementforContainer(box, packContainer);
        packElements[box] = element;
        row->addChild(element);
        // The shift comes after row->addChild and is added to the place the box has in the row.
        // Assigning it would put the boxes on top of one another.
        element->x += SCREEN_OFFSET_X + kBoxShift.x;
        element->y += kBoxShift.y;
        // The touch area's left edge moves right by 70 and its width shrinks by 70, so its right
        // edge stays put. Measured from box 0, that box takes touches from 70 to 300 and box 1,
        // which starts at 250, from 320, so the overlap of two boxes is never claimed twice.
        element->touchOffsetX = kDeadWidth;
        element->touchExtraWidth = -kDeadWidth;
        packContainer->addScrollPointAtXY(static_cast<float>(kBoxPitch * box), 0);
    }
    row->width += kStripEndMargin;

    NSString* total =
        NSString::stringWithFormat(menuString(STRING_TOTAL_STARS), KSRPreferences::getTotalStars());
    Image* background = createBackgroundWithLogo(false);
    background->addChild(anchoredAsStarCounter(createTextWithStar(total)));
    background->addChild(packContainer);
    // Comes after the strip, so that the sparkle appears over the boxes.
    packEffects = AnimationsPool::create();
    background->addChild(packEffects);
    background->addChild(createBackButtonWithDelegateID(this, MENU_BUTTON_BACK_TO_MAIN));
    addViewwithID(MenuView::createWithContent(background), MENU_VIEW_PACK_SELECT);
    // Needs the scroll points added in the loop above. The stored value comes from
    // scrollableContainerchangedTargetScrollPoint.
    packContainer->placeToScrollPoint(KSRPreferences::getLastPack());
}

// Building again reads the stars and the unlock states afresh, so boxes whose stars were collected
// in the meantime open here. It also replaces packContainer, packElements and packEffects, which
// belonged to the deleted view.
void MenuController::rebuildPackSelect() {
    deleteView(MENU_VIEW_PACK_SELECT);
    createPackSelect();
}

void MenuController::scrollableContainerchangedTargetScrollPoint(ScrollableContainer* /*container*/,
                                                                 int point) {
    // Stored as soon as the target changes, so leaving in the middle of a scroll still keeps the
    // choice. The point can be kStripEnd, one past the last box.
    KSRPreferences::setLastPack(point);
}

void MenuController::scrollableContainerreachedScrollPoint(ScrollableContainer* /*container*/,
                                                           int point) {
    if (point == kStripEnd) {
        return;
    }
    TouchBaseElement* element = packElements[point];
    element->getChildWithName(kBoxContainerName)->playTimeline(kMenuTimeline);

    const int unlockState = KSRPreferences::getUnlockedForPackLevel(point, 0);
    BaseElement* lock = element->getChildWithName(kFadingLockName);
    // Both conditions matter. The faded lock remains a child of the box, so on a second stop only
    // the stored state, by then UNLOCK_OPEN, keeps the effects from playing again.
    if (lock != nullptr && unlockState == UNLOCK_JUST_OPENED) {
        KSRPreferences::setUnlockedForPackLevel(UNLOCK_OPEN, point, 0);
        lock->playTimeline(kMenuTimeline);
        KSRSoundMgr::_playSound(SOUND_STAR_3);
        startSparkle(packEffects);
    }

    // Waits for the box after the current one; stops at other boxes leave the request pending.
    // Arriving there uses it up, whether or not the popup is needed.
    if (scrollToNextPackPending && point == KSRRootController::shared()->getPack() + 1) {
        scrollToNextPackPending = false;
        if (unlockState == UNLOCK_LOCKED) {
            showCantUnlockPopup();
        }
    }
}
