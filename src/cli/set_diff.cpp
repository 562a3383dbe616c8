// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/set_diff.h"

#include "model/sharing/set_compare.h"

namespace vyr::cli {

// The list is empty when CompareSets finds no difference; a is passed as the first set, b as the
// second.
std::vector<std::string> DiffSets(const EditorFileBytes& a, const EditorFileBytes& b)
{
    std::vector<std::string> lines;
    for (const auto& difference : CompareSets(a, b))
        lines.push_back(DescribeDifference(difference));
    return lines;
}

}  // namespace vyr::cli
