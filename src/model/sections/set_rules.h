// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole set against the game's rules: every settings group's section
// checked in turn, in the order of the main window's editors. vyr-set's
// `load` refuses what a window would refuse, `check --rules` and the
// window's Edit > Check Set... list it all.

#include <vector>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"

namespace vyr {

// One outcome per group that found anything; none for a set the windows
// would store as it is (the factory defaults among them).
std::vector<CheckOutcome> CheckSetRules(const EditSet& set);

// True when `outcomes` hold a value that no window would store or make.
bool AnyRefused(const std::vector<CheckOutcome>& outcomes);

}  // namespace vyr
