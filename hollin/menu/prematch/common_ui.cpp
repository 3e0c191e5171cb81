/*
 * Sets up and releases the two cursor grids and the polygon filler that the shared screens use,
 * and holds their small helpers for the local hour, the button shake and screen coordinates.
 */
#include "hollin/menu/prematch/common_ui.h"

#include <ctime>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/menu/ui/menu_toolkit.h"

int GetCurrentHour() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // `localtime` may return null, and the hour then counts as midnight.
    return local ? local->tm_hour : 0;
}

void CScCommonUI::Initalize() {
    m_mainGrid.Initialize();
    m_secondGrid.Initialize();
    m_polygon.Initialize();
}

void CScCommonUI::Release() {
    m_mainGrid.Release();
    m_secondGrid.Release();
    m_polygon.Release();
}

void CScCommonUI::SetDirection(int key) {
    CScMenuUtility& toolkit = CScMenuUtility::instance();
    // The key is translated first, so a digit that stands for a direction shakes the button too.
    switch (CScMenuUtility::KeyMap(key)) {
        case MC_KEY_LEFT:
            return toolkit.startShake(SHAKE_LEFT);
        case MC_KEY_RIGHT:
            return toolkit.startShake(SHAKE_RIGHT);
        case MC_KEY_UP:
            return toolkit.startShake(SHAKE_UP);
        case MC_KEY_DOWN:
            return toolkit.startShake(SHAKE_DOWN);
        default:
            return;
    }
}

TGXRECT CScCommonUI::_TRECT(TGXRECT rect) {
    return toScreen(rect);
}

int CScCommonUI::ConditionChecker(int condition) {
    return GetConditionArr(condition);
}
