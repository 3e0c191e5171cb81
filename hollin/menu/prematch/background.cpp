// What lies behind, above and below every screen.
#include <algorithm>

#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/draw/screen_blur.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/menu/layout/background_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/platform/mc/platform_size.h"

namespace {

using namespace BackgroundArt;
using namespace MenuState;

constexpr int kHalfBlend = 8;
constexpr int kFaintBlend = 6;
constexpr int kHelpBarWidth = kFrameWidth;

// Maps an inclusive range of screen ids to one title picture; for a single screen both ends are
// the same.
struct ScreenTitle {
    int firstId = 0;
    int lastId = 0;
    Title title = TITLE_MENU;
};

// The ranges rest on the numeric order of the ids, so an id added between two ends takes on that
// row's title. An id in no row gets no title. The rows should not overlap, since `drawTitle` goes
// through them all and would draw each match over the last.
constexpr ScreenTitle kTitles[] = {
    {MAIN_TITLE, MAIN_TITLE, TITLE_MENU},
    {MAIN_GIFT, MAIN_HELP, TITLE_MENU},
    {NETWORK_GIVE_GPOINT, NETWORK_RANKING_CHECK, TITLE_MENU},
    {MAIN_TROPHY, MAIN_TROPHY, TITLE_MENU},
    {MAIN_EX_HELP, MAIN_EX_HELP, TITLE_MENU},
    {TEAM_SELECT, TEAM_SELECT, TITLE_TEAM_SELECT},
    {ACE_SELECT, ACE_SELECT, TITLE_ACE_SELECT},
    {RACE_INFO, RACE_INFO, TITLE_MATCH_INFO},
    {RACE_SETTING, RACE_SETTING, TITLE_MATCH_SETTINGS},
    {MYENTRY_CHANGE, MYENTRY_CHANGE, TITLE_LINE_UP},
    {OPPENTRY_INFO, OPPENTRY_INFO, TITLE_OPPONENT},
    {STRATEGY_SETTING, STRATEGY_SETTING, TITLE_STRATEGY},
    {MYTEAM_INFO, STRATEGY_CHK, TITLE_MY_TEAM},
    {MYL_NEW, MYL_DIRECTOR_JUDGE, TITLE_MY_LEAGUE},
    {MYL_NEXT_YEAR, MYL_NEXT_YEAR, TITLE_MY_LEAGUE},
    {SEA_DESCRIPTION, SEA_DIRECTOR_JUDGE, TITLE_SEASON},
    {SEA_COUNTRY_SELECT, SEA_NEXT_YEAR, TITLE_SEASON},
    {SCREEN_ID_COMPETITION, SCREEN_ID_COMPETITION, TITLE_COMPETITION},
    {CUP_NEW, CUP_END_RACE, TITLE_CUP},
    {DRA_START, DRA_RESULT, TITLE_MISSIONS},
    {SCREEN_ID_NAME_EDITING, SCREEN_ID_NAME_EDITING, TITLE_EDIT_NAMES},
};

// The halving and doubling round down to an even number: a menu height of 321 gives 320.
int bottomEdge() {
    return menuHeight() / 2 * 2;
}

// Reads the frame buffer as one unbroken run of width times height pixels, and returns a copy that
// later drawing does not touch.
std::vector<Pixel16> copyOfScreen() {
    const CGsGraphics& graphics = CGsGraphics::instance();
    const Pixel16* pixels = graphics.GetFrameBufferPtr(0, 0);
    return {pixels, pixels + graphics.GetScreenWidth() * graphics.GetScreenHeight()};
}

// Writes as many pixels as the copy holds, so it must come from a screen of the present size. An
// empty copy leaves the screen alone.
void restoreScreen(const std::vector<Pixel16>& copy) {
    std::copy(copy.begin(), copy.end(), CGsGraphics::instance().GetFrameBufferPtr(0, 0));
}

void paintTiledBackdrop() {
    constexpr TGXPOINT kLastTile = {500, 340};
    constexpr TGXPOINT kOrnamentInset = {35, 40};
    const MenuSprites sprites(RES_PZX_BACKGROUND);
    const TGXRECT tile = sprites.frameRect(FRAME_TILE);
    CGsGraphics::instance().ClearScreen(kPixelWhite);
    // The size tests keep the loops from running for ever on a tile without width or height. The
    // limits are the last positions at which a tile may start: a tile 100 wide would start at 0,
    // 100 and so on up to 500.
    for (int y = 0; tile.w > 0 && tile.h > 0 && y <= kLastTile.y; y += tile.h) {
        for (int x = 0; x <= kLastTile.x; x += tile.w) {
            sprites.drawOnScreen(FRAME_TILE, x, y);
        }
    }
    // The ornaments are blended with what is already there, so they have to come after the tiles.
    sprites.drawOnScreen(FRAME_CORNER_ORNAMENT, menuWidth() - kOrnamentInset.x, kOrnamentInset.y,
                         DRAWOP_BLEND, kHalfBlend);
    sprites.drawOnScreen(FRAME_BOTTOM_ORNAMENT, menuWidth() / 2, bottomEdge(), DRAWOP_BLEND,
                         kFaintBlend);
}

void drawTitle(int screenId) {
    const MenuSprites sprites(RES_PZX_BACKGROUND);
    // The main menu goes without the bar, but its id is still looked up in the table below.
    if (screenId != SCREEN_ID_MAIN_MENU) {
        sprites.drawOnScreen(FRAME_TITLE_BAR, 0, 0);
    }
    for (const ScreenTitle& row : kTitles) {
        if (screenId >= row.firstId && screenId <= row.lastId) {
            sprites.drawOnScreen(row.title, 0, 0);
        }
    }
}

/// Event scripts and judgements use the bottom of the screen themselves.
bool hasSoftKeyBar(int state) {
    return state != MYL_EVENTSCRIPT && state != MYL_DIRECTOR_JUDGE && state != SEA_EVENTSCRIPT &&
           state != SEA_DIRECTOR_JUDGE;
}

}  // namespace

// Paints from back to front: the backdrop, the title, then the soft keys. An unknown style paints
// no backdrop but still gets the other two over whatever the screen holds.
void CScCommonUI::DrawBackGround(int style) {
    constexpr int kTitlePicture = 0;
    if (style == BACKGROUND_TILED) {
        drawTiledBackdrop();
    } else if (style == BACKGROUND_STRIPED) {
        drawStripes(MC_grpGetPixelFromRGB(192, 192, 192));
        MenuSprites(RES_PZX_TITLE).draw(kTitlePicture, DRAWOP_BLEND, kFaintBlend);
    } else if (style == BACKGROUND_BLURRED) {
        DrawBlurScreen();
    }
    drawTitle(CScProtocol::instance().m_nSoftKeyScreen);
    DrawBackBtn();
}

void CScCommonUI::drawTiledBackdrop() {
    std::vector<Pixel16>& backdrop = instance().m_tiledBackdrop;
    // Later calls only copy the finished picture back, which saves drawing each tile and blending
    // the ornaments again.
    if (!backdrop.empty()) {
        restoreScreen(backdrop);
        return;
    }
    paintTiledBackdrop();
    // The picture is kept only when the sprite resource is there. Otherwise a backdrop without its
    // sprites would be kept and shown from then on; this way the next call paints again.
    if (CScResMgr::instance().GetPzx(RES_PZX_BACKGROUND)) {
        backdrop = copyOfScreen();
    }
}

void CScCommonUI::drawStripes(Pixel16 grey) {
    constexpr int kPitch = 3;
    CGsGraphics& graphics = CGsGraphics::instance();
    graphics.ClearScreen(kPixelWhite);
    // Starts at 1 and steps by 3, so the lines fall on rows 1, 4, 7 and so on.
    for (int y = 1; y < menuHeight(); y += kPitch) {
        graphics.DrawLine(0, y, menuWidth(), y, grey);
    }
}

void CScCommonUI::DrawBackBtn() {
    constexpr int kTileCount = 16;
    constexpr int kTileWidth = 32;
    constexpr TGXPOINT kKeyInset = {43, 5};
    // This test goes by the menu state, while the title and some of the keys below go by the
    // screen id in `CScProtocol`. The two can differ.
    if (!hasSoftKeyBar(CSStatic::MENU_STATE_)) {
        return;
    }
    const MenuSprites sprites(RES_PZX_BACKGROUND);
    for (int tile = 0; tile < kTileCount; ++tile) {
        // The x values run 16, 48, 80 up to 496, half a tile in from each step, so 16 tiles span
        // 512 pixels.
        sprites.drawOnScreen(FRAME_KEY_BAR_TILE, kTileWidth / 2 + tile * kTileWidth, bottomEdge());
    }

    const CScProtocol& protocol = CScProtocol::instance();
    const int middle = menuWidth() / 2;
    const auto drawKey = [&](bool shown, SoftKey key, int x) {
        if (shown) {
            sprites.drawOnScreen(key, x, bottomEdge() - kKeyInset.y);
        }
    };
    drawKey(protocol.m_bLeftSoftKey, KEY_BACK, kKeyInset.x);
    drawKey(protocol.m_bRightSoftKey, KEY_SELECT, menuWidth() - kKeyInset.x);
    // This key and those after it share the middle of the bar. If more than one condition holds,
    // they are drawn on top of each other in this order.
    drawKey(protocol.m_firstCentreIcon == CENTRE_ICON_NEXT_PAGE, KEY_NEXT_PAGE, middle);
    drawKey(protocol.m_firstCentreIcon == CENTRE_ICON_PREVIOUS_PAGE, KEY_PREVIOUS_PAGE, middle);
    drawKey(protocol.m_secondCentreIcon == CENTRE_ICON_STANDINGS, KEY_STANDINGS, middle);
    drawKey(protocol.m_secondCentreIcon == CENTRE_ICON_FIXTURES, KEY_FIXTURES, middle);
    drawKey(protocol.m_nSoftKeyScreen == SCREEN_ID_PLAYER_INFO, KEY_SUPER_SHOTS, middle);
    // The name editing id can stay set while the menu state is the line-up change, and the reset
    // key is left out then.
    drawKey(protocol.m_nSoftKeyScreen == SCREEN_ID_NAME_EDITING &&
                CSStatic::MENU_STATE_ != MYENTRY_CHANGE,
            KEY_RESET_NAMES, middle);
}

void CScCommonUI::CaptureThisScreenNBlur() {
    // The blur has to come before the copy, or the sharp picture would be kept for
    // `DrawBlurScreen`.
    ScreenBlur(BLUR_EIGHT_NEIGHBORS);
    m_capturedScreen = copyOfScreen();
}

void CScCommonUI::DrawBlurScreen() {
    restoreScreen(m_capturedScreen);
}

void CScCommonUI::ReleaseScreenBlur() {
    // Assigning a new vector gives the memory back, which `clear` would not do. After this
    // `DrawBlurScreen` changes nothing until the next capture.
    m_capturedScreen = std::vector<Pixel16>();
}

void CScCommonUI::DrawBottomGradientText(const char* text) {
    constexpr int kBarAboveBottom = 45;
    constexpr int kBarHeight = 17;
    constexpr int kBarLevel = 10;
    constexpr int kPopFactor = 4;
    constexpr TGXPOINT kTextInset = {5, 3};
    const int top = CGsGraphics::instance().GetScreenHeight() - kBarAboveBottom;
    // The blend function is a pointer that may be unset; the bar is then left out, but the text is
    // still drawn.
    if (g_funcRGBBlend16) {
        g_funcRGBBlend16(0, top, kHelpBarWidth, kBarHeight, MC_grpGetPixelFromRGB(165, 50, 12),
                         kBarLevel);
    }

    CScProtocol& protocol = CScProtocol::instance();
    if (protocol.m_bottomPopping) {
        // Grows fourfold with each call: 1, 4, 16, 64, up to the bar's width. The text waits
        // meanwhile, and first shows on the call after the one that reaches the full width.
        // `std::min` caps the value before it is narrowed to 16 bits.
        protocol.m_bottomPopValue =
            static_cast<int16_t>(std::min(protocol.m_bottomPopValue * kPopFactor, kHelpBarWidth));
        protocol.m_bottomPopping = protocol.m_bottomPopValue < kHelpBarWidth;
        return;
    }
    const TGXPOINT centre = menuCentre();
    // The blend above takes screen coordinates, but `drawMarkup` takes them relative to the menu
    // centre, hence the subtraction. The negative growth then insets the text from the bar's
    // edges.
    const TGXRECT bar = makeRect(-centre.x, top - centre.y, kHelpBarWidth, kBarHeight);
    CScMenuUtility::drawMarkup(text, grownBy(bar, -kTextInset.x, -kTextInset.y), kPixelWhite);
}

void CScCommonUI::SetBottomPopAni(bool on) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_bottomPopping = on;
    if (on) {
        // The growth is by multiplication, so it has to start from 1; from 0 it would never end
        // and the text would never show.
        protocol.m_bottomPopValue = 1;
    }
}
