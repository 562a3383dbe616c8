// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <utility>

namespace vyr::cli {

// Writes notes to stderr on one line each, unless --quiet silences them, and appends commands to
// the table.
void Invocation::Note(const std::string& text) const
{
    if (!options.quiet)
        err << "vyr-set: " << OneLine(text) << '\n';
}

void AddCommand(CommandTable& table, Command command)
{
    table.push_back(std::move(command));
}

}  // namespace vyr::cli
