// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/sections/set_rules.h"
#include "model/sections/speed_section.h"
#include "support/core/sets.h"

using namespace vyr;

// Pins how the stored speed word, the mph and kph shown and the damage values belong together. A
// SpeedSection is built from a set, from control values or from the defaults; Check lists what
// lies outside the ranges, and Store writes the section into an EditSet and clears Saved when a
// shown value changed. DamageValues[3] is half of [2]: Store works it out anew and does not count
// it as a change, while Check reports a half that does not fit.
TEST(SpeedSection, SpeedUnitsInSixteenBits)
{
    // Reading takes 392 off in sixteen bits and divides by 324, dropping the rest. 16600 gives
    // 16208 / 324 = 50; 0 wraps to 65144 and gives 201; 391 wraps to 65535 and gives 202, one more
    // than the bar holds.
    const std::pair<int, int> shown[] = {
        {16592, 50}, {16600, 50}, {716, 1}, {715, 0}, {392, 0}, {0, 201}, {391, 202}, {65535, 201},
    };
    for (const auto& [word, mph] : shown)
        EXPECT_EQ(MphOf(static_cast<std::uint16_t>(word)), mph) << word;

    struct Stored {
        int mph, word, kph;
    };
    // The word is mph x 324 + 392, so 201 gives 65516, while 202 would give 65840, too large for
    // sixteen bits. The kph are mph x 1.6 cut to a whole number: 99 gives 158.4, so 158.
    const Stored stored[] = {{1, 716, 1},      {37, 12380, 59},   {50, 16592, 80},
                             {99, 32468, 158}, {100, 32792, 160}, {201, 65516, 321}};
    for (const Stored& s : stored) {
        EXPECT_EQ(SpeedLimitOf(s.mph), s.word) << s.mph;
        EXPECT_EQ(KphOf(s.mph), s.kph) << s.mph;
        EXPECT_EQ(MphOf(SpeedLimitOf(s.mph)), s.mph) << s.mph;
    }
}

// What the window shows of values its bars cannot hold.
TEST(SpeedSection, ShowsValuesClampedIntoTheBars)
{
    EditSet set = Defaults();
    // 391 reads as 202 mph and 392 as 0, so these two show the clamp at both ends, to 201 and to
    // 1.
    const std::pair<int, int> speeds[] = {{0, 201}, {391, 201}, {392, 1}, {16600, 50}, {65535, 201}};
    for (const auto& [word, mph] : speeds) {
        set.SpeedLimit = static_cast<std::uint16_t>(word);
        EXPECT_EQ(SpeedSection::FromSet(set).ShownMph(), mph) << word;
    }
    set.DamageValues[1] = 0;
    set.DamageValues[2] = 40000;
    EXPECT_EQ(SpeedSection::FromSet(set).ShownDamage(1), 1);
    EXPECT_EQ(SpeedSection::FromSet(set).ShownDamage(2), 32767);
}

TEST(SpeedSection, RefusesWhatNoBarOrBoxCanHold)
{
    EditSet set = Defaults();
    EXPECT_TRUE(SpeedSection::FromSet(set).Check().findings.empty());
    // 16600 reads as 50 mph, but the word for 50 is 16592, so Check has to judge the word itself
    // and not the mph it reads as.
    set.SpeedLimit = 16600;
    set.NoSpeedLimit = 2;
    set.DamageValues[1] = 0;
    set.DamageValues[2] = 40000;
    // The half is judged against the stored 40000, although that value is itself refused, so 20000
    // is expected.
    set.DamageValues[3] = 1234;
    set.SaveRecords = 255;
    const CheckOutcome outcome = SpeedSection::FromSet(set).Check();
    EXPECT_FALSE(outcome.Refused());  // the window takes them over without a word
    for (const Finding& finding : outcome.findings)
        EXPECT_EQ(finding.kind, Finding::Kind::Refused) << finding.field;
    const std::vector<std::string> want = {
        "Speed limit and car damage, Speed limit in mph: 16600 (must be mph x 324 + 392 for 1-201 mph)",
        "Speed limit and car damage, No speed limit: 2 (must be 0 or 1)",
        "Speed limit and car damage, Hiting wall: 0 (must be 1-32767)",
        "Speed limit and car damage, Hiting car: 40000 (must be 1-32767)",
        "Speed limit and car damage, half of Hiting car: 1234 (must be Hiting car div 2, 20000)",
        "Speed limit and car damage, Save records when racing less than 100% race length: 255 (must be 0 or 1)",
    };
    EXPECT_EQ(FindingTexts(outcome), want);

    // Both ends of every range, as the bars can hold them.
    for (const int mph : {MinMph, MaxMph}) {
        // FromControls takes no half and has to work it out, or Check would report it here.
        const SpeedSection edge = SpeedSection::FromControls(mph, true, MinDamage, MaxDamage, true);
        EXPECT_TRUE(edge.Check().findings.empty()) << mph;
    }
    set = Defaults();
    set.SpeedLimit = 715;  // just below 1 mph
    EXPECT_EQ(SpeedSection::FromSet(set).Check().findings.size(), 1u);
    set.SpeedLimit = 65517;  // just above 201 mph
    EXPECT_EQ(SpeedSection::FromSet(set).Check().findings.size(), 1u);
}

TEST(SpeedSection, StoreComparesTheFiveShownValuesAndRenewsTheHalf)
{
    EditSet set = Defaults();
    set.DamageValues[3] = 1234;  // not the half of [2]: not compared, but renewed
    // These are the default values, so Saved stays set although [3] goes from 1234 to 8192 div 2 =
    // 4096.
    SpeedSection::FromControls(50, false, 7424, 8192, false).Store(set);
    EXPECT_TRUE(set.Saved);
    EXPECT_EQ(set.DamageValues[3], 4096);

    // One less for hitting a car is a change, and 8191 div 2 drops the rest and gives 4095.
    SpeedSection::FromControls(50, false, 7424, 8191, false).Store(set);
    EXPECT_FALSE(set.Saved);
    EXPECT_EQ(set.DamageValues[3], 4095);

    struct Change {
        const char* name;
        SpeedSection section;
    };
    const Change changes[] = {
        {"speed", SpeedSection::FromControls(51, false, 7424, 8192, false)},
        {"no speed limit", SpeedSection::FromControls(50, true, 7424, 8192, false)},
        {"hitting wall", SpeedSection::FromControls(50, false, 7425, 8192, false)},
        {"records", SpeedSection::FromControls(50, false, 7424, 8192, true)},
    };
    for (const Change& change : changes) {
        // A fresh set for each change, since a Saved cleared by an earlier one could hide a change
        // that Store misses.
        EditSet target = Defaults();
        change.section.Store(target);
        EXPECT_FALSE(target.Saved) << change.name;
    }
}

TEST(SpeedSection, StoreRefusesBeforeChangingAValue)
{
    EditSet set = Defaults();
    SpeedSection section = SpeedSection::FromSet(set);
    // A valid change beside a refused one: if Store wrote value by value and threw at the damage,
    // NoSpeedLimit would already be 1.
    section.NoSpeedLimit = 1;
    section.Damage[1] = 0;
    EXPECT_THROW(section.Store(set), RangeError);
    EXPECT_EQ(set.NoSpeedLimit, 0);
    EXPECT_EQ(set.DamageValues[1], 7424);
    EXPECT_TRUE(set.Saved);
}

TEST(SpeedSection, OriginalIsTheDefaultsOfNew)
{
    EditSet set = Defaults();
    // Every value is first moved off its default, so one that Original leaves out shows.
    set.SpeedLimit = SpeedLimitOf(120);
    set.NoSpeedLimit = 1;
    set.DamageValues[1] = 5;
    set.DamageValues[2] = 6;
    set.DamageValues[3] = 3;
    set.SaveRecords = 1;
    SpeedSection::Original().Store(set);
    const EditSet defaults = Defaults();
    EXPECT_EQ(set.SpeedLimit, defaults.SpeedLimit);
    EXPECT_EQ(set.NoSpeedLimit, defaults.NoSpeedLimit);
    EXPECT_TRUE(set.DamageValues == defaults.DamageValues);
    EXPECT_EQ(set.SaveRecords, defaults.SaveRecords);
}

TEST(SpeedSection, IsPartOfTheSetCheck)
{
    EditSet set = Defaults();
    set.DamageValues[2] = 0;
    // 0 is the half of 0, so only the range of [2] is reported; the default 4096 left here would
    // add a second finding.
    set.DamageValues[3] = 0;
    const std::vector<CheckOutcome> outcomes = CheckSetRules(set);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(FindingTexts(outcomes[0]),
              std::vector<std::string>{"Speed limit and car damage, Hiting car: 0 (must be 1-32767)"});
}
