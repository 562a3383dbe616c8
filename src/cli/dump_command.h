// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set dump: the whole set as JSON.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set dump SET`, for the command table.
Command DumpCommand();

}  // namespace vyr::cli
