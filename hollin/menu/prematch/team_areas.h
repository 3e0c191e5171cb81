// The teams that can be chosen lie in six areas of the world, each shown as a grid of flags.
#pragma once

#include <array>

inline constexpr int kAreaCount = 6;
inline constexpr std::array<int, kAreaCount> AreaTeamSize = {18, 18, 10, 6, 8, 18};
/// Each area's first row of the team table.
inline constexpr std::array<int, kAreaCount> AreaTeamFrame = {0, 18, 36, 46, 52, 60};

inline constexpr int kFlagsPerRow = 9;
inline constexpr int kPreviousAreaKey = '1';
inline constexpr int kNextAreaKey = '3';

/// The areas that a screen offers. The cursor wraps round within them.
struct AreaRange {
    int first = 0;
    int count = kAreaCount;
};

struct TeamCursor {
    /// Where a team was last confirmed, from the option block.
    static TeamCursor remembered();
    void remember() const;

    int team() const { return AreaTeamFrame[area] + position; }
    /// After a direction or an area key; any other key leaves it where it is.
    TeamCursor moved(int key, AreaRange areas = {}) const;

    int area = 0;
    int position = 0;  ///< Among the area's teams.
};
