// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pit lane order: the team at each of the 14 pit lane positions the window
// shows. Positions 15 to 20 of the set are never changed here.

#include <cstdint>
#include <optional>

#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

inline constexpr int PitPositionCount = TeamCount;

// The game's original pit lane order, position 1 first; the window uses the first 14.
inline const std::array<std::uint8_t, 20>& OrigPitOrder = DefaultPitOrder;

// True for a number that names a team of the set (1..20); a damaged file
// can put any byte in a pit position.
inline bool IsKnownTeam(int team)
{
    return Table<TeamNameText, 1, 20>::Contains(team);
}

struct PitOrderSection {
    // The team number at each position, as the set holds it.
    Table<std::uint8_t, 1, PitPositionCount> Teams;

    static PitOrderSection FromSet(const EditSet& set);
    static PitOrderSection Original();

    // Up and Down: exchange the team at `selected` with its neighbour and
    // return the position selected afterwards. Nothing moves at the ends or
    // for a position that is none of 1..14 (no selection).
    int MoveUp(int selected);
    int MoveDown(int selected);
    // A drop: the team at `source` travels to `target` by successive
    // exchanges of neighbours, the teams between shifting one place towards
    // `source`. Returns the position to select, or nothing when the drop
    // changes nothing (a source or target that is no position).
    std::optional<int> Drop(int source, int target);

    // Each of the season's 14 teams once. The window only reorders what it
    // was given, so it makes no such order, but it keeps one a damaged file
    // brings without a word: every position naming no team of 1..14, every
    // team twice and every team missing is refused quietly.
    CheckOutcome Check() const;
    // Clears Saved when a position differs, then stores positions 1..14.
    void Store(EditSet& set) const;
};

}  // namespace vyr
