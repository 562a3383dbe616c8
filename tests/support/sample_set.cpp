#include "support/sample_set.h"

#include <cstdio>
#include <utility>

#include "model/defaults.h"

namespace {

const char* const Teams[14][2] = {
    {"Halcyon", "Marlow"},   {"Tessaro", "Fenwick"},  {"Brume", "Okada"},     {"Velloza", "Corvin"},
    {"Ardent", "Marlow"},    {"Lotus Gray", "Kessel"}, {"Pradera", "Hollis"}, {"Quill", "Okada"},
    {"Sarrat", "Brannock"},  {"Ferrano", "Ferrano"},  {"Westmark", "Corvin"}, {"Dunmore", "Kessel"},
    {"Ostral", "Hollis"},    {"Pacifica", "Brannock"},
};

const char* const Drivers[28] = {
    "Aldo Verri",     "Jonas Pell",     "Milo Sarka",    "Remy Dufort",   "Tomas Brink",  "Ivo Lesko",
    "Hugo Marant",    "Pieter Vos",     "Luca Benni",    "Sam Orrell",    "Kai Lindqvist", "Nico Ferro",
    "Otto Graf",      "Dario Mestre",   "Felix Auber",   "Rafe Colley",   "Emil Strand",  "Bruno Kask",
    "Theo Marsh",     "Yann Dorval",    "Gil Serrat",    "Paolo Rinaldi", "Mats Holm",    "Enzo Calvi",
    "Ross Tanner",    "Joel Amsel",     "Ivan Petrak",   "Leo Castell",
};

}  // namespace

void MakeSampleSet(vyr::EditSet& set)
{
    vyr::SetDefaults(set);
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        vyr::StoreText(set.TeamName[t], Teams[t - 1][0]);
        vyr::StoreText(set.EngineName[t], Teams[t - 1][1]);
    }
    for (int seat = 1; seat <= vyr::SeatCount; ++seat)
        vyr::StoreText(set.DriverName[set.SlotCarNumber[seat]], Drivers[seat - 1]);
    set.SlotFlag[1] = 1;
    vyr::StoreText(set.Description, "Season 1996 with the late-season engine upgrades.\r\nLaps as in the real calendar.");

    // Tables away from the defaults, so a field that is not read or written
    // shows up as the default instead.
    for (int t = 1; t <= 16; ++t)
        set.RaceLaps[t] = static_cast<std::uint8_t>(vyr::DefaultRaceLaps[t - 1] - 3);
    set.DrivingAids[1][6] = 0;  // no steering help for rookies
    set.DrivingAids[5][0] = 1;  // automatic braking for aces
    // Teams 1 and 2 swap their cockpit colours.
    for (int part = 1; part <= 3; ++part)
        std::swap(set.CockpitColour[part], set.CockpitColour[3 + part]);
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
        std::snprintf(name, sizeof name, seat % 2 ? "Driver Number %02d Name" : "WWWWWWWWWWWWWWWWWWWW%03d", seat);
        vyr::StoreText(set.DriverName[set.SlotCarNumber[seat]], name);
    }
    set.Saved = true;
}
