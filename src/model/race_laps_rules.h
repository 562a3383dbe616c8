#pragma once
// The rules of the race laps: what the race laps dialog, the tables for
// spreadsheets and vyr-set check and store.

#include <array>
#include <string>

#include "model/edit_set.h"

namespace vyr {

inline constexpr int TrackCount = 16;
inline constexpr int MinRaceLaps = 3;
inline constexpr int MaxRaceLaps = 127;

// The texts of the 16 lap edits, track 1 first.
using LapTexts = std::array<std::string, TrackCount>;

// One lap count scaled by a percentage: the product in 32-bit signed integers,
// the quotient truncated toward zero, then capped to 127 and raised to 3.
int ScaledLaps(int percent, int laps);

// "Calculate". An empty percentage leaves the texts alone. A text that is not
// a whole number throws ConvertError; the texts before it keep their new values.
void CalculateLaps(const std::string& percentText, LapTexts& laps);

enum class LapsOutcome { Stored, OutOfRange };

// OK: converts all 16 texts in order (ConvertError on the first that is not a
// number) and refuses the lot when one lies outside 3..127; only then clears
// Saved when a value differs and stores them.
LapsOutcome StoreRaceLaps(const LapTexts& laps, EditSet& set);

}  // namespace vyr
