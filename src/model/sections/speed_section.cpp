// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/speed_section.h"

#include <algorithm>
#include <string>

#include "model/layout/defaults.h"
#include "model/text/errors.h"

namespace vyr {

namespace {

constexpr int MphStep = 324;
// With this offset and step, 201 mph gives 65516, the last whole mph that fits 16 bits; 202 would
// need 65840.
constexpr int MphZero = 392;

// The third damage value is what the game takes for the second halved.
constexpr int HalfDamage = DamageTable::High;

bool IsSwitch(int value)
{
    return value == 0 || value == 1;
}

// Not meant for the third damage value: half of the smallest allowed second value, 1 >> 1, is 0
// and would fail here.
bool IsDamage(int value)
{
    return value >= MinDamage && value <= MaxDamage;
}

Finding FindingOf(const msg::Source& field, int value, const msg::Text& rule)
{
    return {field, std::to_string(value), rule};
}

}  // namespace

int MphOf(std::uint16_t speedLimit)
{
    // The subtraction is done in int and the cast brings a negative result back into 16 bits: 0
    // becomes 65144 and gives 201, 391 becomes 65535 and gives 202. Words from 392 to 715 give 0.
    return static_cast<std::uint16_t>(speedLimit - MphZero) / MphStep;
}

int KphOf(int mph)
{
    // Multiplies before dividing so that only the final fraction is dropped: 201 mph gives 3216 /
    // 10 = 321.
    return mph * 16 / 10;
}

std::uint16_t SpeedLimitOf(int mph)
{
    // Does no range check. An mph above 201 wraps, as 202 does to 304, a word that Check refuses.
    return static_cast<std::uint16_t>(mph * MphStep + MphZero);
}

// Copies the values unclamped, so that Check can report what the set really holds; the Shown
// methods do the clamping.
SpeedSection SpeedSection::FromSet(const EditSet& set)
{
    SpeedSection section;
    section.SpeedLimit = set.SpeedLimit;
    section.NoSpeedLimit = set.NoSpeedLimit;
    for (int d = DamageTable::Low; d <= DamageTable::High; ++d)
        section.Damage[d] = set.DamageValues[d];
    section.SaveRecords = set.SaveRecords;
    return section;
}

SpeedSection SpeedSection::FromControls(int mph, bool noSpeedLimit, int hittingWall, int hittingCar, bool saveRecords)
{
    SpeedSection section;
    section.SpeedLimit = SpeedLimitOf(mph);
    section.NoSpeedLimit = noSpeedLimit ? 1 : 0;
    section.Damage[1] = hittingWall;
    section.Damage[2] = hittingCar;
    // The third value is derived here, since no control supplies it: 101 gives 50, and 1 gives 0.
    section.Damage[HalfDamage] = hittingCar >> 1;
    section.SaveRecords = saveRecords ? 1 : 0;
    return section;
}

SpeedSection SpeedSection::Original()
{
    SpeedSection section;
    section.SpeedLimit = DefaultSpeedLimit;
    // The defaults are a plain sequence, while the table starts at its own lower bound, so a
    // separate index walks along with them.
    int d = DamageTable::Low;
    for (const std::uint16_t value : DefaultDamageValues)
        section.Damage[d++] = value;
    return section;
}

int SpeedSection::ShownMph() const
{
    // The clamp catches both ends of what MphOf can give: 0 for words 392 to 715, and 202 for
    // words 304 to 391.
    return std::clamp(MphOf(static_cast<std::uint16_t>(SpeedLimit)), MinMph, MaxMph);
}

int SpeedSection::ShownDamage(int d) const
{
    return std::clamp(Damage[d], MinDamage, MaxDamage);
}

CheckOutcome SpeedSection::Check() const
{
    CheckOutcome outcome;
    const auto refuse = [&](const msg::Source& field, int value, const msg::Text& rule) {
        // The window takes each of them over without a word, clamped into its bar.
        outcome.RefuseQuietly(FindingOf(field, value, rule));
    };
    // Plain int arithmetic without the wrap of MphOf. Converting back exposes a word between two
    // steps: 1000 gives 1 mph, which is 716, not 1000. The lower bound is still needed, because
    // 392 converts to 0 mph and back unchanged.
    const int mph = (SpeedLimit - MphZero) / MphStep;
    if (SpeedLimit < SpeedLimitOf(MinMph) || SpeedLimit > SpeedLimitOf(MaxMph) || SpeedLimitOf(mph) != SpeedLimit)
        refuse(VYR_TR_NOOP("Messages", "Speed limit and car damage, Speed limit in mph"), SpeedLimit,
               {VYR_TR_NOOP("Messages", "must be mph x 324 + 392 for %1-%2 mph"),
                {msg::Number(MinMph), msg::Number(MaxMph)}});
    const msg::Text switchRule = VYR_TR_NOOP("Messages", "must be 0 or 1");
    if (!IsSwitch(NoSpeedLimit))
        refuse(VYR_TR_NOOP("Messages", "Speed limit and car damage, No speed limit"), NoSpeedLimit, switchRule);
    const msg::Text damageRule = RangeRule(MinDamage, MaxDamage);
    if (!IsDamage(Damage[1]))
        refuse(VYR_TR_NOOP("Messages", "Speed limit and car damage, Hiting wall"), Damage[1], damageRule);
    if (!IsDamage(Damage[2]))
        refuse(VYR_TR_NOOP("Messages", "Speed limit and car damage, Hiting car"), Damage[2], damageRule);
    // Checked even when the second value was itself refused, so one wrong value can yield two
    // findings.
    if (Damage[HalfDamage] != Damage[2] >> 1)
        refuse(VYR_TR_NOOP("Messages", "Speed limit and car damage, half of Hiting car"), Damage[HalfDamage],
               {VYR_TR_NOOP("Messages", "must be Hiting car div 2, %1"), {msg::Number(Damage[2] >> 1)}});
    if (!IsSwitch(SaveRecords))
        refuse(
            VYR_TR_NOOP("Messages", "Speed limit and car damage, Save records when racing less than 100% race length"),
            SaveRecords, switchRule);
    return outcome;
}

void SpeedSection::Store(EditSet& set) const
{
    // Must come before the first write, so that a throw leaves the set untouched. Check refuses
    // everything quietly, hence the argument that makes quiet refusals count.
    RequireStorable(Check(), QuietRefusals::Refused);
    if (SpeedLimit != set.SpeedLimit || NoSpeedLimit != set.NoSpeedLimit || Damage[1] != set.DamageValues[1] ||
        Damage[2] != set.DamageValues[2] || SaveRecords != set.SaveRecords)
        set.Saved = false;
    // The narrowing casts lose nothing after the check: the speed word is at most 65516 and the
    // damage values at most 32767.
    set.SpeedLimit = static_cast<std::uint16_t>(SpeedLimit);
    set.NoSpeedLimit = static_cast<std::uint8_t>(NoSpeedLimit);
    for (int d = DamageTable::Low; d <= DamageTable::High; ++d)
        set.DamageValues[d] = static_cast<std::uint16_t>(Damage[d]);
    set.SaveRecords = static_cast<std::uint8_t>(SaveRecords);
}

}  // namespace vyr
