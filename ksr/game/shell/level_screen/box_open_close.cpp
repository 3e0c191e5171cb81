// What the overlay does at the start and the end of a level.
#include "ksr/game/shell/level_screen/box_open_close.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/foundation/timing/ns_timer.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/level_screen/confetti.h"

namespace {

constexpr double kNextFrameSeconds = 0.001;
constexpr int kConfettiPieces = 70;

}  // namespace

BoxOpenClose* BoxOpenClose::initWithButtonDelegate(ButtonDelegate* buttonDelegate) {
    BaseElement::init();
    anchor = parentAnchor = CENTER;
    createResultPanel(buttonDelegate);
    return this;
}

void BoxOpenClose::startLevel(BoxMode startMode) {
    // Set before the cover moves, because timelineFinished picks its follow-up by the mode.
    mode = startMode;
    // The new cover takes the same child id and overwrites openCloseAnims, so the old one must go
    // first.
    removeOpenCloseAnims();
    showOpenAnim();
    // The panel stays enabled while it fades; timelineFinished disables it once the cover is open.
    if (resultPanel->isEnabled()) {
        resultPanel->playTimeline(kPanelFadeOut);
    }
}

void BoxOpenClose::endLevel(BoxMode endMode) {
    mode = endMode;
    removeOpenCloseAnims();
    showCloseAnim();
}

void BoxOpenClose::levelFirstStart() {
    startLevel(BOX_MODE_FIRST_START);
}

void BoxOpenClose::levelStart() {
    startLevel(BOX_MODE_START);
}

void BoxOpenClose::levelWon() {
    endLevel(BOX_MODE_WON);
    // Comes after endLevel, whose removal of the old cover also resets the alpha of the panel's
    // texts.
    showResultPanel();
}

void BoxOpenClose::levelLost() {
    endLevel(BOX_MODE_LOST);
}

void BoxOpenClose::levelQuit() {
    // A panel left from a win goes at once, without the fade that startLevel gives it.
    resultPanel->setEnabled(false);
    endLevel(BOX_MODE_QUIT);
}

void BoxOpenClose::showOpenAnim() {
    showOpenCloseAnim(true);
}

void BoxOpenClose::showCloseAnim() {
    showOpenCloseAnim(false);
}

void BoxOpenClose::removeOpenCloseAnims() {
    removeChildWithID(kCoverChild);
    // The child is gone from the tree, so the pointer must not outlast it.
    openCloseAnims = nullptr;
    setDataAlpha(1);
    m_scoreValue->color.a = 1;
}

/// A button can set the cover moving again before the timer fires. The action is then stale:
/// removing a closing cover, for one, would leave the screen waiting for it for ever.
template <void (BoxOpenClose::*Action)()>
void BoxOpenClose::afterThisFrame() {
    // The lambda captures nothing: the action comes in as a template argument and the overlay as
    // the timer's object.
    const NSTimer::Callback callback = [](NSObject* object) {
        if (auto* overlay = static_cast<BoxOpenClose*>(object); overlay->m_coverAtRest) {
            (overlay->*Action)();
        }
    };
    NSTimer::registerDelayedObjectCall(callback, this, kNextFrameSeconds);
}

// Called by the left face's timeline alone, so the cover counts as at rest after 0.5 seconds. A
// lost level has no branch: its cover stays shut until the next start removes it.
void BoxOpenClose::timelineFinished(Timeline* /*timeline*/) {
    m_coverAtRest = true;
    if (mode == BOX_MODE_FIRST_START || mode == BOX_MODE_START) {
        // Delayed because the timeline making this call belongs to a picture inside the cover,
        // which the removal takes away.
        afterThisFrame<&BoxOpenClose::removeOpenCloseAnims>();
        // Confetti from an earlier win stays until the cover has opened on the next level.
        confettiLayer->removeAllChilds();
        resultPanel->setEnabled(false);
    } else if (mode == BOX_MODE_WON) {
        afterThisFrame<&BoxOpenClose::postBoxClosed>();
    } else if (mode == BOX_MODE_QUIT) {
        Application::sharedRootController()->getCurrentController()->deactivate();
    }
}

void BoxOpenClose::postBoxClosed() {
    if (delegate != nullptr) {
        delegate->boxClosed();
    }
    // Read after the delegate has run, so boxClosed can still change it.
    if (confettiOnClose) {
        showConfetti();
    }
}

void BoxOpenClose::showConfetti() {
    for (int piece = 0; piece < kConfettiPieces; ++piece) {
        confettiLayer->addChild(createConfettiParticleNear({}));
    }
}

Confetti* BoxOpenClose::createConfettiParticleNear(Vector /*point*/) {
    Confetti* piece = Confetti_createWithResID(IMAGE_CONFETTI);
    piece->toss();
    return piece;
}
