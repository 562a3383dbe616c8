// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set new: a set file holding the defaults.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set new SET`, for the command table.
Command NewCommand();

}  // namespace vyr::cli
