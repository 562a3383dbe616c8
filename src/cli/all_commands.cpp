/*
 * Builds the full command table by adding the restore command after the built-in ones.
 */
#include "cli/all_commands.h"

#include "cli/restore_command.h"

namespace vyr::cli {

CommandTable AllCommands()
{
    CommandTable commands = BuiltInCommands();
    AddCommand(commands, RestoreCommand());
    return commands;
}

}  // namespace vyr::cli
