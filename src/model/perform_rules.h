#pragma once
// The rules of the team and driver performance: what the performance dialog,
// the tables for spreadsheets and vyr-set check and store. The dialog's state
// is its cell texts, so the same rules serve a table read from a file.

#include <array>
#include <cstdint>
#include <string>

#include "model/edit_set.h"

namespace vyr {

// The pages of the dialog and the three columns of each.
enum PerformPage { EnginePage = 0, FirstDriverPage = 1, SecondDriverPage = 2 };
// Engine page: power in practices and race, power in qualifying, car failure.
// Driver pages: grip in practices and race, grip in qualifying, random grip.
enum PerformColumn { RaceColumn = 0, QualifyingColumn = 1, ThirdColumn = 2 };

inline constexpr int PowerBound = 1579;  // shown value; stored 34396
inline constexpr int WordBound = 65535;

// The dialog's 126 cell texts, as a window-free state.
struct PerformCells {
    std::array<std::array<std::array<std::string, TeamCount>, 3>, 3> Text;  // [page][column][t - 1]
    // A driver row whose seat holds no car number 1..40 (a damaged file) has
    // no values: its cells stay empty and no operation touches them.
    std::array<std::array<bool, TeamCount>, 2> NoCar{};  // [page - 1][t - 1]

    std::string& Cell(int page, int column, int t)
    {
        return Text.at(static_cast<std::size_t>(page))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(t - 1));
    }
    const std::string& Cell(int page, int column, int t) const
    {
        return Text.at(static_cast<std::size_t>(page))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(t - 1));
    }
    bool HasValues(int page, int t) const
    {
        return page == EnginePage || !NoCar.at(static_cast<std::size_t>(page - 1)).at(static_cast<std::size_t>(t - 1));
    }
};

// The car number of a team's driver (0 = 1st, 1 = 2nd), or 0 when the seat
// holds none that the tables know.
int DriverCar(const EditSet& set, int t, int driver);

// A cell's number as it would be stored, `offset` added (the power shift or
// 0): ConvertError for a text that is not a whole number, RangeError for one
// that does not fit the 16-bit word.
std::uint16_t CellWord(const std::string& text, int offset);

PerformCells PerformFromSet(const EditSet& set);

enum class StepGroup { Power, Failure, Grip, RandomGrip };

// Adds sign x step to every cell of the group, then cuts the group into
// 0..bound. An empty step does nothing. A text that is not a whole number
// throws ConvertError; the cells before it keep their new texts.
void StepCells(PerformCells& cells, StepGroup group, int sign, const std::string& step);

// OK: checks every cell first (ConvertError, RangeError; the set is then left
// as it was), clears Saved when a cell differs from the set, then stores.
// Returns whether a cell differed.
bool ApplyPerform(EditSet& set, const PerformCells& cells);

}  // namespace vyr
