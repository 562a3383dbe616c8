// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving aids: which of the game's seven aids (0..6) are enabled at each of
// its five difficulty levels (1 Rookie .. 5 Ace).

#include <array>
#include <cstdint>

#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

using AidsTable = decltype(EditSet::DrivingAids);

inline constexpr int LevelCount = 5;  // Rookie .. Ace
inline constexpr int AidCount = 7;    // aid 0 .. 6

// The game's original grid, level 1 (Rookie) first, aid 0 first.
inline const std::array<std::array<std::uint8_t, AidCount>, LevelCount>& OrigDrivingAids = DefaultDrivingAids;

struct AidsSection {
    // One byte per level and aid, as the set holds it: 1 enabled, 0 not.
    AidsTable Aids;

    static AidsSection FromSet(const EditSet& set);
    static AidsSection Original();

    // What a box shows, as the game and "Export to vyr.exe" read the byte:
    // 0 is off, anything else on (a damaged file's 2 included).
    bool Enabled(int level, int aid) const { return Aids[level][aid] != 0; }
    void Enable(int level, int aid, bool enabled) { Aids[level][aid] = enabled ? 1 : 0; }

    // Every value 0 or 1, what a check box holds. The window shows any other
    // byte checked and stores it as 1, so it is refused quietly.
    CheckOutcome Check() const;
    // Clears Saved when a value changes what it means (a 2 stored back as 1
    // is no change), then stores 1 for every enabled aid and 0 for the rest.
    void Store(EditSet& set) const;
};

}  // namespace vyr
