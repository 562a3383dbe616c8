// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/bitmaps_section.h"

namespace vyr {

bool NamesABitmapFile(const std::string& bitmapName)
{
    return !bitmapName.empty() && bitmapName.back() != '/' && bitmapName.back() != '\\';
}

static_assert(BitmapNames::High <= decltype(EditSet::BitmapName)::High);

BitmapsSection BitmapsSection::FromSet(const EditSet& set)
{
    BitmapsSection section;
    for (int t = section.Names.Low; t <= section.Names.High; ++t)
        section.Names[t] = set.BitmapName[t].Str();
    return section;
}

CheckOutcome BitmapsSection::Check() const
{
    return {};
}

void BitmapsSection::Store(EditSet& set) const
{
    RequireStorable(Check(), QuietRefusals::Refused);
    // A name cut to 79 characters still differs from what was typed: the
    // comparison is with the whole text, as the window had it.
    for (int t = Names.Low; t <= Names.High; ++t)
        if (Names[t] != set.BitmapName[t].Str())
            set.Saved = false;
    for (int t = Names.Low; t <= Names.High; ++t)
        set.BitmapName[t].Assign(Names[t]);
}

}  // namespace vyr
