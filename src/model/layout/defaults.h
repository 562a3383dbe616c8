// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What New installs: the built-in factory image and the game's own tables.

#include <array>
#include <cstdint>

#include "model/layout/edit_set.h"

namespace vyr {

// The factory saved-state image built into the program (15946 bytes, checksum valid).
const StateImageBytes& DefaultStateImage();

// The game's original tables; the dialogs' "Original" buttons use them too.
extern const std::array<std::uint8_t, 42> DefaultCockpitColour;
extern const std::array<std::uint8_t, 16> DefaultRaceLaps;
extern const std::array<std::uint8_t, 20> DefaultPitOrder;
extern const std::array<std::array<std::uint8_t, 7>, 5> DefaultDrivingAids;
// Shown values: power tables [1] and [2] are stored through StoredPower().
extern const std::array<std::array<std::uint16_t, 20>, 3> DefaultTeamPerf;
// By car number 1..40: CarPerfA (both entries), CarPerfB odd entry, CarPerfB even entry.
struct DefaultCarPerf {
    std::uint16_t A;
    std::uint16_t BOdd;
    std::uint16_t BEven;
};
extern const std::array<DefaultCarPerf, 40> DefaultCarPerfTable;

inline constexpr std::uint16_t DefaultSpeedLimit = 16592;
inline constexpr std::array<std::uint16_t, 3> DefaultDamageValues{7424, 8192, 4096};
inline constexpr char DefaultDescription[] = "[no description]";

// Installs the defaults on top of the built-in factory image.
void SetDefaults(EditSet& set);
// The same on top of another image: its slots, seats and options are taken,
// while names, slot flags and cockpit colours get the defaults whatever the
// image holds (the seam by which tests show that).
void SetDefaults(EditSet& set, const StateImageBytes& image);

}  // namespace vyr
