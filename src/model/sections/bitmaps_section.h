// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Team bitmaps: the bitmap file of each of the 14 teams, the bytes of its
// name as the converter receives them. BitmapName[15..20] belong to no team:
// the editor keeps them as they are.

#include <string>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

using BitmapNames = Table<std::string, 1, TeamCount>;

// Whether a team's bitmap name names a file the converter is given: a name
// that is empty, or that ends with a '/' or a '\\' (a folder, to the
// converter under Wine as on Windows), means the team has no bitmap.
bool NamesABitmapFile(const std::string& bitmapName);

struct BitmapsSection {
    BitmapNames Names;  // Names[t]: the file of team t, empty for none

    static BitmapsSection FromSet(const EditSet& set);

    // The window refuses no name: one longer than a name field holds is cut
    // when stored, and the window does not ask whether the file exists. The
    // check finds nothing.
    CheckOutcome Check() const;
    // Clears Saved when a name differs from the stored one (letter case
    // included), then stores every team's name cut to 79 characters.
    void Store(EditSet& set) const;
};

}  // namespace vyr
