#pragma once
// The editor's own set file (.vye): the whole set in 24577 bytes, words of the
// executable side big-endian, guarded by a checksum over the whole file.

#include <array>
#include <cstdint>
#include <string>

#include "model/edit_set.h"

namespace vyr {

inline constexpr std::size_t EditorFileSize = 24577;
inline constexpr std::size_t EditorChecksumOffset = 24573;

using EditorFileBytes = std::array<std::uint8_t, EditorFileSize>;

namespace editor_file {
inline constexpr int BitmapNames = 15946;
inline constexpr int PathSlots = 17546;
inline constexpr int SpeedLimit = 17786;
inline constexpr int NoSpeedLimit = 17788;
inline constexpr int DamageValues = 17789;
inline constexpr int RaceLaps = 17795;
inline constexpr int PitOrder = 17815;
inline constexpr int DrivingAids = 17835;
inline constexpr int SaveRecords = 17870;
inline constexpr int TeamPerf = 17870;  // high byte of TeamPerf[l][m] at 17870 + 40(l-1) + 2m
inline constexpr int CarPerfA = 17991;  // shares its first byte with TeamPerf[3][20]
inline constexpr int CarPerfB = 18151;
inline constexpr int Description = 18311;
}  // namespace editor_file

enum class LoadOutcome {
    Loaded,       // every file-backed field replaced, CurrentFileName set
    Missing,      // no such file: defaults installed, CurrentFileName empty
    BadChecksum,  // the checksum fails or the file is all zeros: nothing changed
};

// Packs the image and lays the set out as the file holds it.
EditorFileBytes EncodeEditorFile(EditSet& set);
// Fills the file-backed fields from a file's bytes whose checksum holds, then unpacks.
void DecodeEditorFile(const EditorFileBytes& bytes, EditSet& set);
// The checksum holds and the file is not all zeros (which would sum to zero).
bool EditorFileChecksumHolds(const EditorFileBytes& bytes);

// Throws IoError on a file that cannot be read whole, or that is no regular
// file once links are followed (NotRegularFileError); nothing changes then.
LoadOutcome LoadEditorFile(EditSet& set, const std::string& name);
// Throws IoError; the file of that name is then as it was.
void SaveEditorFile(EditSet& set, const std::string& name);

}  // namespace vyr
