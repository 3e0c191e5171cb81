#pragma once

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/state/sub_menu.h"
#include "hollin/platform/mc/key_codes.h"

/// What the sub-menus of the four game modes have in common: a key that lasts for one input step.
class ModeMenu : public CScSubMenuBase {
public:
    void OnKeyPress(int key) override { m_key = key; }
    void Run() override { runFrame(); }
    void EventProcess() override {
        handleInput();
        CScProtocol::instance().advanceAnimations();
        m_key = MC_KEY_NONE;
    }
    void EndProcess() override {}

protected:
    /// Runs the current state's input handler.
    virtual void handleInput() = 0;

    /// Goes on to a state without leaving a way back to this one.
    static void passOnTo(int state);

    int m_key = MC_KEY_NONE;
};

/// Restarts the animations and shows both soft keys.
void openModeScreen(int screenId);
/// Leaves the screen for the one before it.
void leaveScreen();
