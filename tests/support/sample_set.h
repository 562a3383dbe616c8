// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets as a player would have them, for window tests and screenshots.

#include "model/layout/edit_set.h"

// The defaults with every name filled in and every table holding values of
// its own (laps, pit order, aids, colours, performance, speed and damage,
// records, a few options, a bitmap), so a field that is not read or written
// shows up as the default instead.
void MakeSampleSet(vyr::EditSet& set);

// The defaults with every name filled in and the game's own tables, for
// tests whose rows are written against the factory values.
void MakeFactorySampleSet(vyr::EditSet& set);

// The sample set with every name at its greatest length in wide letters
// ("Driver Number 01 Name", "WWWWWWWWWWWW"): a window too narrow for a name
// shows it cut.
void MakeLongNameSampleSet(vyr::EditSet& set);
