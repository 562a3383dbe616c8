#pragma once
// "Run vyrjam.exe": starts the outside converter once for every team that
// has a bitmap, in the game's texture folder, without waiting for it.
//
// The converter gets three arguments, "-b" + bitmap name, "-j" + texture
// name and "/y", and is started directly (never through a shell), so a
// bitmap name with blanks or shell characters stays one argument. The bitmap
// name and the texture folder are the bytes the set holds, whatever they are;
// the editor's own working folder does not change.

#include <QString>
#include <functional>
#include <string>
#include <sys/types.h>
#include <string_view>
#include <vector>

#include "model/edit_set.h"
#include "model/table.h"

class Prompter;
class QWidget;
class TJamProgressDlg;

// The game's texture file of each team.
extern const vyr::Table<std::string_view, 1, vyr::TeamCount> TextureName;

// The game folder's texture folder: GamePath's bytes followed directly by "gamejams".
std::string TextureFolder(const vyr::EditSet& set);

struct JamRunOutcome {
    std::vector<int> started;     // teams whose converter was started
    std::vector<int> notStarted;  // teams whose converter could not be started
    std::vector<pid_t> processes; // the converters started, in team order; nobody waits for them yet
};

// Called once the progress window is up; tests watch its gauge.
using ProgressWatcher = std::function<void(TJamProgressDlg&)>;

// The whole command. Throws IoError (the progress window closed) when the
// texture folder is not a folder that can be entered, before any converter
// starts. A converter that
// cannot be started is reported after the loop in one error message naming
// the teams and why.
JamRunOutcome RunVyrjam(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr,
                        const ProgressWatcher& watch = {});
