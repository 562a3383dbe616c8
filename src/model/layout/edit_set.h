// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one set of settings the editor works on: the image of the game's
// saved-state file, the fields unpacked from it, the values that live in the
// game's executable, and what only the editor's own file keeps.

#include <array>
#include <cstdint>
#include <string>

#include "model/layout/field_table.h"
#include "model/layout/table.h"
#include "model/text/text_field.h"

namespace vyr {

// Both follow from the image's field table: its size is where its last row
// ends, its checksum is its last four bytes.
inline constexpr std::size_t StateImageSize = LayoutSize(StateImageFields);
inline constexpr std::size_t StateChecksumOffset = RowOfKind(StateImageFields, FieldKind::Checksum).offset;

using StateImageBytes = std::array<std::uint8_t, StateImageSize>;
using DriverNameText = FixedText<24>;    // at most 23 characters
using TeamNameText = FixedText<13>;      // at most 12 characters
using DescriptionText = FixedText<256>;  // at most 255 characters
// The characters the description keeps before its NUL, in the main window and everywhere else.
inline constexpr std::size_t DescriptionLimit = 255;

inline constexpr int TeamCount = 14;  // teams shown by the dialogs
inline constexpr int SeatCount = 28;  // two seats per shown team
inline constexpr int MaxCarNumber = 40;

struct EditSet {
    StateImageBytes StateImage{};

    // Unpacked from the image.
    Table<std::uint8_t, 1, 40> SlotCarNumber;
    Table<std::uint8_t, 1, 40> CarSeat;
    Table<DriverNameText, 1, 40> DriverName;
    Table<TeamNameText, 1, 20> TeamName;
    Table<TeamNameText, 1, 20> EngineName;
    Table<std::uint8_t, 1, 136> GameOptions;
    Table<std::uint8_t, 1, 42> CockpitColour;

    // Executable side.
    std::uint16_t SpeedLimit = 0;
    std::uint8_t NoSpeedLimit = 0;
    Table<std::uint16_t, 1, 3> DamageValues;
    std::uint8_t SaveRecords = 0;
    Table<std::uint8_t, 1, 16> RaceLaps;
    Table<std::uint8_t, 1, 20> PitOrder;
    Table<Table<std::uint8_t, 0, 6>, 1, 5> DrivingAids;
    Table<Table<std::uint16_t, 1, 20>, 1, 3> TeamPerf;
    Table<std::uint16_t, 1, 80> CarPerfA;
    Table<std::uint16_t, 1, 80> CarPerfB;

    // Editor file only.
    DescriptionText Description{};
    Table<ShortString, 1, 20> BitmapName;
    Table<ShortString, 1, 3> PathSlot;

    // Bit 7 of each slot byte of the image ("Select driver").
    Table<std::uint8_t, 1, 40> SlotFlag;

    // Bookkeeping, never stored in a set file.
    std::string CurrentFileName;  // the system's bytes for the path, kept whole
    bool Saved = false;
    std::string StartDir;  // the working folder at start-up, whole
    std::uint8_t PickedColour = 0;

    ShortString& GamePath() { return PathSlot[1]; }
    const ShortString& GamePath() const { return PathSlot[1]; }

    // Every field, bookkeeping included, byte for byte.
    bool operator==(const EditSet&) const = default;
};

// The rule for every folder that becomes GamePath (typed in the configuration
// dialog, found by the search, given to vyr-set): the game's files are named
// by putting their names right behind it, so it ends with the system's
// separator, and the set keeps at most 79 bytes of it. An empty folder stays
// empty: the files are then named in the current folder.
struct GameFolderName {
    std::string whole;  // the folder with the separator at its end
    // What GamePath can hold of it: `whole` where that fits, otherwise the
    // folder cut to 79 bytes (whole characters) with the separator only
    // where there is still room, so a folder of 79 stays without one.
    std::string kept;
    bool Fits() const { return kept == whole; }
};
GameFolderName AsGameFolder(const std::string& folder);

// Power words of TeamPerf[1] and [2] are kept shifted: stored = shown + 32817 (mod 65536).
inline constexpr std::uint16_t PowerOffset = 32817;
inline std::uint16_t StoredPower(int shown)
{
    return static_cast<std::uint16_t>(shown + PowerOffset);
}
inline int ShownPower(std::uint16_t stored)
{
    return static_cast<std::uint16_t>(stored - PowerOffset);
}

}  // namespace vyr
