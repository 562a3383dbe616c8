#pragma once
// The readable summary that `vyr-set info` prints.

#include <ostream>

#include "model/edit_set.h"

namespace vyr::cli {

// Description and game folder (set files only).
void DescribeSetOnly(const EditSet& set, std::ostream& out);
// Teams with engines, seats with car numbers and drivers (the image part).
void DescribeStateImage(const EditSet& set, std::ostream& out);
// Laps per track, pit order, aids per level, speed limit (the executable side).
void DescribeExeSettings(const EditSet& set, std::ostream& out);

}  // namespace vyr::cli
