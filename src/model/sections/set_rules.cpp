// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/set_rules.h"

#include <algorithm>

#include "model/sections/aids_section.h"
#include "model/sections/bitmaps_section.h"
#include "model/sections/cockpit_section.h"
#include "model/sections/names_section.h"
#include "model/sections/options_section.h"
#include "model/sections/perform_section.h"
#include "model/sections/pit_order_section.h"
#include "model/sections/race_laps_section.h"
#include "model/sections/speed_section.h"

namespace vyr {

namespace {

// Works for a Section type with a static FromSet whose result has a Check returning a
// CheckOutcome. CheckSetRules runs it once per settings group, and each call appends at most one
// outcome to the shared list.
template <typename Section>
void CheckGroup(const EditSet& set, std::vector<CheckOutcome>& outcomes)
{
    CheckOutcome outcome = Section::FromSet(set).Check();
    // Tests for findings, not refusals, so an outcome whose findings refuse nothing would still be
    // listed; AnyRefused makes that distinction afterwards.
    if (!outcome.findings.empty())
        outcomes.push_back(std::move(outcome));
}

// The description has no window of its own: the main window's box keeps
// 255 characters, by the rule every text field follows.
void CheckDescription(const EditSet& set, std::vector<CheckOutcome>& outcomes)
{
    // The length comes from the field's size, so building the view does not search for a
    // terminating zero that may be absent.
    const std::string_view bytes(reinterpret_cast<const char*>(set.Description.data()), set.Description.size());
    if (auto finding = UnendedText("Description", bytes, DescriptionLimit)) {
        CheckOutcome outcome;
        outcome.RefuseQuietly(std::move(*finding));
        outcomes.push_back(std::move(outcome));
    }
}

}  // namespace

std::vector<CheckOutcome> CheckSetRules(const EditSet& set)
{
    std::vector<CheckOutcome> outcomes;
    // The calls fix the order of the returned list. A group not named here is not checked at all.
    CheckGroup<NamesSection>(set, outcomes);
    CheckGroup<PerformSection>(set, outcomes);
    CheckGroup<OptionsSection>(set, outcomes);
    CheckGroup<SpeedSection>(set, outcomes);
    CheckGroup<RaceLapsSection>(set, outcomes);
    CheckGroup<PitOrderSection>(set, outcomes);
    CheckGroup<AidsSection>(set, outcomes);
    CheckGroup<CockpitSection>(set, outcomes);
    CheckGroup<BitmapsSection>(set, outcomes);
    CheckDescription(set, outcomes);
    return outcomes;
}

bool AnyRefused(const std::vector<CheckOutcome>& outcomes)
{
    // An empty list gives false, so a set with no findings counts as not refused.
    return std::any_of(outcomes.begin(), outcomes.end(), [](const CheckOutcome& o) { return o.AnyRefused(); });
}

}  // namespace vyr
