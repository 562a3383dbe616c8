#pragma once
// Tables for spreadsheets: the names and car numbers, the team performance,
// the driver performance and the race laps as CSV (RFC 4180, UTF-8), one row
// per team, driver or track as the dialogs show them, with the dialogs'
// captions in the first row. Reading a table back checks every cell by the
// rules of its dialog and stores the whole table as the dialog's OK would,
// or refuses it whole with the first bad cell.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/edit_set.h"

namespace vyr {

enum class SetTable { Names, Teams, Drivers, Laps };

struct SetTableInfo {
    SetTable table;
    const char* shortName;  // on the command line: "names"
    const char* title;      // in the window and the file name offered: "Names and car numbers"
};

inline constexpr std::array<SetTableInfo, 4> SetTables{{
    {SetTable::Names, "names", "Names and car numbers"},
    {SetTable::Teams, "teams", "Team performance"},
    {SetTable::Drivers, "drivers", "Driver performance"},
    {SetTable::Laps, "laps", "Race laps"},
}};

std::optional<SetTable> SetTableNamed(std::string_view shortName);
const SetTableInfo& InfoOf(SetTable table);

// The table as CSV text: UTF-8, lines ended by CR LF, a cell quoted when it
// holds a comma, a quote or a line break. `bom` puts the UTF-8 byte order mark
// first, which some spreadsheet programs need to read UTF-8.
std::string TableCsv(const EditSet& set, SetTable table, bool bom = false);

struct TableImport {
    bool stored = false;
    // When refused: the whole message, row and column named ("Row 4, column
    // "Laps": All values must be between 3-127"). Rows are counted as a
    // spreadsheet counts them, the captions being row 1.
    std::string message;
};

// Reads `csv` and, when every cell passes, stores the table into `set` as
// the dialog's OK does (Saved cleared when a value differs); otherwise the
// set is left as it was. Columns may stand in any order; so may rows, each
// row of the table once. A byte order mark in front is skipped.
TableImport ImportTableCsv(EditSet& set, SetTable table, std::string_view csv);

}  // namespace vyr
