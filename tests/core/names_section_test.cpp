// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/sections/names_section.h"
#include "model/sections/set_rules.h"

using namespace vyr;

// Checks the names section as a working copy of an EditSet: FromSet reads the rows, Check reports
// findings, and Store writes the rows back. A car number out of range makes Store throw, whereas a
// duplicate is only reported. Store clears Saved when a row differs from the set.
TEST(NamesSection, RefusesACarNumberOutsideOneTo40AsTheWindowSaysIt)
{
    EditSet set;
    SetDefaults(set);
    // 0 and 41 lie one step outside the range on either side. SeatOf counts teams from 1 but
    // drivers from 0, so (3, 1) is team 3's 2nd driver.
    set.SlotCarNumber[SeatOf(3, 1)] = 0;
    set.SlotCarNumber[SeatOf(14, 0)] = 41;
    const CheckOutcome outcome = NamesSection::FromSet(set).Check();
    EXPECT_EQ(outcome.message, msg::DriverNumbers);
    EXPECT_TRUE(outcome.information);  // the window says it in an information box
    ASSERT_EQ(outcome.findings.size(), 2u);
    EXPECT_EQ(FindingText(outcome.findings[0]), "Car number, team 3 2nd driver: 0 (must be 1-40)");
    EXPECT_EQ(FindingText(outcome.findings[1]), "Car number, team 14 1st driver: 41 (must be 1-40)");

    // The copy shows that a refused Store leaves numbers and names as they were, with nothing half
    // written.
    const EditSet before = set;
    EXPECT_THROW(NamesSection::FromSet(set).Store(set), RangeError);
    EXPECT_EQ(set.SlotCarNumber, before.SlotCarNumber);
    EXPECT_EQ(set.DriverName, before.DriverName);
}

TEST(NamesSection, ADuplicateNumberIsStoredButNoted)
{
    EditSet set;
    SetDefaults(set);
    NamesSection section = NamesSection::FromSet(set);
    // Both numbers are in range, so only the clash is reported: once, on the later team 5, naming
    // team 2.
    section.Rows[5].Number[1] = section.Rows[2].Number[0];
    const CheckOutcome outcome = section.Check();
    EXPECT_FALSE(outcome.Refused());
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].kind, Finding::Kind::Mishandled);
    EXPECT_EQ(outcome.findings[0].field, "Car number, team 5 2nd driver");
    EXPECT_EQ(outcome.findings[0].rule, "also the number of team 2 1st driver");
    section.Store(set);
    EXPECT_FALSE(set.Saved);
}

TEST(NamesSection, StoringTheSetsOwnRowsKeepsItSaved)
{
    EditSet set;
    SetDefaults(set);
    const EditSet before = set;
    // An unchanged round trip must not mark the set as edited, nor disturb the car data.
    NamesSection::FromSet(set).Store(set);
    EXPECT_TRUE(set.Saved);
    EXPECT_EQ(set.CarPerfA, before.CarPerfA);
    EXPECT_EQ(set.CarSeat, before.CarSeat);

    NamesSection section = NamesSection::FromSet(set);
    section.Rows[1].TeamName = "Halcyon";
    section.Store(set);
    EXPECT_FALSE(set.Saved);
    EXPECT_EQ(TextOf(set.TeamName[1]), "Halcyon");
}

TEST(SetRules, TheFactoryDefaultsBreakNoRule)
{
    EditSet set;
    SetDefaults(set);
    // Adds one failure for each finding, so a broken default is named in full.
    for (const CheckOutcome& outcome : CheckSetRules(set))
        for (const Finding& finding : outcome.findings)
            ADD_FAILURE() << FindingText(finding);
}
