// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the ExeSettings group between the set and the game's vyr.exe.
//
// The file is always GamePath + "vyr.exe". Every value lies at a fixed file
// offset of one build of the game, listed once in ExePatchTable and used by
// both directions. Nothing here shows anything: MessageFor() gives the text
// for an outcome other than Done, and I/O failures throw IoError.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/text/message.h"

namespace vyr {

inline constexpr char ExecutableName[] = "vyr.exe";
// The game's executable as it was before the editor first patched it.
inline constexpr char ExecutableBackupName[] = "vyr.exe.bak";

std::string ExecutablePath(const EditSet& set);
std::string ExecutableBackupPath(const EditSet& set);

enum class ExeField : std::uint8_t {
    SpeedLimit,        // one word
    NoSpeedLimit,      // switch: the speed-limit check, or four no-operation bytes
    DamageValues,      // three words
    SaveRecords,       // switch: first record-rule site (the one import reads)
    SaveRecordsAgain,  // switch: second record-rule site, written only
    RaceLaps,          // 16 bytes, tracks 1 to 16
    RaceLapsAgain,     // the first byte of each of 16 seven-byte records, written only
    PitOrder,          // 20 bytes
    DrivingAids,       // one bit set per difficulty level, bit 7 always 0
    TeamPerf1,         // 20 words: power in practices and race
    TeamPerf2,         // 20 words: power in qualifying
    TeamPerf3,         // 20 words: car failure
    CarPerfA,          // 80 words
    CarPerfB,          // 80 words
};

// One row: `places` places of `size` bytes, the first at `offset`, each
// further one `stride` bytes after the one before.
struct ExePlace {
    std::uint32_t offset;
    std::uint32_t size;
    ExeField field;
    std::uint32_t places = 1;
    std::uint32_t stride = 0;
    // Switch rows only: the bytes as the game ships them (value false);
    // value true is `size` no-operation bytes.
    std::array<std::uint8_t, 4> shipped{};

    constexpr std::uint32_t End() const { return offset + (places - 1) * stride + size; }
};

inline constexpr std::uint8_t NoOperation = 0x90;

// Every place of the executable the exchange touches, in the order export writes them.
inline constexpr std::array<ExePlace, 14> ExePatchTable{{
    {1280068, 2, ExeField::SpeedLimit},
    {596955, 4, ExeField::NoSpeedLimit, 1, 0, {0x66, 0x2B, 0x46, 0x16}},
    {1240952, 6, ExeField::DamageValues},
    {1029530, 2, ExeField::SaveRecords, 1, 0, {0x72, 0x38}},
    {1078954, 2, ExeField::SaveRecordsAgain, 1, 0, {0x72, 0x5C}},
    {1951848, 16, ExeField::RaceLaps},
    {1953839, 1, ExeField::RaceLapsAgain, 16, 7},
    {1954095, 20, ExeField::PitOrder},
    {1224468, 1, ExeField::DrivingAids, 5, 1},
    {1931284, 40, ExeField::TeamPerf1},
    {1931244, 40, ExeField::TeamPerf2},
    {1931644, 40, ExeField::TeamPerf3},
    {1931324, 160, ExeField::CarPerfA},
    {1931484, 160, ExeField::CarPerfB},
}};

// A stretch of the executable that export reads and writes back whole: the
// places of the table merged where they touch or overlap, in file order.
struct ExeSpan {
    std::uint32_t offset;
    std::uint32_t length;
};
std::vector<ExeSpan> ExePatchSpans();

// The shortest file that holds every place of the table.
constexpr std::uint64_t ExeMinimumSizeOf(const std::array<ExePlace, 14>& table)
{
    std::uint64_t end = 0;
    for (const auto& place : table)
        end = place.End() > end ? place.End() : end;
    return end;
}
inline constexpr std::uint64_t ExeMinimumSize = ExeMinimumSizeOf(ExePatchTable);
static_assert(ExeMinimumSize == 1954115);

enum class ExeOutcome {
    Done,      // imported (Saved false) or exported (Saved untouched)
    Missing,   // no such file: nothing changed
    TooShort,  // the file cannot hold every place of the table: nothing read or written
};

struct ExeResult {
    ExeOutcome outcome = ExeOutcome::Done;
    std::string path;            // the executable that was named
    std::uint64_t fileSize = 0;  // its length, set for TooShort
};

// Checks the length first, reads every place into a buffer, and only then
// fills the whole ExeSettings group and clears Saved. Values are taken as
// found; a switch counts as false only for the exact shipped bytes. Throws
// IoError with nothing changed.
ExeResult ImportExecutable(EditSet& set);

// Checks the length first, then, before the first patch, copies the whole
// file to vyr.exe.bak (an existing backup is never overwritten), then writes
// every row of the table in order, in place: no other byte of the file and
// not its permission bits change. Neither the set nor Saved changes. Throws
// IoError; after a failed write the old bytes of every row are put back (as
// far as the file still takes writes; the backup holds the original), and a
// failed backup patches nothing.
ExeResult ExportExecutable(const EditSet& set);

// The error text for Missing and TooShort; empty for Done.
msg::Text MessageFor(const ExeResult& result);

}  // namespace vyr
