/*
 * Keeps the menu history: `goForward` pushes the current state before it reserves the next, and
 * `goBack` reserves what it pops. The current state changes only later, when the reservation is
 * applied.
 */
#include "hollin/gamesys/shared/protocol.h"

#include "hollin/gamesys/shared/static_data.h"

void CScProtocol::Initialize() {
    m_stack.clear();
    m_sessionValue = kNoSession;
}

void CScProtocol::goForward(int state) {
    m_stack.push(CSStatic::MENU_STATE_);
    CSStatic::RESERVE_STATE_(state);
}

void CScProtocol::goBack() {
    CSStatic::RESERVE_STATE_(m_stack.pop());
}

void CScProtocol::restartAnimations() {
    m_selectionAnimation = 0;
    m_screenAnimation = 0;
}

void CScProtocol::advanceAnimations() {
    ++m_selectionAnimation;
    ++m_screenAnimation;
}

void CScProtocol::showSoftKeys(bool left, bool right) {
    m_bLeftSoftKey = left;
    m_bRightSoftKey = right;
}
