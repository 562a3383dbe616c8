// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set fix-checksum: a saved-state file edited by other means, its checksum renewed.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set fix-checksum FILE`, for the command table.
Command FixChecksumCommand();

}  // namespace vyr::cli
