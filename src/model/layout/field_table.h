// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one description of each file layout: the editor's set file (.vye) and
// the game's saved-state image. Every row names a field, where its first
// element lies, how wide an element is, how many there are, their byte order
// and what kind of bytes they are. Encode and decode, pack and unpack, the
// JSON dump and load, the comparison and the map of reserved bytes all walk
// these rows; nothing else spells an offset or a size.
//
// Why a constexpr table of rows and not a visitor over the set's members: the
// rows are plain data, so the sizes of both files are compile-time constants
// that follow from them (the image's size is the end of its last row, and the
// set's image buffer is that long), tests can read each row's offset, and the
// reserved-byte map is computed from the same rows the encoder writes. A row
// reaches its member of the set through its FieldId: one switch in
// field_table.cpp, which also checks at compile time that every row counts as
// many elements as its member's table holds. Adding a field: a member in
// EditSet, a FieldId, a row here at its place, a case in that switch.
//
// Rows are in the order in which the writers handle them. Where two rows
// share bytes the later one wins on writing, as the game's own order has it:
// TeamPerf[3][20]'s low byte is CarPerfA[1]'s high byte (17991), and in the
// image the run of GameOptions[6..23] is overwritten by GameOptions[32] at
// 6476 and by its copy at 6477. Readers read every row that is not a copy, so
// both sharers of a byte take it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/text/errors.h"

namespace vyr {

struct EditSet;

enum class FieldKind : std::uint8_t {
    Byte,       // one unsigned byte per element
    Word,       // one 16-bit word per element, in the row's byte order
    Slot,       // a slot byte of the image: car number in bits 0-6, the "Select driver" flag in bit 7
    Text,       // NUL-ended text in a fixed run of bytes, kept whole with what follows the NUL
    ShortText,  // a length byte and up to 79 characters (a path or a file name)
    Image,      // the saved-state image, laid out by StateImageFields
    Reserved,   // bytes of no meaning: written as zeros, never read
    Checksum,   // BlockChecksum over every byte before it
};

enum class ByteOrder : std::uint8_t { None, BigEndian, LittleEndian };

// Which member of the set a row fills.
enum class FieldId : std::uint8_t {
    None,  // reserved and checksum rows
    StateImage,
    SlotBytes,  // SlotCarNumber and SlotFlag
    CarSeat,
    DriverName,
    TeamName,
    EngineName,
    GameOptions,
    CockpitColour,
    SpeedLimit,
    NoSpeedLimit,
    DamageValues,
    SaveRecords,
    RaceLaps,
    PitOrder,
    DrivingAids,
    TeamPerf,
    CarPerfA,
    CarPerfB,
    Description,
    BitmapName,
    PathSlot,
};

struct FieldRow {
    std::string_view name;  // the member's name, as the JSON dump spells it
    FieldId id;
    FieldKind kind;
    std::size_t offset;  // first byte of the first element
    std::size_t width;   // bytes per element
    std::size_t count;   // elements in all
    ByteOrder order = ByteOrder::None;
    // The member's index of the first element: 1 for most tables, the first
    // entry of a GameOptions run, 0 for the inner tables of DrivingAids;
    // 0 for a member that is not a table (SpeedLimit, Description).
    int first = 1;
    // Tables of tables: elements per inner table; the outer index starts at 1.
    std::size_t perRow = 0;
    // A second copy the game keeps: written from the field, never read back.
    bool copy = false;

    constexpr std::size_t End() const { return offset + width * count; }
    constexpr bool Indexed() const { return first != 0 || perRow != 0; }
    // The member's index of element k, inner index for tables of tables.
    constexpr int Index(std::size_t k) const { return first + static_cast<int>(perRow == 0 ? k : k % perRow); }
    constexpr int OuterIndex(std::size_t k) const { return 1 + static_cast<int>(perRow == 0 ? 0 : k / perRow); }
};

// The row of a field: the first one of that member.
constexpr const FieldRow& RowOf(std::span<const FieldRow> rows, FieldId id)
{
    for (const auto& row : rows)
        if (row.id == id)
            return row;
    throw RangeError();  // at compile time: no such row is a build error
}
// The row of a kind (the checksum, the image).
constexpr const FieldRow& RowOfKind(std::span<const FieldRow> rows, FieldKind kind)
{
    for (const auto& row : rows)
        if (row.kind == kind)
            return row;
    throw RangeError();
}

// The size of a layout: where its last row ends.
constexpr std::size_t LayoutSize(std::span<const FieldRow> rows)
{
    std::size_t end = 0;
    for (const auto& row : rows)
        end = row.End() > end ? row.End() : end;
    return end;
}

namespace field_rows {
using K = FieldKind;
using I = FieldId;
constexpr ByteOrder BE = ByteOrder::BigEndian;
constexpr ByteOrder LE = ByteOrder::LittleEndian;

// Element counts of the set's tables; field_table.cpp checks them against the members.
constexpr std::size_t Cars = 40, Teams = 20, Tracks = 16, PitPlaces = 20, Levels = 5, Aids = 7;
constexpr std::size_t Colours = 42, PathSlots = 3, Damages = 3, PerfTables = 3, CarPerfs = 80;
constexpr std::size_t DriverNameBytes = 24, TeamNameBytes = 13, DescriptionBytes = 256, ShortTextBytes = 80;
constexpr std::size_t DialBytes = 40, InitBytes = 41;

inline constexpr auto StateImage = std::to_array<FieldRow>({
    {"SlotBytes", I::SlotBytes, K::Slot, 14322, 1, Cars},
    {"CarSeat", I::CarSeat, K::Byte, 14422, 1, Cars},
    {"DriverName", I::DriverName, K::Text, 14462, DriverNameBytes, Cars},
    {"TeamName", I::TeamName, K::Text, 15422, TeamNameBytes, Teams},
    {"EngineName", I::EngineName, K::Text, 15682, TeamNameBytes, Teams},
    // GameOptions, run by run; entries 38, 44 and 132 have no place in the image.
    {"GameOptions", I::GameOptions, K::Byte, 643, 1, 5, ByteOrder::None, 1},
    {"GameOptions", I::GameOptions, K::Byte, 6464, 1, 18, ByteOrder::None, 6},
    {"GameOptions", I::GameOptions, K::Byte, 390, 1, 1, ByteOrder::None, 24},
    {"GameOptions", I::GameOptions, K::Byte, 123, 1, 7, ByteOrder::None, 25},
    {"GameOptions", I::GameOptions, K::Byte, 6476, 1, 1, ByteOrder::None, 32},
    {"GameOptions", I::GameOptions, K::Byte, 6477, 1, 1, ByteOrder::None, 32, 0, true},
    {"GameOptions", I::GameOptions, K::Byte, 131, 1, 5, ByteOrder::None, 33},
    {"GameOptions", I::GameOptions, K::Byte, 136, 1, 5, ByteOrder::None, 39},
    {"GameOptions", I::GameOptions, K::Byte, 192, 1, 2, ByteOrder::None, 45},
    {"GameOptions", I::GameOptions, K::Byte, 148, 1, 4, ByteOrder::None, 47},
    // The modem's dial number and init string: texts over entries 51..90 and 91..131.
    {"GameOptions", I::GameOptions, K::Text, 152, DialBytes, 1, ByteOrder::None, 51},
    {"GameOptions", I::GameOptions, K::Text, 194, InitBytes, 1, ByteOrder::None, 91},
    {"GameOptions", I::GameOptions, K::Text, 258, InitBytes, 1, ByteOrder::None, 91, 0, true},
    {"GameOptions", I::GameOptions, K::Byte, 143, 1, 4, ByteOrder::None, 133},
    {"CockpitColour", I::CockpitColour, K::Byte, 14362, 1, Colours},
    // The image bytes between the rows belong to no field and are carried as they are.
    {"Checksum", I::None, K::Checksum, 15942, 4, 1, LE, 0},
});
}  // namespace field_rows

// The image of qelstate.sav, in the order PackStateImage writes it.
inline constexpr std::span<const FieldRow> StateImageFields{field_rows::StateImage};

namespace field_rows {
constexpr std::size_t ImageBytes = LayoutSize(StateImage);
constexpr std::size_t TeamPerfs = PerfTables * Teams;
constexpr std::size_t AidCells = Levels * Aids;
constexpr std::size_t FileChecksumAt = 24573;

inline constexpr auto EditorFile = std::to_array<FieldRow>({
    {"StateImage", I::StateImage, K::Image, 0, ImageBytes, 1, ByteOrder::None, 0},
    {"BitmapName", I::BitmapName, K::ShortText, 15946, ShortTextBytes, Teams},
    {"PathSlot", I::PathSlot, K::ShortText, 17546, ShortTextBytes, PathSlots},
    {"SpeedLimit", I::SpeedLimit, K::Word, 17786, 2, 1, BE, 0},
    {"NoSpeedLimit", I::NoSpeedLimit, K::Byte, 17788, 1, 1, ByteOrder::None, 0},
    {"DamageValues", I::DamageValues, K::Word, 17789, 2, Damages, BE},
    {"RaceLaps", I::RaceLaps, K::Byte, 17795, 1, Tracks},
    {"Reserved", I::None, K::Reserved, 17811, 1, 4, ByteOrder::None, 0},
    {"PitOrder", I::PitOrder, K::Byte, 17815, 1, PitPlaces},
    {"DrivingAids", I::DrivingAids, K::Byte, 17835, 1, AidCells, ByteOrder::None, 0, Aids},
    {"SaveRecords", I::SaveRecords, K::Byte, 17870, 1, 1, ByteOrder::None, 0},
    {"Reserved", I::None, K::Reserved, 17871, 1, 1, ByteOrder::None, 0},
    // TeamPerf[l][m] is at 17870 + 40(l - 1) + 2m: the first table starts two bytes after SaveRecords.
    {"TeamPerf", I::TeamPerf, K::Word, 17872, 2, TeamPerfs, BE, 1, Teams},
    // Starts on TeamPerf[3][20]'s low byte, which it overwrites.
    {"CarPerfA", I::CarPerfA, K::Word, 17991, 2, CarPerfs, BE},
    {"CarPerfB", I::CarPerfB, K::Word, 18151, 2, CarPerfs, BE},
    {"Description", I::Description, K::Text, 18311, DescriptionBytes, 1, ByteOrder::None, 0},
    {"Reserved", I::None, K::Reserved, 18567, 1, FileChecksumAt - 18567, ByteOrder::None, 0},
    {"Checksum", I::None, K::Checksum, FileChecksumAt, 4, 1, LE, 0},
});
}  // namespace field_rows

// The set file, in the order EncodeEditorFile writes it.
inline constexpr std::span<const FieldRow> EditorFileFields{field_rows::EditorFile};

// The numeric value of element k of a Byte, Word or Slot row, as the file
// holds it (a slot byte joins the car number and the flag).
std::uint32_t ElementValue(const EditSet& set, const FieldRow& row, std::size_t k);
void SetElementValue(EditSet& set, const FieldRow& row, std::size_t k, std::uint32_t value);
// The bytes of element k of a Text, ShortText or Image row (`width` bytes).
std::span<std::uint8_t> ElementBytes(EditSet& set, const FieldRow& row, std::size_t k);
std::span<const std::uint8_t> ElementBytes(const EditSet& set, const FieldRow& row, std::size_t k);

// "RaceLaps[3]", "TeamPerf[2][20]", "GameOptions[51-90]", "SpeedLimit".
std::string ElementName(const FieldRow& row, std::size_t k);

// Writes every row into `bytes` (a buffer of the layout's size), in order;
// reserved rows get zeros, checksum rows are left alone, an Image row takes
// the set's image as it is.
void WriteFields(std::span<const FieldRow> rows, const EditSet& set, std::span<std::uint8_t> bytes);
// Fills the set from every row that is read back (copies, reserved and
// checksum rows are not).
void ReadFields(std::span<const FieldRow> rows, std::span<const std::uint8_t> bytes, EditSet& set);

// What a byte of the set file is: given back by a field, written by the
// editor as a second copy of a field, free (a reserved byte or an image byte
// no field covers, the image's checksum included), or the file's checksum.
enum class ByteRole : std::uint8_t { Field, Copy, Free, Checksum };
ByteRole EditorFileByteRole(std::size_t offset);

}  // namespace vyr
