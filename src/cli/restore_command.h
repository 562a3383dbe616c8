// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set restore: the game's files back from the backups the exports keep.

#include <ostream>
#include <string>

#include "cli/commands.h"

namespace vyr::cli {

struct RestoreRequest {
    std::string gameDir;
    bool stateFile = false;   // --sav
    bool executable = false;  // --exe
};

// Without --sav or --exe lists the backups with their dates and sizes.
// Restores each file asked for; throws Failure (status 2) naming every file
// that could not be restored, after restoring the others.
int Restore(const RestoreRequest& request, std::ostream& out);

// `vyr-set restore GAMEDIR [--sav] [--exe]`, for the command table.
Command RestoreCommand();

}  // namespace vyr::cli
