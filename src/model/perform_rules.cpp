/*
 * Reads the performance values of teams and drivers from an EditSet into text cells, steps groups
 * of cells, and stores the cells back. Cells stay text in between and become numbers only where a
 * step or a store needs them. Engine cells belong to a team; driver cells reach their values
 * through the seat's car number, so a seat without a usable number gets no values on reading and
 * is passed over on storing. ApplyPerform converts and checks everything before its first write.
 */
#include "model/perform_rules.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/errors.h"

namespace vyr {

namespace {

struct CellRef {
    int page;
    int column;
    int t;
};

// The cells a step button works on, in the order it works on them.
std::vector<CellRef> GroupCells(const PerformCells& cells, StepGroup group)
{
    std::vector<CellRef> refs;
    // Goes team by team, first driver before second, and leaves out cells for which HasValues is
    // false, so StepCells never tries to read a number from them.
    auto addDrivers = [&](int column) {
        for (int t = 1; t <= TeamCount; ++t)
            for (int page : {FirstDriverPage, SecondDriverPage})
                if (cells.HasValues(page, t))
                    refs.push_back({page, column, t});
    };
    switch (group) {
    case StepGroup::Power:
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

std::string Decimal(long long value)
{
    return std::to_string(value);
}

}  // namespace

// Cell number as it would be stored, checked against the word it goes into.
std::uint16_t CellWord(const std::string& text, int offset)
{
    // Widened before the offset is added, so a number near the int limit cannot overflow.
    const long long stored = static_cast<long long>(StrToInt(text)) + offset;
    if (stored < 0 || stored > WordBound)
        throw RangeError();
    // Without the test above the cast would wrap: 65536 would be stored as 0.
    return static_cast<std::uint16_t>(stored);
}

int DriverCar(const EditSet& set, int t, int driver)
{
    // The seat: team 3 with driver 1 gives 6. A result of 0 stands for no car, and callers must
    // test for it before computing an index, as 2n - 1 would be -1.
    const int n = set.SlotCarNumber[2 * t - 1 + driver];
    return n >= 1 && n <= MaxCarNumber ? n : 0;
}

PerformCells PerformFromSet(const EditSet& set)
{
    PerformCells cells;
    for (int t = 1; t <= TeamCount; ++t) {
        cells.Cell(EnginePage, RaceColumn, t) = Decimal(ShownPower(set.TeamPerf[1][t]));
        cells.Cell(EnginePage, QualifyingColumn, t) = Decimal(ShownPower(set.TeamPerf[2][t]));
        cells.Cell(EnginePage, ThirdColumn, t) = Decimal(set.TeamPerf[3][t]);
        for (int driver = 0; driver < 2; ++driver) {
            const int page = FirstDriverPage + driver;
            const int n = DriverCar(set, t, driver);
            if (n == 0) {
                // NoCar counts teams from 0, the cells from 1.
                cells.NoCar[static_cast<std::size_t>(driver)][static_cast<std::size_t>(t - 1)] = true;
                continue;
            }
            // Race grip is the even entry, qualifying grip the odd one: car 7 uses A[14] and
            // A[13], and B[13] for the third column.
            cells.Cell(page, RaceColumn, t) = Decimal(set.CarPerfA[2 * n]);
            cells.Cell(page, QualifyingColumn, t) = Decimal(set.CarPerfA[2 * n - 1]);
            cells.Cell(page, ThirdColumn, t) = Decimal(set.CarPerfB[2 * n - 1]);
        }
    }
    return cells;
}

void StepCells(PerformCells& cells, StepGroup group, int sign, const std::string& step)
{
    if (step.empty())
        return;
    const int bound = group == StepGroup::Power ? PowerBound : WordBound;
    const std::vector<CellRef> refs = GroupCells(cells, group);
    // Multiplied in 64 bits, so negating the smallest int cannot overflow.
    const long long delta = static_cast<long long>(sign) * StrToInt(step);
    for (const CellRef& r : refs) {
        std::string& text = cells.Cell(r.page, r.column, r.t);
        // Kept within 32 bits so the cut below can read it back.
        const long long value = std::clamp<long long>(delta + StrToInt(text), INT_MIN, INT_MAX);
        text = Decimal(value);
    }
    // Cuts to 0..bound only after the whole group has been stepped. A cell of 5 stepped down by 10
    // holds -5 after the first loop and 0 after this one.
    for (const CellRef& r : refs) {
        std::string& text = cells.Cell(r.page, r.column, r.t);
        const int value = StrToInt(text);
        if (value > bound)
            text = Decimal(bound);
        else if (value < 0)
            text = Decimal(0);
    }
}

bool ApplyPerform(EditSet& set, const PerformCells& cells)
{
    // Power and failure cells are compared as numbers, so a bad one is
    // reported first, in the order the comparison reads them.
    for (int column : {RaceColumn, QualifyingColumn})
        for (int t = 1; t <= TeamCount; ++t)
            StrToInt(cells.Cell(EnginePage, column, t));
    for (int t = 1; t <= TeamCount; ++t)
        StrToInt(cells.Cell(EnginePage, ThirdColumn, t));

    // Then every cell in the order it is stored, so a refused OK stores nothing.
    struct Store {
        // Points into the set, as text points into the cells; both must stay in place until the
        // last loop has written.
        std::uint16_t* field;
        std::uint16_t value;
        const std::string* text;
        bool asText;  // grip cells differ when their texts differ ("0100" is not "100")
    };
    std::vector<Store> stores;
    // The table comes by reference because the address of its entry is kept; entryOf picks the odd
    // or even entry of the car.
    auto driverStores = [&](int column, int t, auto entryOf, auto& table) {
        for (int driver = 0; driver < 2; ++driver) {
            const int n = DriverCar(set, t, driver);
            if (n == 0)
                continue;
            const std::string& text = cells.Cell(FirstDriverPage + driver, column, t);
            stores.push_back({&table[entryOf(n)], CellWord(text, 0), &text, true});
        }
    };
    auto odd = [](int n) { return 2 * n - 1; };
    auto even = [](int n) { return 2 * n; };
    // c is the TeamPerf row as well: 1 race, 2 qualifying.
    for (int c = 1; c <= 2; ++c) {
        const int column = c == 1 ? RaceColumn : QualifyingColumn;
        for (int t = 1; t <= TeamCount; ++t) {
            const std::string& power = cells.Cell(EnginePage, column, t);
            // CellWord may throw here, while the set is still untouched.
            stores.push_back({&set.TeamPerf[c][t], CellWord(power, PowerOffset), &power, false});
            if (c == 1)
                driverStores(column, t, even, set.CarPerfA);
            else
                driverStores(column, t, odd, set.CarPerfA);
        }
    }
    for (int t = 1; t <= TeamCount; ++t) {
        const std::string& failure = cells.Cell(EnginePage, ThirdColumn, t);
        stores.push_back({&set.TeamPerf[3][t], CellWord(failure, 0), &failure, false});
        driverStores(ThirdColumn, t, odd, set.CarPerfB);
    }

    bool changed = false;
    // Compares the whole list before anything is written. A grip cell of "0100" over a stored 100
    // counts as a change although the same number is stored; a power cell written that way does
    // not.
    for (const Store& s : stores)
        changed = changed || (s.asText ? *s.text != Decimal(*s.field) : s.value != *s.field);
    if (changed)
        set.Saved = false;
    // If two seats share a car number, their entries point to the same field and the later one in
    // the list remains.
    for (const Store& s : stores)
        *s.field = s.value;
    return changed;
}

}  // namespace vyr
