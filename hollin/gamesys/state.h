// A top state is what the application runs on every tick: the menus, or a match.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "hollin/gamesys/input/keymap.h"
#include "hollin/platform/runtime/events.h"

class CGsStateBase {
public:
    virtual ~CGsStateBase() = default;

    virtual int Initialize() = 0;
    virtual int Release() = 0;
    virtual int KeyProc() = 0;
    virtual int Update() = 0;
    virtual int Draw() = 0;
};

class CGsState : public CGsStateBase {
public:
    /// Member functions of the derived state, which `CGsStateManager` adds and runs.
    using DelegateList = std::vector<int (CGsState::*)()>;

    virtual int InitKeymap() = 0;
    virtual void ReleaseKeymap() { m_keymaps.reset(); }
    virtual void OnSuspend() = 0;
    virtual void OnResume() = 0;
    virtual void OnKeyPress(int key) = 0;
    virtual void OnKeyRelease(int /*key*/) {}
    virtual void DoChangeState() = 0;
    virtual void OnPointerPress(GxPointerPos*) {}
    virtual void OnPointerRelease(GxPointerPos*) {}
    virtual void OnPointerMove(GxPointerPos*) {}

    /// The application has lost the screen. A match opens its pause menu.
    virtual void Interrupt() {}
    /// The application has lost or regained the screen, so no release of a touch will come.
    virtual void ResetTouchInput() {}

protected:
    std::array<int, 4> m_subStates{-1, -1, -1, -1};  ///< Free for the derived state.
    std::unique_ptr<CGsKeymap[]> m_keymaps;
    DelegateList m_drawList;
    DelegateList m_updateList;
    DelegateList m_keyProcList;
};

/// Keeps and runs the delegate lists of a state of class `T`.
template <class T>
class CGsStateManager {
public:
    using Delegate = int (T::*)();
    static constexpr int kEmptyList = -1;

    /// The delegate pushed last runs first.
    static void Push(CGsState::DelegateList& list, Delegate delegate) {
        list.insert(list.begin(), static_cast<int (CGsState::*)()>(delegate));
    }

    /// Makes `delegate` the only entry.
    static void Set(CGsState::DelegateList& list, Delegate delegate) {
        list.clear();
        Push(list, delegate);
    }

    /// With `all`, runs the whole list and answers 0; otherwise runs the first delegate and gives
    /// its answer. A delegate may change the list.
    static int Run(const CGsState::DelegateList& list, T* state, bool all) {
        if (list.empty()) {
            return kEmptyList;
        }
        if (!all) {
            return (state->*list.front())();
        }
        for (size_t i = 0; i < list.size(); ++i) {
            (state->*list[i])();
        }
        return 0;
    }
};
