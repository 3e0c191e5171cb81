// The player table: a generated squad for each team, then the stars of "stars.csv".

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "hollin/gamesys/data/team_tables.h"
#include "hollin/match/players/appearance.h"
#include "samples/hollin/tables/table_builder.h"
#include "samples/hollin/teams/teams.h"

namespace samples {
namespace {

using Row = std::vector<formats::Cell>;

/// With the rows that the game fills with the legends whom the user registers.
constexpr size_t kPlayerRows = 1647;
constexpr int kAbilities = kAbilityColumns.size();
constexpr int kHairColours = 5;
constexpr int kSkinColours = 3;

// A rating of 70 in the team table stands for an ability of 555 here, and each point above or
// below it moves the ability by 3.
constexpr int kMiddleRating = 70;
constexpr int kMiddleAbility = 555;
constexpr int kAbilityPerRating = 3;
constexpr int kPersonalSpread = 60;
// The two bonuses cancel over a squad: 11 starters gain 11 * 14 = 154 and 7 substitutes lose 7 *
// 22 = 154. The rows of kLineBonus each add up to 0 too, so neither shifts the expected sum.
constexpr int kStarterBonus = 14;
constexpr int kSubstituteBonus = -22;
/// By line: what it adds to kicking, speed, technique and stamina.
constexpr int kLineBonus[][kAbilities] = {
    {-20, -60, 60, 20}, {-50, -10, -10, 70}, {-10, 0, 30, -20}, {70, 40, -20, -90}};
constexpr PlayerLine kBench[] = {LINE_KEEPER,   LINE_DEFENCE, LINE_DEFENCE, LINE_MIDFIELD,
                                 LINE_MIDFIELD, LINE_ATTACK,  LINE_ATTACK};

/// The standard fixes this engine's numbers, but not those of its distributions or its shuffle.
class Dice {
public:
    // The limit must not be 0, since the remainder would divide by it. The result runs from 0 to
    // limit - 1.
    int below(size_t limit) { return static_cast<int>(m_engine() % limit); }
    // For a spread of 60 it draws from 0 to 120 and takes off 60, which gives -60 to 60 with both
    // ends included.
    int within(int spread) { return below(2 * spread + 1) - spread; }

private:
    std::mt19937 m_engine;
};

/// Hands out each pair of a stem and an ending once.
class NamePool {
public:
    explicit NamePool(const Csv& parts) {
        for (size_t stem = 0; stem < parts.rowCount(); ++stem) {
            for (size_t ending = 0; ending < parts.rowCount(); ++ending) {
                // Stems and endings are separate lists that share the rows of one file, so the
                // shorter one leaves blank cells, which are skipped here.
                if (!parts.text(stem, "stem").empty() && !parts.text(ending, "ending").empty()) {
                    m_names.push_back(parts.text(stem, "stem") + parts.text(ending, "ending"));
                }
            }
        }
    }

    std::string draw(Dice& dice) {
        if (m_names.empty()) {
            throw std::runtime_error("name_parts.csv makes too few names: add stems or endings");
        }
        // The drawn name trades places with the last one, so that it can be removed without moving
        // the rest. The check above must come first, as an empty pool would ask the dice for a
        // number below 0 choices.
        std::swap(m_names[dice.below(m_names.size())], m_names.back());
        std::string name = std::move(m_names.back());
        m_names.pop_back();
        return name;
    }

private:
    std::vector<std::string> m_names;
};

Row blankPlayer() {
    Row row(PLAYER_COLUMN_COUNT, 0);
    // The name is the one text cell, so the number 0 that fills the others must be replaced.
    row[PLAYER_COLUMN_NAME] = std::string();
    return row;
}

Row newPlayer(NamePool& names, Dice& dice, PlayerLine line) {
    Row row = blankPlayer();
    // Every draw advances the same dice, so adding, dropping or reordering one changes all players
    // generated after it.
    row[PLAYER_COLUMN_NAME] = names.draw(dice);
    row[PLAYER_COLUMN_LINE] = line;
    row[PLAYER_COLUMN_HEAD] = dice.below(kLastColouredHead + 1);
    // Hair and skin count from 1, unlike the head, which counts from 0 and includes
    // kLastColouredHead.
    row[PLAYER_COLUMN_HEAD_COLOUR] = 1 + dice.below(kHairColours);
    row[PLAYER_COLUMN_SKIN_COLOUR] = 1 + dice.below(kSkinColours);
    return row;
}

// The keeper comes first, then the lines from back to front: 442 gives 1 + 4 + 4 + 2 = 11 entries.
std::vector<PlayerLine> startingLines(const FormationDigits& formation) {
    std::vector<PlayerLine> lines = {LINE_KEEPER};
    lines.insert(lines.end(), formation[DIGIT_DEFENDERS], LINE_DEFENCE);
    lines.insert(lines.end(), formation[DIGIT_MIDFIELDERS], LINE_MIDFIELD);
    lines.insert(lines.end(), formation[DIGIT_FORWARDS], LINE_ATTACK);
    return lines;
}

/// A match between two computer teams raises the ratio of their sums to the 256th power, so a few
/// points are already a clear advantage.
int abilitySumOf(const Team& team) {
    // The sum starts at -280, so the lead is how far the four ratings together lie above 70 each.
    // Ratings of 80, 80, 75 and 75 give a lead of 30, which adds only 10 to the sum of the whole
    // squad.
    const int lead =
        std::accumulate(team.ratings.begin(), team.ratings.end(), -kAbilities * kMiddleRating);
    return kSquadSlots * kAbilities * kMiddleAbility + lead / 3;
}

void addSquad(const Team& team, NamePool& names, Dice& dice, std::vector<Row>& rows) {
    // The budget for the whole squad, from which each ability is taken as it is handed out. With
    // all ratings at 80 the 18 drawn players get about 18 * 4 * 30 = 2160 more than the middle,
    // while the budget grows by 13, so the eight cells of the last two rows fall to about 287
    // each.
    int left = abilitySumOf(team);
    const auto add = [&](PlayerLine line, int bonus) {
        Row& row = rows.emplace_back(newPlayer(names, dice, line));
        for (int i = 0; i < kAbilities; ++i) {
            // A starter whose line adds 70, in a team rated 80 for that ability, gets 555 + 70 +
            // 14 + 30 = 669, give or take up to 60.
            const int ability = kMiddleAbility + kLineBonus[line][i] + bonus +
                                (team.ratings[i] - kMiddleRating) * kAbilityPerRating +
                                dice.within(kPersonalSpread);
            // Needs the four ability columns to lie side by side, in the order of kAbilityColumns.
            row[PLAYER_COLUMN_KICKING + i] = ability;
            left -= ability;
        }
    };
    for (const PlayerLine line : startingLines(team.formation)) {
        add(line, kStarterBonus);
    }
    for (const PlayerLine line : kBench) {
        add(line, kSubstituteBonus);
    }
    // The last two rows never play, but count in the sum: they make up the difference.
    for (int cells = (kSquadSlots - kAceSlot) * kAbilities; cells > 0;) {
        Row& row = rows.emplace_back(newPlayer(names, dice, LINE_MIDFIELD));
        for (int i = 0; i < kAbilities; ++i) {
            // Dividing by the cells still open spreads the rounding, and the last cell takes
            // whatever is left, so the sum comes out exact: 10 over three cells gives 3, 3 and 4.
            // The cells start as a multiple of kAbilities, so the count reaches 0 just as a row
            // ends.
            const int share = left / cells--;
            row[PLAYER_COLUMN_KICKING + i] = share;
            left -= share;
        }
    }
}

void addStars(const Csv& stars, std::vector<Row>& rows) {
    for (size_t star = 0; star < stars.rowCount(); ++star) {
        const int id = stars.number(star, "id");
        // Tests against the padded table, so the rows must have been resized before. Two stars
        // with one id pass, and the later overwrites the earlier.
        if (id < kFirstAceId || id >= static_cast<int>(rows.size())) {
            stars.fail(star, "a star's id must be from 1600 to 1646");
        }
        Row& row = rows[id];
        row[PLAYER_COLUMN_NAME] = stars.text(star, "name");
        for (int i = 0; i < kAbilities; ++i) {
            row[PLAYER_COLUMN_KICKING + i] = stars.number(star, kAbilityColumns[i]);
        }
        row[PLAYER_COLUMN_LINE] = stars.number(star, "line");
        row[PLAYER_COLUMN_HEAD] = stars.number(star, "head");
        row[PLAYER_COLUMN_HEAD_COLOUR] = stars.number(star, "hair");
        row[PLAYER_COLUMN_SKIN_COLOUR] = stars.number(star, "skin");
    }
}

}  // namespace

void buildPlayerTable(const Folders& folders) {
    formats::TypedTable table;
    table.columns.assign(PLAYER_COLUMN_COUNT, COLUMN_I16);
    table.columns[PLAYER_COLUMN_NAME] = formats::textColumn(kPlayerNameBytes);
    // The end of the range is left out, so PLAYER_COLUMN_GOALS keeps its 16 bits.
    std::fill(&table.columns[PLAYER_COLUMN_LINE], &table.columns[PLAYER_COLUMN_GOALS], COLUMN_I8);

    NamePool names(readCsv(folders, "teams/name_parts.csv"));
    // The engine starts from its fixed default seed, so the same input files give the same players
    // on each run.
    Dice dice;
    for (const Team& team : readTeams(folders)) {
        addSquad(team, names, dice, table.rows);
    }
    // A squad makes 20 rows, so 80 teams fill the ids up to 1599, just below the first star. The
    // blank rows must be there before addStars, which writes into rows by id and adds none.
    table.rows.resize(kPlayerRows, blankPlayer());
    addStars(readCsv(folders, "teams/stars.csv"), table.rows);
    writeTypedTable(folders, "XlsPlayer.zt1", table);
}

}  // namespace samples
