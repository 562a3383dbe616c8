// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/all_commands.h"

#include "cli/check_command.h"
#include "cli/csv_commands.h"
#include "cli/diff_command.h"
#include "cli/dump_command.h"
#include "cli/exchange_commands.h"
#include "cli/fix_checksum_command.h"
#include "cli/info_command.h"
#include "cli/load_command.h"
#include "cli/new_command.h"
#include "cli/restore_command.h"
#include "cli/take_command.h"

namespace vyr::cli {

// The commands in the order of the tool's help.
CommandTable AllCommands()
{
    using Row = Command (*)();
    CommandTable table;
    // Each entry points to a function that builds one Command, called in list order. The order of
    // entries, and of the three steps here, is therefore what sets the order of the table.
    for (const Row row :
         {&InfoCommand, &CheckCommand, &NewCommand, &DumpCommand, &LoadCommand, &DiffCommand, &FixChecksumCommand})
        AddCommand(table, row());
    // Takes the table itself and adds several commands, so it cannot be an entry in either list.
    AddExchangeCommands(table);
    for (const Row row : {&TakeCommand, &ExportCsvCommand, &ImportCsvCommand, &RestoreCommand})
        AddCommand(table, row());
    return table;
}

}  // namespace vyr::cli
