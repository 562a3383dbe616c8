// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/layout/defaults.h"
#include "model/sections/pit_order_section.h"
#include "model/sections/set_rules.h"

using namespace vyr;

namespace {

using Order = std::vector<int>;

// Written out by hand, so the test of Original compares against something independent. Read it by
// position: the first entry is position 1, while the vector itself counts from 0.
const Order DefaultOrder = {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13};

// Takes any numbers that fit a byte, also 0, 255 and repeated teams, so tests can build orders
// that moves alone could not reach. The order must not be longer than the section's list.
PitOrderSection SectionOf(const Order& order)
{
    PitOrderSection section;
    // The section's list has its own lower bound, so filling starts at Low and not at 0.
    int p = section.Teams.Low;
    for (int team : order)
        section.Teams[p++] = static_cast<std::uint8_t>(team);
    return section;
}

Order OrderOf(const PitOrderSection& section)
{
    return Order(section.Teams.begin(), section.Teams.end());
}

std::vector<std::string> TextsOf(const CheckOutcome& outcome)
{
    std::vector<std::string> texts;
    for (const Finding& finding : outcome.findings) {
        // Each finding must be of the refusing kind, even though the outcome as a whole does not
        // report itself as refused.
        EXPECT_EQ(finding.kind, Finding::Kind::Refused) << FindingText(finding);
        texts.push_back(FindingText(finding));
    }
    return texts;
}

}  // namespace

TEST(PitOrderSection, UpAndDownExchangeNeighboursWithinTheList)
{
    const struct {
        const char* name;
        bool up;
        int selected;  // a position; 0 and 15 are none
        Order order;
        // The selection follows the moved team and is returned by the move. If nothing moves, the
        // given number comes back unchanged, even 0 or 15.
        int selectedAfter;
    } cases[] = {
        {"up from the top", true, 1, DefaultOrder, 1},
        {"up without selection", true, 0, DefaultOrder, 0},
        {"up team 10", true, 5, {1, 4, 3, 10, 11, 6, 12, 9, 5, 8, 7, 2, 14, 13}, 4},
        {"up from the bottom", true, 14, {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13, 14}, 13},
        {"up beyond the list", true, 15, DefaultOrder, 15},
        {"down from the bottom", false, 14, DefaultOrder, 14},
        {"down without selection", false, 0, DefaultOrder, 0},
        {"down from the top", false, 1, {4, 1, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13}, 2},
        {"down to the bottom", false, 13, {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13, 14}, 14},
        {"down beyond the list", false, 15, DefaultOrder, 15},
    };
    for (const auto& c : cases) {
        PitOrderSection section = SectionOf(DefaultOrder);
        // Position 5 holds team 10 and position 4 team 11. Moving up from 5 exchanges the two and
        // returns 4, so a repeated press would go on moving the same team.
        const int after = c.up ? section.MoveUp(c.selected) : section.MoveDown(c.selected);
        EXPECT_EQ(OrderOf(section), c.order) << c.name;
        EXPECT_EQ(after, c.selectedAfter) << c.name;
    }
}

// A drop is not an exchange. From 13 to 3, team 14 lands at 3 and the teams of positions 3 to 12
// each go down one place; from 3 to 13, team 3 lands at 13 and those of 4 to 13 go up one.
TEST(PitOrderSection, ADropShiftsTheTeamsBetweenTowardsTheSource)
{
    const struct {
        const char* name;
        int source;
        int target;
        Order order;
        std::optional<int> selected;  // nothing: the drop changes nothing
    } cases[] = {
        {"13th onto 3rd", 13, 3, {1, 4, 14, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13}, 3},
        {"3rd onto 13th", 3, 13, {1, 4, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 3, 13}, 13},
        {"bottom onto top", 14, 1, {13, 1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14}, 1},
        {"neighbours", 6, 7, {1, 4, 3, 11, 10, 12, 6, 9, 5, 8, 7, 2, 14, 13}, 7},
        {"onto itself", 8, 8, DefaultOrder, 8},
        {"onto no entry", 8, 0, DefaultOrder, std::nullopt},
        {"past the last entry", 8, 15, DefaultOrder, std::nullopt},
        {"no source", 0, 4, DefaultOrder, std::nullopt},
        {"source past the list", 15, 4, DefaultOrder, std::nullopt},
    };
    for (const auto& c : cases) {
        PitOrderSection section = SectionOf(DefaultOrder);
        // A drop onto itself changes no order but still returns its position, 8, while a source or
        // target outside 1 to 14 returns no value. A caller can thus tell a valid drop from one to
        // ignore.
        EXPECT_EQ(section.Drop(c.source, c.target), c.selected) << c.name;
        EXPECT_EQ(OrderOf(section), c.order) << c.name;
    }
}

TEST(PitOrderSection, OriginalAndFromSetTakeTheFirst14Positions)
{
    EXPECT_EQ(OrderOf(PitOrderSection::Original()), DefaultOrder);
    EditSet set;
    SetDefaults(set);
    // Position 1 gets 20 and position 20 gets 1, so a copy that started or ended at the wrong
    // place would give other numbers.
    for (int p = 1; p <= 20; ++p)
        set.PitOrder[p] = static_cast<std::uint8_t>(21 - p);
    // The first 14 positions hold 20 down to 7. FromSet takes them as they are, though numbers
    // above 14 name no team; judging them is left to Check.
    EXPECT_EQ(OrderOf(PitOrderSection::FromSet(set)), (Order{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
}

// Only a change clears Saved; positions 15..20 are never touched.
TEST(PitOrderSection, StoreKeepsPositions15To20AndClearsSavedOnAChange)
{
    EditSet set;
    SetDefaults(set);
    // Two marks at the ends of the range outside the list, so a store that wrote too far would be
    // seen.
    set.PitOrder[15] = 20;
    set.PitOrder[20] = 200;
    set.Saved = true;
    // Storing the same order back is no change, so the flag must survive.
    PitOrderSection::FromSet(set).Store(set);
    EXPECT_TRUE(set.Saved);

    PitOrderSection section = PitOrderSection::FromSet(set);
    // Exchanges teams 10 and 11, enough of a change to clear the flag. The returned selection is
    // not needed here.
    section.MoveUp(5);
    section.Store(set);
    EXPECT_FALSE(set.Saved);
    EXPECT_EQ(OrderOf(PitOrderSection::FromSet(set)), (Order{1, 4, 3, 10, 11, 6, 12, 9, 5, 8, 7, 2, 14, 13}));
    EXPECT_EQ(set.PitOrder[15], 20);
    EXPECT_EQ(set.PitOrder[20], 200);
}

// The window only reorders, so it never makes an order without each team once;
// it keeps one a damaged file brings, and says nothing: the check refuses it
// quietly, for vyr-set load, while the window still stores it.
TEST(PitOrderSection, EachTeamOnceIsRefusedQuietly)
{
    // The expected findings come in a fixed order: first the bad positions from top to bottom,
    // then the teams that are missing, in rising number. A repeated team is reported at its later
    // place, position 14, and the text points back to position 2.
    const struct {
        const char* name;
        Order order;
        std::vector<std::string> findings;
    } cases[] = {
        {"the original order", DefaultOrder, {}},
        {"every team, another order", {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {}},
        {"a team twice, one missing",
         {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 4},
         {"Pit lane position 14: 4 (each team once: also at position 2)",
          "Pit lane order: team 13 at no position (each team once)"}},
        {"a team of no season",
         {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 17},
         {"Pit lane position 14: 17 (must be a team 1-14, each team once)",
          "Pit lane order: team 13 at no position (each team once)"}},
        {"numbers that name no team",
         {0, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 255},
         {"Pit lane position 1: 0 (must be a team 1-14, each team once)",
          "Pit lane position 14: 255 (must be a team 1-14, each team once)",
          "Pit lane order: team 1 at no position (each team once)",
          "Pit lane order: team 13 at no position (each team once)"}},
    };
    for (const auto& c : cases) {
        const CheckOutcome outcome = SectionOf(c.order).Check();
        EXPECT_EQ(TextsOf(outcome), c.findings) << c.name;
        // This outcome has findings and yet is not refused, so code that only asks Refused would
        // let a damaged order pass. The findings themselves have to be looked at to notice it.
        EXPECT_FALSE(outcome.Refused()) << c.name << ": the window shows no message";

        EditSet set;
        SetDefaults(set);
        set.Saved = true;
        SectionOf(c.order).Store(set);
        // Unlike the performance and race laps sections, Store does not throw here: even 0 and 255
        // are written and read back.
        EXPECT_EQ(OrderOf(PitOrderSection::FromSet(set)), c.order) << c.name << ": the window stores it as it is";
        // The rules for the whole set do count the quiet findings as refusals. The rest of the set
        // is at its defaults, so the result depends on the order alone.
        EXPECT_EQ(AnyRefused(CheckSetRules(set)), !c.findings.empty()) << c.name << ": vyr-set load refuses it";
    }
}

// Positions 15..20 are the window's to keep, not to judge.
TEST(PitOrderSection, PositionsTheWindowDoesNotShowAreNotChecked)
{
    EditSet set;
    SetDefaults(set);
    // Team 1 is already at position 1 and 0 names no team, so either value would give a finding if
    // it stood within the first 14 positions.
    set.PitOrder[15] = 1;
    set.PitOrder[20] = 0;
    EXPECT_TRUE(PitOrderSection::FromSet(set).Check().findings.empty());
}
