// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dump, its text and its load share: the dump's fields in their
// order, found in the field tables, and the hex form of bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "model/layout/field_table.h"

namespace vyr::cli::set_json {

// The GameOptions rows the image reads back, in rising entry order.
template <typename Fn>
void EachOptionRun(Fn fn)
{
    for (const auto& row : StateImageFields)
        if (row.id == FieldId::GameOptions && !row.copy)
            fn(row);
}

// "51-90": the key of a text run of the options.
std::string OptionKey(const FieldRow& run);

std::string ToHex(const std::uint8_t* bytes, std::size_t count);
// A hex digit's value, -1 for a character that is none.
int HexValue(char c);

// The dump's fields in the dump's order: the image's, the set file's numbers
// and description, and last its short strings. Each is found in the field
// tables, which say how many entries it has, how wide and in which kind.
inline constexpr FieldId DumpOrder[] = {
    FieldId::SlotBytes,   FieldId::CarSeat,       FieldId::DriverName,  FieldId::TeamName,     FieldId::EngineName,
    FieldId::GameOptions, FieldId::CockpitColour, FieldId::SpeedLimit,  FieldId::NoSpeedLimit, FieldId::DamageValues,
    FieldId::SaveRecords, FieldId::RaceLaps,      FieldId::PitOrder,    FieldId::DrivingAids,  FieldId::TeamPerf,
    FieldId::CarPerfA,    FieldId::CarPerfB,      FieldId::Description, FieldId::BitmapName,   FieldId::PathSlot,
};

const FieldRow& DumpRow(FieldId id);

// The slot byte's two parts are two fields of the dump.
inline constexpr char SlotNumberKey[] = "SlotCarNumber";
inline constexpr char SlotFlagKey[] = "SlotFlag";
inline constexpr std::uint32_t SlotNumberMask = 0x7F;
inline constexpr std::uint32_t SlotFlagBit = 0x80;

// The keys of a dump's document, "format" first.
std::vector<std::string> DumpKeys();

// The largest number an element of the kind holds.
inline long long MaxValue(const FieldRow& row)
{
    return row.kind == FieldKind::Word ? 0xFFFF : 0xFF;
}

}  // namespace vyr::cli::set_json
