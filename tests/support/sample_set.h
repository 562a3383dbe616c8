#pragma once
// A set as a player would have it: the defaults with every name filled in.

#include "model/edit_set.h"

void MakeSampleSet(vyr::EditSet& set);
