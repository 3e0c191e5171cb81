// The game's services with the sample art, and small career tables of the tests' own.
#pragma once

#include <gtest/gtest.h>

#include "formats/table_writer.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "tests/support/hollin/content_watch.h"
#include "tests/support/hollin/hollin_screen.h"
#include "tests/support/hollin/hollin_services.h"

// Base of the menu tests. It starts each test in the locker menu with its own shell and services,
// and offers helpers that draw on a plain ground and measure what was drawn.
class MenuUiTest : public testing::Test {
protected:
    using Screen = std::vector<Pixel16>;
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    // The members are built before this body runs, so the shell already holds its tables when the
    // menu's resources are asked for.
    MenuUiTest() { enter(MenuState::MYL_LOCKER); }

    static void enter(int state) {
        // Both copies of the state are set before INIT_REQUIRE_RES, so that the resources are
        // chosen with the two in agreement.
        CSStatic::MENU_STATE_ = protocol().m_nSoftKeyScreen = state;
        CScResMgr::instance().INIT_REQUIRE_RES();
    }

    static CScProtocol& protocol() { return CScProtocol::instance(); }
    static CScSaveMgr& saves() { return CScSaveMgr::instance(); }
    static MyLeaguePlayer& player() { return saves().m_myLeague.player; }
    static CScCommonUI& ui() { return CScCommonUI::instance(); }

    // A copy, so later drawing does not change it. It takes the pixels to lie row after row
    // without padding.
    Screen screen() { return {&services.at(0, 0), &services.at(0, 0) + kWidth * kHeight}; }

    /// What `draw` leaves on a screen of one colour.
    template <class Draw>
    Screen drawn(Draw draw) {
        CGsGraphics::instance().ClearScreen(kGround);
        draw();
        return screen();
    }

    /// The centre-relative rectangle round all that has been drawn.
    static TGXRECT inkOf(const Screen& pixels) {
        // The bounds start inside out, so the first inked pixel sets all four; right stays 0 if
        // there is none.
        int left = kWidth, top = kHeight, right = 0, bottom = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (pixels[i] != kGround) {
                left = std::min(left, i % kWidth);
                right = std::max(right, i % kWidth + 1);
                top = std::min(top, i / kWidth);
                // Rows are scanned downwards, so the latest inked row is the lowest and needs no
                // max.
                bottom = i / kWidth + 1;
            }
        }
        // The origin is at x 240, y 155, which is 5 rows above the middle of the screen. A single
        // pixel at (250, 160) gives x 10, y 5, w 1, h 1.
        return right == 0 ? TGXRECT{} : makeRect(left - 240, top - 155, right - left, bottom - top);
    }

    /// Draws the layer until it has opened and takes keys.
    static void settle(CScPopUpMgr& layer = firstBox()) {
        for (int draw = 0; draw < 4; ++draw) {
            layer.MessageBoxDraw();
        }
    }

    // Anything drawn in exactly this colour counts as ground and is missed by inkOf.
    static constexpr Pixel16 kGround = 0x0821;

    struct Shell : support::HollinShell {
        Shell() {
            addSampleAssets();
            addTable("XlsSpecial_Skill.zt1", superShots());
            addTable("Xlsitem.zt1", items());
        }

        void addTable(const char* name, const formats::TypedTable& table) {
            addAsset(name, formats::writeZt1(formats::writeGxl(table)));
        }
    };

    // The order of these three matters: the services and the watch are both built on the shell,
    // and members are destroyed in reverse, so the shell outlives them.
    Shell shell;
    support::HollinServices services{shell};
    support::ContentWatch watch{shell};

private:
    static formats::TypedTable superShots() {
        // All 8 columns start as numbers and the name's is then made text. Each row below has to
        // give 8 cells in column order, with the name second.
        formats::TypedTable table{std::vector(8, COLUMN_I16), {}};
        table.columns[SUPER_SHOT_COLUMN_NAME] = formats::textColumn(20);
        for (const char* name : {"Skimmer", "Corkscrew", "Thunderclap", "Comet"}) {
            table.rows.push_back({0, name, 1000, 120, 3, 500, 2, 4});
        }
        return table;
    }

    static formats::TypedTable items() {
        formats::TypedTable table{std::vector(12, COLUMN_I16), {}};
        table.columns[ITEM_COLUMN_CAPTION] = formats::textColumn(60);
        // Every row the game may look up exists, with 12 zero cells of which only the caption is
        // filled in.
        table.rows.assign(ITEM_ROW_COUNT, std::vector<formats::Cell>(12, 0));
        for (auto& row : table.rows) {
            row[ITEM_COLUMN_CAPTION] = "[Practice goal] : Kicking +2";
        }
        return table;
    }
};
