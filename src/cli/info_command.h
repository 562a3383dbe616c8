// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set info: what a file is, whether its checksum holds, and a summary of it.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set info FILE`, for the command table.
Command InfoCommand();

}  // namespace vyr::cli
