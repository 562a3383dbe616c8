// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/defaults.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/layout/state_image.h"

// Resets an EditSet to factory values in layers: a saved-state image is stored and unpacked into
// the fields, then names, flags and the tables below are laid over the result. That order matters,
// since unpacking later would bring the image's own values back. The later layers go into the
// fields only; nothing here writes them back into StateImage. Table lengths are mostly checked at
// compile time, so a resized table stops the build instead of being copied short.
extern "C" const unsigned char vyr_default_state_image[];
extern "C" const unsigned long vyr_default_state_image_size;

namespace vyr {

const StateImageBytes& DefaultStateImage()
{
    static const StateImageBytes image = [] {
        // Zeroed first, so a shorter asset would leave zeros at the end; the min below keeps a
        // longer one from running past the array.
        StateImageBytes bytes{};
        // The asset's size is fixed by the build; a mismatch would be a packaging fault.
        std::memcpy(bytes.data(), vyr_default_state_image,
                    std::min<std::size_t>(bytes.size(), vyr_default_state_image_size));
        return bytes;
    }();
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return image;
}

// clang-format off
const std::array<std::uint8_t, 42> DefaultCockpitColour{
    16, 144, 16,    // team 1
    16, 16, 1,      // 2
    124, 124, 214,  // 3
    16, 32, 16,     // 4
    16, 16, 144,    // 5
    1, 16, 1,       // 6
    218, 32, 144,   // 7
    214, 214, 1,    // 8
    148, 67, 148,   // 9
    148, 148, 1,    // 10
    32, 32, 1,      // 11
    1, 1, 1,        // 12
    146, 1, 146,    // 13
    8, 8, 8,        // 14
};
// clang-format on

const std::array<std::uint8_t, 16> DefaultRaceLaps{71, 83, 61, 78, 65, 69, 72, 60, 45, 77, 44, 53, 71, 69, 53, 81};

// Holds each number from 1 to 20 exactly once; an edit should keep it a permutation.
const std::array<std::uint8_t, 20> DefaultPitOrder{1, 4, 3,  11, 10, 6,  12, 9,  5,  8,
                                                   7, 2, 14, 13, 15, 16, 17, 18, 19, 20};

const std::array<std::array<std::uint8_t, 7>, 5> DefaultDrivingAids{{
    {1, 1, 1, 1, 1, 1, 1},  // Rookie
    {0, 1, 1, 1, 1, 1, 1},  // Amateur
    {0, 1, 1, 1, 1, 1, 1},  // Semi Pro
    {0, 1, 0, 0, 1, 1, 1},  // Pro
    {0, 1, 0, 0, 0, 0, 1},  // Ace
}};

const std::array<std::array<std::uint16_t, 20>, 3> DefaultTeamPerf{{
    {780, 700, 750, 720, 695, 720, 710, 695, 695, 780, 800, 720, 695, 670, 670, 680, 750, 770, 730, 740},
    {790, 715, 765, 750, 715, 735, 725, 715, 715, 790, 820, 740, 715, 685, 720, 715, 726, 730, 738, 728},
    {2048, 5120, 2048, 6656, 6144, 5120, 3584, 8704, 3584, 512, 5632, 5120, 5632, 2560, 0, 0, 0, 0, 0, 0},
}};

const std::array<DefaultCarPerf, 40> DefaultCarPerfTable{{
    {31731, 1342, 16384}, {31608, 1465, 16384}, {31639, 1434, 16384}, {31490, 1583, 16384}, {32135, 938, 16384},
    {31132, 1941, 16384}, {31516, 1557, 0},     {31193, 1880, 16384}, {31188, 1885, 16384}, {31357, 1716, 16384},
    {30620, 2453, 16384}, {30953, 2120, 16384}, {32135, 938, 16384},  {31521, 1552, 16384}, {31342, 1731, 16384},
    {32135, 938, 16384},  {32135, 938, 16384},  {32135, 938, 16384},  {30589, 2484, 16384}, {30978, 2095, 16384},
    {32135, 938, 16384},  {32135, 938, 16384},  {31229, 1844, 16384}, {31030, 2043, 16384}, {30144, 2929, 16384},
    {30518, 2555, 16384}, {31219, 1854, 0},     {31280, 1793, 0},     {31014, 2059, 16384}, {31316, 1757, 16384},
    {30190, 2883, 16384}, {29998, 3267, 16384}, {29597, 3738, 0},     {29806, 3476, 0},     {32135, 938, 16384},
    {32135, 938, 16384},  {32135, 938, 16384},  {32135, 938, 16384},  {32135, 938, 16384},  {32135, 938, 16384},
}};

namespace {

// A default table into the set's table of the same length.
template <typename T, std::size_t N, typename Tab>
void CopyTable(const std::array<T, N>& from, Tab& to)
{
    // The copy goes by position, so only the lengths must agree; a table that starts at 0, such as
    // a row of DrivingAids, works like one that starts at 1.
    static_assert(N == Tab::Count);
    std::copy(from.begin(), from.end(), to.begin());
}

}  // namespace

void SetDefaults(EditSet& set)
{
    SetDefaults(set, DefaultStateImage());
}

void SetDefaults(EditSet& set, const StateImageBytes& image)
{
    // UnpackStateImage gets nothing but the set, so the image has to be in place before the call.
    set.StateImage = image;
    UnpackStateImage(set);

    // Cleared to the end before the text goes in: EditSet compares byte for byte, so leftovers
    // behind the NUL would make sets with the same description unequal.
    set.Description.fill(0);
    StoreText(set.Description, DefaultDescription);

    // From here on, values just unpacked from the image are overwritten on purpose, so these lines
    // must stay below the unpacking.
    set.SlotFlag.Fill(0);
    for (auto& name : set.DriverName)
        name.fill(0);
    for (auto& name : set.TeamName)
        name.fill(0);
    for (auto& name : set.EngineName)
        name.fill(0);
    set.BitmapName.Fill(ShortString{});
    // A new set belongs to no file yet and counts as having no unsaved changes.
    set.CurrentFileName.clear();
    set.Saved = true;

    CopyTable(DefaultCockpitColour, set.CockpitColour);
    CopyTable(DefaultRaceLaps, set.RaceLaps);
    CopyTable(DefaultPitOrder, set.PitOrder);
    static_assert(DefaultDrivingAids.size() == decltype(set.DrivingAids)::Count);
    // TeamPerf[1] is an lvalue, so decltype yields a reference, which must be stripped before
    // Count can be named.
    static_assert(DefaultTeamPerf[0].size() == std::remove_reference_t<decltype(set.TeamPerf[1])>::Count);
    // Levels run from 1 and rows from 0: level 1 takes row 0, level 5 row 4.
    for (int level = set.DrivingAids.Low; level <= set.DrivingAids.High; ++level)
        CopyTable(DefaultDrivingAids[static_cast<std::size_t>(level - set.DrivingAids.Low)], set.DrivingAids[level]);
    for (int team = set.TeamPerf[1].Low; team <= set.TeamPerf[1].High; ++team) {
        // Only the first two tables are shifted: team 1 shows 780 and is stored as 780 + 32817 =
        // 33597, while its 2048 in the third goes in unchanged.
        set.TeamPerf[1][team] = StoredPower(DefaultTeamPerf[0][team - 1]);
        set.TeamPerf[2][team] = StoredPower(DefaultTeamPerf[1][team - 1]);
        set.TeamPerf[3][team] = DefaultTeamPerf[2][team - 1];
    }
    static_assert(DefaultCarPerfTable.size() * 2 == decltype(set.CarPerfA)::Count);
    for (int car = 1; car <= static_cast<int>(DefaultCarPerfTable.size()); ++car) {
        const auto& perf = DefaultCarPerfTable[car - 1];
        // Each car owns two neighbouring entries, odd then even: car 7 fills 13 and 14, with 31516
        // twice in CarPerfA and 1557 and 0 in CarPerfB. Car 40 ends at 80, the last entry.
        set.CarPerfA[2 * car - 1] = perf.A;
        set.CarPerfA[2 * car] = perf.A;
        set.CarPerfB[2 * car - 1] = perf.BOdd;
        set.CarPerfB[2 * car] = perf.BEven;
    }

    // These belong to the game's executable, not to the image, so a field left out here could keep
    // its value from the previous set.
    set.SpeedLimit = DefaultSpeedLimit;
    set.NoSpeedLimit = 0;
    CopyTable(DefaultDamageValues, set.DamageValues);
    set.SaveRecords = 0;
}

}  // namespace vyr
