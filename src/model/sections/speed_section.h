// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speed limit and car damage: the pit lane speed limit, the switch that
// removes it, the car damage values and the record-saving switch (all
// executable-side).

#include <cstdint>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

// The game keeps the speed limit as mph x 324 + 392 in 16 bits.
inline constexpr int MinMph = 1;
inline constexpr int MaxMph = 201;
inline constexpr int MinDamage = 1;
inline constexpr int MaxDamage = 32767;

// (SpeedLimit - 392) div 324 in unsigned 16 bits: a value below 392 wraps
// round and shows as 201 or 202.
int MphOf(std::uint16_t speedLimit);
int KphOf(int mph);  // mph x 16 div 10
std::uint16_t SpeedLimitOf(int mph);

using DamageTable = decltype(EditSet::DamageValues);

struct SpeedSection {
    int SpeedLimit = 0;  // the game's word, mph x 324 + 392
    int NoSpeedLimit = 0;
    // [1] "Hiting wall", [2] "Hiting car", [3] not shown: [2] div 2.
    Table<int, DamageTable::Low, DamageTable::High> Damage;
    int SaveRecords = 0;

    static SpeedSection FromSet(const EditSet& set);
    // What the window's bars and check boxes hold (the speed in mph).
    static SpeedSection FromControls(int mph, bool noSpeedLimit, int hittingWall, int hittingCar, bool saveRecords);
    // The game's own values, restored by "Original" (the defaults of New).
    static SpeedSection Original();

    // What the window shows, clamped into its bars' ranges: a speed word
    // below 716 shows as 201 mph (it wraps round) or 1, a damage value of 0
    // or above 32767 as the nearest value a bar can hold; OK stores that.
    int ShownMph() const;
    int ShownDamage(int d) const;
    bool ShownNoSpeedLimit() const { return NoSpeedLimit != 0; }
    bool ShownSaveRecords() const { return SaveRecords != 0; }

    // Every value a bar or a check box can hold: a speed word of a whole mph
    // in 1..201, damage values in 1..32767 with the third the second's half,
    // switches 0 or 1. All refused quietly: the window shows such a value as
    // its bar or box can hold it and stores that.
    CheckOutcome Check() const;
    // Clears Saved only when one of the five shown values differs (the third
    // damage value is not compared), then stores them and sets the third
    // damage value to the second's half. Values the check refuses throw
    // RangeError, and nothing is stored.
    void Store(EditSet& set) const;
};

}  // namespace vyr
