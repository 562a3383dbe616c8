// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/sections/race_laps_section.h"

using namespace vyr;

namespace {

struct ScaleCase {
    const char* name;
    int percent;
    int laps;
    int scaled;
};

// Gives the lap counts as the window's texts, so a test can change one entry and leave the others
// equal to the set.
LapTexts TextsOf(const EditSet& set)
{
    LapTexts texts;
    for (int t = set.RaceLaps.Low; t <= set.RaceLaps.High; ++t)
        texts[t] = std::to_string(set.RaceLaps[t]);
    return texts;
}

}  // namespace

TEST(RaceLapsSection, ScaledLapsFollowsTheGamesArithmetic)
{
    // The result is percent * laps / 100, cut to a whole number and then held within 3 to 127. 50
    // * 71 is 3550, which gives 35, and 1 * 71 gives 0, which is raised to 3. The bounds also
    // apply at 100%, so 2 becomes 3 and 128 becomes 127.
    const ScaleCase cases[] = {
        {"half of 71", 50, 71, 35},
        {"half of 45", 50, 45, 22},
        {"99% truncates", 99, 71, 70},
        {"double capped", 200, 71, 127},
        {"exactly 127", 100, 127, 127},
        {"1% raised to 3", 1, 71, 3},
        {"zero", 0, 81, 3},
        {"negative percent", -50, 71, 3},
        {"100% keeps 3", 100, 3, 3},
        {"100% raises 2", 100, 2, 3},
        {"100% caps 128", 100, 128, 127},
        // 5e9 wraps in 32 bits to 705032704, still far above the cap.
        {"32-bit wrap", 50000000, 100, 127},
        // 2^31 wraps to a negative product.
        {"wraps negative", 1073741824, 2, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledLaps(c.percent, c.laps), c.scaled) << c.name;
}

TEST(RaceLapsSection, RefusesEveryTrackOutsideThreeTo127InTheWindowsWords)
{
    EditSet set;
    SetDefaults(set);
    // One count above the top and one below the bottom, on tracks far apart: the check must go on
    // after the first and name both.
    set.RaceLaps[4] = 200;
    set.RaceLaps[16] = 2;
    const CheckOutcome outcome = RaceLapsSection::FromSet(set).Check();
    EXPECT_EQ(outcome.message, msg::RaceLapsRange);
    ASSERT_EQ(outcome.findings.size(), 2u);
    EXPECT_EQ(FindingText(outcome.findings[0]), "Race laps, Monte Carlo: 200 (must be 3-127)");
    EXPECT_EQ(FindingText(outcome.findings[1]), "Race laps, Adelaide: 2 (must be 3-127)");

    // Both limits are themselves allowed, so 3 and 127 must pass without a finding.
    set.RaceLaps[4] = 3;
    set.RaceLaps[16] = 127;
    EXPECT_FALSE(RaceLapsSection::FromSet(set).Check().Refused());
    EXPECT_TRUE(RaceLapsSection::FromSet(set).Check().findings.empty());
}

TEST(RaceLapsSection, StoreClearsSavedOnlyWhenALapCountChanges)
{
    EditSet set;
    SetDefaults(set);
    // SetDefaults leaves Saved set, and writing the same counts back through their texts must not
    // clear it.
    RaceLapsSection::FromTexts(TextsOf(set)).Store(set);
    EXPECT_TRUE(set.Saved);

    LapTexts texts = TextsOf(set);
    texts[9] = "46";
    RaceLapsSection::FromTexts(texts).Store(set);
    EXPECT_FALSE(set.Saved);
    EXPECT_EQ(set.RaceLaps[9], 46);
}

TEST(RaceLapsSection, ARefusedCountStoresNothingEvenWhenAnotherIsNoNumber)
{
    EditSet set;
    SetDefaults(set);
    const EditSet before = set;
    LapTexts texts = TextsOf(set);
    // A good change ahead of the refused one, to show that Store does not write the counts before
    // it either.
    texts[1] = "70";
    texts[2] = "128";
    texts[3] = "abc";  // after the refused one: never read, as in the window
    // Must not throw: reading stops at 128, so "abc" is not reached and the range message wins
    // over a conversion error.
    const RaceLapsSection section = RaceLapsSection::FromTexts(texts);
    EXPECT_EQ(section.Check().message, msg::RaceLapsRange);
    // Store refuses by itself, before it writes anything, so the counts and Saved stay as they
    // were.
    EXPECT_THROW(section.Store(set), RangeError);
    EXPECT_EQ(set.RaceLaps, before.RaceLaps);
    EXPECT_TRUE(set.Saved);

    // With 80 in range, reading goes on to the third text, and now "abc" throws before there is a
    // section to check.
    texts[2] = "80";
    EXPECT_THROW(RaceLapsSection::FromTexts(texts), ConvertError);
}
