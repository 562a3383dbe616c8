// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's names for its tracks, difficulty levels and driving aids, in
// the game's order, shared by the dialogs and the command-line tool. The
// tracks' names are the game's and stay; the levels' and aids' words are
// marked for translation in the context "Driving aids" (the windows show
// them by AidsWord()), vyr-set says them as the game does.

#include <array>

#include "model/text/message.h"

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

inline constexpr std::array<const char*, 5> LevelNames{
    VYR_TR_WORD("Driving aids", "Rookie"), VYR_TR_WORD("Driving aids", "Amateur"),
    VYR_TR_WORD("Driving aids", "Semi Pro"), VYR_TR_WORD("Driving aids", "Pro"), VYR_TR_WORD("Driving aids", "Ace")};

// The name of difficulty level 1..5.
inline const char* LevelName(int level)
{
    return LevelNames.at(static_cast<std::size_t>(level - 1));
}

inline constexpr std::array<const char*, 7> AidNames{
    VYR_TR_WORD("Driving aids", "Auto-breaking"), VYR_TR_WORD("Driving aids", "Automatic gearbox"),
    VYR_TR_WORD("Driving aids", "Spining help"),  VYR_TR_WORD("Driving aids", "Indestructable"),
    VYR_TR_WORD("Driving aids", "Gear help"),     VYR_TR_WORD("Driving aids", "Best line"),
    VYR_TR_WORD("Driving aids", "Throttle help"),
};

// The name of aid 0..6.
inline const char* AidName(int aid)
{
    return AidNames.at(static_cast<std::size_t>(aid));
}

// A level's or aid's name as a message to show in the player's language.
inline msg::Text AidsWord(const char* name)
{
    return msg::Word("Driving aids", name);
}

}  // namespace vyr
