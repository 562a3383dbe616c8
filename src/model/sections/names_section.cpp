// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sections/names_section.h"

#include <map>

#include "model/text/errors.h"
#include "model/text/messages.h"
#include "model/text/text_codec.h"

namespace vyr {

namespace {

// Moves team names, engine names, car numbers, driver names and marks between an EditSet and a
// copy that can be edited, and judges that copy before it is written back. FromSet reads the set
// into rows, Check walks the rows and collects refusals and notes, and Store runs Check, asks
// NamesDiffer whether Saved must be cleared, then hands over to StoreNames. The set files driver
// names and performance values by car number but marks by seat, so StoreNames has to carry the
// performance values along when a seat gets another number.
constexpr int FreeCarPerfA = 32135;
constexpr int FreeCarPerfB = 938;

// The set keeps a car's seat counted from 0.
constexpr int CarSeatByte(int seat)
{
    return seat - 1;
}

msg::Text SeatName(int seat)
{
    // Seats 3 and 4 both give team 2: (3 + 1) / 2 is 2, and (4 + 1) / 2 rounds down to 2. The odd
    // seat of a pair is the 1st driver.
    const long long team = (seat + 1) / 2;
    if (seat % 2 == 1)
        return {VYR_TR_NOOP("Messages", "team %1 1st driver"), {msg::Number(team)}};
    return {VYR_TR_NOOP("Messages", "team %1 2nd driver"), {msg::Number(team)}};
}

msg::Text CarNumberName(int seat)
{
    return {VYR_TR_NOOP("Messages", "Car number, %1"), {msg::Nested(SeatName(seat))}};
}

}  // namespace

std::string SeatDriverName(const EditSet& set, int seat)
{
    // The number is tested before it serves as an index, because the set may hold one that names
    // no car.
    const int n = set.SlotCarNumber[seat];
    return IsCarNumber(n) ? TextOf(set.DriverName[n]) : std::string();
}

bool NamesDiffer(const EditSet& set, const NamesRows& rows)
{
    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[t];
        if (row.TeamName != TextOf(set.TeamName[t]) || row.EngineName != TextOf(set.EngineName[t]))
            return true;
        for (int k = 0; k < 2; ++k) {
            const int seat = SeatOf(t, k);
            // The mark is compared as the byte StoreNames would write, so a set byte other than 0
            // or 1 counts as a difference: a byte of 5 loads as unmarked, and 0 != 5.
            if (row.Number[k] != set.SlotCarNumber[seat] || row.Driver[k] != SeatDriverName(set, seat) ||
                (row.Flag[k] ? 1 : 0) != set.SlotFlag[seat])
                return true;
        }
    }
    return false;
}

void StoreNames(EditSet& set, const NamesRows& rows)
{
    // All numbers are tested before the first write, so a throw leaves the set untouched. The
    // later loops use the numbers as indexes without testing them again.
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
    Table<Kept, 1, SeatCount> kept;
    // Has to run before SlotCarNumber and the performance tables are overwritten below. Two seats
    // that shared an old number each keep their own copy of its values, so both still have them if
    // their numbers are now told apart.
    for (int s = 1; s <= SeatCount; ++s) {
        const int old = set.SlotCarNumber[s];
        if (IsCarNumber(old))
            kept[s] = {true, set.CarPerfA[2 * old - 1], set.CarPerfA[2 * old], set.CarPerfB[2 * old - 1]};
    }

    set.CarSeat.Fill(0);
    set.SlotCarNumber.Fill(0);
    set.SlotFlag.Fill(0);
    set.DriverName.Fill(DriverNameText{});
    set.TeamName.Fill(TeamNameText{});
    set.EngineName.Fill(TeamNameText{});

    for (int t = 1; t <= TeamCount; ++t) {
        const NamesRow& row = rows[t];
        StoreText(set.TeamName[t], row.TeamName, TeamNameLimit);
        StoreText(set.EngineName[t], row.EngineName, TeamNameLimit);
        for (int k = 0; k < 2; ++k)
            set.SlotCarNumber[SeatOf(t, k)] = static_cast<std::uint8_t>(row.Number[k]);
        // Names are filed by car number, so when two seats share a number the one written last
        // wins, and both seats then show that name. CarSeat below follows the same rule.
        for (int k = 0; k < 2; ++k)
            StoreText(set.DriverName[row.Number[k]], row.Driver[k], DriverNameLimit);
        for (int k = 0; k < 2; ++k)
            set.CarSeat[row.Number[k]] = static_cast<std::uint8_t>(CarSeatByte(SeatOf(t, k)));
        for (int k = 0; k < 2; ++k)
            set.SlotFlag[SeatOf(t, k)] = row.Flag[k] ? 1 : 0;
    }

    set.CarPerfA.Fill(FreeCarPerfA);
    // Only the odd entries of CarPerfB are reset; the even ones stay as they were, whereas
    // CarPerfA is reset whole.
    for (int n = 1; n <= MaxCarNumber; ++n)
        set.CarPerfB[2 * n - 1] = FreeCarPerfB;

    // Follows the reset, which would otherwise wipe the restored values. If seat 1 goes from
    // number 5 to 9, the values read from A[9], A[10] and B[9] land in A[17], A[18] and B[17]. On
    // a shared new number the higher seat's values remain.
    for (int s = 1; s <= SeatCount; ++s) {
        const Kept& k = kept[s];
        if (!k.held)
            continue;
        const int n = set.SlotCarNumber[s];
        set.CarPerfA[2 * n - 1] = k.qualifyingGrip;
        set.CarPerfA[2 * n] = k.raceGrip;
        set.CarPerfB[2 * n - 1] = k.randomGrip;
    }
}

NamesSection NamesSection::FromSet(const EditSet& set)
{
    NamesSection section;
    for (int t = section.Rows.Low; t <= section.Rows.High; ++t) {
        NamesRow& row = section.Rows[t];
        row.TeamName = TextOf(set.TeamName[t]);
        row.EngineName = TextOf(set.EngineName[t]);
        for (int k = 0; k < 2; ++k) {
            const int seat = SeatOf(t, k);
            row.Number[k] = set.SlotCarNumber[seat];
            row.Driver[k] = SeatDriverName(set, seat);
            row.Flag[k] = set.SlotFlag[seat] == 1;
        }
    }
    return section;
}

CheckOutcome NamesSection::Check() const
{
    CheckOutcome outcome;
    outcome.information = true;
    const auto text = [&outcome](const msg::Text& field, const std::string& value, int limit) {
        if (auto finding = UnendedText(field, value, static_cast<std::size_t>(limit)))
            outcome.RefuseQuietly(std::move(*finding));
    };
    std::map<int, int> seatOfNumber;
    for (int t = Rows.Low; t <= Rows.High; ++t) {
        text({VYR_TR_NOOP("Messages", "Team name, team %1"), {msg::Number(t)}}, Rows[t].TeamName, TeamNameLimit);
        text({VYR_TR_NOOP("Messages", "Engine name, team %1"), {msg::Number(t)}}, Rows[t].EngineName, TeamNameLimit);
        for (int k = 0; k < 2; ++k) {
            const int number = Rows[t].Number[k];
            const int seat = SeatOf(t, k);
            if (!IsCarNumber(number)) {
                outcome.Refuse(msg::DriverNumbers, {CarNumberName(seat), std::to_string(number), RangeRule(1, 40)});
                // An unusable number is reported once; its driver name is not checked, and it
                // stays out of the duplicate search.
                continue;
            }
            text({VYR_TR_NOOP("Messages", "Driver name, %1"), {msg::Nested(SeatName(seat))}}, Rows[t].Driver[k],
                 DriverNameLimit);
            // emplace leaves an existing entry alone, so each repeat is reported against the first
            // seat with that number. With number 5 on seats 1, 4 and 9, seats 4 and 9 both name
            // seat 1.
            const auto [first, isNew] = seatOfNumber.emplace(number, seat);
            if (!isNew)
                outcome.Note(
                    {CarNumberName(seat),
                     std::to_string(number),
                     {VYR_TR_NOOP("Messages", "also the number of %1"), {msg::Nested(SeatName(first->second))}}});
        }
    }
    return outcome;
}

void NamesSection::Store(EditSet& set) const
{
    RequireStorable(Check(), QuietRefusals::TakenOver);
    // The comparison must come before StoreNames, which makes the set match the rows. Saved is
    // only ever cleared here, so earlier unsaved changes stay flagged.
    if (NamesDiffer(set, Rows))
        set.Saved = false;
    StoreNames(set, Rows);
}

}  // namespace vyr
