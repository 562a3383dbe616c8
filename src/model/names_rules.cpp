/*
 * Compares the names dialog's rows with a set and writes them into it. Rows run by team, while the
 * set keeps names and performance values by car number and ties the two together through
 * SlotCarNumber, indexed by seat. Storing therefore renumbers: what belongs to a seat is lifted
 * out under its old number before the tables are cleared, and put back under the new one last.
 */
#include "model/names_rules.h"

#include "model/errors.h"

namespace vyr {

namespace {

constexpr int FreeCarPerfA = 32135;
constexpr int FreeCarPerfB = 938;

}  // namespace

std::string SeatDriverName(const EditSet& set, int seat)
{
    const int n = set.SlotCarNumber[seat];
    return IsCarNumber(n) ? TextOf(set.DriverName[n]) : std::string();
}

bool NamesDiffer(const EditSet& set, const NamesRows& rows)
{
    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[static_cast<std::size_t>(t - 1)];
        if (row.TeamName != TextOf(set.TeamName[t]) || row.EngineName != TextOf(set.EngineName[t]))
            return true;
        for (int k = 0; k < 2; ++k) {
            const int seat = 2 * t - 1 + k;
            // The mark is compared as 0 or 1, so a stored mark of any other value counts as a
            // difference.
            if (row.Number[k] != set.SlotCarNumber[seat] || row.Driver[k] != SeatDriverName(set, seat) ||
                (row.Flag[k] ? 1 : 0) != set.SlotFlag[seat])
                return true;
        }
    }
    return false;
}

void StoreNames(EditSet& set, const NamesRows& rows)
{
    // This pass ends before the first write, so a throw leaves the set untouched. Only the range
    // is checked, not whether two seats share a number.
    for (const NamesRow& row : rows)
        for (int n : row.Number)
            if (!IsCarNumber(n))
                throw RangeError();

    // The performance values belong to the seat, not to the number: keep them
    // under the old number, put them back under the new one. A seat whose old
    // number names no car has nothing to keep.
    struct Kept {
        bool held = false;
        std::uint16_t qualifyingGrip = 0, raceGrip = 0, randomGrip = 0;  // A[2n - 1], A[2n], B[2n - 1]
    };
    std::array<Kept, SeatCount> kept{};
    // Must run before SlotCarNumber is cleared below. Number 7, for example, is kept from A[13],
    // A[14] and B[13].
    for (int s = 1; s <= SeatCount; ++s) {
        const int old = set.SlotCarNumber[s];
        if (IsCarNumber(old))
            kept[static_cast<std::size_t>(s - 1)] = {true, set.CarPerfA[2 * old - 1], set.CarPerfA[2 * old],
                                                     set.CarPerfB[2 * old - 1]};
    }

    set.CarSeat.Fill(0);
    set.SlotCarNumber.Fill(0);
    set.SlotFlag.Fill(0);
    set.DriverName.Fill(DriverNameText{});
    set.TeamName.Fill(TeamNameText{});
    set.EngineName.Fill(TeamNameText{});

    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[static_cast<std::size_t>(t - 1)];
        StoreText(set.TeamName[t], row.TeamName, TeamNameLimit);
        StoreText(set.EngineName[t], row.EngineName, TeamNameLimit);
        for (int k = 0; k < 2; ++k)
            set.SlotCarNumber[2 * t - 1 + k] = static_cast<std::uint8_t>(row.Number[k]);
        // If a number occurs twice, the later seat's name replaces the earlier one.
        for (int k = 0; k < 2; ++k)
            StoreText(set.DriverName[row.Number[k]], row.Driver[k], DriverNameLimit);
        // Seats count from 0 here: team 3's second car is seat 6 and stores 5. Seat 1 stores 0,
        // the same as a cleared entry.
        for (int k = 0; k < 2; ++k)
            set.CarSeat[row.Number[k]] = static_cast<std::uint8_t>(2 * t - 2 + k);
        for (int k = 0; k < 2; ++k)
            set.SlotFlag[2 * t - 1 + k] = row.Flag[k] ? 1 : 0;
    }

    set.CarPerfA.Fill(FreeCarPerfA);
    // Only the odd entries are reset; the even ones keep their values.
    for (int n = 1; n <= MaxCarNumber; ++n)
        set.CarPerfB[2 * n - 1] = FreeCarPerfB;

    for (int s = 1; s <= SeatCount; ++s) {
        const Kept& k = kept[static_cast<std::size_t>(s - 1)];
        if (!k.held)
            continue;
        // In 1..40 by the check at the top, so the indexes stay within 1..80.
        const int n = set.SlotCarNumber[s];
        set.CarPerfA[2 * n - 1] = k.qualifyingGrip;
        set.CarPerfA[2 * n] = k.raceGrip;
        set.CarPerfB[2 * n - 1] = k.randomGrip;
    }
}

}  // namespace vyr
