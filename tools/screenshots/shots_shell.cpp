// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/editor_file.h"
#include "model/files/settings_file.h"
#include "registry.h"
#include "shell/about_box.h"
#include "shell/config_dlg.h"
#include "shell/main_form.h"
#include "support/all_windows.h"

namespace {

// The main window as a player sees it after starting with a saved set.
std::unique_ptr<QWidget> MainWindow(ShotContext& c)
{
    const std::string setFile = c.scratchDir + "/Season-1996.vye";
    // The path is set before the set is saved, so the file, the settings and the window all start
    // from the same state.
    c.set.GamePath().Assign("/home/player/games/vyr/");
    vyr::SaveEditorFile(c.set, setFile);
    // The settings name the set file just saved and must be on disk before the form is built,
    // which is given their path.
    vyr::WriteSettings(c.scratchDir + "/zazir.ini", {setFile, c.set.GamePath().Str()});
    return std::make_unique<TMainForm>(c.set, c.prompter, c.scratchDir + "/zazir.ini");
}

}  // namespace

REGISTER_SHOT("main_window", MainWindow);
REGISTER_SHOT("config_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    // Set first, so the dialog is built on a set that already has a game folder.
    c.set.GamePath().Assign("/home/player/games/vyr/");
    return LoneConfigDlg(c.set);
});
REGISTER_SHOT("about_box", [](ShotContext&) -> std::unique_ptr<QWidget> { return std::make_unique<TAboutBox>(); });
