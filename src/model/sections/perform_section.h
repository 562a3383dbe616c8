// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Teams and drivers performance: engine power and car failure per team, grip
// and random grip per driver. The window's state is its cell texts
// (PerformCells), on which the step and "Original" buttons work; OK turns them
// into a PerformSection, checks it and stores it. vyr-set and the tables for
// spreadsheets use the same rules.

#include <cstdint>
#include <string>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

// The pages of the dialog and the three columns of each.
enum PerformPage { EnginePage = 0, FirstDriverPage = 1, SecondDriverPage = 2 };
// Engine page: power in practices and race, power in qualifying, car failure.
// Driver pages: grip in practices and race, grip in qualifying, random grip.
enum PerformColumn { RaceColumn = 0, QualifyingColumn = 1, ThirdColumn = 2 };

inline constexpr int PowerBound = 1579;  // shown value; stored 34396
inline constexpr int WordBound = 65535;

// The power the game reads, as the window shows it (the stored word less
// 32817): from 0, where the power step stops, to 32718, stored 65535. A
// number below 0 would go into a word below 32817, which the window shows as
// 32719 or more at its next opening: OK, the tables, load, take and the check
// refuse it alike ("Range check error").
inline constexpr int MinPower = 0;
inline constexpr int MaxPower = WordBound - PowerOffset;
inline bool IsPower(long long shown)
{
    return shown >= MinPower && shown <= MaxPower;
}

// One thing per cell of the window: [page][column][team row].
template <typename T>
using PerformGrid = Table<Table<Table<T, 1, TeamCount>, RaceColumn, ThirdColumn>, EnginePage, SecondDriverPage>;
// One thing per driver row: [page][team row], on the two driver pages.
template <typename T>
using DriverRows = Table<Table<T, 1, TeamCount>, FirstDriverPage, SecondDriverPage>;

// The page of a seat's driver: the 1st driver (k = 0) or the 2nd (k = 1).
constexpr PerformPage DriverPage(int k)
{
    return k == 0 ? FirstDriverPage : SecondDriverPage;
}

// The dialog's 126 cell texts, as a window-free state.
struct PerformCells {
    PerformGrid<std::string> Text;
    // A driver row whose seat holds no car number 1..40 (a damaged file) has
    // no values: its cells stay empty and no operation touches them.
    DriverRows<bool> NoCar{};

    std::string& Cell(int page, int column, int t) { return Text[page][column][t]; }
    const std::string& Cell(int page, int column, int t) const { return Text[page][column][t]; }
    bool HasValues(int page, int t) const { return page == EnginePage || !NoCar[page][t]; }
};

// The car number of a team's driver (k = 0 the 1st, 1 the 2nd), or 0 when
// the seat holds none that the tables know.
int DriverCar(const EditSet& set, int t, int k);

// A cell's number as it would be stored, `offset` added (the power shift or
// 0): ConvertError for a text that is not a whole number, RangeError for one
// that does not fit the 16-bit word, or with the power shift for a power
// outside 0..32718 (IsPower).
std::uint16_t CellWord(const std::string& text, int offset);

PerformCells PerformFromSet(const EditSet& set);

enum class StepGroup { Power, Failure, Grip, RandomGrip };

// Adds sign x step to every cell of the group, then cuts the group into
// 0..bound. An empty step does nothing. A text that is not a whole number
// throws ConvertError; the cells before it keep their new texts.
void StepCells(PerformCells& cells, StepGroup group, int sign, const std::string& step);

// The game's original values, team rows 1..14; power in shown form.
extern const Table<Table<std::uint16_t, 1, TeamCount>, 1, 3> OrigTeamPerf;
// Four words per team t from 4(t - 1) + 1: 1st driver's grip in practices and
// race, his grip in qualifying, then the same for the 2nd driver.
extern const Table<std::uint16_t, 1, 4 * TeamCount> OrigDriverGrip;
// Two words per team t: 2t - 1 for the 1st driver, 2t for the 2nd.
extern const Table<std::uint16_t, 1, SeatCount> OrigRandomGrip;

// The "Original" buttons: the engine columns, or the grip and random grip
// columns of both driver pages (rows with no car keep their empty cells).
void PutOriginalEngine(PerformCells& cells);
void PutOriginalDrivers(PerformCells& cells);

// The three values of a seat's driver, kept under the car number the seat holds.
struct DriverPerform {
    bool HasCar = false;     // the seat holds a car number 1..40
    int Grip = 0;            // CarPerfA[2n], practices and race
    int QualifyingGrip = 0;  // CarPerfA[2n - 1]
    int RandomGrip = 0;      // CarPerfB[2n - 1]
    // A text that is not its number's own decimal ("0100" for 100): the
    // window compares grip cells as texts, so it counts as a change.
    bool Retyped = false;
};

struct PerformSection {
    // TeamPerf's own rows: [1] power in practices and race and [2] in
    // qualifying, both as shown (stored word - 32817), [3] car failure.
    Table<Table<int, 1, TeamCount>, 1, 3> Engine;
    Table<DriverPerform, 1, SeatCount> Drivers;

    static PerformSection FromSet(const EditSet& set);
    // The window's cells, read as OK reads them: first every power and
    // failure cell, then every cell in the order it is stored. A text that is
    // not a whole number throws ConvertError, unless a cell before it in
    // store order is already out of its range (the check refuses the lot
    // then, and the cells after it are not read).
    static PerformSection FromCells(const PerformCells& cells);

    // Every power is one the game reads (0..32718 as shown, IsPower), every
    // other value fits its word (0..65535): "Range check error".
    CheckOutcome Check() const;
    // Clears Saved when a value differs (power and failure as numbers, grips
    // as texts), then stores them; the later seat wins where two seats share
    // a car number. Values the check refuses throw RangeError, and nothing is
    // stored.
    void Store(EditSet& set) const;
};

}  // namespace vyr
