// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/perform_section.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "model/layout/defaults.h"
#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/sections/names_section.h"

namespace vyr {

namespace {

// Turns the performance values of an EditSet into editable cell texts and back, and holds the
// rules they must meet on the way. PerformFromSet fills the cells by way of
// PerformSection::FromSet; StepCells and the two PutOriginal functions change only those texts.
// FromCells parses the texts into a section, Check lists the values that break a rule, and Store
// runs Check itself before it writes. Powers stay in shown form until Store adds PowerOffset.
// Driver values are kept under the seat's car number, so a seat without one is skipped throughout.
struct CellRef {
    int page;
    int column;
    int t;
};

// The cells a step button works on, in the order it works on them.
std::vector<CellRef> GroupCells(const PerformCells& cells, StepGroup group)
{
    std::vector<CellRef> refs;
    // Rows without a car are left out, so StepCells never tries to convert their empty texts.
    // Within a column the order is team by team, 1st driver before 2nd.
    auto addDrivers = [&](int column) {
        for (int t = 1; t <= TeamCount; ++t)
            for (int page : {FirstDriverPage, SecondDriverPage})
                if (cells.HasValues(page, t))
                    refs.push_back({page, column, t});
    };
    switch (group) {
    case StepGroup::Power:
        // The race powers of all teams come before the first qualifying power. The order matters
        // when a text fails to convert: the cells ahead of it are already stepped.
        for (int column : {RaceColumn, QualifyingColumn})
            for (int t = 1; t <= TeamCount; ++t)
                refs.push_back({EnginePage, column, t});
        break;
    case StepGroup::Failure:
        for (int t = 1; t <= TeamCount; ++t)
            refs.push_back({EnginePage, ThirdColumn, t});
        break;
    case StepGroup::Grip:
        addDrivers(RaceColumn);
        addDrivers(QualifyingColumn);
        break;
    case StepGroup::RandomGrip: addDrivers(ThirdColumn); break;
    }
    return refs;
}

// The one spelling of a number in a cell. FromCells compares grip texts with it to spot a retyped
// value.
std::string Decimal(long long value)
{
    return std::to_string(value);
}

// The car numbers the factory season gives seats 1..28. The original driver
// values belong to these seats; they are the default values of those numbers.
constexpr std::array<int, SeatCount> FactorySeatCar{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15,
                                                    19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

// The default values of each car number, 1..40.
Table<DefaultCarPerf, 1, MaxCarNumber> CarDefaults()
{
    Table<DefaultCarPerf, 1, MaxCarNumber> table;
    int n = table.Low;
    // Position alone decides the car number, the first row being car 1, so the rows must stay in
    // car order and number at most MaxCarNumber.
    for (const DefaultCarPerf& perf : DefaultCarPerfTable)
        table[n++] = perf;
    return table;
}

// Goes from seat to car number to default values: seat 13 holds car 14, so it gets the 14th row.
// Both tables are built on the first call and then kept, so the returned reference stays valid.
const DefaultCarPerf& FactorySeatPerf(int seat)
{
    static const Table<DefaultCarPerf, 1, MaxCarNumber> defaults = CarDefaults();
    static const Table<int, 1, SeatCount> seatCar = [] {
        Table<int, 1, SeatCount> table;
        int s = table.Low;
        for (const int n : FactorySeatCar)
            table[s++] = n;
        return table;
    }();
    return defaults[seatCar[seat]];
}

// The word a power cell's number goes into, or the number itself.
long long StoredValue(int row, int value)
{
    // Added in 64 bits, so a value near the int limit cannot overflow. A shown power of 1579
    // becomes 34396; a car failure has no shift.
    return row == 3 ? value : static_cast<long long>(value) + PowerOffset;
}

bool FitsWord(long long stored)
{
    return stored >= 0 && stored <= WordBound;
}

// Whether a value of TeamPerf's row may be stored: a power by the power rule.
bool FitsRow(int row, long long value)
{
    // For a power, value is the shown number. Testing only its word would let -1 through, since
    // that becomes 32816 and fits 16 bits.
    return row == 3 ? FitsWord(value) : IsPower(value);
}

// "Performance, team 3 power in qualifying", "Performance, team 14 2nd driver grip".
msg::Text CellName(int page, int column, int t)
{
    static const msg::Source EngineCells[3] = {
        VYR_TR_NOOP("Messages", "Performance, team %1 power in practices and race"),
        VYR_TR_NOOP("Messages", "Performance, team %1 power in qualifying"),
        VYR_TR_NOOP("Messages", "Performance, team %1 car failure"),
    };
    static const msg::Source FirstDriverCells[3] = {
        VYR_TR_NOOP("Messages", "Performance, team %1 1st driver grip"),
        VYR_TR_NOOP("Messages", "Performance, team %1 1st driver grip in qualifying"),
        VYR_TR_NOOP("Messages", "Performance, team %1 1st driver random grip"),
    };
    static const msg::Source SecondDriverCells[3] = {
        VYR_TR_NOOP("Messages", "Performance, team %1 2nd driver grip"),
        VYR_TR_NOOP("Messages", "Performance, team %1 2nd driver grip in qualifying"),
        VYR_TR_NOOP("Messages", "Performance, team %1 2nd driver random grip"),
    };
    // The three arrays have the same type, so the reference binds to the chosen array itself. The
    // column, 0 to 2, is then its index.
    const auto& cells =
        page == EnginePage ? EngineCells : (page == FirstDriverPage ? FirstDriverCells : SecondDriverCells);
    return {cells[column], {msg::Number(t)}};
}

}  // namespace

const Table<Table<std::uint16_t, 1, TeamCount>, 1, 3> OrigTeamPerf = [] {
    Table<Table<std::uint16_t, 1, TeamCount>, 1, 3> table;
    int row = table.Low;
    for (const auto& defaults : DefaultTeamPerf) {
        auto value = defaults.begin();  // team 1 first; teams 15..20 are not shown
        for (int t = 1; t <= TeamCount; ++t)
            table[row][t] = *value++;
        ++row;
    }
    return table;
}();

// Each seat fills two neighbouring entries with the same default. Team 7's 2nd driver is seat 14,
// car 15, and gets entries 27 and 28. PutOriginalDrivers computes these positions on its own, so
// the two must change together.
const Table<std::uint16_t, 1, 4 * TeamCount> OrigDriverGrip = [] {
    Table<std::uint16_t, 1, 4 * TeamCount> table;
    int entry = table.Low;
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            const std::uint16_t grip = FactorySeatPerf(SeatOf(t, k)).A;
            table[entry++] = grip;  // practices and race
            table[entry++] = grip;  // qualifying
        }
    return table;
}();

const Table<std::uint16_t, 1, SeatCount> OrigRandomGrip = [] {
    Table<std::uint16_t, 1, SeatCount> table;
    for (int seat = table.Low; seat <= table.High; ++seat)
        table[seat] = FactorySeatPerf(seat).BOdd;
    return table;
}();

// Cell number as it would be stored, checked against the word it goes into.
std::uint16_t CellWord(const std::string& text, int offset)
{
    const long long value = StrToInt(text);
    // Passing PowerOffset also selects the power rule. "1579" gives 34396, while "-1" gives 32816,
    // which fits the word and is refused by IsPower alone.
    const long long stored = value + offset;
    if (!FitsWord(stored) || (offset == PowerOffset && !IsPower(value)))
        throw RangeError();
    return static_cast<std::uint16_t>(stored);
}

int DriverCar(const EditSet& set, int t, int k)
{
    const int n = set.SlotCarNumber[SeatOf(t, k)];
    // The result 0 means "no values" and must not be used as an index: the grip words of car n
    // start at 2n - 1, which would be -1.
    return IsCarNumber(n) ? n : 0;
}

PerformCells PerformFromSet(const EditSet& set)
{
    const PerformSection section = PerformSection::FromSet(set);
    PerformCells cells;
    for (int t = 1; t <= TeamCount; ++t) {
        cells.Cell(EnginePage, RaceColumn, t) = Decimal(section.Engine[1][t]);
        cells.Cell(EnginePage, QualifyingColumn, t) = Decimal(section.Engine[2][t]);
        cells.Cell(EnginePage, ThirdColumn, t) = Decimal(section.Engine[3][t]);
        for (int k = 0; k < 2; ++k) {
            const int page = DriverPage(k);
            const DriverPerform& driver = section.Drivers[SeatOf(t, k)];
            // Set for every driver row, with or without a car, because HasValues relies on it in
            // all later work on the cells. Rows skipped below keep empty texts.
            cells.NoCar[page][t] = !driver.HasCar;
            if (!driver.HasCar)
                continue;
            cells.Cell(page, RaceColumn, t) = Decimal(driver.Grip);
            cells.Cell(page, QualifyingColumn, t) = Decimal(driver.QualifyingGrip);
            cells.Cell(page, ThirdColumn, t) = Decimal(driver.RandomGrip);
        }
    }
    return cells;
}

void StepCells(PerformCells& cells, StepGroup group, int sign, const std::string& step)
{
    // An empty step leaves even cells above the bound as they are, whereas a step of "0" still
    // cuts them.
    if (step.empty())
        return;
    const int bound = group == StepGroup::Power ? PowerBound : WordBound;
    const std::vector<CellRef> refs = GroupCells(cells, group);
    // Converted before any cell is touched, so a step that is not a number changes nothing.
    const long long delta = static_cast<long long>(sign) * StrToInt(step);
    for (const CellRef& r : refs) {
        std::string& text = cells.Cell(r.page, r.column, r.t);
        // Kept within 32 bits so the cut below can read it back.
        const long long value = std::clamp<long long>(delta + StrToInt(text), INT_MIN, INT_MAX);
        text = Decimal(value);
    }
    // The cut is a second pass, so a text that fails to convert above leaves the earlier cells
    // stepped but not cut. A power of 1570 plus 20 becomes 1590, then 1579; a power of 2000 less
    // 10 also ends at 1579.
    for (const CellRef& r : refs) {
        std::string& text = cells.Cell(r.page, r.column, r.t);
        const int value = StrToInt(text);
        if (value > bound)
            text = Decimal(bound);
        else if (value < 0)
            text = Decimal(0);
    }
}

void PutOriginalEngine(PerformCells& cells)
{
    for (int t = 1; t <= TeamCount; ++t) {
        // OrigTeamPerf already holds powers as shown, so no offset is taken off here.
        cells.Cell(EnginePage, RaceColumn, t) = Decimal(OrigTeamPerf[1][t]);
        cells.Cell(EnginePage, QualifyingColumn, t) = Decimal(OrigTeamPerf[2][t]);
        cells.Cell(EnginePage, ThirdColumn, t) = Decimal(OrigTeamPerf[3][t]);
    }
}

void PutOriginalDrivers(PerformCells& cells)
{
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k) {
            const int page = DriverPage(k);
            // Writing here would put numbers into a row that FromCells does not read.
            if (!cells.HasValues(page, t))
                continue;
            const int grip = 4 * t - 3 + 2 * k;  // OrigDriverGrip's four words of team t
            cells.Cell(page, RaceColumn, t) = Decimal(OrigDriverGrip[grip]);
            cells.Cell(page, QualifyingColumn, t) = Decimal(OrigDriverGrip[grip + 1]);
            cells.Cell(page, ThirdColumn, t) = Decimal(OrigRandomGrip[SeatOf(t, k)]);
        }
}

PerformSection PerformSection::FromSet(const EditSet& set)
{
    PerformSection section;
    for (int t = 1; t <= TeamCount; ++t) {
        // Only the two power rows are shifted: the word 34396 is held as 1579. The failure row is
        // copied as it stands.
        section.Engine[1][t] = ShownPower(set.TeamPerf[1][t]);
        section.Engine[2][t] = ShownPower(set.TeamPerf[2][t]);
        section.Engine[3][t] = set.TeamPerf[3][t];
        for (int k = 0; k < 2; ++k) {
            const int n = DriverCar(set, t, k);
            DriverPerform& driver = section.Drivers[SeatOf(t, k)];
            driver.HasCar = n != 0;
            if (n == 0)
                continue;
            // The race grip lies after the qualifying grip: car 5 has its race grip in word 10 and
            // its qualifying grip in word 9. Store uses the same indexes.
            driver.Grip = set.CarPerfA[2 * n];
            driver.QualifyingGrip = set.CarPerfA[2 * n - 1];
            driver.RandomGrip = set.CarPerfB[2 * n - 1];
        }
    }
    return section;
}

PerformSection PerformSection::FromCells(const PerformCells& cells)
{
    PerformSection section;
    // The power and failure cells are compared as numbers first, so a bad one
    // is reported before any grip cell.
    for (int row = 1; row <= 3; ++row)
        for (int t = 1; t <= TeamCount; ++t)
            section.Engine[row][t] = StrToInt(cells.Cell(EnginePage, row - 1, t));
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k)
            section.Drivers[SeatOf(t, k)].HasCar = cells.HasValues(DriverPage(k), t);

    // Then every cell in store order: the power column of practices and race
    // with each row's race grips, the qualifying column with the qualifying
    // grips, then the failures with the random grips.
    auto readDrivers = [&](int column, int t, int DriverPerform::*value) {
        // Returns false at the first grip that does not fit its word, which ends the whole
        // reading. The bad value is already in the section, so Check will find it; grips not yet
        // read stay 0.
        for (int k = 0; k < 2; ++k) {
            DriverPerform& driver = section.Drivers[SeatOf(t, k)];
            if (!driver.HasCar)
                continue;
            const std::string& text = cells.Cell(DriverPage(k), column, t);
            driver.*value = StrToInt(text);
            // Retyped gathers over the three columns, so one odd spelling marks the driver even
            // when his later cells are plain.
            driver.Retyped = driver.Retyped || text != Decimal(driver.*value);
            if (!FitsWord(driver.*value))
                return false;
        }
        return true;
    };
    for (int row = 1; row <= 2; ++row) {
        const int column = row == 1 ? RaceColumn : QualifyingColumn;
        int DriverPerform::*const value = row == 1 ? &DriverPerform::Grip : &DriverPerform::QualifyingGrip;
        for (int t = 1; t <= TeamCount; ++t)
            if (!FitsRow(row, section.Engine[row][t]) || !readDrivers(column, t, value))
                return section;
    }
    for (int t = 1; t <= TeamCount; ++t)
        if (!FitsWord(section.Engine[3][t]) || !readDrivers(ThirdColumn, t, &DriverPerform::RandomGrip))
            return section;
    return section;
}

CheckOutcome PerformSection::Check() const
{
    CheckOutcome outcome;
    // Gives the shown number rather than the stored word, so the finding matches the cell. Later
    // refusals add findings but keep the first message.
    auto check = [&](int page, int column, int t, bool fits, int value, const msg::Text& rule) {
        if (!fits)
            outcome.Refuse(msg::RangeCheck, {CellName(page, column, t), std::to_string(value), rule});
    };
    const msg::Text powerRule = RangeRule(MinPower, MaxPower);
    const msg::Text wordRule = RangeRule(0, 65535);
    for (int row = 1; row <= 3; ++row)
        for (int t = 1; t <= TeamCount; ++t)
            check(EnginePage, row - 1, t, FitsRow(row, Engine[row][t]), Engine[row][t],
                  row == 3 ? wordRule : powerRule);
    // Goes page by page and column by column, as the cells are laid out, and not in the store
    // order FromCells reads them in.
    for (int k = 0; k < 2; ++k) {
        const int page = DriverPage(k);
        for (int column : {RaceColumn, QualifyingColumn, ThirdColumn})
            for (int t = 1; t <= TeamCount; ++t) {
                const DriverPerform& driver = Drivers[SeatOf(t, k)];
                if (!driver.HasCar)
                    continue;
                const int value = column == RaceColumn         ? driver.Grip
                                  : column == QualifyingColumn ? driver.QualifyingGrip
                                                               : driver.RandomGrip;
                check(page, column, t, FitsWord(value), value, wordRule);
            }
    }
    return outcome;
}

void PerformSection::Store(EditSet& set) const
{
    // Must come before any write: a refusal then leaves the set untouched, and the casts to 16
    // bits below cannot lose anything.
    RequireStorable(Check(), QuietRefusals::Refused);
    // The seats' car numbers as the set holds them; a seat without one has no values.
    Table<int, 1, SeatCount> car;
    for (int t = 1; t <= TeamCount; ++t)
        for (int k = 0; k < 2; ++k)
            car[SeatOf(t, k)] = Drivers[SeatOf(t, k)].HasCar ? DriverCar(set, t, k) : 0;

    // All comparisons are made before the first write. If two seats share a car but differ in
    // grip, at least one differs from the set, so Saved is cleared even when the later seat's
    // value was there already.
    bool changed = false;
    for (int row = 1; row <= 3; ++row)
        for (int t = 1; t <= TeamCount; ++t)
            changed = changed || StoredValue(row, Engine[row][t]) != set.TeamPerf[row][t];
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int n = car[seat];
        const DriverPerform& driver = Drivers[seat];
        changed = changed || (n != 0 && (driver.Retyped || driver.Grip != set.CarPerfA[2 * n] ||
                                         driver.QualifyingGrip != set.CarPerfA[2 * n - 1] ||
                                         driver.RandomGrip != set.CarPerfB[2 * n - 1]));
    }
    // Saved is only ever cleared here; storing equal values leaves it as it was.
    if (changed)
        set.Saved = false;

    for (int row = 1; row <= 3; ++row)
        for (int t = 1; t <= TeamCount; ++t)
            set.TeamPerf[row][t] = static_cast<std::uint16_t>(StoredValue(row, Engine[row][t]));
    // Seat by seat, so where two seats share a number the later one wins.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int n = car[seat];
        if (n == 0)
            continue;
        set.CarPerfA[2 * n] = static_cast<std::uint16_t>(Drivers[seat].Grip);
        set.CarPerfA[2 * n - 1] = static_cast<std::uint16_t>(Drivers[seat].QualifyingGrip);
        set.CarPerfB[2 * n - 1] = static_cast<std::uint16_t>(Drivers[seat].RandomGrip);
    }
}

}  // namespace vyr
