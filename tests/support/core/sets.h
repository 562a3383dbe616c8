// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets and check outcomes in the forms the core tests compare them in.

#include <string>
#include <vector>

#include "model/layout/defaults.h"
#include "model/layout/edit_set.h"
#include "model/sections/section.h"

// Damages `set` as a file edited by hand or by another program may be: two
// values the windows refuse, in the rules' words "Car number, team 3 2nd
// driver: 0 (must be 1-40)" and "Race laps, Monte Carlo: 200 (must be 3-127)".
inline void DamageValues(vyr::EditSet& set)
{
    set.RaceLaps[4] = 200;
    set.SlotCarNumber[6] = 0;
}

// A set as New makes it.
inline vyr::EditSet Defaults()
{
    vyr::EditSet set;
    vyr::SetDefaults(set);
    return set;
}

// Every finding of a check as the set check prints it.
inline std::vector<std::string> FindingTexts(const vyr::CheckOutcome& outcome)
{
    std::vector<std::string> texts;
    for (const vyr::Finding& finding : outcome.findings)
        texts.push_back(vyr::FindingText(finding));
    return texts;
}
