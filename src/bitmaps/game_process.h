// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's part of Game › Play (game_process_posix.cpp,
// game_process_win.cpp, chosen by the build), beside the converter's: the
// programs that start vyr.exe, starting it, and seeing it end. The game is
// started directly with an argument vector (on Windows one command line
// quoted as the C runtime reads it back), never through a shell, in its own
// folder; it is not the editor's child in any way that would end it with the
// editor (on Linux a session of its own).

#include <string>
#include <sys/types.h>
#include <system_error>
#include <vector>

#include "model/text/message.h"

#include "exchange/game_launch.h"

namespace game_process {

// Wine and DOSBox as this system has them on its program search path.
vyr::LaunchTools FindTools();

// The folder's whole name, without a separator at its end.
std::string WholeFolder(const std::string& gamePath);

// Starts the plan's program; a bare program name is looked for on the
// search path. WINEPREFIX is set where the plan gives one, the rest of the
// environment is the editor's. Returns the process id, or throws the reason.
pid_t Start(const vyr::LaunchPlan& plan);

// The reason it did not start, in the player's words.
vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program);

// Looks without waiting; `reason` is empty for a game that ended well.
enum class State { Running, Ended, Lost };
State Poll(pid_t process, vyr::msg::Text& reason);

// The reason the status of a game that ended gives, in the player's words;
// empty for a game that ended well. Poll's one system part.
vyr::msg::Text EndReason(int status);

}  // namespace game_process
