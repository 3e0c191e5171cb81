#pragma once

/// The numbers by which the factory knows the sub-menus.
enum SubMenuId : int {
    SUB_MENU_RECENT = 0,
    SUB_MENU_MY_LEAGUE = 2,
    SUB_MENU_SEASON = 3,
    SUB_MENU_CUP = 4,
    SUB_MENU_DRAMATIC = 5,
    SUB_MENU_NETWORK = 6,
};

/// Runs the menu states of one career mode, or the online screens. At most one is alive.
class CScSubMenuBase {
public:
    virtual ~CScSubMenuBase() = default;

    /// Between ticks. The object keeps the key until its input step has used it.
    virtual void OnKeyPress(int key) = 0;
    /// One frame of the current state; as a rule just `runFrame()`.
    virtual void Run() = 0;
    virtual void InitProcess() = 0;
    virtual void DrawProcess() = 0;
    virtual void EventProcess() = 0;
    /// A state is being left through a reservation. The object stays alive.
    virtual void EndProcess() = 0;

protected:
    /// Initialises a new state, draws it, and lets it take input unless a transition runs.
    void runFrame();
};
