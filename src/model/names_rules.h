#pragma once
// The rules of the names and car numbers: what the names dialog, the tables
// for spreadsheets and vyr-set check and store. Rows are plain values, the
// car numbers already converted.

#include <array>
#include <string>

#include "model/edit_set.h"

namespace vyr {

// Edit limits of the dialog; texts taken over from a set are cut to them when stored.
inline constexpr int TeamNameLimit = 12;
inline constexpr int DriverNameLimit = 23;
inline constexpr int CarNumberLimit = 2;

// One team as the dialog holds it, the car numbers already converted.
// Index 0 is the team's first car (seat 2t - 1), index 1 its second (seat 2t).
struct NamesRow {
    std::string TeamName;
    std::string EngineName;
    std::array<int, 2> Number{};
    std::array<std::string, 2> Driver;
    std::array<bool, 2> Flag{};
};
using NamesRows = std::array<NamesRow, TeamCount>;  // team t at [t - 1]

inline bool IsCarNumber(int n)
{
    return n >= 1 && n <= MaxCarNumber;
}

// The driver name a seat shows: the name of its car number, or empty when the
// seat holds no usable number (a damaged file).
std::string SeatDriverName(const EditSet& set, int seat);

// True when any row differs from what the set holds (texts compared exactly).
bool NamesDiffer(const EditSet& set, const NamesRows& rows);

// Stores the rows: keeps each seat's performance values under its old number,
// clears every name, number and mark, stores the rows, resets the values of
// every car number and puts the kept ones back under the seats' new numbers.
// Every number must be 1..40; otherwise throws RangeError and changes nothing.
// Leaves Saved alone.
void StoreNames(EditSet& set, const NamesRows& rows);

}  // namespace vyr
