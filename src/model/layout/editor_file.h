// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own set file (.vye): the whole set in 24577 bytes, words of the
// executable side big-endian, guarded by a checksum over the whole file.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/files/file_io.h"
#include "model/layout/checksum.h"
#include "model/layout/edit_set.h"
#include "model/text/errors.h"

namespace vyr {

// Both follow from the file's field table.
inline constexpr std::size_t EditorFileSize = LayoutSize(EditorFileFields);
inline constexpr std::size_t EditorChecksumOffset = RowOfKind(EditorFileFields, FieldKind::Checksum).offset;

using EditorFileBytes = std::array<std::uint8_t, EditorFileSize>;

// Places of the fields, from the field table.
namespace editor_file {
constexpr int At(FieldId id)
{
    return static_cast<int>(RowOf(EditorFileFields, id).offset);
}
inline constexpr int BitmapNames = At(FieldId::BitmapName);
inline constexpr int PathSlots = At(FieldId::PathSlot);
inline constexpr int SpeedLimit = At(FieldId::SpeedLimit);
inline constexpr int NoSpeedLimit = At(FieldId::NoSpeedLimit);
inline constexpr int DamageValues = At(FieldId::DamageValues);
inline constexpr int RaceLaps = At(FieldId::RaceLaps);
inline constexpr int PitOrder = At(FieldId::PitOrder);
inline constexpr int DrivingAids = At(FieldId::DrivingAids);
inline constexpr int SaveRecords = At(FieldId::SaveRecords);
inline constexpr int TeamPerf = At(FieldId::TeamPerf);  // high byte of TeamPerf[1][1]
inline constexpr int CarPerfA = At(FieldId::CarPerfA);  // shares its first byte with TeamPerf[3][20]
inline constexpr int CarPerfB = At(FieldId::CarPerfB);
inline constexpr int Description = At(FieldId::Description);
}  // namespace editor_file

enum class LoadOutcome {
    Loaded,       // every file-backed field replaced, CurrentFileName set
    Missing,      // no such file: defaults installed, CurrentFileName empty
    BadChecksum,  // the checksum fails or the file is all zeros: nothing changed
};

// The set laid out as the file holds it, its fields packed into the file's
// copy of the image; the set itself is not changed.
EditorFileBytes EncodeEditorFile(const EditSet& set);
// Fills the file-backed fields from a file's bytes whose checksum holds, then unpacks.
void DecodeEditorFile(const EditorFileBytes& bytes, EditSet& set);
// The checksum holds and the file is not all zeros (which would sum to zero).
bool EditorFileChecksumHolds(const EditorFileBytes& bytes);

// A set file read and judged, the one way every reader takes it (Open and
// Compare in the window, every command of vyr-set): the file's first 24577
// bytes, its checksum checked (a longer file's rest is not read).
struct SetFileRead {
    enum class Verdict {
        Sound,          // `bytes` hold a set
        ChecksumFails,  // `bytes` hold 24577 bytes whose checksum fails, or zeros only
        Missing,        // nothing there
        TooShort,       // `size` bytes, fewer than a set has
        TooLong,        // a stream longer than SetStreamLimit, not kept
    };
    Verdict verdict = Verdict::Missing;
    EditorFileBytes bytes{};
    std::uint64_t size = 0;  // the length read (SetStreamLimit + 1 for TooLong)
};
// What a stream is read of before it is given up as no set (vyr-set's bound).
inline constexpr std::size_t SetStreamLimit = std::size_t{8} << 20;
// RegularFile: `path` names a regular file (links followed). Streams, for
// vyr-set: "-" is the standard input, and a named pipe or a device is read
// to its end, at most SetStreamLimit bytes. Throws IoError (a folder, a
// socket: NotRegularFileError); nothing else changes.
SetFileRead ReadSetFile(const std::string& path, Source source = Source::RegularFile);

// Throws IoError on a file that cannot be read whole, or that is no regular
// file once links are followed (NotRegularFileError); nothing changes then.
LoadOutcome LoadEditorFile(EditSet& set, const std::string& name);
// Packs the set's image (which stays packed, whatever the write does) and
// writes the file. Throws IoError, or ZeroFileError before writing; the file
// of that name is then as it was.
void SaveEditorFile(EditSet& set, const std::string& name);

}  // namespace vyr
