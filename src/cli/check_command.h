// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set check: the checksum verdict on each file, or with --rules the values
// of sets that the editors would refuse.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set check FILE...`, for the command table.
Command CheckCommand();

}  // namespace vyr::cli
