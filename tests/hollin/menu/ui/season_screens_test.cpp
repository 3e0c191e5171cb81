// Draws both season shops and the turn of the year, and leaves screenshots to look at.
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/layout/season_shop_layout.h"
#include "hollin/menu/ui/transitions.h"
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

using namespace MenuState;

// Prepares a season with known balances and offers helpers that fill a shop, move its cursor and
// cut out the rolling year. The draw handlers take their data from protocol() and saves(), so a
// test sets these after enter() and before INIT_HANDLE and DRAW_HANDLE.
class SeasonScreens : public MenuUiTest {
protected:
    SeasonScreens() {
        saves().InitSeason();
        saves().m_option.gPoints = 12500;
        saves().m_season.director.money = 2340;
        // The year stored is already the new one; the roll begins at 9.
        saves().m_season.director.year = 10;
    }

    /// Fills the shop with the items on sale from the first on, and leaves the third place empty.
    static void stock(ShopKind kind, int firstItem, int onSale) {
        SeasonShopList& shop = protocol().m_seasonShop;
        shop.kind = kind;
        for (int index = 0; index < kItemGridCells; ++index) {
            ShopEntry& entry = shop.entries[index];
            entry = {};
            // With first item 80 and 9 on sale, places 0, 1 and 3 to 8 are present. The cells are
            // reset before being filled, so nothing is left of the shop stocked before.
            entry.present = index != 2 && index < onSale;
            entry.id = firstItem + index;
            entry.name = "Tactics Book";
            entry.description = "Every training: Teamwork +2, until the end of the season";
            entry.price = 600;
            entry.priceText = "12K";
        }
    }

    static void select(int entry) { ui().m_mainGrid.moveToItem(entry); }

    /// The pixels of the window through which the years roll, at that tick of the animation.
    Screen yearWindowAt(int tick) {
        // Sets the tick by hand, so that any moment can be drawn without playing the ones before
        // it.
        protocol().m_screenAnimation = tick;
        ui().DRAW_HANDLE_NEXT_YEAR();
        // The year's frame lies at the screen's corner, so its boxes are screen places.
        const TGXRECT window = MenuLayout(RES_PZX_MYL_EVENT_BASE, HubArt::FRAME_YEAR_PLACES)
                                   .box(HubArt::BOX_YEAR_WINDOW);
        const Screen pixels = screen();
        Screen inside;
        for (int y = window.y; y < window.y + window.h; ++y) {
            // Copies one row of the window: pixel (x, y) is at y * kWidth + x.
            inside.insert(inside.end(), pixels.begin() + y * kWidth + window.x,
                          pixels.begin() + y * kWidth + window.x + window.w);
        }
        return inside;
    }
};

TEST_F(SeasonScreens, BothShopsShowTheirGoodsPricesAndBalance) {
    const struct {
        const char* name;
        int state;
        ShopKind kind;
        int firstItem;
        int onSale;
    } kShops[] = {{"money", SEA_MONEYITEM, SHOP_KIND_MONEY, 80, 9},
                  {"g_points", SEA_GPOINTITEAM, SHOP_KIND_G_POINTS, 90, 7}};
    for (const auto& shop : kShops) {
        enter(shop.state);
        stock(shop.kind, shop.firstItem, shop.onSale);
        // Drops the item owned in the previous round, then makes the second item on sale an owned
        // one, which is the place selected for the screenshot.
        saves().m_season.director.items.clear();
        saves().m_season.director.items.add(shop.firstItem + 1);
        ui().INIT_HANDLE_SEASON_SHOP();
        select(1);
        ui().DRAW_HANDLE_SEASON_SHOP();
        support::saveHollinScreenshot(std::string("season_shop_") + shop.name + ".png");
        // Draws the empty third place too. It has no picture of its own but must not ask for a
        // missing resource, which the check after the loop covers.
        select(2);
        ui().DRAW_HANDLE_SEASON_SHOP();
    }
    EXPECT_EQ(watch.missingItems(), "");
}

TEST_F(SeasonScreens, TheYearRollsOverFromNineToTen) {
    enter(SEA_NEXT_YEAR);
    // The mode decides whose year is shown: the director's here, the player's in the my-league
    // tests below.
    protocol().m_nMenuMode = MODE_SEASON;
    ui().INIT_HANDLE_NEXT_YEAR();
    for (int tick = 0; tick <= 40; ++tick) {
        protocol().m_screenAnimation = tick;
        ui().DRAW_HANDLE_NEXT_YEAR();
        // Three moments are kept to look at: before the roll, in the middle of it and after it.
        if (tick == 22 || tick == 30 || tick == 38) {
            support::saveHollinScreenshot("next_year_" + std::to_string(tick) + ".png");
        }
    }
    EXPECT_EQ(watch.missingItems(), "");
}

TEST_F(SeasonScreens, OnlyANewSelectionRestartsTheCursorsBlink) {
    enter(SEA_GPOINTITEAM);
    stock(SHOP_KIND_G_POINTS, 90, 10);
    ui().INIT_HANDLE_SEASON_SHOP();
    select(4);
    // This draw makes entry 4 the known selection. Without it the next draw would itself see a new
    // selection and reset the counter of 7.
    ui().DRAW_HANDLE_SEASON_SHOP();
    protocol().m_selectionAnimation = 7;
    ui().DRAW_HANDLE_SEASON_SHOP();
    EXPECT_EQ(protocol().m_selectionAnimation, 7);
    select(5);
    ui().DRAW_HANDLE_SEASON_SHOP();
    EXPECT_EQ(protocol().m_selectionAnimation, 0);
}

TEST_F(SeasonScreens, TheRollStartsFromTheOldYearInPlaceAndEndsWithTheNewInPlace) {
    enter(MYL_NEXT_YEAR);
    protocol().m_nMenuMode = MODE_MY_LEAGUE;
    player().year = 4;
    ui().INIT_HANDLE_NEXT_YEAR();
    // Two empty windows would be equal and make the comparisons below meaningless.
    ASSERT_FALSE(yearWindowAt(24).empty());
    // The old year is still in place at tick 25, is on its way at 29, and the new year rests from
    // 34 on.
    EXPECT_EQ(yearWindowAt(25), yearWindowAt(24));
    EXPECT_NE(yearWindowAt(29), yearWindowAt(24));
    EXPECT_EQ(yearWindowAt(34), yearWindowAt(35));
    // The resting pictures must differ too, or a year that never changed would pass.
    EXPECT_NE(yearWindowAt(35), yearWindowAt(24));
}

TEST_F(SeasonScreens, TheYearLeavesByTheBackStackOnceItHasRolled) {
    CScreenMng& transitions = CScreenMng::instance();
    BackStack& stack = *protocol().GetStack();
    stack.clear();
    // The one entry on the stack is the screen to which the year has to return.
    stack.push(MYL_CONTINUE);
    enter(MYL_NEXT_YEAR);
    protocol().m_nMenuMode = MODE_MY_LEAGUE;
    // Clears the transition and the reserved state, so that whatever is found there later was set
    // by the draw handler.
    transitions.m_nMode = SCREEN_MODE_NONE;
    CSStatic::RESERVED_STATE_ = NONE;
    ui().INIT_HANDLE_NEXT_YEAR();
    EXPECT_EQ(protocol().m_screenAnimation, 0);

    // Tick 40 is the last one that leaves everything alone; 41 takes the state off the stack and
    // starts the fade.
    protocol().m_screenAnimation = 40;
    ui().DRAW_HANDLE_NEXT_YEAR();
    EXPECT_EQ(CSStatic::RESERVED_STATE_, NONE);
    EXPECT_EQ(transitions.m_nMode, SCREEN_MODE_NONE);

    protocol().m_screenAnimation = 41;
    ui().DRAW_HANDLE_NEXT_YEAR();
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MYL_CONTINUE);
    EXPECT_EQ(stack.count, 0);
    EXPECT_TRUE(stack.goingBack);
    EXPECT_EQ(transitions.m_nMode, SCREEN_MODE_FADE_OUT);
    // The transition manager is shared, so the fade started here is ended before other tests run.
    transitions.m_nMode = SCREEN_MODE_NONE;
}

}  // namespace
