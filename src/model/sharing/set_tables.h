// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "model/layout/edit_set.h"
#include "model/text/message.h"

namespace vyr {

enum class SetTable { Names, Teams, Drivers, Laps };

struct SetTableInfo {
    SetTable table;
    const char* shortName;  // on the command line: "names"
    msg::Source title;      // in the window and the file name offered: "Names and car numbers"
};

inline constexpr std::array<SetTableInfo, 4> SetTables{{
    {SetTable::Names, "names", VYR_TR_NOOP("Tables", "Names and car numbers")},
    {SetTable::Teams, "teams", VYR_TR_NOOP("Tables", "Team performance")},
    {SetTable::Drivers, "drivers", VYR_TR_NOOP("Tables", "Driver performance")},
    {SetTable::Laps, "laps", VYR_TR_NOOP("Tables", "Race laps")},
}};

std::optional<SetTable> SetTableNamed(std::string_view shortName);
const SetTableInfo& InfoOf(SetTable table);

// The separators a table may be written with: the comma, and the semicolon
// and tab that spreadsheets use where the comma is the decimal point.
struct TableSeparator {
    char separator;
    const char* name;  // on the command line: "comma"
};
inline constexpr std::array<TableSeparator, 3> TableSeparators{{
    {',', "comma"},
    {';', "semicolon"},
    {'\t', "tab"},
}};

// The table as CSV text: UTF-8, lines ended by CR LF, cells separated by
// `separator`, a cell quoted when it holds the separator, a quote or a line
// break. A name that a spreadsheet would read as a number, a formula, a date
// or a truth value (007, +1, 1e5, =1+1, @SUM(1), 1/2, Jan 5, TRUE), and one
// that begins with ', is written with a ' in front, the form spreadsheets
// keep as text; import takes it off again. `bom` puts the UTF-8 byte order
// mark first, which some spreadsheet programs need to read UTF-8.
std::string TableCsv(const EditSet& set, SetTable table, bool bom = false, char separator = ',');

struct TableImport {
    bool stored = false;
    // When refused: the whole message, row and column named ("Row 4, column
    // "Laps": All values must be between 3-127"). Rows are counted as a
    // spreadsheet counts them, the captions being row 1.
    msg::Text message;
};

// Reads `csv` and, when every cell passes, stores the table into `set` as
// the dialog's OK does (Saved cleared when a value differs); otherwise the
// set is left as it was. Columns may stand in any order; so may rows, each
// row of the table once. The text is UTF-8 (a byte order mark in front is
// skipped) or, when it is not UTF-8, Windows-1252; UTF-16 is refused. Cells
// are separated by commas, semicolons or tabs, whichever the first row's
// captions are split by; lines end in CR LF, LF or CR; empty rows at the end
// are left out. A ' in front of a name cell is taken off, and a name's
// letters written with separate accents are put together (NFC) before the
// Latin-1 check. A NUL byte anywhere is refused with its row and column.
TableImport ImportTableCsv(EditSet& set, SetTable table, std::string_view csv);

}  // namespace vyr
