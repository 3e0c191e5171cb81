// What a screen tells the common background about its title and its centre soft key.
#pragma once

#include "hollin/gamesys/shared/menu_states.h"

/// A screen's id (`CScProtocol::m_nSoftKeyScreen`) is the number of a menu state, as a rule its
/// own. These are the ones with a meaning of their own.
enum ScreenId : int {
    SCREEN_ID_MAIN_MENU = MenuState::MAIN_MAINMENU,  ///< Has no title bar.
    SCREEN_ID_PLAYER_INFO = MenuState::MYL_MYINFO,   ///< The centre key lists the super shots.
    SCREEN_ID_COMPETITION =
        45,  ///< The tables before a career's or a cup's match; no state has it.
    SCREEN_ID_NAME_EDITING = MenuState::MAIN_EDITPLAYER,  ///< The centre key resets the names.
};

/// Of `CScProtocol::m_firstCentreIcon`, for a screen of two pages: where the centre key leads.
enum FirstCentreIcon : int {
    CENTRE_ICON_NONE = 0,
    CENTRE_ICON_NEXT_PAGE = 1,
    CENTRE_ICON_PREVIOUS_PAGE = 2,
};

/// Of `CScProtocol::m_secondCentreIcon`, for the league table.
enum SecondCentreIcon : int {
    CENTRE_ICON_STANDINGS = 1,
    CENTRE_ICON_FIXTURES = 2,
};
