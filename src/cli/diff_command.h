// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set diff: the fields in which two sets differ.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set diff A B`, for the command table.
Command DiffCommand();

}  // namespace vyr::cli
