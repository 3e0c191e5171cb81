#pragma once

#include <gmock/gmock.h>

#include "formats/table_writer.h"
#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"
#include "tests/support/hollin/hollin_shell.h"

/// A save manager with its defaults in memory, no files, and four tables. In each, a number cell
/// holds row + 100 x column, but every player is a midfielder. Row r is called "P" and r.
class SavesTest : public testing::Test {
protected:
    SavesTest() {
        addTable(RES_XLS_PLAYER, 12, 1647);
        addTable(RES_XLS_TEAM, 28, 3);
        addTable(RES_XLS_ITEM, 4, 48);
        addTable(RES_XLS_SPECIAL_SKILL, 6, 4);
        saves.InitOption();
        saves.InitMyLeague();
        saves.InitSeason();
        saves.InitCup();
        saves.InitNetWork();
    }

    /// Forgets every block, as a new process has, and loads the options.
    void restart() {
        saves.m_option = {};
        saves.m_myLeague = {};
        saves.m_season = {};
        saves.m_cup = {};
        saves.m_dramatic = {};
        saves.m_network = {};
        saves.m_noBackUp = {};
        registry.Release();
        saves.LoadOption();
    }

    std::filesystem::path path(const char* file) const { return shell.privateFolder / file; }
    static TZXLLoader& players() { return requiredTable(RES_XLS_PLAYER); }

    support::HollinShell shell;
    CScResMgr registry;
    CScSaveMgr saves;
    GameOption& option = saves.m_option;
    MyLeaguePlayer& player = saves.m_myLeague.player;
    SeasonBlock& season = saves.m_season;
    SeasonDirector& director = season.director;

private:
    void addTable(eResHandle handle, size_t columns, int rows) {
        formats::TypedTable table;
        table.columns.assign(columns, COLUMN_I16);
        table.columns[0] = formats::textColumn(15);
        for (int row = 0; row < rows; ++row) {
            auto& cells = table.rows.emplace_back(1, "P" + std::to_string(row));
            for (int column = 1; cells.size() < columns; ++column) {
                cells.emplace_back(row + 100 * column);
            }
            if (handle == RES_XLS_PLAYER) {
                cells[PLAYER_COLUMN_LINE] = 2;
            }
        }
        shell.addAsset(ResFileName[handle], formats::writeZt1(formats::writeGxl(table)));
    }
};
