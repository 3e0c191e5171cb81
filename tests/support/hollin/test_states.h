// Running the application with top states of a test's own.
#pragma once

#include <utility>

#include "hollin/gamesys/app/application.h"

namespace support {

/// A top state that does nothing, for a test to override what it needs.
class IdleState : public CGsState {
public:
    int Initialize() override { return 1; }
    int Release() override { return 1; }
    int KeyProc() override { return 0; }
    int Update() override { return 0; }
    int Draw() override { return 0; }
    int InitKeymap() override { return 1; }
    void OnSuspend() override {}
    void OnResume() override {}
    void OnKeyPress(int /*key*/) override {}
    void DoChangeState() override {}
};

/// While one exists the application takes its top states from `factory`, which may pass some on to
/// `createTopState`. Make it before starting the driver.
class ReplacedStates {
public:
    explicit ReplacedStates(CSStartUp::StateFactory factory) {
        CSStartUp::replaceStates(std::move(factory));
    }
    ~ReplacedStates() { CSStartUp::replaceStates({}); }
    ReplacedStates(const ReplacedStates&) = delete;
    ReplacedStates& operator=(const ReplacedStates&) = delete;
};

}  // namespace support
