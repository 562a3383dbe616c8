// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set import-sav, export-sav, import-exe, export-exe: a set and the game folder.

#include "cli/commands.h"

namespace vyr::cli {

// import-sav, export-sav, import-exe, export-exe: one shape, SET and GAMEDIR.
void AddExchangeCommands(CommandTable& table);

}  // namespace vyr::cli
