// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cockpit colours: the cockpit, mirrors and front-wing colour of each of the
// 14 teams, every one a palette index whose run of shades the game paints,
// and the 14 colours the picker offers.

#include <cstdint>

#include "model/layout/edit_set.h"
#include "model/sections/section.h"
#include "model/layout/table.h"

namespace vyr {

inline constexpr int CockpitParts = 3;  // 1 cockpit, 2 mirrors, 3 front wing
using CockpitColours = decltype(EditSet::CockpitColour);

// The CockpitColour entry of team t (1..14) and part j (1..3): the set keeps
// three entries per team, in part order.
constexpr int ColourIndex(int team, int part)
{
    return CockpitParts * (team - 1) + part;
}

// The colours the picker offers, choice 1 first. Each starts a run of at
// least 15 shades, so v + 14 is a lighter shade of v.
inline constexpr int ChoiceCount = 14;
using ColourChoiceTable = Table<std::uint8_t, 1, ChoiceCount>;
const ColourChoiceTable& ColourChoices();
// The colour of choice n (1..14); RangeError for any other n.
std::uint8_t ChoiceColour(int choice);

// Opening the window: colours 146 and 147 become 148 in the set itself,
// leaving Saved as it was. The main window does it before the window's undo
// step begins, so the rewrite is part of opening, not a step.
void NormaliseCockpitColours(EditSet& set);

struct CockpitSection {
    CockpitColours Colour;  // the window's working copy, in the set's layout

    static CockpitSection FromSet(const EditSet& set);

    // The window refuses no colour (any byte names a palette entry, and a
    // colour the picker does not offer is kept as it is), and no colour is
    // known to go wrong in the game: the check finds nothing.
    CheckOutcome Check() const;
    // Clears Saved when a colour differs, so that closing the program asks
    // before the picks are lost; then stores them all.
    void Store(EditSet& set) const;
};

}  // namespace vyr
