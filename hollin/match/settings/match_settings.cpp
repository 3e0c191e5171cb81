// Opens, drives and closes the pause menu's screens. Four of them are the menus' own.
#include "hollin/match/settings/match_settings.h"

#include <iterator>

#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/soft_key_touch.h"

namespace {

using Settings = CScGameingSetting;

// The three handlers of one screen. The table is indexed by the screen's number, so its entries
// must keep the order of eSettingScreen.
struct Screen {
    void (Settings::*init)();
    void (Settings::*key)(int);
    void (Settings::*draw)();
};

/// By `eSettingScreen`.
constexpr Screen kScreens[] = {
    {&Settings::InitChangeEntry, &Settings::KeyChangeEntry, &Settings::DrawChangeEntry},
    {&Settings::InitHelp, &Settings::KeyHelp, &Settings::DrawHelp},
    {&Settings::InitChangeStrategy, &Settings::KeyChangeStrategy, &Settings::DrawChangeStrategy},
    {&Settings::InitEnvSetting, &Settings::KeyEnvSetting, &Settings::DrawEnvSetting},
    {&Settings::InitEntryView, &Settings::KeyEntryView, &Settings::DrawEntryView},
    {&Settings::InitStrategyView, &Settings::KeyStrategyView, &Settings::DrawStrategyView},
};

/// Null for a number that names no screen.
const Screen* screenOf(int screen) {
    // The range is checked before the table is read. With six entries, 5 is the last valid number;
    // for -1 or 6 the callers skip the handler.
    return screen >= 0 && screen < static_cast<int>(std::size(kScreens)) ? &kScreens[screen]
                                                                         : nullptr;
}

CScCommonUI& commonUi() {
    return CScCommonUI::instance();
}

// The shared handlers take no argument and read m_nKey instead. It is set back to none afterwards,
// so that the key is not read a second time.
void passKey(void (CScCommonUI::*handler)(), int key) {
    commonUi().m_nKey = key;
    (commonUi().*handler)();
    commonUi().m_nKey = MC_KEY_NONE;
}

}  // namespace

// Clears what an earlier match may have left, so that the editor neither takes in old
// substitutions nor bars their players. m_calledOff can stay, since it is read only once
// m_carriedOut is set.
void CScGameingSetting::prepareForMatch(const FormationDigits& formation, int strategy) {
    m_recorded = {};
    m_carriedOut = false;
    m_substitutedOff = {};
    m_substitutionsLeft = kSubstitutionLimit;
    m_formation = formation;
    m_strategy = strategy;
}

void CScGameingSetting::SetState(eSettingScreen screen) {
    // The screen's number must be set before SetGameResource, which asks for resources by it. They
    // are requested before init runs.
    m_screen = screen;
    m_active = true;
    SetGameResource();
    if (const Screen* opened = screenOf(screen)) {
        (this->*opened->init)();
    }
}

void CScGameingSetting::Key(GsVKey key) {
    if (const Screen* open = screenOf(m_screen)) {
        (this->*open->key)(CGsInputKey::GsKey2GxKey(key));
    }
    // Vibration and animations move on here even when no key is new, so this call has to come
    // every frame.
    CScMenuUtility::instance().NextVibe();
    CScProtocol::instance().advanceAnimations();
}

void CScGameingSetting::Draw() {
    if (const Screen* open = screenOf(m_screen)) {
        (this->*open->draw)();
    }
    // The box is drawn after the screen so that it lies on top.
    firstBox().MessageBoxDraw();
    addCornerKeyTouch(true, true);
}

// Gives the application's interval back to the match's tick and removes the menu's touch areas.
// Resources are not released here; ReleaseGameResource does that separately.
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

void CScGameingSetting::InitHelp() {
    commonUi().INIT_HANDLE_MAIN_HELP();
}

void CScGameingSetting::KeyHelp(int key) {
    passKey(&CScCommonUI::EVENT_HANDLE_MAIN_HELP, key);
}

void CScGameingSetting::DrawHelp() {
    commonUi().DRAW_HANDLE_MAIN_HELP();
}

void CScGameingSetting::InitChangeStrategy() {
    commonUi().INIT_HANDLER_STRATEGY_SETTING();
}

void CScGameingSetting::KeyChangeStrategy(int key) {
    passKey(&CScCommonUI::EVENT_HANDLER_STRATEGY_SETTING, key);
}

void CScGameingSetting::DrawChangeStrategy() {
    // The chosen item is read from the shared grid at each drawing, so a move made by the key
    // handler shows in the next picture.
    commonUi().Native_Draw_StategySetting(commonUi().m_mainGrid.item());
}

void CScGameingSetting::InitEnvSetting() {
    commonUi().INIT_HANDLE_GAME_SETUP();
}

void CScGameingSetting::KeyEnvSetting(int key) {
    passKey(&CScCommonUI::EVENT_HANDLE_GAME_SETUP, key);
}

void CScGameingSetting::DrawEnvSetting() {
    commonUi().DRAW_HANDLE_GAME_SETUP();
}

void CScGameingSetting::InitStrategyView() {
    commonUi().INIT_HANDLE_STRATEGY_CHK();
}

void CScGameingSetting::KeyStrategyView(int key) {
    // The key goes through passKey here as well, because this handler also reads it from m_nKey.
    passKey(&CScCommonUI::EVENT_HANDLE_STRATEGY_CHK, key);
}

void CScGameingSetting::DrawStrategyView() {
    commonUi().DRAW_HANDLE_STRATEGY_CHK(commonUi().m_mainGrid.item());
}
