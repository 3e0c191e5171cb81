#include "hollin/match/settings/match_settings.h"

#include <utility>

#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/soft_key_touch.h"

namespace {

LineUp& sharedLineUp() {
    return CScProtocol::instance().m_preMatch.lineUp.user;
}

}  // namespace

void CScGameingSetting::prepareForMatch(const FormationDigits& formation, int strategy) {
    m_recorded = {};
    m_carriedOut = false;
    m_substitutedOff = {};
    m_substitutionsLeft = kSubstitutionLimit;
    m_formation = formation;
    m_strategy = strategy;
}

void CScGameingSetting::SetState(eSettingScreen screen) {
    m_screen = screen;
    m_active = true;
    SetGameResource();
    m_lineUpResult = sharedLineUp();
}

void CScGameingSetting::Key(GsVKey key) {
    if (key == GSVK_BACK) {
        EndMenu();
    }
    CScProtocol::instance().advanceAnimations();
}

void CScGameingSetting::Draw() {
    addCornerKeyTouch(true, true);
}

void CScGameingSetting::EndMenu() {
    m_active = false;
    CSStartUp::instance().m_interval = matchTickMs();
    CBBGTouchMgr::instance().ClearAllTouchRect();
}

void CScGameingSetting::SetGameResource() {
    CScResMgr::instance().GAMEING_REQUIRE_RES(m_screen);
}

void CScGameingSetting::ReleaseGameResource() {
    CScResMgr::instance().Release();
}

void CScGameingSetting::PlayerSwap(int a, int b) {
    if (a < kPlayersOnPitch) {
        m_substitutedOff[b] = true;
    }
    if (b < kPlayersOnPitch) {
        m_substitutedOff[a] = true;
    }
    std::swap(sharedLineUp()[a], sharedLineUp()[b]);
    --m_substitutionsLeft;
}
