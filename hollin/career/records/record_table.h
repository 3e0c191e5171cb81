// The screen on which both careers show their records: two pages of ten rows, and a window of three
// of the figures that each row has.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hollin/career/records/record_layout.h"
#include "hollin/career/saves/career_values.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/platform/runtime/geometry.h"

enum TeamFigure : int {
    TEAM_FIGURE_WINS = 0,
    TEAM_FIGURE_DRAWS = 1,
    TEAM_FIGURE_LOSSES = 2,
    TEAM_FIGURE_GOALS_FOR = 3,
    TEAM_FIGURE_GOALS_AGAINST = 4,
    TEAM_FIGURE_WIN_RATE = 5,  ///< Per cent.
};

/// Nothing for a number that is no `TeamFigure`.
std::optional<int> teamFigure(const YearTeamRecord& record, int figure);

/// Frames of "mylmain.pzx".
struct RecordHeadings {
    int title = 0;
    std::optional<int> lead;
    int label = 0;
    std::vector<int> figures;
};

RecordHeadings teamRecordHeadings();

class RecordTable {
public:
    static constexpr int kRows = 10;

    /// For a screen that is entered.
    void open(RecordHeadings headings, bool twoPages);
    /// Back leaves the screen.
    void handleKey(int key);

    bool onSecondPage() const { return m_pages.m_row != 0; }

    /// The whole screen but for the contents of its rows.
    void drawSheet() const;
    static TGXRECT cell(RecordArt::Box box, int row);
    /// Those that are in the window. `valueOf` takes a figure's number.
    void drawFigures(int row, const std::function<int(int)>& valueOf) const;
    /// A row for each year of the page. `valueOf` takes the year and a figure's number.
    void drawYears(int currentYear, const std::function<std::string(int)>& labelOf,
                   const std::function<int(int, int)>& valueOf) const;

private:
    int figureAt(int column) const;
    void drawScrollMark() const;

    RecordHeadings m_headings;
    bool m_twoPages = false;
    CGsKeymap m_pages;
    CGsKeymap m_figures;  ///< Its column is the middle figure of the window.
};
