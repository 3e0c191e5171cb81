/*
 * Builds and takes down the objects that the rest of the game reaches as singletons. The
 * constructor makes the graphics first, because the screen is fetched and cleared straight
 * afterwards, and finishes with the steps that need that screen: sizing the touch manager and
 * creating the font. The destructor frees everything in an order of its own and then resets the
 * static state, so that a second start in the same process begins afresh. Suspending and resuming
 * concern only the online client and the sound.
 */
#include "hollin/gamesys/app/services.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/match/draw/graphics_setup.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/transitions.h"
#include "hollin/online/online_client.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

constexpr uint32_t kMusicRestartDelayMs = 250;
constexpr int kTextEntryBytes = 12;
constexpr int kLineSpacing = 3;
constexpr int kLetterSpacing = 1;

void createFont(CGsGraphics& graphics) {
    // The font is fetched and styled only when its creation succeeded.
    if (graphics.CreateBFont("synGung9_11.ft2", "tahoma5_11.ft2", nullptr)) {
        CGxBFont& font = *graphics.GetFont();
        font.SetVSpace(kLineSpacing);
        font.SetHSpace(kLetterSpacing);
        font.SetColor(MC_grpGetPixelFromRGB(0, 0, 0));
    }
}

}  // namespace

GameServices::GameServices() {
    CSStatic::m_bTouchPhone = true;
    m_graphics = std::make_unique<CScGrp>();
    CGsGraphics& screen = CGsGraphics::instance();
    screen.ClearScreen(0);

    m_sound = std::make_unique<CGsSound>(CLIP_MA3, "sound", kMusicRestartDelayMs);
    m_textEntry = std::make_unique<CGsAutomata>(kTextEntryBytes);
    m_textEntry->DeleteTextAll();
    m_keys = std::make_unique<CGsInputKey>(false);
    m_protocol = std::make_unique<CScProtocol>();
    m_resources = std::make_unique<CScResMgr>();
    m_commonUi = std::make_unique<CScCommonUI>();
    m_menuToolkit = std::make_unique<CScMenuUtility>();
    m_transitions = std::make_unique<CScreenMng>();
    m_saves = std::make_unique<CScSaveMgr>();
    m_messageBoxes = std::make_unique<CScPopUp>();
    m_matchSettings = std::make_unique<CScGameingSetting>();
    m_playerImages = std::make_unique<CScPlayerImg>();
    m_touch = std::make_unique<CBBGTouchMgr>();
    m_online = std::make_unique<CScSatelite>();

    // The touch manager is told the screen's size here, so the graphics must already exist.
    m_touch->Initialize(screen.GetScreenWidth(), screen.GetScreenHeight());
    createFont(screen);
}

GameServices::~GameServices() {
    // The order is spelled out because the members' own would differ: left to the declarations,
    // the graphics would go last, while here they go fifth, and the player images would go after
    // the touch manager only by chance of their place in the class.
    m_online.reset();
    m_sound.reset();
    m_keys.reset();
    m_textEntry.reset();
    m_graphics.reset();
    m_protocol.reset();
    m_resources.reset();
    m_commonUi.reset();
    m_menuToolkit.reset();
    m_transitions.reset();
    m_saves.reset();
    m_messageBoxes.reset();
    m_matchSettings.reset();
    m_touch.reset();
    m_playerImages.reset();

    // The process may outlive the application, and start it again.
    CSStatic::reset();
    resetUIStatus();
}

void GameServices::suspend() {
    m_online->suspend();
    m_sound->Suspend();
}

void GameServices::resume() {
    // At level 0 the sound stays suspended; in the menus, VOLUME_CONTROLER starts the music again
    // once the level leaves 0.
    if (m_saves->m_option.musicVolume > 0) {
        m_sound->Resume();
    }
    m_sound->SetMuteKeyton();
}
