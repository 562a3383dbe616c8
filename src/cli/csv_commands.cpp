// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_commands.h"

#include <algorithm>
#include <cstdint>

#include "cli/cli_messages.h"
#include "cli/command_helpers.h"
#include "cli/read_input.h"
#include "model/layout/edit_set.h"
#include "model/sharing/set_compare.h"
#include "model/sharing/set_tables.h"

namespace vyr::cli {

namespace {

// The biggest table a spreadsheet hands back; a table is a few kB.
constexpr std::uint64_t TableBound = 1ull << 20;

// Joins the short names with ", " in the order of SetTables, for the error that TableOf throws.
// The separator goes in front of a name, so the first one, met while the list is still empty, gets
// none.
std::string TableList()
{
    std::string list;
    for (const SetTableInfo& t : SetTables)
        list += (list.empty() ? "" : ", ") + std::string(t.shortName);
    return list;
}

// Resolves the TABLE argument; an unknown name becomes a UsageError that lists the valid ones.
// Both commands call it before they read a file, so a mistyped table fails without consuming the
// standard input.
SetTable TableOf(const std::string& name)
{
    const auto table = SetTableNamed(name);
    if (!table)
        throw UsageError(climsg::UnknownTable(name, TableList()));
    return *table;
}

// Reads and decodes the set, formats one table of it in memory and writes the finished text in one
// go. Every check made here comes before WriteResult, so a wrong table or separator leaves no
// output behind.
int ExportCsv(const Invocation& run)
{
    const SetTable table = TableOf(run.args[1]);
    EditSet set;
    DecodeEditorFile(ReadSetFile(run.args[0], run), set);
    // The option is a name, "comma" unless given, and is matched exactly against TableSeparators
    // to get the separator that TableCsv takes.
    const auto separator = std::find_if(TableSeparators.begin(), TableSeparators.end(),
                                        [&](const TableSeparator& s) { return run.options.separator == s.name; });
    if (separator == TableSeparators.end())
        throw UsageError(climsg::UnknownSeparator(run.options.separator));
    const std::string text = TableCsv(set, table, run.options.bom, separator->separator);
    // The span only views the storage of `text`, which therefore has to live until WriteResult
    // returns. The last argument marks the result as text, not binary.
    WriteResult(run, run.options.output, "a table", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                false);
    return ExitOk;
}

// Works in stages: check the command line and the output, read both inputs, change the set in
// memory, then write. A failure in an earlier stage throws before WriteChangedSet, so SET keeps
// its bytes.
int ImportCsv(const Invocation& run)
{
    const std::string& setPath = run.args[0];
    const SetTable table = TableOf(run.args[1]);
    const std::string& tablePath = run.args[2];
    // The standard input can be read only once, so it cannot supply both the set and the table.
    if (setPath == "-" && tablePath == "-")
        throw UsageError(climsg::OneOfSetAndFile);
    // A dry run never gets to WriteChangedSet, so it is not held to what that write needs.
    if (!run.options.dryRun)
        RequireRewritableOrOutput(run, setPath);
    // Both files the command reads are compared with the output, and on a dry run too, as these
    // two calls stand outside the condition above.
    RefuseOutputOver(run, tablePath, climsg::TableBeingImported);
    RefuseOutputOver(run, setPath, climsg::SetBeingImportedInto);
    EditSet set;
    DecodeEditorFile(ReadSetFile(setPath, run), set);
    const Input input = ReadInput(tablePath, TableBound);
    // A table that was not read whole is refused, since importing its first part would pass for
    // the full table. The shift turns the bound into megabytes for the message: 1 << 20 bytes
    // gives 1.
    if (!input.complete)
        throw Failure(climsg::NotTable(input.name, TableBound >> 20));
    // Has to be copied before ImportTableCsv, which changes `set` in place; the list of changes
    // and WriteChangedSet both need the old state.
    const EditSet before = set;
    const TableImport outcome =
        ImportTableCsv(set, table, {reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()});
    if (!outcome.stored)
        throw Failure(climsg::NothingStored(input.name, outcome.message.English()));
    const auto changes = CompareSets(before, set);
    // The short circuit is what keeps a dry run from writing: `written` is then false, while
    // PrintChanges still lists the changes.
    const bool written = !run.options.dryRun && WriteChangedSet(run, setPath, before, set);
    PrintChanges(run, changes, setPath, tablePath, written);
    // A table that holds what the set already has is no error: the run says so on stderr and still
    // ends with status 0.
    if (changes.empty())
        run.Note(climsg::NothingToStore(DisplayName(setPath)));
    return ExitOk;
}

}  // namespace

// The initialisers follow the member order of Command. SET and TABLE must stay in this order, as
// ExportCsv takes them by index; the empty string is failedCheck, since ExportCsv never returns
// status 1.
Command ExportCsvCommand()
{
    const SharedUses shared;
    return {"export-csv",
            "Print one of SET's tables as CSV for a spreadsheet",
            "Prints a table of the set as CSV (RFC 4180, UTF-8), a row per team,\n"
            "driver or track with the editor's captions in the first row. Tables:\n"
            "names, teams, drivers, laps. A name that a spreadsheet would read as a\n"
            "number, a formula, a date or a truth value (007, +1, 1e5, =1+1, @SUM(1),\n"
            "1/2, Jan 5, TRUE), or that begins with ', is written with a ' in front,\n"
            "the form spreadsheets keep as text; import-csv takes it off again.",
            {shared.set, {"TABLE", "names, teams, drivers or laps"}},
            {{Flag::Output, "write the table to FILE rather than the standard output"},
             {Flag::Bom, "begin with the UTF-8 byte order mark some spreadsheets need"},
             {Flag::Separator, "SEP is comma (the default), semicolon or tab"},
             {Flag::Force, "replace FILE if it exists; take a set whose checksum fails"},
             shared.ignore,
             shared.quiet},
            {"vyr-set export-csv season.vye names > names.csv", "vyr-set export-csv --bom -o laps.csv season.vye laps",
             "vyr-set export-csv --separator semicolon --bom -o names.csv season.vye names"},
            "",
            ExportCsv};
}

// ImportCsv reads its arguments by position: args[0] is the set, args[1] the table, args[2] the
// file. SET has its own help text because, without -o, it is also the file that gets rewritten.
Command ImportCsvCommand()
{
    const SharedUses shared;
    return {"import-csv",
            "Store a table edited in a spreadsheet into SET (rewrites SET)",
            "Reads a table as export-csv writes it (columns and rows in any order,\n"
            "a byte order mark allowed), checks every cell as the editor's window\n"
            "does and stores the table as its OK would. The first bad cell is named\n"
            "by row and column, and then nothing is written. The text is UTF-8, or\n"
            "Windows-1252 when it is not UTF-8 (UTF-16 is refused); cells are\n"
            "separated by commas, semicolons or tabs, as the first row's captions\n"
            "are; lines end in CR LF, LF or CR, and empty rows at the end are left\n"
            "out. A ' in front of a name is taken off, as export-csv puts it there.",
            {{"SET", "the .vye set to store into"},
             {"TABLE", "names, teams, drivers or laps"},
             {"FILE", "the CSV file, or - for the standard input"}},
            {{Flag::Output, "write the new set to FILE and leave SET as it is"},
             {Flag::DryRun, "print what would change and write nothing"},
             {Flag::Json, "print the changes as diff --json does"},
             {Flag::Force, "replace the FILE of -o; take a set whose checksum fails"},
             shared.ignore,
             shared.quiet},
            {"vyr-set import-csv season.vye names names.csv", "vyr-set import-csv --dry-run season.vye laps laps.csv"},
            "",
            ImportCsv};
}

}  // namespace vyr::cli
