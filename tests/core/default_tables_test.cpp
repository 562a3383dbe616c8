// SPDX-License-Identifier: GPL-3.0-or-later
// Every default table compared whole with the game's own values, typed here
// from the game's tables and not from the editor's: a drift in any one entry
// shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/layout/defaults.h"
#include "support/core/sets.h"

using namespace vyr;

namespace {

// Compares a table with a list of expected values, first by length and then entry by entry from
// the table's own lowest index. Each test flattens its values into the order the table stores
// them, takes a fresh set from Defaults() and passes both to this helper. Starting at Low lets the
// same code serve tables counted from 1, such as CockpitColour, and the rows of DrivingAids,
// counted from 0.
template <typename TableT, typename Want>
void ExpectWhole(const TableT& got, const Want& want, const char* name)
{
    // A length mismatch leaves this helper before the loop could index past the table. It does not
    // end the calling test, which goes on to its next table.
    ASSERT_EQ(TableT::Count, want.size()) << name;
    int at = TableT::Low;
    for (const auto value : want) {
        // EXPECT rather than ASSERT, so one run reports every entry that drifted, each with its
        // index.
        EXPECT_EQ(got[at], value) << name << "[" << at << "]";
        ++at;
    }
}

}  // namespace

TEST(DefaultTables, CockpitColoursTeamByTeam)
{
    // Team t: cockpit, mirrors, front wing (entries 3t - 2, 3t - 1, 3t).
    const std::array<std::array<int, 3>, 14> teams = {{{16, 144, 16},
                                                       {16, 16, 1},
                                                       {124, 124, 214},
                                                       {16, 32, 16},
                                                       {16, 16, 144},
                                                       {1, 16, 1},
                                                       {218, 32, 144},
                                                       {214, 214, 1},
                                                       {148, 67, 148},
                                                       {148, 148, 1},
                                                       {32, 32, 1},
                                                       {1, 1, 1},
                                                       {146, 1, 146},
                                                       {8, 8, 8}}};
    // Team order, then part order: team 9 fills entries 25 to 27 with 148, 67, 148. These are the
    // raw defaults, so team 13 still has the 146 that NormaliseCockpitColours would turn into 148.
    std::vector<int> want;
    for (const auto& team : teams)
        want.insert(want.end(), team.begin(), team.end());
    const EditSet set = Defaults();
    ExpectWhole(set.CockpitColour, want, "CockpitColour");
}

TEST(DefaultTables, TeamPerformanceAllThreeTablesOfTwentyTeams)
{
    // Columns are teams 1 to 20. The first two rows are powers as shown to the user, while the
    // third holds stored values, with 0 for teams 15 to 20.
    const std::array<std::array<int, 20>, 3> shown = {{
        {780, 700, 750, 720, 695, 720, 710, 695, 695, 780, 800, 720, 695, 670, 670, 680, 750, 770, 730, 740},
        {790, 715, 765, 750, 715, 735, 725, 715, 715, 790, 820, 740, 715, 685, 720, 715, 726, 730, 738, 728},
        {2048, 5120, 2048, 6656, 6144, 5120, 3584, 8704, 3584, 512, 5632, 5120, 5632, 2560, 0, 0, 0, 0, 0, 0},
    }};
    const EditSet set = Defaults();
    for (int table = 1; table <= 3; ++table) {
        // Adding 32817 equals subtracting 32719 modulo 65536. Team 1 of the first table gives 780
        // + 32817 = 33597, and the largest power here, 820, gives 33637, so no sum in these rows
        // actually wraps.
        std::vector<int> want;
        for (const int value : shown.at(static_cast<std::size_t>(table - 1)))
            // The power tables keep the shown value - 32719 in 16 bits.
            want.push_back(table == 3 ? value : (value + 32817) % 65536);
        ExpectWhole(set.TeamPerf[table], want, table == 1 ? "TeamPerf[1]" : table == 2 ? "TeamPerf[2]" : "TeamPerf[3]");
    }
    // A stored value typed out in full, so that a mistake in the conversion above cannot hide
    // behind itself.
    EXPECT_EQ(set.TeamPerf[1][1], 33597);
}

TEST(DefaultTables, CarPerformanceOfEveryCarNumber)
{
    // Car c: CarPerfA[2c - 1] and [2c], CarPerfB[2c - 1], CarPerfB[2c].
    struct Car {
        int a, b, second;
    };
    // The values shared by car numbers without figures of their own. Car 5 is among them although
    // it has a factory seat, so these values do not mean that a number is unused.
    constexpr Car Free{32135, 938, 16384};
    // Position gives the car number, from 1, so every Free row is needed to keep the later cars in
    // place. The last value is 0 for cars 7, 27, 28, 33 and 34 only.
    const std::array<Car, 40> cars = {{{31731, 1342, 16384},
                                       {31608, 1465, 16384},
                                       {31639, 1434, 16384},
                                       {31490, 1583, 16384},
                                       Free,
                                       {31132, 1941, 16384},
                                       {31516, 1557, 0},
                                       {31193, 1880, 16384},
                                       {31188, 1885, 16384},
                                       {31357, 1716, 16384},
                                       {30620, 2453, 16384},
                                       {30953, 2120, 16384},
                                       Free,
                                       {31521, 1552, 16384},
                                       {31342, 1731, 16384},
                                       Free,
                                       Free,
                                       Free,
                                       {30589, 2484, 16384},
                                       {30978, 2095, 16384},
                                       Free,
                                       Free,
                                       {31229, 1844, 16384},
                                       {31030, 2043, 16384},
                                       {30144, 2929, 16384},
                                       {30518, 2555, 16384},
                                       {31219, 1854, 0},
                                       {31280, 1793, 0},
                                       {31014, 2059, 16384},
                                       {31316, 1757, 16384},
                                       {30190, 2883, 16384},
                                       {29998, 3267, 16384},
                                       {29597, 3738, 0},
                                       {29806, 3476, 0},
                                       Free,
                                       Free,
                                       Free,
                                       Free,
                                       Free,
                                       Free}};
    std::vector<int> wantA;
    std::vector<int> wantB;
    // Each car adds two entries to both lists, 80 in all. Car 7 puts 31516 in CarPerfA[13] and
    // [14], and 1557 and 0 in CarPerfB[13] and [14].
    for (const Car& car : cars) {
        wantA.insert(wantA.end(), {car.a, car.a});
        wantB.insert(wantB.end(), {car.b, car.second});
    }
    const EditSet set = Defaults();
    ExpectWhole(set.CarPerfA, wantA, "CarPerfA");
    ExpectWhole(set.CarPerfB, wantB, "CarPerfB");
}

TEST(DefaultTables, LapsPitOrderAndDrivingAids)
{
    const EditSet set = Defaults();
    ExpectWhole(set.RaceLaps, std::vector<int>{71, 83, 61, 78, 65, 69, 72, 60, 45, 77, 44, 53, 71, 69, 53, 81},
                "RaceLaps");
    // Each number from 1 to 20 occurs exactly once, so an edit here should swap two entries rather
    // than overwrite one.
    ExpectWhole(set.PitOrder, std::vector<int>{1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13, 15, 16, 17, 18, 19, 20},
                "PitOrder");
    // One row per level. The outer index of DrivingAids starts at 1 and this array at 0, hence the
    // level - 1 below.
    const std::array<std::vector<int>, 5> aids = {{{1, 1, 1, 1, 1, 1, 1},
                                                   {0, 1, 1, 1, 1, 1, 1},
                                                   {0, 1, 1, 1, 1, 1, 1},
                                                   {0, 1, 0, 0, 1, 1, 1},
                                                   {0, 1, 0, 0, 0, 0, 1}}};
    for (int level = 1; level <= 5; ++level)
        ExpectWhole(set.DrivingAids[level], aids.at(static_cast<std::size_t>(level - 1)), "DrivingAids");
}
