// Which sub-menu runs which menu states, and how it is made.
#pragma once

#include <memory>
#include <optional>

#include "hollin/menu/state/sub_menu.h"

/// The empty sub-menu. No state belongs to it.
class CScMenuRecent : public CScSubMenuBase {
public:
    void OnKeyPress(int key) override { m_nKey = key; }
    void Run() override { runFrame(); }
    void InitProcess() override {}
    void DrawProcess() override {}
    void EventProcess() override {}
    void EndProcess() override {}

private:
    int m_nKey = 0;
};

class CScSubMenuGameFactory {
public:
    /// Null for an id that is no `SubMenuId`. Either way `CScProtocol` keeps the id.
    static std::unique_ptr<CScSubMenuBase> Create(int id);
};

/// Nothing for a state that is left to whichever sub-menu is alive, or that no screen uses.
std::optional<SubMenuId> subMenuOf(int state);
