#pragma once
// Sets as a player would have them, for window tests and screenshots.

#include "model/edit_set.h"

// The defaults with every name filled in, and race laps, driving aids and
// cockpit colours holding values of their own.
void MakeSampleSet(vyr::EditSet& set);

// The sample set with every name at its greatest length in wide letters
// ("Driver Number 01 Name", "WWWWWWWWWWWW"): a window too narrow for a name
// shows it cut.
void MakeLongNameSampleSet(vyr::EditSet& set);
