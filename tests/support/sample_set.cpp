#include "support/sample_set.h"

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
    set.Saved = true;
}
