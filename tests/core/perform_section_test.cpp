// SPDX-License-Identifier: GPL-3.0-or-later
// Teams and drivers performance: the power encoding, the steps, the original
// values, the order OK reads its cells in, the check and the store.
#include <gtest/gtest.h>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/sections/perform_section.h"
#include "model/sections/set_rules.h"

using namespace vyr;

namespace {

// Returned by value, so a test can spoil its own set and still compare it with a second one fresh
// from the same defaults.
EditSet FactorySet()
{
    EditSet set;
    SetDefaults(set);
    return set;
}

// Takes Saved in with the three performance tables, so a refused OK that left the numbers alone
// but cleared the flag still counts as a change. Other parts of the set are not compared here.
bool SamePerf(const EditSet& a, const EditSet& b)
{
    return a.TeamPerf == b.TeamPerf && a.CarPerfA == b.CarPerfA && a.CarPerfB == b.CarPerfB && a.Saved == b.Saved;
}

// OK on the cells as the window does it: read, check, store.
std::string Ok(EditSet& set, const PerformCells& cells)
{
    try {
        // Reading throws ConvertError on a text that is no number, but a number out of range does
        // not throw here: it stays in the section for Check to report.
        const PerformSection section = PerformSection::FromCells(cells);
        const CheckOutcome outcome = section.Check();
        // The check has to come before the store: Store throws RangeError on a refused section,
        // while this path hands back the message the window would show.
        if (outcome.Refused())
            return outcome.message;
        section.Store(set);
        return "";
    } catch (const ConvertError& e) {
        // The conversion error can only leave the set as it was, since all cells are read before
        // Store is reached.
        return e.what();
    }
}

}  // namespace

TEST(PerformSection, StepGroupsReachTheirCellsOnly)
{
    struct Case {
        const char* name;
        StepGroup group;
        std::vector<int> moved;  // page * 3 + column of every cell that moves
    };
    // Each index is page * 3 + column. Grip's 3 and 4 are the race and qualifying columns of the
    // 1st driver page, 6 and 7 the same columns of the 2nd driver page; 5 and 8 are the third
    // columns of those two pages.
    const Case cases[] = {
        {"power", StepGroup::Power, {0, 1}},
        {"failure", StepGroup::Failure, {2}},
        {"grip", StepGroup::Grip, {3, 4, 6, 7}},
        {"random grip", StepGroup::RandomGrip, {5, 8}},
    };
    for (const Case& c : cases) {
        // Every cell holds 100 plus its row, 101 to 114, so a step that reads or writes the wrong
        // row gives a wrong number.
        PerformCells cells;
        for (int page = EnginePage; page <= SecondDriverPage; ++page)
            for (int column = RaceColumn; column <= ThirdColumn; ++column)
                for (int t = 1; t <= TeamCount; ++t)
                    cells.Cell(page, column, t) = std::to_string(100 + t);
        const PerformCells before = cells;
        // The step size comes as text, as from an edit field, and the sign is a separate argument.
        StepCells(cells, c.group, +1, "7");
        for (int page = EnginePage; page <= SecondDriverPage; ++page)
            for (int column = RaceColumn; column <= ThirdColumn; ++column)
                for (int t = 1; t <= TeamCount; ++t) {
                    const bool moves = std::count(c.moved.begin(), c.moved.end(), page * 3 + column) > 0;
                    // Row 3 goes from 103 to 110 in a cell of the group and stays 103 in the
                    // others.
                    EXPECT_EQ(cells.Cell(page, column, t), std::to_string(100 + t + (moves ? 7 : 0)))
                        << c.name << " page " << page << " column " << column << " row " << t;
                }
        // Stepping back by the same amount must restore all texts exactly, 110 to 103 in row 3,
        // including those of the cells outside the group.
        StepCells(cells, c.group, -1, "7");
        EXPECT_EQ(cells.Text, before.Text) << c.name;
    }
}

TEST(PerformSection, StepStopsAtABadTextWithTheCellsBeforeItStepped)
{
    const EditSet set = FactorySet();
    PerformCells cells = PerformFromSet(set);
    // Row 1 gets a number that the step carries to 1600, and row 3 gets the bad text, so rows 1
    // and 2 are stepped before the error and row 4 would come after it.
    cells.Cell(EnginePage, RaceColumn, 1) = "1500";
    cells.Cell(EnginePage, RaceColumn, 3) = "abc";
    try {
        StepCells(cells, StepGroup::Power, +1, "100");
        // Without this line the test would pass silently if the step skipped the bad text instead
        // of throwing.
        FAIL() << "no conversion error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    // Not yet cut to the bound.
    EXPECT_EQ(cells.Cell(EnginePage, RaceColumn, 1), "1600");
    // Team 2 stands before the bad row and keeps its step, 700 + 100. Nothing is rolled back when
    // the error is thrown.
    EXPECT_EQ(cells.Cell(EnginePage, RaceColumn, 2), "800");
    // Team 4 stands after the bad row and still shows its factory 720.
    EXPECT_EQ(cells.Cell(EnginePage, RaceColumn, 4), "720");

    // The grip buttons go column by column, and within a row the 1st driver
    // before the 2nd: a bad 2nd-driver cell of team 2 stops after team 2's
    // 1st driver, before team 3 and before the qualifying column.
    PerformCells grip = PerformFromSet(set);
    grip.Cell(SecondDriverPage, RaceColumn, 2) = "bad";
    EXPECT_THROW(StepCells(grip, StepGroup::Grip, +1, "5"), ConvertError);
    // With a step of 5, the three cells reached are 31731 + 5, 31608 + 5 and 31639 + 5. The last
    // two checks below still find the factory values 32135 and 31731.
    EXPECT_EQ(grip.Cell(FirstDriverPage, RaceColumn, 1), "31736");
    EXPECT_EQ(grip.Cell(SecondDriverPage, RaceColumn, 1), "31613");
    EXPECT_EQ(grip.Cell(FirstDriverPage, RaceColumn, 2), "31644");
    EXPECT_EQ(grip.Cell(FirstDriverPage, RaceColumn, 3), "32135");
    EXPECT_EQ(grip.Cell(FirstDriverPage, QualifyingColumn, 1), "31731");
}

TEST(PerformSection, OriginalTablesAreTheGamesAndFollowTheFactorySeats)
{
    // Written out here rather than taken from the default tables they are built from.
    const int engine[3][14] = {
        {780, 700, 750, 720, 695, 720, 710, 695, 695, 780, 800, 720, 695, 670},
        {790, 715, 765, 750, 715, 735, 725, 715, 715, 790, 820, 740, 715, 685},
        {2048, 5120, 2048, 6656, 6144, 5120, 3584, 8704, 3584, 512, 5632, 5120, 5632, 2560},
    };
    // The tested table counts from 1 in both indexes and the array here from 0, so
    // OrigTeamPerf[2][3] is compared with engine[1][2], 765.
    for (int i = 1; i <= 3; ++i)
        for (int t = 1; t <= TeamCount; ++t)
            EXPECT_EQ(OrigTeamPerf[i][t], engine[i - 1][t - 1]) << i << " " << t;
    // Team, 1st grip, 2nd grip, 1st and 2nd random grip.
    const int rows[][5] = {
        {1, 31731, 31608, 1342, 1465},  {2, 31639, 31490, 1434, 1583},  {3, 32135, 31132, 938, 1941},
        {4, 31516, 31193, 1557, 1880},  {5, 31188, 31357, 1885, 1716},  {6, 30620, 30953, 2453, 2120},
        {7, 31521, 31342, 1552, 1731},  {8, 30589, 30978, 2484, 2095},  {9, 31229, 31030, 1844, 2043},
        {10, 30144, 30518, 2929, 2555}, {11, 31219, 31280, 1854, 1793}, {12, 31014, 31316, 2059, 1757},
        {13, 30190, 29998, 2883, 3267}, {14, 29597, 29806, 3738, 3476},
    };
    for (const auto& r : rows) {
        // Each team has four grip entries in a row, two for each driver. For team 2, b is 4:
        // entries 5 and 6 are the 1st driver's 31639, and 7 and 8 the 2nd driver's 31490.
        const int b = 4 * (r[0] - 1);
        EXPECT_EQ(OrigDriverGrip[b + 1], r[1]) << r[0];
        EXPECT_EQ(OrigDriverGrip[b + 2], r[1]) << r[0];
        EXPECT_EQ(OrigDriverGrip[b + 3], r[2]) << r[0];
        EXPECT_EQ(OrigDriverGrip[b + 4], r[2]) << r[0];
        // Random grip has one entry per seat, so team 2 has entries 3 and 4, 1434 and 1583.
        EXPECT_EQ(OrigRandomGrip[2 * r[0] - 1], r[3]) << r[0];
        EXPECT_EQ(OrigRandomGrip[2 * r[0]], r[4]) << r[0];
    }
    // Every seat's original values are the defaults of the car number the
    // factory image gives that seat.
    const EditSet factory = FactorySet();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int n = factory.SlotCarNumber[seat];
        // Two seats make a team: seats 3 and 4 both give t = 2, with k = 0 for the 1st driver and
        // k = 1 for the 2nd. Seat 4 therefore starts at grip entry 4 * 1 + 2 * 1 + 1 = 7.
        const int t = (seat + 1) / 2;
        const int k = (seat - 1) % 2;
        // The pair is held in opposite orders. The original table has race before qualifying,
        // while a car has its race grip at 2 * n and its qualifying grip just before it, at 2 * n
        // - 1.
        EXPECT_EQ(OrigDriverGrip[4 * (t - 1) + 2 * k + 1], factory.CarPerfA[2 * n]) << seat;
        EXPECT_EQ(OrigDriverGrip[4 * (t - 1) + 2 * k + 2], factory.CarPerfA[2 * n - 1]) << seat;
        // Only the odd entries of CarPerfB belong to the random grip cells; the even ones are kept
        // through a store but not shown.
        EXPECT_EQ(OrigRandomGrip[seat], factory.CarPerfB[2 * n - 1]) << seat;
    }
}

TEST(PerformSection, OkReadsPowerAndFailureFirstThenEveryCellInStoreOrder)
{
    struct Edit {
        int page, column, t;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        const char* message;
    };
    const std::string range = msg::RangeCheck;
    // The power limits follow from the shift of 32817 in a 16-bit word: 32719 would need 65536 and
    // -32818 would need -1, each one step outside the word. Grips and failures are stored
    // unshifted, so their top is 65535 itself.
    const Case cases[] = {
        {"grip 70000", {{FirstDriverPage, RaceColumn, 1, "70000"}}, msg::RangeCheck},
        {"negative failure", {{EnginePage, ThirdColumn, 1, "-1"}}, msg::RangeCheck},
        {"random grip 65536", {{SecondDriverPage, ThirdColumn, 14, "65536"}}, msg::RangeCheck},
        {"power 32719", {{EnginePage, RaceColumn, 5, "32719"}}, msg::RangeCheck},
        {"power -32818", {{EnginePage, QualifyingColumn, 3, "-32818"}}, msg::RangeCheck},
        {"grip not a number", {{FirstDriverPage, QualifyingColumn, 1, "abc"}}, "'abc' is not a valid integer value"},
        {"empty random grip", {{FirstDriverPage, ThirdColumn, 14, ""}}, "'' is not a valid integer value"},
        // Power and failure cells are read before any grip cell.
        {"power before grip",
         {{FirstDriverPage, RaceColumn, 1, "y"}, {EnginePage, RaceColumn, 14, "x"}},
         "'x' is not a valid integer value"},
        {"failure before grip",
         {{FirstDriverPage, RaceColumn, 1, "y"}, {EnginePage, ThirdColumn, 14, "z"}},
         "'z' is not a valid integer value"},
        // Then every cell in store order: the qualifying grips before the failures...
        {"qualifying grip before failure",
         {{EnginePage, ThirdColumn, 1, "-1"}, {FirstDriverPage, QualifyingColumn, 1, "q"}},
         "'q' is not a valid integer value"},
        // ... and a power out of range before the grips of its row and after.
        {"power before its row's grip",
         {{EnginePage, RaceColumn, 1, "40000"}, {SecondDriverPage, RaceColumn, 1, "g"}},
         msg::RangeCheck},
        {"grip before a later power",
         {{EnginePage, RaceColumn, 2, "40000"}, {SecondDriverPage, RaceColumn, 1, "g"}},
         "'g' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        EditSet set = FactorySet();
        // Set explicitly so that SamePerf can notice a refused OK that clears it.
        set.Saved = true;
        PerformCells cells = PerformFromSet(set);
        cells.Cell(EnginePage, RaceColumn, 2) = "800";  // a good edit, not stored either
        // Applied after the good edit, so the case with a later power replaces that 800 in row 2
        // by 40000.
        for (const Edit& e : c.edits)
            cells.Cell(e.page, e.column, e.t) = e.text;
        const EditSet before = set;
        // Where a case has two bad cells, the message tells which one was met first. For a range
        // message to win over the text "g", reading must stop at the out-of-range power and not go
        // on to the grip.
        EXPECT_EQ(Ok(set, cells), c.message) << c.name;
        // Nothing may be stored in part: team 2's race power is still the factory value, although
        // its edit to 800 was good in most cases.
        EXPECT_TRUE(SamePerf(set, before)) << c.name;
    }
}

TEST(PerformSection, StoreClearsSavedOnAChangeComparingGripsAsTexts)
{
    struct Case {
        const char* name;
        int page, column, t;
        const char* text;
        bool savedAfter;
    };
    // Power and failure are compared as numbers, so "0780" leaves 780 unchanged and Saved stays
    // set. A grip text is compared with the text of the stored number, so "031731" counts as a
    // change although the number stored is the same.
    const Case cases[] = {
        {"no edit", EnginePage, RaceColumn, 1, "780", true},
        {"power 0780 is 780", EnginePage, RaceColumn, 1, "0780", true},
        {"power +790 is 790", EnginePage, QualifyingColumn, 1, "+790", true},
        {"power 781", EnginePage, RaceColumn, 1, "781", false},
        {"failure 02048 is 2048", EnginePage, ThirdColumn, 1, "02048", true},
        {"failure 2049", EnginePage, ThirdColumn, 1, "2049", false},
        {"grip 031731 is not 31731", FirstDriverPage, RaceColumn, 1, "031731", false},
        {"qualifying grip 31732", FirstDriverPage, QualifyingColumn, 1, "31732", false},
        {"random grip +1342", FirstDriverPage, ThirdColumn, 1, "+1342", false},
        {"2nd driver grip", SecondDriverPage, QualifyingColumn, 14, "5", false},
    };
    for (const Case& c : cases) {
        EditSet set = FactorySet();
        set.Saved = true;
        PerformCells cells = PerformFromSet(set);
        cells.Cell(c.page, c.column, c.t) = c.text;
        EXPECT_EQ(Ok(set, cells), "") << c.name;
        EXPECT_EQ(set.Saved, c.savedAfter) << c.name;
        // The cell read back shows the plain number whatever was typed: "+1342" comes back as
        // "1342" and "031731" as "31731".
        EXPECT_EQ(PerformFromSet(set).Cell(c.page, c.column, c.t), std::to_string(std::stoi(c.text))) << c.name;
    }
}

TEST(PerformSection, PowerIsStoredShiftedAtItsLimits)
{
    struct Case {
        const char* shown;
        int stored;
    };
    // The stored word is the shown power plus 32817: 32718 fills the word at 65535, 0 gives 32817
    // and 1579 gives 34396.
    for (const Case& c : {Case{"32718", 65535}, Case{"0", 32817}, Case{"1579", 34396}}) {
        EditSet set = FactorySet();
        PerformCells cells = PerformFromSet(set);
        cells.Cell(EnginePage, QualifyingColumn, 3) = c.shown;
        ASSERT_EQ(Ok(set, cells), "") << c.shown;
        EXPECT_EQ(set.TeamPerf[2][3], c.stored) << c.shown;
        // Each of the three values differs from team 3's factory 765, so each store must clear the
        // flag.
        EXPECT_FALSE(set.Saved) << c.shown;
    }
    // Below 0 the word would lie under the shift, and the window would show it
    // as 32719 or more at its next opening: refused as past the top is.
    for (const char* shown : {"-1", "-999", "-32817", "32719"}) {
        EditSet set = FactorySet();
        const EditSet before = set;
        PerformCells cells = PerformFromSet(set);
        // A shown -1 would become 32816 and -32817 would become 0. Both fit a word, so a check of
        // the word's range alone would let them through. Read back, word 0 wraps to 0 - 32817 +
        // 65536 = 32719.
        cells.Cell(EnginePage, RaceColumn, 7) = shown;
        EXPECT_EQ(Ok(set, cells), msg::RangeCheck) << shown;
        // The whole set is compared here, not just the performance tables.
        EXPECT_EQ(set, before) << shown;
    }
}

TEST(PerformSection, LaterSeatWinsWhereTwoSeatsShareACarNumber)
{
    EditSet set = FactorySet();
    set.SlotCarNumber[2] = 1;  // team 1's 2nd car shares car 1 with its 1st
    PerformCells cells = PerformFromSet(set);
    // Both seats read the entries of car 1, so the two pages start out showing the same number.
    EXPECT_EQ(cells.Cell(SecondDriverPage, RaceColumn, 1), cells.Cell(FirstDriverPage, RaceColumn, 1));
    cells.Cell(FirstDriverPage, RaceColumn, 1) = "111";
    cells.Cell(SecondDriverPage, RaceColumn, 1) = "222";
    cells.Cell(FirstDriverPage, QualifyingColumn, 1) = "1";
    cells.Cell(SecondDriverPage, QualifyingColumn, 1) = "2";
    cells.Cell(FirstDriverPage, ThirdColumn, 1) = "7";
    cells.Cell(SecondDriverPage, ThirdColumn, 1) = "8";
    // The two seats now give different values for one car, which is no reason to refuse. The store
    // goes through the seats in order and the 2nd driver's values overwrite the 1st driver's.
    ASSERT_EQ(Ok(set, cells), "");
    // Entry 2 is car 1's race grip and entry 1 its qualifying grip, so both columns and the random
    // grip must come from seat 2.
    EXPECT_EQ(set.CarPerfA[2], 222);
    EXPECT_EQ(set.CarPerfA[1], 2);
    EXPECT_EQ(set.CarPerfB[1], 8);
}

TEST(PerformSection, ASeatWithoutACarHasNoValuesAndKeepsThoseOfTheCar)
{
    EditSet set = FactorySet();
    set.SlotCarNumber[3] = 41;  // team 2's 1st driver, was car 3
    const EditSet before = set;
    PerformCells cells = PerformFromSet(set);
    // The driver pages depend on the seat having a car, and HasValues tells such a row from one
    // with numbers.
    EXPECT_FALSE(cells.HasValues(FirstDriverPage, 2));
    EXPECT_EQ(cells.Cell(FirstDriverPage, RaceColumn, 2), "");
    // Neither putting the originals nor stepping may fill the empty row. The step must also pass
    // over it without reading it, since an empty text is a conversion error elsewhere.
    PutOriginalDrivers(cells);
    StepCells(cells, StepGroup::Grip, +1, "1");
    EXPECT_EQ(cells.Cell(FirstDriverPage, RaceColumn, 2), "");
    cells.Cell(FirstDriverPage, RaceColumn, 2) = "777";  // a cell a program might still fill
    ASSERT_EQ(Ok(set, cells), "");
    // Entries 5 and 6 are 2 * 3 - 1 and 2 * 3, those of car 3. No seat holds that car now, so even
    // the 777 put in the cell must not reach it.
    for (int entry : {5, 6}) {
        EXPECT_EQ(set.CarPerfA[entry], before.CarPerfA[entry]) << entry;
        EXPECT_EQ(set.CarPerfB[entry], before.CarPerfB[entry]) << entry;
    }
    // Shows that the other seats were still stepped and stored: 31608 + 1.
    EXPECT_EQ(set.CarPerfA[4], 31609);  // car 2, seat 2: its original plus the step
}

// Seen from a set: only a power word below the shift is one the window
// refuses (it shows as 32719 and more); the check names each as the window does.
TEST(PerformSection, CheckNamesEveryPowerWordTheWindowWouldRefuse)
{
    EditSet set = FactorySet();
    // The factory set has to pass both checks first, so that the findings below come from the
    // words changed here.
    EXPECT_TRUE(PerformSection::FromSet(set).Check().findings.empty());
    EXPECT_TRUE(CheckSetRules(set).empty());

    // Index 1 is the race power and 0 lies under the shift, so it shows as 32719. The word just
    // below the shift, set next, shows as 65535, the other end of the refused range.
    set.TeamPerf[1][14] = 0;
    set.TeamPerf[2][3] = PowerOffset - 1;
    set.TeamPerf[2][4] = PowerOffset;  // shown 0: stored as it is
    // Failure values and grips have no shift, so the full 65535 is allowed in both and must give
    // no finding.
    set.TeamPerf[3][5] = 65535;
    set.CarPerfA[2] = 65535;
    const CheckOutcome outcome = PerformSection::FromSet(set).Check();
    EXPECT_EQ(outcome.message, msg::RangeCheck);
    EXPECT_FALSE(outcome.information);
    // Two findings and no more: the race power column comes before the qualifying one, so team 14
    // is named before team 3.
    ASSERT_EQ(outcome.findings.size(), 2u);
    EXPECT_EQ(FindingText(outcome.findings[0]),
              "Performance, team 14 power in practices and race: 32719 (must be 0-32718)");
    EXPECT_EQ(FindingText(outcome.findings[1]), "Performance, team 3 power in qualifying: 65535 (must be 0-32718)");
    EXPECT_TRUE(AnyRefused(CheckSetRules(set)));

    // What the check refuses is not stored.
    const EditSet before = set;
    // Store guards itself, so a caller that skips the check gets an exception before anything is
    // written.
    EXPECT_THROW(PerformSection::FromSet(set).Store(set), RangeError);
    EXPECT_TRUE(SamePerf(set, before));
}

TEST(PerformSection, FromSetThenStoreChangesNothingAndKeepsWhatItDoesNotShow)
{
    EditSet set = FactorySet();
    // The window has 14 rows, but the set has words for teams 15 to 20. Each gets its own number,
    // such as 217 for team 17 in table 2, so a moved or cleared word would show.
    for (int i = 1; i <= 3; ++i)
        for (int t = 15; t <= 20; ++t)
            set.TeamPerf[i][t] = static_cast<std::uint16_t>(100 * i + t);
    // Fills the entries of CarPerfB that have no cell, to prove that storing a random grip leaves
    // its neighbour alone.
    for (int n = 1; n <= MaxCarNumber; ++n)
        set.CarPerfB[2 * n] = static_cast<std::uint16_t>(5000 + n);
    // Entry 25 is 2 * 13 - 1, the qualifying grip of car 13. A store that walked through car
    // numbers instead of seats could lose it.
    set.CarPerfA[25] = 6013;  // car 13, which no seat holds
    set.Saved = true;
    const EditSet before = set;
    PerformCells cells = PerformFromSet(set);
    // Putting the originals first fixes the start of the step at 780, so team 1 ends at 880.
    PutOriginalEngine(cells);
    StepCells(cells, StepGroup::Power, +1, "100");
    StepCells(cells, StepGroup::RandomGrip, -1, "100");
    const PerformSection section = PerformSection::FromCells(cells);
    ASSERT_FALSE(section.Check().Refused());
    section.Store(set);
    EXPECT_EQ(set.TeamPerf[1][1], StoredPower(880));
    // The original random grip of seat 1 less the step: 1342 - 100.
    EXPECT_EQ(set.CarPerfB[1], 1242);
    EXPECT_FALSE(set.Saved);
    for (int i = 1; i <= 3; ++i)
        for (int t = 15; t <= 20; ++t)
            EXPECT_EQ(set.TeamPerf[i][t], before.TeamPerf[i][t]);
    for (int n = 1; n <= MaxCarNumber; ++n)
        EXPECT_EQ(set.CarPerfB[2 * n], before.CarPerfB[2 * n]);
    EXPECT_EQ(set.CarPerfA[25], 6013);

    EditSet again = FactorySet();
    again.Saved = true;
    const EditSet unchanged = again;
    // A set stored back into itself without edits must leave Saved as it was, so opening the
    // window and pressing OK does not mark the set as changed.
    PerformSection::FromSet(again).Store(again);
    EXPECT_TRUE(SamePerf(again, unchanged));
}
