// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two sets agree on the fields one exchange with the game carries.

#include "model/layout/edit_set.h"

// The fields the executable holds.
inline bool SameExeSettings(const vyr::EditSet& a, const vyr::EditSet& b)
{
    return a.SpeedLimit == b.SpeedLimit && a.NoSpeedLimit == b.NoSpeedLimit && a.DamageValues == b.DamageValues &&
           a.SaveRecords == b.SaveRecords && a.RaceLaps == b.RaceLaps && a.PitOrder == b.PitOrder &&
           a.DrivingAids == b.DrivingAids && a.TeamPerf == b.TeamPerf && a.CarPerfA == b.CarPerfA &&
           a.CarPerfB == b.CarPerfB;
}

// The unpacked fields an import of the saved-state file refreshes.
inline bool SameUnpackedFields(const vyr::EditSet& a, const vyr::EditSet& b)
{
    return a.SlotCarNumber == b.SlotCarNumber && a.SlotFlag == b.SlotFlag && a.CarSeat == b.CarSeat &&
           a.DriverName == b.DriverName && a.TeamName == b.TeamName && a.EngineName == b.EngineName &&
           a.GameOptions == b.GameOptions && a.CockpitColour == b.CockpitColour;
}

// What only the editor's file keeps, and the bookkeeping no exchange touches.
inline bool SameEditorOnlyFields(const vyr::EditSet& a, const vyr::EditSet& b)
{
    return a.Description == b.Description && a.BitmapName == b.BitmapName && a.PathSlot == b.PathSlot &&
           a.CurrentFileName == b.CurrentFileName;
}
