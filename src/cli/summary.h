// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable summary that `vyr-set info` prints, and the same in JSON.

#include <ostream>
#include <string>

#include "cli/set_json.h"
#include "model/layout/edit_set.h"

namespace vyr::cli {

// Description and game folder (set files only). A description of several
// lines (the window keeps CR LF between them) is shown line under line.
void DescribeSetOnly(const EditSet& set, std::ostream& out);
// Teams with engines, seats with car numbers and drivers (the image part).
void DescribeStateImage(const EditSet& set, std::ostream& out);
// Laps per track, pit order, aids per level, speed limit (the executable side).
void DescribeExeSettings(const EditSet& set, std::ostream& out);

// UTF-8 text for a terminal: control characters (C0, DEL, C1) as '?', so
// that a damaged or hostile text cannot drive the terminal.
std::string ForTerminal(const std::string& utf8);

// The same parts as members of `info --json`'s object; texts are the
// fields' bytes as Latin-1 characters, the game folder by the path rule.
void SetOnlyJson(const EditSet& set, Json& object);
void StateImageJson(const EditSet& set, Json& object);
void ExeSettingsJson(const EditSet& set, Json& object);

}  // namespace vyr::cli
