// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Race laps: the laps of a full-length (100%) race on each of the 16 tracks.

#include <cstdint>
#include <string>

#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

inline constexpr int TrackCount = 16;
inline constexpr int MinRaceLaps = 3;
inline constexpr int MaxRaceLaps = 127;

// The game's original lap counts, track 1 first.
inline const std::array<std::uint8_t, TrackCount>& OrigRaceLaps = DefaultRaceLaps;

// The texts of the 16 lap edits, track by track.
using LapTexts = Table<std::string, 1, TrackCount>;

// One lap count scaled by a percentage: the product in 32-bit signed integers,
// the quotient truncated toward zero (UncappedLaps), then capped to 127 and
// raised to 3 (CappedLaps).
int UncappedLaps(int percent, int laps);
int CappedLaps(int laps);
int ScaledLaps(int percent, int laps);

// "Calculate": scales every text, then caps every one. An empty percentage
// leaves the texts alone. A text that is not a whole number throws
// ConvertError; the texts before it keep their scaled, not yet capped values.
void CalculateLaps(const std::string& percentText, LapTexts& laps);

struct RaceLapsSection {
    Table<int, 1, TrackCount> Laps;

    static RaceLapsSection FromSet(const EditSet& set);
    // The window's texts, converted track by track: a text that is not a
    // whole number throws ConvertError, unless a track before it already
    // lies outside 3..127 (the check refuses the lot then, and the tracks
    // after it are not read).
    static RaceLapsSection FromTexts(const LapTexts& texts);
    static RaceLapsSection Original();

    // Every track 3..127: "All values must be between 3-127".
    CheckOutcome Check() const;
    // Clears Saved when a value differs, then stores them all. Values the
    // check refuses throw RangeError, and nothing is stored.
    void Store(EditSet& set) const;
};

}  // namespace vyr
