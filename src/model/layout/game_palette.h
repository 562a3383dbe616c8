// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's 256-colour palette. Cockpit colours are indexes into it; the
// editor's colour pictures carry it as their colour table.

#include <array>
#include <cstdint>

namespace vyr {

inline constexpr int PaletteSize = 256;

// One entry as 0xRRGGBB.
using PaletteEntry = std::uint32_t;

extern const std::array<PaletteEntry, PaletteSize> GamePalette;

inline constexpr int RedOf(PaletteEntry e)
{
    return static_cast<int>((e >> 16) & 0xFF);
}
inline constexpr int GreenOf(PaletteEntry e)
{
    return static_cast<int>((e >> 8) & 0xFF);
}
inline constexpr int BlueOf(PaletteEntry e)
{
    return static_cast<int>(e & 0xFF);
}

// The entry closest to a colour (plain distance in RGB; the lowest index wins
// a tie), for painting a colour that is not a palette index into a picture.
int NearestPaletteEntry(int red, int green, int blue);

}  // namespace vyr
