// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sample_set.h"

#include <cstdio>
#include <utility>

#include "model/layout/defaults.h"
#include "model/sections/speed_section.h"

namespace {

// Builds three sample sets, each on top of the one before: the factory set takes its names from
// the tables here, the sample set then shifts the other tables, and the long-name set replaces the
// names again. The order matters, since each step overwrites part of what the last one stored. The
// tables count from 0 but teams and seats from 1, so team 1 takes row 0, and TeamCount and
// SeatCount must not exceed the 14 and 28 rows.
const char* const Teams[14][2] = {
    {"Halcyon", "Marlow"},  {"Tessaro", "Fenwick"},   {"Brume", "Okada"},     {"Velloza", "Corvin"},
    {"Ardent", "Marlow"},   {"Lotus Gray", "Kessel"}, {"Pradera", "Hollis"},  {"Quill", "Okada"},
    {"Sarrat", "Brannock"}, {"Ferrano", "Ferrano"},   {"Westmark", "Corvin"}, {"Dunmore", "Kessel"},
    {"Ostral", "Hollis"},   {"Pacifica", "Brannock"},
};

const char* const Drivers[28] = {
    "Aldo Verri",    "Jonas Pell",  "Milo Sarka",  "Remy Dufort",   "Tomas Brink", "Ivo Lesko",   "Hugo Marant",
    "Pieter Vos",    "Luca Benni",  "Sam Orrell",  "Kai Lindqvist", "Nico Ferro",  "Otto Graf",   "Dario Mestre",
    "Felix Auber",   "Rafe Colley", "Emil Strand", "Bruno Kask",    "Theo Marsh",  "Yann Dorval", "Gil Serrat",
    "Paolo Rinaldi", "Mats Holm",   "Enzo Calvi",  "Ross Tanner",   "Joel Amsel",  "Ivan Petrak", "Leo Castell",
};

}  // namespace

void MakeFactorySampleSet(vyr::EditSet& set)
{
    vyr::SetDefaults(set);
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        vyr::StoreText(set.TeamName[t], Teams[t - 1][0]);
        vyr::StoreText(set.EngineName[t], Teams[t - 1][1]);
    }
    // Names are stored by car number, not by seat: the first driver goes to whatever number
    // SlotCarNumber holds for seat 1, so the seats must be filled before this loop.
    for (int seat = 1; seat <= vyr::SeatCount; ++seat)
        vyr::StoreText(set.DriverName[set.SlotCarNumber[seat]], Drivers[seat - 1]);
    set.SlotFlag[1] = 1;
    vyr::StoreText(set.Description,
                   "Season 1996 with the late-season engine upgrades.\r\nLaps as in the real calendar.");
    // Set after all the stores, so the set starts out marked as saved.
    set.Saved = true;
}

void MakeSampleSet(vyr::EditSet& set)
{
    MakeFactorySampleSet(set);
    // Tables away from the defaults, so a field that is not read or written
    // shows up as the default instead.
    for (int t = 1; t <= 16; ++t)
        set.RaceLaps[t] = static_cast<std::uint8_t>(vyr::DefaultRaceLaps[t - 1] - 3);
    set.DrivingAids[1][6] = 0;  // no steering help for rookies
    set.DrivingAids[5][0] = 1;  // automatic braking for aces
    // Teams 1 and 2 swap their cockpit colours.
    for (int part = 1; part <= 3; ++part)
        std::swap(set.CockpitColour[part], set.CockpitColour[3 + part]);
    // The factory order with the first two teams swapped, and the last two.
    std::swap(set.PitOrder[1], set.PitOrder[2]);
    std::swap(set.PitOrder[19], set.PitOrder[20]);
    // TeamPerf counts from 1 and the default table from 0: TeamPerf[1][1] comes from
    // DefaultTeamPerf[0][0]. Rows 1 and 2 add 5 before the conversion by StoredPower, while row 3
    // adds 512 to the plain number.
    for (int team = 1; team <= 20; ++team) {
        set.TeamPerf[1][team] = vyr::StoredPower(vyr::DefaultTeamPerf[0][team - 1] + 5);
        set.TeamPerf[2][team] = vyr::StoredPower(vyr::DefaultTeamPerf[1][team - 1] + 5);
        set.TeamPerf[3][team] = static_cast<std::uint16_t>(vyr::DefaultTeamPerf[2][team - 1] + 512);
    }
    // Each car has a pair of entries: car 1 has 1 and 2, car 40 has 79 and 80. In CarPerfB only
    // the odd one moves. The shifts start from the set's own values, so they count on the fresh
    // defaults; an entry of 99 less 100 would wrap to 65535.
    for (int car = 1; car <= 40; ++car) {
        set.CarPerfA[2 * car - 1] = static_cast<std::uint16_t>(set.CarPerfA[2 * car - 1] - 100);
        set.CarPerfA[2 * car] = static_cast<std::uint16_t>(set.CarPerfA[2 * car] - 50);
        set.CarPerfB[2 * car - 1] = static_cast<std::uint16_t>(set.CarPerfB[2 * car - 1] + 100);
    }
    // The 12 is added in mph and the sum converted back, so the limit moves by 12 mph and not by
    // 12 stored units.
    set.SpeedLimit = vyr::SpeedLimitOf(vyr::MphOf(vyr::DefaultSpeedLimit) + 12);
    set.DamageValues[1] = 6400;
    set.DamageValues[2] = 9216;
    set.DamageValues[3] = 5120;
    set.SaveRecords = 1;
    set.GameOptions[2] = 4;    // quick race in Spain
    set.GameOptions[8] = 2;    // semi pro opposition
    set.GameOptions[39] = 65;  // music volume
    set.BitmapName[1].Assign("/games/vyr/pics/Halcyon.bmp");
    set.Saved = true;
}

void MakeLongNameSampleSet(vyr::EditSet& set)
{
    MakeSampleSet(set);
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        vyr::StoreText(set.TeamName[t], t % 2 ? "WWWWWWWWWWWW" : "MMMMMMMMMMMM");
        vyr::StoreText(set.EngineName[t], t % 2 ? "MWMWMWMWMWMW" : "WMWMWMWMWMWM");
    }
    for (int seat = 1; seat <= vyr::SeatCount; ++seat) {
        char name[32];
        // Seat 1 gives "Driver Number 01 Name" and seat 2 a run of W ending in 002, so the number
        // keeps the drivers apart. Both forms fit the 32 bytes with their closing zero.
        std::snprintf(name, sizeof name, seat % 2 ? "Driver Number %02d Name" : "WWWWWWWWWWWWWWWWWWWW%03d", seat);
        vyr::StoreText(set.DriverName[set.SlotCarNumber[seat]], name);
    }
    set.Saved = true;
}
