// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set take: fields of another set taken into a set.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set take OTHER SET`, for the command table.
Command TakeCommand();

}  // namespace vyr::cli
