// SPDX-License-Identifier: GPL-3.0-or-later
// The tables for spreadsheets on any bytes: the first byte picks the table,
// the rest is the file. A refused table changes nothing (the set, Saved
// included, is what it was) and its message is one line; a table taken,
// exported again through each separator and imported once more, gives the
// same set back (and the same tables, where two seats share a car number
// and only the bytes behind a name's end may differ), unless it stored a
// power below 0, which the teams table then shows as its dialog does, as a
// number that both refuse.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/sharing/set_tables.h"

using namespace vyr;

namespace {

const EditSet& Reference()
{
    static const EditSet set = [] {
        EditSet s;
        SetDefaults(s);
        StoreText(s.TeamName[1], "007");
        StoreText(s.TeamName[2], "Rossi, Ltd");
        StoreText(s.EngineName[3], "Dr\xF6gen");
        StoreText(s.DriverName[s.SlotCarNumber[1]], "=1+1");
        StoreText(s.DriverName[s.SlotCarNumber[2]], "'quoted");
        s.Saved = true;
        return s;
    }();
    return set;
}

// The set as saving it writes it.
EditorFileBytes Bytes(const EditSet& set)
{
    return EncodeEditorFile(set);
}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const SetTable table = SetTables[data[0] % SetTables.size()].table;
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);

    EditSet set = Reference();
    const TableImport outcome = ImportTableCsv(set, table, csv);
    if (!outcome.stored) {
        const std::string message = outcome.message.English();
        Require(!message.empty());
        Require(message.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        static const EditorFileBytes reference = Bytes(Reference());
        Require(Bytes(set) == reference && set.Saved);
        return 0;
    }
    Require(outcome.message.Empty());
    const EditorFileBytes imported = Bytes(set);
    // Two seats with one car number store one name twice, the second over the
    // first, and the bytes after the shorter one's end stay as the names
    // dialog leaves them; every table still shows the same, but the file
    // differs behind a name's end.
    bool numberTwice = false;
    for (int s = 1; s <= SeatCount; ++s)
        for (int o = s + 1; o <= SeatCount; ++o)
            numberTwice = numberTwice || set.SlotCarNumber[s] == set.SlotCarNumber[o];
    // A power typed below 0 is stored as its dialog's OK stores it, and then
    // shown as the word less 32817 modulo 65536, a number above 32718 that
    // the dialog (and so the table) refuses: the game's rule for the power
    // cells, which such a table meets again on its way back.
    bool powerShownRefused = false;
    for (int l = 1; l <= 2; ++l)
        for (int t = 1; t <= TeamCount; ++t)
            powerShownRefused = powerShownRefused || set.TeamPerf[l][t] < PowerOffset;
    // Each separator once, the middle one with the byte order mark.
    for (const TableSeparator& separator : TableSeparators) {
        EditSet again = set;
        const bool bom = separator.separator == ';';
        const TableImport back = ImportTableCsv(again, table, TableCsv(set, table, bom, separator.separator));
        if (!back.stored && powerShownRefused && table == SetTable::Teams)
            continue;
        Require(back.stored);
        Require(numberTwice || Bytes(again) == imported);
        for (const SetTableInfo& info : SetTables)
            Require(TableCsv(again, info.table) == TableCsv(set, info.table));
    }
    return 0;
}
