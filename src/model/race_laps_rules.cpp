#include "model/race_laps_rules.h"

#include "model/errors.h"

namespace vyr {

int ScaledLaps(int percent, int laps)
{
    // The game's tool multiplied in 32-bit signed integers; the unsigned
    // product wraps the same way without undefined behaviour.
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(percent) * static_cast<std::uint32_t>(laps));
    int scaled = product / 100;
    if (scaled > MaxRaceLaps)
        scaled = MaxRaceLaps;
    if (scaled < MinRaceLaps)
        scaled = MinRaceLaps;
    return scaled;
}

void CalculateLaps(const std::string& percentText, LapTexts& laps)
{
    if (percentText.empty())
        return;
    const int percent = StrToInt(percentText);
    // Each edit gets its capped value at once: a 3-character edit could not
    // show an uncapped product, and an edit that is not a number stops the
    // tool with the edits before it already done.
    for (std::string& text : laps)
        text = std::to_string(ScaledLaps(percent, StrToInt(text)));
}

LapsOutcome StoreRaceLaps(const LapTexts& laps, EditSet& set)
{
    std::array<int, TrackCount> values{};
    for (int i = 0; i < TrackCount; ++i) {
        values[i] = StrToInt(laps[i]);
        if (values[i] < MinRaceLaps || values[i] > MaxRaceLaps)
            return LapsOutcome::OutOfRange;
    }
    for (int i = 1; i <= TrackCount; ++i)
        if (values[i - 1] != set.RaceLaps[i])
            set.Saved = false;
    for (int i = 1; i <= TrackCount; ++i)
        set.RaceLaps[i] = static_cast<std::uint8_t>(values[i - 1]);
    return LapsOutcome::Stored;
}

}  // namespace vyr
