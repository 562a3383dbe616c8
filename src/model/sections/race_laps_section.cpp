// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/race_laps_section.h"

#include "model/text/errors.h"
#include "model/text/labels.h"
#include "model/text/messages.h"

namespace vyr {

static_assert(TrackNames.size() == TrackCount);

int UncappedLaps(int percent, int laps)
{
    // The game's tool multiplied in 32-bit signed integers; the unsigned
    // product wraps the same way without undefined behaviour.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(percent) * static_cast<std::uint32_t>(laps));
    return product / 100;
}

int CappedLaps(int laps)
{
    if (laps > MaxRaceLaps)
        laps = MaxRaceLaps;
    if (laps < MinRaceLaps)
        laps = MinRaceLaps;
    return laps;
}

int ScaledLaps(int percent, int laps)
{
    return CappedLaps(UncappedLaps(percent, laps));
}

void CalculateLaps(const std::string& percentText, LapTexts& laps)
{
    if (percentText.empty())
        return;
    const int percent = StrToInt(percentText);
    // Every edit is scaled first and capped only once all are: an edit that
    // is not a number stops the tool with the edits before it scaled and not
    // yet capped, and OK then refuses what lies outside 3..127.
    for (std::string& text : laps)
        text = std::to_string(UncappedLaps(percent, StrToInt(text)));
    for (std::string& text : laps)
        text = std::to_string(CappedLaps(StrToInt(text)));
}

namespace {

bool IsLapCount(int laps)
{
    return laps >= MinRaceLaps && laps <= MaxRaceLaps;
}

}  // namespace

RaceLapsSection RaceLapsSection::FromSet(const EditSet& set)
{
    RaceLapsSection section;
    for (int t = set.RaceLaps.Low; t <= set.RaceLaps.High; ++t)
        section.Laps[t] = set.RaceLaps[t];
    return section;
}

RaceLapsSection RaceLapsSection::FromTexts(const LapTexts& texts)
{
    RaceLapsSection section;
    for (int t = LapTexts::Low; t <= LapTexts::High; ++t) {
        section.Laps[t] = StrToInt(texts[t]);
        if (!IsLapCount(section.Laps[t]))
            break;
    }
    return section;
}

RaceLapsSection RaceLapsSection::Original()
{
    RaceLapsSection section;
    int t = section.Laps.Low;
    for (const std::uint8_t laps : OrigRaceLaps)
        section.Laps[t++] = laps;
    return section;
}

CheckOutcome RaceLapsSection::Check() const
{
    CheckOutcome outcome;
    for (int t = Laps.Low; t <= Laps.High; ++t)
        if (!IsLapCount(Laps[t]))
            outcome.Refuse(msg::RaceLapsRange,
                           {msg::Text(VYR_TR_NOOP("Messages", "Race laps, %1"), {msg::Name(TrackName(t))}),
                            std::to_string(Laps[t]), RangeRule(MinRaceLaps, MaxRaceLaps)});
    return outcome;
}

void RaceLapsSection::Store(EditSet& set) const
{
    RequireStorable(Check(), QuietRefusals::Refused);
    for (int t = Laps.Low; t <= Laps.High; ++t)
        if (Laps[t] != set.RaceLaps[t])
            set.Saved = false;
    for (int t = Laps.Low; t <= Laps.High; ++t)
        set.RaceLaps[t] = static_cast<std::uint8_t>(Laps[t]);
}

}  // namespace vyr
