// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/sections/cockpit_section.h"
#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/sections/set_rules.h"

using namespace vyr;

TEST(CockpitSection, OpeningTurns146And147Into148InTheSetAndKeepsSaved)
{
    EditSet set;
    SetDefaults(set);
    set.Saved = true;
    set.CockpitColour[1] = 147;
    set.CockpitColour[2] = 145;
    set.CockpitColour[3] = 149;
    NormaliseCockpitColours(set);
    // Team 13's cockpit and front wing are 146 in the defaults.
    EXPECT_EQ(set.CockpitColour[ColourIndex(13, 1)], 148);
    EXPECT_EQ(set.CockpitColour[ColourIndex(13, 2)], 1);
    EXPECT_EQ(set.CockpitColour[ColourIndex(13, 3)], 148);
    EXPECT_EQ(set.CockpitColour[1], 148);
    EXPECT_EQ(set.CockpitColour[2], 145);
    EXPECT_EQ(set.CockpitColour[3], 149);
    EXPECT_TRUE(set.Saved);

    EditSet defaults;
    SetDefaults(defaults);
    for (int i = set.CockpitColour.Low; i <= set.CockpitColour.High; ++i)
        if (i > 3 && i != ColourIndex(13, 1) && i != ColourIndex(13, 3)) {
            EXPECT_EQ(set.CockpitColour[i], defaults.CockpitColour[i]) << i;
        }
}

TEST(CockpitSection, StoreClearsSavedOnlyWhenAColourChanges)
{
    EditSet set;
    SetDefaults(set);
    NormaliseCockpitColours(set);
    set.Saved = true;
    CockpitSection section = CockpitSection::FromSet(set);
    EXPECT_EQ(section.Colour, set.CockpitColour);
    section.Store(set);
    EXPECT_TRUE(set.Saved);

    section.Colour[ColourIndex(9, 2)] = 218;
    section.Store(set);
    EXPECT_EQ(set.CockpitColour[26], 218);
    EXPECT_EQ(set.CockpitColour, section.Colour);
    EXPECT_FALSE(set.Saved);

    // Not a change: Saved set again stays set, whatever was stored before.
    set.Saved = true;
    section.Store(set);
    EXPECT_TRUE(set.Saved);
}

TEST(CockpitSection, TeamAndPartNameTheirEntry)
{
    // Three entries per team, in part order: cockpit, mirrors, front wing.
    const int cases[][3] = {{1, 1, 1}, {1, 3, 3}, {2, 1, 4}, {9, 2, 26}, {13, 3, 39}, {14, 3, 42}};
    for (const auto& c : cases)
        EXPECT_EQ(ColourIndex(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(CockpitSection, TheFourteenChoicesAndNoOther)
{
    const std::uint8_t want[] = {1, 8, 16, 32, 48, 64, 84, 104, 124, 144, 148, 198, 214, 218};
    int n = 1;
    for (const std::uint8_t colour : want)
        EXPECT_EQ(ChoiceColour(n++), colour) << n - 1;
    EXPECT_THROW(ChoiceColour(0), RangeError);
    EXPECT_THROW(ChoiceColour(ChoiceCount + 1), RangeError);
    // v to v + 14 lies in one run of shades: no choice reaches past the palette.
    for (const std::uint8_t colour : ColourChoices())
        EXPECT_LE(colour + 14, 255);
}

TEST(CockpitSection, NoColourIsRefusedSoTheSetCheckListsNone)
{
    EditSet set;
    SetDefaults(set);
    // 67 is no choice, 146 is rewritten on opening, 255 is the palette's last entry.
    set.CockpitColour[1] = 0;
    set.CockpitColour[2] = 146;
    set.CockpitColour[3] = 255;
    const CheckOutcome outcome = CockpitSection::FromSet(set).Check();
    EXPECT_FALSE(outcome.Refused());
    EXPECT_TRUE(outcome.findings.empty());
    EXPECT_TRUE(CheckSetRules(set).empty());
}
