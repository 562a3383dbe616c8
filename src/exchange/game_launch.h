// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game › Play: how vyr.exe is started once both exports are done. Pure
// rules; the system's part (finding Wine or DOSBox, starting the process)
// is the shell's, in bitmaps/game_process_*.cpp.
//
// On Windows the game starts directly. On Linux its header decides: a
// Windows program goes to Wine, with WINEPREFIX set to the prefix the game
// folder lies in when it lies under a "drive_c"; a DOS program goes to
// DOSBox, which mounts the game folder as C:. A player's own command
// replaces that choice: its words are arguments as they stand (no shell),
// and %GAME% in any of them is the game folder.

#include <optional>
#include <string>
#include <vector>

#include "exchange/program_kind.h"
#include "model/text/message.h"

namespace vyr {

// Where the player's own command names the game folder.
inline constexpr char GameFolderMark[] = "%GAME%";

// The prefix of the Wine folder tree `folder` lies in: the folder that holds
// its last "drive_c" component. Empty when it lies under none.
std::string WinePrefixOf(const std::string& folder);

// The words of a command line as the player types it: blanks and tabs
// separate words, a pair of double quotes keeps blanks (and is itself left
// out), and two double quotes inside a quoted part stand for one. Nothing
// else is special, so a Windows path's backslashes stay. Nothing (no value)
// for a quote that is not closed.
std::optional<std::vector<std::string>> SplitCommand(const std::string& text);

// The programs that start vyr.exe on Linux, by their whole names; empty
// where the system has none.
struct LaunchTools {
    std::string wine;
    std::string dosbox;
    // Debian's Wine starts a 32-bit program only with its 32-bit loader
    // (wine32:i386); false where only the 64-bit one is installed.
    bool wineRuns32Bit = true;
};

enum class LaunchSystem { Posix, Windows };

struct LaunchPlan {
    // A whole name, or (from the player's command) a bare one for the
    // system's program search.
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
    std::string winePrefix;  // given as WINEPREFIX when not empty
    // Not empty: nothing can start, and this says why in the player's words.
    msg::Text refusal;
};

// `gameFolder`: the game folder's whole name without a separator at its end;
// `kind`: what its vyr.exe is; `ownCommand`: as typed in Configure (blank
// means none).
LaunchPlan PlanGameLaunch(const std::string& gameFolder, ProgramKind kind, const std::string& ownCommand,
                          const LaunchTools& tools, LaunchSystem system);

}  // namespace vyr
