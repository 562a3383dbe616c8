// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the editable parts of the saved-state image in and out of the set.

#include "model/layout/edit_set.h"

namespace vyr {

// Image places of the unpacked fields, from the image's field table.
namespace image {
inline constexpr int SlotBytes = static_cast<int>(RowOf(StateImageFields, FieldId::SlotBytes).offset);
inline constexpr int CarSeats = static_cast<int>(RowOf(StateImageFields, FieldId::CarSeat).offset);
inline constexpr int DriverNames = static_cast<int>(RowOf(StateImageFields, FieldId::DriverName).offset);
inline constexpr int TeamNames = static_cast<int>(RowOf(StateImageFields, FieldId::TeamName).offset);
inline constexpr int EngineNames = static_cast<int>(RowOf(StateImageFields, FieldId::EngineName).offset);
inline constexpr int CockpitColours = static_cast<int>(RowOf(StateImageFields, FieldId::CockpitColour).offset);
}  // namespace image

// Both walk StateImageFields: unpack reads every row but the copies, pack
// writes every row in order, so the copies and the later of two rows that
// share a byte win. The checksum bytes are left alone.
void UnpackStateImage(EditSet& set);
void PackStateImage(EditSet& set);
// The image PackStateImage would leave in the set, the set left as it is.
StateImageBytes PackedStateImage(const EditSet& set);

bool StateImageChecksumHolds(const StateImageBytes& image);
void RenewStateImageChecksum(StateImageBytes& image);

}  // namespace vyr
