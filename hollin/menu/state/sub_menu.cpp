/*
 * Runs a sub-menu's frame as set-up, drawing, input, so a new state is drawn before it reads keys.
 */
#include "hollin/menu/state/sub_menu.h"

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/ui/transitions.h"

void CScSubMenuBase::runFrame() {
    if (CSStatic::REQUIRE_INIT_) {
        InitProcess();
        CSStatic::REQUIRE_INIT_ = false;
    }
    DrawProcess();
    if (!CScreenMng::instance().blocksInput()) {
        EventProcess();
    }
}
