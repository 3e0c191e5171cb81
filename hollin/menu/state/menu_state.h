#pragma once

#include <memory>

#include "hollin/gamesys/logo.h"
#include "hollin/gamesys/state.h"
#include "hollin/menu/state/menu_ring.h"
#include "hollin/menu/state/sub_menu.h"

/// The maker's logo, with its jingle.
class CMvLogo : public CGsLogo {
public:
    void DoPlaySound() override;
};

/// The top state of everything outside a match. Each tick it runs the current menu state: one of
/// its own screens, one of the live sub-menu's, or one of the pre-match flow's.
class CScMenuState : public CGsState {
public:
    int Initialize() override;
    int Release() override;
    int KeyProc() override { return Delegates::Run(m_keyProcList, this, false); }
    int Update() override { return Delegates::Run(m_updateList, this, true); }
    int Draw() override { return Delegates::Run(m_drawList, this, true); }

    int InitKeymap() override { return 0; }
    void OnSuspend() override {}
    void OnResume() override {}
    /// Touches arrive here too, as the keys that the touch manager makes of them.
    void OnKeyPress(int key) override;
    void DoChangeState() override {}

    /// One frame.
    int Run();

    // Each is null outside its own states.
    CScSubMenuBase* subMenu() const { return m_pSubMenu.get(); }
    const CScMenuBall* ring() const { return m_pMenuBall.get(); }

private:
    using Delegates = CGsStateManager<CScMenuState>;
    struct Screen;

    /// Null for a state that is not one of its own screens.
    static const Screen* screenOf(int state);

    void runState();
    void runOwnScreen();
    void InitProcess();
    void DrawProcess();
    void EventProcess();
    void EndProcess();
    void ConstructSubMenuPtr();
    void deleteSubMenu();
    static void InitMain();
    static void SOUND_PLAYER();

    void INIT_HANDLE_MAIN_LOGO();
    void DRAW_HANDLE_MAIN_LOGO();
    void EVENT_HANDLE_MAIN_LOGO();

    void INIT_HANDLE_MAIN_TITLE() {}
    void DRAW_HANDLE_MAIN_TITLE();
    void EVENT_HANDLE_MAIN_TITLE();

    void INIT_HANDLE_MAIN_MAINMENU();
    void restoreMainMenuCursor();
    void openModeList(int mode);
    void EVENT_HANDLE_MAIN_MAINMENU();
    /// Answers the key to act on.
    int takeMainMenuTouch(int key);
    void keyModeList(int key);
    void keyRing(int key);
    void selectRingItem();
    void DRAW_HANDLE_MAIN_MAINMENU();
    void drawModeList();
    void DrawingSubMenuWord();
    void drawChosenMode() const;
    /// The frame of the highlighted mode's word, or that of a neighbour further down.
    int GetSubMenuFramePositon(int offset = 0) const;

    void Init_LoadingTipBar();
    void Draw_LoadingTipBar();

    void INIT_HANDLE_MAIN_TROPHY();
    void DRAW_HANDLE_MAIN_TROPHY();
    void EVENT_HANDLE_MAIN_TROPHY();

    void INIT_HANDLE_MAIN_EX_HELP();
    void DRAW_HANDLE_MAIN_EX_HELP();
    void EVENT_HANDLE_MAIN_EX_HELP();
    void showExtraHelpPage();

    // These hand over to `CScCommonUI`.
    void INIT_HANDLE_MAIN_SETUP();
    void DRAW_HANDLE_MAIN_SETUP();
    void EVENT_HANDLE_MAIN_SETUP();
    void INIT_HANDLE_MAIN_HELP();
    void DRAW_HANDLE_MAIN_HELP();
    void EVENT_HANDLE_MAIN_HELP();
    void INIT_HANDLE_MAIN_EDITPLAYER();
    void DRAW_HANDLE_MAIN_EDITPLAYER();
    void EVENT_HANDLE_MAIN_EDITPLAYER();

    int m_nKey = 0;  ///< Of this tick.
    std::unique_ptr<CMvLogo> m_pLogo;
    std::unique_ptr<CScSubMenuBase> m_pSubMenu;
    std::unique_ptr<CScMenuBall> m_pMenuBall;
    std::unique_ptr<CGsKeymap> m_pKeymap = std::make_unique<CGsKeymap>();
    std::unique_ptr<CGsKeymap> m_pSubKeymap = std::make_unique<CGsKeymap>();
    bool m_bFirstInit = false;
    bool m_bSubListOpening = false;
    int m_nSubListOpen = 0;  ///< Grows fourfold each frame while the list of modes opens.
    int m_nTipIndex = 0;
    int m_nTipFrame = 0;
};
