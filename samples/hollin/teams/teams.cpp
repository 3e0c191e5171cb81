/*
 * Reads the teams from their CSV file and writes two tables for the game: one row for each team,
 * and how much each pair of kit colours clashes. Every row goes through the checks in readTeam
 * before anything is built from it, and the player table starts from the same readTeams. Kits are
 * stored as colour numbers, and these same numbers are the row and column of the clash table, so
 * both must come from one kKitColours.
 */
#include "samples/hollin/teams/teams.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "hollin/gamesys/data/team_tables.h"
#include "samples/hollin/tables/table_builder.h"
#include "samples/hollin/teams/kit_colours.h"

namespace samples {
namespace {

/// The game never chooses two kits that clash this much.
constexpr int kWorstClash = 99;

// Takes three words from wherever the stream stands, so a caller may read other words first. Words
// after the third are ignored.
ColourTrio readColours(const Csv& csv, size_t row, std::istream&& words) {
    ColourTrio colours{};
    for (int& colour : colours) {
        // A fresh string for each colour: if the cell has too few words it stays empty, matches no
        // colour and ends in the failure below, where a reused string would repeat the colour
        // before it.
        std::string name;
        words >> name;
        colour = kitColourNumber(name);
        if (colour == 0) {
            csv.fail(row, "\"" + name + "\" is not one of the colours in kit_colours.cpp");
        }
    }
    return colours;
}

Team readTeam(const Csv& csv, size_t row) {
    Team team;
    team.name = csv.text(row, "name");
    team.code = csv.text(row, "code");
    size_t kit = 0;
    for (const char* column : {"home", "away", "keeper"}) {
        team.kits[kit++] = readColours(csv, row, std::istringstream(csv.text(row, column)));
    }
    const int digits = csv.number(row, "formation");
    // 352 splits into 3, 5 and 2. The fourth digit is 0 and takes part in the comparison with
    // kFormations.
    team.formation = {digits / 100, digits / 10 % 10, digits % 10, 0};
    // The formations let through add up to ten field players, on which the squads rely for their
    // eleven starters.
    if (std::find(kFormations.begin(), kFormations.end(), team.formation) == kFormations.end()) {
        csv.fail(row, "the formation must be 442, 352, 361, 433, 451 or 532");
    }
    for (size_t i = 0; i < team.ratings.size(); ++i) {
        team.ratings[i] = csv.number(row, kAbilityColumns[i]);
    }
    std::istringstream flag(csv.text(row, "flag"));
    flag >> team.flagPattern;
    // Reads on after the pattern's name, so the cell holds the pattern and then three colours.
    team.flagColours = readColours(csv, row, std::move(flag));
    return team;
}

std::vector<formats::Cell> rowOf(const Team& team) {
    std::vector<formats::Cell> row(TEAM_COLUMN_COUNT, 0);
    row[TEAM_COLUMN_NAME] = team.name;
    row[TEAM_COLUMN_CODE] = team.code;
    // Every kit keeps look 0, the only one that takes a colour.
    auto colours = row.begin() + TEAM_COLUMN_HOME_KIT + KIT_SHIRT_COLOUR;
    // Each step of KIT_COLUMN_COUNT lands on the shirt colour of the next kit. The colours of
    // shorts and socks must follow it directly.
    for (const ColourTrio& kit : team.kits) {
        std::copy(kit.begin(), kit.end(), colours);
        colours += KIT_COLUMN_COUNT;
    }
    std::copy(team.formation.begin(), team.formation.end(), row.begin() + TEAM_COLUMN_FORMATION);
    std::copy(team.ratings.begin(), team.ratings.end(), row.begin() + TEAM_COLUMN_RATINGS);
    return row;
}

/// 0 for all shirts that are easy to tell apart, so that teams play in their home kits if they can.
int clashOf(Color a, Color b) {
    // Colours at this distance or further apart do not clash at all. The same colour gives 99, and
    // half the distance, 0.3, gives 99 * 0.5 = 49.5, cut to 49.
    constexpr double kDistinct = 0.6;
    const double distance = std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
    return static_cast<int>(kWorstClash * std::max(0.0, 1 - distance / kDistinct));
}

}  // namespace

std::vector<Team> readTeams(const Folders& folders) {
    const Csv csv = readCsv(folders, "teams/teams.csv");
    std::vector<Team> teams;
    for (size_t row = 0; row < csv.rowCount(); ++row) {
        teams.push_back(readTeam(csv, row));
    }
    return teams;
}

void buildTeamTable(const Folders& folders) {
    formats::TypedTable table;
    table.columns.assign(TEAM_COLUMN_COUNT, COLUMN_I8);
    table.columns[TEAM_COLUMN_NAME] = formats::textColumn(kTeamNameBytes);
    table.columns[TEAM_COLUMN_CODE] = formats::textColumn(kTeamCodeBytes);
    for (const Team& team : readTeams(folders)) {
        table.rows.push_back(rowOf(team));
    }
    writeTypedTable(folders, "XlsTeam.zt1", table);
}

void buildKitClashTable(const Folders& folders) {
    const size_t size = kKitColours.size() + 1;  // No colour has the number 0.
    formats::TypedTable table;
    table.columns.assign(size, COLUMN_I8);
    // Row 0 and column 0 keep the worst clash, since the loops below start at 1.
    table.rows.assign(size, std::vector<formats::Cell>(size, kWorstClash));
    for (size_t a = 1; a < size; ++a) {
        for (size_t b = 1; b < size; ++b) {
            // Numbers count from 1 and the list from 0, hence the - 1. The table is symmetric,
            // with 99 along its diagonal.
            table.rows[a][b] = clashOf(kKitColours[a - 1].colour, kKitColours[b - 1].colour);
        }
    }
    writeTypedTable(folders, "XlsUni_Select.zt1", table);
}

}  // namespace samples
