// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/cockpit_section.h"

#include <iterator>

namespace vyr {

// ColourIndex gives team 14, part 3 the entry 3 * 13 + 3 = 42, which must be the table's last.
static_assert(CockpitColours::Low == 1 && CockpitColours::High == TeamCount * CockpitParts);

const ColourChoiceTable& ColourChoices()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ColourChoiceTable choices = [] {
        const std::uint8_t colours[] = {1, 8, 16, 32, 48, 64, 84, 104, 124, 144, 148, 198, 214, 218};
        static_assert(std::size(colours) == ColourChoiceTable::Count);
        ColourChoiceTable table;
        int n = table.Low;
        for (const std::uint8_t colour : colours)
            table[n++] = colour;
        return table;
    }();
    return choices;
}

std::uint8_t ChoiceColour(int choice)
{
    return ColourChoices()[choice];
}

void NormaliseCockpitColours(EditSet& set)
{
    // The picker offers 148 but neither 146 nor 147; other colours it does not offer stay
    // unchanged.
    for (std::uint8_t& colour : set.CockpitColour)
        if (colour == 146 || colour == 147)
            colour = 148;
}

CockpitSection CockpitSection::FromSet(const EditSet& set)
{
    return {set.CockpitColour};
}

CheckOutcome CockpitSection::Check() const
{
    return {};
}

void CockpitSection::Store(EditSet& set) const
{
    RequireStorable(Check(), QuietRefusals::Refused);
    // Compared before the assignment, after which the tables would be equal and no change could
    // show.
    if (Colour != set.CockpitColour)
        set.Saved = false;
    set.CockpitColour = Colour;
}

}  // namespace vyr
