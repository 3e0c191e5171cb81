// The fixture of tests that play the football game through its menus.
#pragma once

#include <gmock/gmock.h>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/message_box.h"
#include "tests/support/hollin/hollin_game.h"

namespace support {

/// Fails a test during which a screen has asked for something that the samples lack.
class GameTest : public testing::Test, public HollinGame {
protected:
    void TearDown() override { EXPECT_THAT(missingContent(), testing::IsEmpty()); }

    static CScSaveMgr& saves() { return CScSaveMgr::instance(); }
    static CScProtocol& protocol() { return CScProtocol::instance(); }
    static CScCommonUI& commonUi() { return CScCommonUI::instance(); }
};

/// Begins at the main menu of a first start.
class MainMenuTest : public GameTest {
protected:
    void SetUp() override { startAtMainMenu(); }

    /// A new season career of the given country, as the season's screen before a match leaves
    /// it, with the cup's sprites loaded for the tables.
    void beginSeasonAs(int country) {
        protocol().m_nMenuMode = MODE_CUP;
        goTo(MenuState::CUP_NEW);
        protocol().m_nMenuMode = MODE_SEASON;
        saves().InitSeason();
        saves().SetSeasonCountry(country);
        saves().m_season.team = country;
        saves().m_season.worldCup.champion = kUndecidedTeam;
    }
};

}  // namespace support
