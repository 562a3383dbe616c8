// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's names for its tracks, difficulty levels and driving aids, in
// the game's order, shared by the dialogs and the command-line tool.

#include <array>

namespace vyr {

inline constexpr std::array<const char*, 16> TrackNames{
    "Interlagos", "Aida",        "Imola", "Monte Carlo", "Barcelona", "Montreal", "Magny-Cours", "Silverstone",
    "Hockenheim", "Hungaroring", "Spa",   "Monza",       "Estoril",   "Jerez",    "Suzuka",      "Adelaide",
};

// The name of track 1..16.
inline const char* TrackName(int track)
{
    return TrackNames.at(static_cast<std::size_t>(track - 1));
}

inline constexpr std::array<const char*, 5> LevelNames{"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"};

// The name of difficulty level 1..5.
inline const char* LevelName(int level)
{
    return LevelNames.at(static_cast<std::size_t>(level - 1));
}

inline constexpr std::array<const char*, 7> AidNames{
    "Auto-breaking", "Automatic gearbox", "Spining help", "Indestructable", "Gear help", "Best line", "Throttle help",
};

// The name of aid 0..6.
inline const char* AidName(int aid)
{
    return AidNames.at(static_cast<std::size_t>(aid));
}

}  // namespace vyr
