// The life of the menus' top state, and its frame.
#include "hollin/menu/state/menu_state.h"

#include <algorithm>
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/shared_screens/option_rows.h"
#include "hollin/menu/state/sub_menu_factory.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/menu/ui/soft_key_touch.h"
#include "hollin/menu/ui/transitions.h"

namespace {

using namespace MenuState;

// While one of these is current, OnKeyPress passes the key on as it came, without KeyMap's
// translation.
constexpr Id kStatesThatTypeDigits[] = {MYENTRY_CHANGE, MYL_COUNTRY_SELECT,  MYL_SET_MY,
                                        MYL_LOCKER,     NETWORK_GIVE_GPOINT, NETWORK_RANKING,
                                        PAVLOD_UPLOAD,  PAVLOD_DOWNLOAD};

// Run adds no soft-key touch areas in these states, whatever icons the protocol holds.
constexpr Id kStatesWithoutSoftKeys[] = {MYL_EVENTSCRIPT, MYL_DIRECTOR_JUDGE, SEA_EVENTSCRIPT,
                                         SEA_DIRECTOR_JUDGE, MAIN_LOADING_TIP};

// Tests the state that is current at the moment of the call, so in Run, where it comes after
// runState, it already sees a state entered in this tick.
template <size_t N>
bool stateIsOneOf(const Id (&states)[N]) {
    return std::find(states, states + N, CSStatic::MENU_STATE_) != states + N;
}

/// A block without a file stays as it is.
void loadSaveFiles(CScSaveMgr& saves) {
    saves.LoadOption();
    saves.LoadMyLeague();
    saves.LoadSeason();
    saves.LoadCup();
    saves.LoadDramatic();
    saves.LoadNetWork();
    saves.LoadNoBackUp();
}

// A missing file has its block initialised and is then written at once, while an existing one is
// only read.
void loadOrCreateRequiredFiles(CScSaveMgr& saves) {
    using Operation = void (CScSaveMgr::*)();
    struct RequiredFile {
        const char* name;
        Operation init;
        Operation save;
        Operation load;
    };
    static constexpr RequiredFile kFiles[] = {
        {kOptionFile, &CScSaveMgr::InitOption, &CScSaveMgr::SaveOption, &CScSaveMgr::LoadOption},
        {kNetworkFile, &CScSaveMgr::InitNetWork, &CScSaveMgr::SaveNetWork,
         &CScSaveMgr::LoadNetWork},
        {kEditedNamesFile, &CScSaveMgr::InitPlayername, &CScSaveMgr::SavePlayerName, nullptr},
        {kNoBackUpFile, &CScSaveMgr::InitNoBackUp, &CScSaveMgr::SaveNoBackUp,
         &CScSaveMgr::LoadNoBackUp},
    };
    // The edited names have no loader here, so an existing file of theirs is left unread, and the
    // null has to be tested before the call.
    for (const RequiredFile& file : kFiles) {
        if (!CScSaveMgr::ExistFile(file.name)) {
            (saves.*file.init)();
            (saves.*file.save)();
        } else if (file.load) {
            (saves.*file.load)();
        }
    }
}

void addSoftKeyAreas(const CScProtocol& protocol) {
    addCornerKeyTouch(protocol.m_bLeftSoftKey, protocol.m_bRightSoftKey);
    // An icon in either slot is enough, and the player info and name editing screens get the
    // centre area even without an icon.
    if (protocol.m_firstCentreIcon != CENTRE_ICON_NONE ||
        protocol.m_secondCentreIcon != CENTRE_ICON_NONE ||
        protocol.m_nSoftKeyScreen == SCREEN_ID_PLAYER_INFO ||
        protocol.m_nSoftKeyScreen == SCREEN_ID_NAME_EDITING) {
        addCentreKeyTouch();
    }
}

}  // namespace

int CScMenuState::Initialize() {
    CScProtocol::instance().m_preMatch.tieBreak = TIE_BREAK_NONE;
    // The whole frame hangs on the draw list, so input, logic and drawing all happen inside
    // Draw().
    Delegates::Set(m_drawList, &CScMenuState::Run);
    if (CScSaveMgr::ExistFile(kBackupArchiveFile)) {
        CScSaveMgr::DeleteFile(kBackupArchiveFile);
    }
    loadSaveFiles(CScSaveMgr::instance());
    // The first InitProcess takes this flag and calls InitMain, so missing files are created when
    // the first own screen starts, not here.
    m_bFirstInit = true;
    CSStartUp::instance().m_interval = kMenuTickMs;
    return 1;
}

int CScMenuState::Release() {
    m_pKeymap.reset();
    m_pSubKeymap.reset();
    return 1;
}

// The files come first, so the option block is filled before the volumes and the speed are
// applied.
void CScMenuState::InitMain() {
    loadOrCreateRequiredFiles(CScSaveMgr::instance());
    applyMusicVolume();
    applyEffectsVolume();
    applyGameSpeed();
    CScProtocol::instance().m_nFrameCount = 0;
}

// Only stores the key for the next frame to use, so a second key before that frame replaces the
// first in m_nKey.
void CScMenuState::OnKeyPress(int key) {
    CGsInputKey::instance().SetReleaseKey(true);
    m_nKey = stateIsOneOf(kStatesThatTypeDigits) ? key : CScMenuUtility::KeyMap(key);
    CScCommonUI::instance().m_nKey = m_nKey;
    // A sub-menu stays alive when its state gives way to a pre-match one, and then it receives the
    // keys as well.
    if (m_pSubMenu) {
        m_pSubMenu->OnKeyPress(m_nKey);
    }
}

// While a transition freezes the screen, the state is neither run nor changed, and a reserved
// state waits. Particles, boxes, sound and the transition itself still go on, or the freeze could
// not end.
int CScMenuState::Run() {
    CScreenMng& transition = CScreenMng::instance();
    if (!transition.freezesScreen()) {
        runState();
    }
    CGsParticleMgr::instance().DrawAll();
    firstBox().MessageBoxDraw();
    secondBox().MessageBoxDraw();
    // Drops a key that nothing used, for instance because the screen was frozen or input was
    // blocked, so that it cannot act in a later frame.
    m_nKey = MC_KEY_NONE;
    CScMenuUtility::instance().NextVibe();
    transition.Run();
    SOUND_PLAYER();

    CScProtocol& protocol = CScProtocol::instance();
    if (!stateIsOneOf(kStatesWithoutSoftKeys)) {
        addSoftKeyAreas(protocol);
    }
    ++protocol.m_nFrameCount;
    return 0;
}

void CScMenuState::runState() {
    // EndProcess chooses what to release by MENU_STATE_, so it must run while that still names the
    // state being left.
    if (CSStatic::EXIST_RESERVE_STATE_()) {
        EndProcess();
        CSStatic::GET_RESERVE_STATE_();
    }
    CScResMgr::instance().INIT_REQUIRE_RES();
    switch (CSStatic::GET_STATE_POS_(CSStatic::MENU_STATE_)) {
        case STATE_POS_PRE_MATCH:
            CScCommonUI::instance().RunRace();
            break;
        case STATE_POS_SUB_MENU:
            ConstructSubMenuPtr();
            // Null when the state names no sub-menu and none is alive; the tick then runs nothing
            // here.
            if (m_pSubMenu) {
                m_pSubMenu->Run();
            }
            break;
        case STATE_POS_MENU:
            runOwnScreen();
            break;
    }
}

void CScMenuState::runOwnScreen() {
    deleteSubMenu();
    // The flag is cleared after the set-up, so the set-up runs once per request, and a request
    // made during it is cleared too. Drawing follows in the same tick.
    if (CSStatic::REQUIRE_INIT_) {
        InitProcess();
        CSStatic::REQUIRE_INIT_ = false;
    }
    DrawProcess();
    // Blocking skips all of EventProcess, the animation counters included, so they stand still
    // during such a transition.
    if (!CScreenMng::instance().blocksInput()) {
        EventProcess();
    }
}

// Leaving a sub-menu state only tells the sub-menu, which may also run the next state. Leaving a
// pre-match state deletes it, so a later sub-menu state gets a new one.
void CScMenuState::EndProcess() {
    const int state = CSStatic::MENU_STATE_;
    const MenuStatePosition position = CSStatic::GET_STATE_POS_(state);
    if (position == STATE_POS_SUB_MENU && m_pSubMenu) {
        m_pSubMenu->EndProcess();
    } else if (position == STATE_POS_PRE_MATCH) {
        deleteSubMenu();
    } else if (state == MAIN_LOGO) {
        m_pLogo.reset();
    } else if (state == MAIN_MAINMENU) {
        m_pMenuBall.reset();
        CScCommonUI::instance().ReleaseScreenBlur();
    }
}

// Keeps the living sub-menu if the state names none or names the same one. For example, MYL_NEW
// gives id 2; moving on to SEA_DESCRIPTION gives 3, which differs from the id that Create stored,
// so the sub-menu is replaced.
void CScMenuState::ConstructSubMenuPtr() {
    const std::optional<SubMenuId> id = subMenuOf(CSStatic::MENU_STATE_);
    if (id && (!m_pSubMenu || CScProtocol::instance().m_nSubMenuId != *id)) {
        deleteSubMenu();
        m_pSubMenu = CScSubMenuGameFactory::Create(*id);
    }
}

// Without a sub-menu it leaves the touch manager alone too, which lets runOwnScreen call it every
// frame.
void CScMenuState::deleteSubMenu() {
    if (m_pSubMenu) {
        // The touch manager may still point to one of its grids.
        CBBGTouchMgr::instance().ClearTouch();
        m_pSubMenu.reset();
    }
}
