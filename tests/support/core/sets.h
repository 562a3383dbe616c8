// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets and check outcomes in the forms the core tests compare them in.

#include <string>
#include <vector>

#include "model/defaults.h"
#include "model/edit_set.h"
#include "model/section.h"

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
