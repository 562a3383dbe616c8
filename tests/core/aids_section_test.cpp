// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sections/aids_section.h"
#include "model/layout/defaults.h"
#include "model/sections/set_rules.h"

using namespace vyr;

namespace {

// The grid as rows of digits, one row per level: "1111111/0111111/...".
AidsTable GridOf(const std::string& rows)
{
    AidsTable grid;
    std::size_t i = 0;
    for (auto& level : grid) {
        for (std::uint8_t& aid : level)
            aid = static_cast<std::uint8_t>(rows.at(i++) - '0');
        ++i;  // the '/'
    }
    return grid;
}

const std::string DefaultGrid = "1111111/0111111/0111111/0100111/0100001";

}  // namespace

// A box shows its byte as the game and the export read it: 0 off, anything else on.
TEST(AidsSection, AnyByteOtherThan0IsEnabled)
{
    EditSet set;
    SetDefaults(set);
    set.DrivingAids[1][0] = 0;
    set.DrivingAids[3][2] = 2;
    set.DrivingAids[5][6] = 255;
    const AidsSection section = AidsSection::FromSet(set);
    EXPECT_FALSE(section.Enabled(1, 0));
    EXPECT_TRUE(section.Enabled(1, 1));
    EXPECT_TRUE(section.Enabled(3, 2));
    EXPECT_TRUE(section.Enabled(5, 6));
    EXPECT_FALSE(section.Enabled(5, 0));
    EXPECT_EQ(AidsSection::Original().Aids, GridOf(DefaultGrid));
}

// A check box holds 0 or 1: any other byte, which only a damaged file brings,
// is shown checked and stored as 1 by the window without a word, and refused
// by vyr-set load.
TEST(AidsSection, ValuesABoxCannotHoldAreRefusedQuietly)
{
    EditSet set;
    SetDefaults(set);
    EXPECT_TRUE(AidsSection::FromSet(set).Check().findings.empty());
    EXPECT_FALSE(AnyRefused(CheckSetRules(set)));

    set.DrivingAids[3][3] = 2;
    set.DrivingAids[5][0] = 255;
    const CheckOutcome outcome = AidsSection::FromSet(set).Check();
    EXPECT_FALSE(outcome.Refused());
    std::vector<std::string> texts;
    for (const Finding& finding : outcome.findings) {
        EXPECT_EQ(finding.kind, Finding::Kind::Refused);
        texts.push_back(FindingText(finding));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Driving aids, Semi Pro: Indestructable: 2 (must be 0 or 1)",
                                               "Driving aids, Ace: Auto-breaking: 255 (must be 0 or 1)"}));
    EXPECT_TRUE(AnyRefused(CheckSetRules(set)));
}

// Saved is cleared only when a value changes what it means; everything is stored as 0 or 1.
TEST(AidsSection, StoreClearsSavedOnlyWhenAnAidChanges)
{
    const struct {
        const char* name;
        std::string before;
        std::string boxes;
        std::string after;
        bool saved;
    } cases[] = {
        {"no change", DefaultGrid, DefaultGrid, DefaultGrid, true},
        {"Ace auto-braking", DefaultGrid, "1111111/0111111/0111111/0100111/1100001",
         "1111111/0111111/0111111/0100111/1100001", false},
        {"Rookie throttle help cleared", DefaultGrid, "1111110/0111111/0111111/0100111/0100001",
         "1111110/0111111/0111111/0100111/0100001", false},
        {"a 2 stored back as 1", "1111111/0112111/0111111/0100111/0100001", DefaultGrid, DefaultGrid, true},
        {"a 2 cleared", "1111111/0112111/0111111/0100111/0100001", "1111111/0110111/0111111/0100111/0100001",
         "1111111/0110111/0111111/0100111/0100001", false},
    };
    for (const auto& c : cases) {
        EditSet set;
        SetDefaults(set);
        set.DrivingAids = GridOf(c.before);
        set.Saved = true;
        AidsSection section;
        section.Aids = GridOf(c.boxes);
        section.Store(set);
        EXPECT_EQ(set.DrivingAids, GridOf(c.after)) << c.name;
        EXPECT_EQ(set.Saved, c.saved) << c.name;
    }
}
