// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set load: the set file a JSON dump describes.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set load JSON SET`, for the command table.
Command LoadCommand();

}  // namespace vyr::cli
