#pragma once
// Every command vyr-set has, in the order its help lists them: the table the
// tool runs, and the one its help, manual page and completion are checked against.

#include "cli/commands.h"

namespace vyr::cli {

CommandTable AllCommands();

}  // namespace vyr::cli
