// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game usually is on Linux: the Wine prefixes and the home folder.
#include <cstdlib>

#include "exchange/game_finder.h"

namespace vyr {

std::vector<SearchPlace> UsualGamePlaces()
{
    const char* home = std::getenv("HOME");
    const char* prefix = std::getenv("WINEPREFIX");
    return UsualGamePlacesOnLinux(home ? home : "", prefix ? prefix : "");
}

}  // namespace vyr
