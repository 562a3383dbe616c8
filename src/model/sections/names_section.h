// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names and car numbers: team and engine names, the car number, driver name
// and "Select driver" mark of both seats of the 14 teams.

#include <array>
#include <string>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

// Edit limits of the window; texts taken over from a set are cut to them when stored.
inline constexpr int TeamNameLimit = 12;
inline constexpr int DriverNameLimit = 23;
inline constexpr int CarNumberLimit = 2;

inline bool IsCarNumber(int n)
{
    return n >= 1 && n <= MaxCarNumber;
}

// The seats of team t: its 1st driver (k = 0) in seat 2t - 1, its 2nd in 2t.
constexpr int SeatOf(int team, int k)
{
    return 2 * team - 1 + k;
}

// The driver name a seat shows: the name of its car number, or empty when the
// seat holds no usable number (a damaged file).
std::string SeatDriverName(const EditSet& set, int seat);

// One team as the window holds it, k = 0 its 1st driver, 1 its 2nd.
struct NamesRow {
    std::string TeamName;
    std::string EngineName;
    std::array<int, 2> Number{};
    std::array<std::string, 2> Driver;
    std::array<bool, 2> Flag{};
};
using NamesRows = Table<NamesRow, 1, TeamCount>;

// True when any row differs from what the set holds (texts compared exactly).
bool NamesDiffer(const EditSet& set, const NamesRows& rows);

// Stores the rows: keeps each seat's performance values under its old number,
// clears every name, number and mark, stores the rows, resets the values of
// every car number and puts the kept ones back under the seats' new numbers.
// Every number must be 1..40; otherwise throws RangeError and changes nothing.
// Leaves Saved alone.
void StoreNames(EditSet& set, const NamesRows& rows);

struct NamesSection {
    NamesRows Rows;

    static NamesSection FromSet(const EditSet& set);
    // Every car number 1..40: "Driver numbers must be between 1-40." (an
    // information box in the window). Two seats with one number are stored,
    // but the second takes the first's driver name and values: noted. A name
    // longer than its edit's limit (a field without its NUL) is refused
    // quietly (UnendedText): the window stores it cut.
    CheckOutcome Check() const;
    // Clears Saved when a row differs, then stores them (StoreNames).
    void Store(EditSet& set) const;
};

}  // namespace vyr
