#pragma once

#include <array>
#include <functional>
#include <memory>

#include "hollin/gamesys/app/ticking_app.h"
#include "hollin/gamesys/app/top_states.h"

class GameServices;

inline constexpr int kMenuTickMs = 66;

/// Ticks per second of a match, by the game-speed option.
inline constexpr std::array<int, 5> CONST_SPEED = {8, 11, 14, 16, 18};

/// The tick interval of a match at the speed chosen in the options.
int matchTickMs();

/// The football game's application object. It owns the services and the current top state, runs
/// that state on every tick, and routes keys and touches to it.
class CSStartUp : public CGsApp {
public:
    using StateFactory = std::function<std::unique_ptr<CGsState>(TopState)>;

    CSStartUp();
    ~CSStartUp() override;

    /// The application must be running.
    static CSStartUp& instance() { return static_cast<CSStartUp&>(*GxGetFrameT1()); }
    /// Runs other top states than the game's own from now on; an empty factory ends that.
    static void replaceStates(StateFactory factory);

    void Initialize();
    void Release();

    /// Without `now`, the switch is made at the end of the tick. A state must not ask for `now`.
    void ChangeState(TopState state, bool now = false);
    /// 0 when no switch is pending, else what the new state's `Initialize` answered.
    int DoChangeState();
    TopState currentState() const { return m_currentState; }
    /// Null before the first switch.
    CGsState* state() const { return m_state.get(); }
    /// From the start event to the stop event.
    GameServices& services() const { return *m_services; }

    void Run() override;
    void Draw() override;
    int Update() override;

    void EvAppStart() override;
    void EvAppStop() override;
    void EvAppSuspend() override;
    void EvAppResume() override;
    void EvKeyPress(int key) override;
    void EvKeyRelease(int key) override;
    void EvPointerPress(GxPointerPos* pointer) override;
    void EvPointerRelease(GxPointerPos* pointer) override;
    void EvPointerMove(GxPointerPos* pointer) override;

    /// Steps the music volume for the two volume keys, wrapping at both ends.
    void VOLUME_CONTROLER(int key);

private:
    bool inMenus() const { return m_currentState == TOP_STATE_MENUS; }

    TopState m_pendingState = TOP_STATE_NONE;
    TopState m_currentState = TOP_STATE_NONE;
    std::unique_ptr<GameServices> m_services;
    std::unique_ptr<CGsState> m_state;
};
