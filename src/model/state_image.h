#pragma once
// Moving the editable parts of the saved-state image in and out of the set.

#include "model/edit_set.h"

namespace vyr {

// Image places of the unpacked fields.
namespace image {
inline constexpr int SlotBytes = 14322;     // 40 slot bytes: car number bits 0-6, flag bit 7
inline constexpr int CarSeats = 14422;      // 40 bytes
inline constexpr int DriverNames = 14462;   // 40 x 24 bytes
inline constexpr int TeamNames = 15422;     // 20 x 13 bytes
inline constexpr int EngineNames = 15682;   // 20 x 13 bytes
inline constexpr int CockpitColours = 14362;  // 42 bytes
inline constexpr int InitStringCopy = 258;  // the game keeps the init string twice
inline constexpr int ShowDistanceCopy = 6477;
}  // namespace image

// One run of GameOptions entries and the image bytes they come from, in the
// order unpack and pack handle them.
struct OptionRun {
    int FirstEntry;
    int LastEntry;
    int ImageOffset;
};
extern const std::array<OptionRun, 12> GameOptionRuns;

void UnpackStateImage(EditSet& set);
void PackStateImage(EditSet& set);

bool StateImageChecksumHolds(const StateImageBytes& image);
void RenewStateImageChecksum(StateImageBytes& image);

}  // namespace vyr
