/*
 * Holds the league's and the groups' timetables as pairs of slots. Only the first half of each is
 * written out, and `homeAndAway` derives the second from it.
 */
#include "hollin/career/competition/fixtures.h"

namespace {

// Each day names every slot from 0 to 13 once, and over the 13 days each pair meets exactly once.
// A change to one pair has to keep both rules, or a team would play twice on a day or miss an
// opponent.
constexpr std::array<LeagueDay, kLeagueMatchdays / 2> kLeagueRound = {{
    {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}}},
    {{{0, 2}, {1, 13}, {3, 4}, {5, 12}, {6, 8}, {7, 11}, {9, 10}}},
    {{{0, 3}, {1, 2}, {4, 13}, {5, 6}, {7, 12}, {8, 10}, {9, 11}}},
    {{{0, 4}, {1, 12}, {2, 11}, {3, 5}, {6, 9}, {7, 8}, {10, 13}}},
    {{{0, 5}, {1, 3}, {2, 4}, {6, 11}, {7, 10}, {8, 13}, {9, 12}}},
    {{{0, 6}, {1, 11}, {2, 5}, {3, 13}, {4, 8}, {7, 9}, {10, 12}}},
    {{{0, 7}, {1, 8}, {2, 6}, {3, 12}, {4, 9}, {5, 10}, {11, 13}}},
    {{{0, 8}, {1, 9}, {2, 13}, {3, 6}, {4, 10}, {5, 7}, {11, 12}}},
    {{{0, 9}, {1, 10}, {2, 8}, {3, 7}, {4, 11}, {5, 13}, {6, 12}}},
    {{{0, 10}, {1, 7}, {2, 9}, {3, 11}, {4, 12}, {5, 8}, {6, 13}}},
    {{{0, 11}, {1, 4}, {2, 12}, {3, 8}, {5, 9}, {6, 10}, {7, 13}}},
    {{{0, 12}, {1, 5}, {2, 7}, {3, 10}, {4, 6}, {8, 11}, {9, 13}}},
    {{{0, 13}, {1, 6}, {2, 10}, {3, 9}, {4, 7}, {5, 11}, {8, 12}}},
}};

constexpr std::array<GroupDay, 3> kGroupRound = {{
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
    {{{0, 3}, {1, 2}}},
}};

template <class Day, size_t Days>
constexpr std::array<Day, 2 * Days> homeAndAway(const std::array<Day, Days>& round) {
    std::array<Day, 2 * Days> table{};
    for (size_t day = 0; day < Days; ++day) {
        for (size_t match = 0; match < round[day].size(); ++match) {
            table[day][match] = round[day][match];
            // The league's day 0 has 2 at home to 3 as its second match, so day 13 has 3 at home
            // to 2 in the same position.
            table[Days + day][match] = {round[day][match].away, round[day][match].home};
        }
    }
    return table;
}

}  // namespace

const std::array<LeagueDay, kLeagueMatchdays> LeagueTable = homeAndAway(kLeagueRound);
const std::array<GroupDay, 6> CupTable = homeAndAway(kGroupRound);
