// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/pit_order_section.h"

#include <map>
#include <string>
#include <utility>

namespace vyr {

namespace {

using Teams = decltype(PitOrderSection::Teams);

// Narrower than IsKnownTeam: teams 15 to 20 exist in the set but may not stand in the 14 positions
// checked here.
bool IsSeasonTeam(int team)
{
    return team >= 1 && team <= PitPositionCount;
}

msg::Text PositionName(int position)
{
    return {VYR_TR_NOOP("Messages", "Pit lane position %1"), {msg::Number(position)}};
}

}  // namespace

PitOrderSection PitOrderSection::FromSet(const EditSet& set)
{
    PitOrderSection section;
    // Copied unchecked, so a damaged order arrives as it is and Check reports it.
    for (int p = Teams::Low; p <= Teams::High; ++p)
        section.Teams[p] = set.PitOrder[p];
    return section;
}

PitOrderSection PitOrderSection::Original()
{
    PitOrderSection section;
    auto team = OrigPitOrder.begin();
    // OrigPitOrder has 20 entries; the loop ends after the first 14.
    for (int p = Teams::Low; p <= Teams::High; ++p)
        section.Teams[p] = *team++;
    return section;
}

int PitOrderSection::MoveUp(int selected)
{
    // The first position has no neighbour above, so the selection stays. From position 5 the teams
    // at 5 and 4 change places and 4 is returned.
    if (!Teams::Contains(selected) || selected == Teams::Low)
        return selected;
    std::swap(Teams[selected], Teams[selected - 1]);
    return selected - 1;
}

int PitOrderSection::MoveDown(int selected)
{
    if (!Teams::Contains(selected) || selected == Teams::High)
        return selected;
    std::swap(Teams[selected], Teams[selected + 1]);
    return selected + 1;
}

std::optional<int> PitOrderSection::Drop(int source, int target)
{
    if (!Teams::Contains(source) || !Teams::Contains(target))
        return std::nullopt;
    // At most one of the two loops runs. Dropping position 4 on 2 turns A B C D into A D B C. With
    // source equal to target neither runs, and target is returned.
    for (int p = source; p > target; --p)
        std::swap(Teams[p], Teams[p - 1]);
    for (int p = source; p < target; ++p)
        std::swap(Teams[p], Teams[p + 1]);
    return target;
}

CheckOutcome PitOrderSection::Check() const
{
    CheckOutcome outcome;
    std::map<int, int> positionOfTeam;
    for (int p = Teams.Low; p <= Teams.High; ++p) {
        const int team = Teams[p];
        if (!IsSeasonTeam(team)) {
            outcome.RefuseQuietly({PositionName(p), std::to_string(team),
                                   VYR_TR_NOOP("Messages", "must be a team 1-14, each team once")});
            continue;
        }
        // emplace keeps the first position of a team, so team 7 at 3, 9 and 12 gives findings for
        // 9 and 12, both naming 3.
        const auto [first, isNew] = positionOfTeam.emplace(team, p);
        if (!isNew)
            outcome.RefuseQuietly(
                {PositionName(p),
                 std::to_string(team),
                 {VYR_TR_NOOP("Messages", "each team once: also at position %1"), {msg::Number(first->second)}}});
    }
    for (int team = 1; team <= PitPositionCount; ++team)
        if (positionOfTeam.count(team) == 0)
            outcome.RefuseQuietly({VYR_TR_NOOP("Messages", "Pit lane order"),
                                   "team " + std::to_string(team) + " at no position",
                                   VYR_TR_NOOP("Messages", "each team once")});
    return outcome;
}

void PitOrderSection::Store(EditSet& set) const
{
    // Check refuses only quietly, so with TakenOver a repeated or unknown team passes and is
    // stored as it stands.
    RequireStorable(Check(), QuietRefusals::TakenOver);
    for (int p = Teams.Low; p <= Teams.High; ++p)
        if (Teams[p] != set.PitOrder[p])
            set.Saved = false;
    for (int p = Teams.Low; p <= Teams.High; ++p)
        set.PitOrder[p] = Teams[p];
}

}  // namespace vyr
