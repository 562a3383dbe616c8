// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields in which two set files differ, one line each, as the compare
// window lists them: "Race laps, Imola: 61 → 62".

#include <string>
#include <vector>

#include "model/layout/editor_file.h"

namespace vyr::cli {

// One line per difference CompareSets finds, in its order.
std::vector<std::string> DiffSets(const EditorFileBytes& a, const EditorFileBytes& b);

}  // namespace vyr::cli
