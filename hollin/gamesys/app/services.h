#pragma once

#include <memory>

class CBBGTouchMgr;
class CGsAutomata;
class CGsInputKey;
class CGsSound;
class CScGameingSetting;
class CScCommonUI;
class CScGrp;
class CScMenuUtility;
class CScPopUp;
class CScPlayerImg;
class CScProtocol;
class CScResMgr;
class CScSaveMgr;
class CScSatelite;
class CScreenMng;

/// Owns the game's shared services, which everybody else reaches as singletons. Creating it needs
/// the main screen record; deleting it leaves nothing of the run behind.
class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    /// The application has lost the screen, or has it back.
    void suspend();
    void resume();

    /// The footballers of a match.
    CScPlayerImg& playerImages() const { return *m_playerImages; }

private:
    std::unique_ptr<CScGrp> m_graphics;
    std::unique_ptr<CGsSound> m_sound;
    std::unique_ptr<CGsAutomata> m_textEntry;
    std::unique_ptr<CGsInputKey> m_keys;
    std::unique_ptr<CScProtocol> m_protocol;
    std::unique_ptr<CScResMgr> m_resources;
    std::unique_ptr<CScCommonUI> m_commonUi;
    std::unique_ptr<CScMenuUtility> m_menuToolkit;
    std::unique_ptr<CScreenMng> m_transitions;
    std::unique_ptr<CScSaveMgr> m_saves;
    std::unique_ptr<CScPopUp> m_messageBoxes;
    std::unique_ptr<CScGameingSetting> m_matchSettings;
    std::unique_ptr<CScPlayerImg> m_playerImages;
    std::unique_ptr<CBBGTouchMgr> m_touch;
    std::unique_ptr<CScSatelite> m_online;
};
