// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history, the compare window and the restore window.

#include <chrono>
#include <filesystem>

#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "exchange/sav_exchange.h"
#include "model/layout/editor_file.h"
#include "registry.h"
#include "shell/compare_window.h"
#include "shell/history_window.h"
#include "shell/restore_dlg.h"
#include "shell/set_history.h"

namespace {

// A fixed date, so the picture does not change with every run.
void Touch(const std::string& path)
{
    // 2026-05-03 18:42 UTC, whatever clock the system's file times count on.
    const auto when = std::chrono::sys_seconds(std::chrono::seconds(1777833720));
    // With an error code last_write_time does not throw: where the time cannot be set, the file
    // keeps its own and the window is still rendered.
    std::error_code ignored;
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when), ignored);
}

// Records five steps, marks the set as saved after the second and undoes the fifth, so the list
// has steps before and after the save and one that can be redone.
std::unique_ptr<QWidget> HistoryWindow(ShotContext& c)
{
    // Has no owner until setParent below. It refers to the caller's set, which main keeps alive
    // longer than the widget.
    auto* history = new SetHistory(c.set);
    const auto step = [&](const char* name, const std::function<void()>& change) {
        // The change is passed as a function, so the edit is made inside Record and not before it.
        history->Record(SetHistory::StepName(name), change);
    };
    step(step_name::RaceLaps, [&] { c.set.RaceLaps[3] = 70; });
    step(step_name::Names, [&] { vyr::StoreText(c.set.DriverName[14], "Ana Ruiz"); });
    history->MarkSaved();
    step(step_name::ImportSav, [&] { c.set.CockpitColour[8] = 33; });
    step(step_name::DrivingAids, [&] { c.set.DrivingAids[2][3] = 0; });
    step(step_name::Description, [&] { vyr::StoreText(c.set.Description, "Season 1996, short races"); });
    history->Stack().undo();
    auto window = std::make_unique<THistoryWindow>(history->Stack());
    // The window shows this history's stack, so the history has to live as long. As a child it is
    // deleted only after the window's own destructor has run.
    history->setParent(window.get());
    return window;
}

std::unique_ptr<QWidget> CompareWindow(ShotContext& c)
{
    const std::string other = c.scratchDir + "/season-1997.vye";
    // The edits go into a copy; the set in the context stays as it was and is the other side of
    // the comparison.
    vyr::EditSet changed = c.set;
    changed.RaceLaps[3] = 70;
    changed.RaceLaps[11] = 40;
    changed.RaceLaps[13] = 60;
    vyr::StoreText(changed.DriverName[14], "Ana Ruiz-Ortega");
    changed.DrivingAids[2][3] = 0;
    // Comes to 19832.
    changed.SpeedLimit = 60 * 324 + 392;
    // Written before the window is built, since the comparison reads the file back from disk.
    vyr::SaveEditorFile(changed, other);
    auto window = std::make_unique<TCompareWindow>();
    window->CompareWithSetFile(c.set, other, c.prompter);
    // The callback does nothing, as nobody takes a difference over while the picture is made.
    window->EnableTaking(c.set, c.prompter, [](const QString&, const vyr::EditSet&) {});
    return window;
}

// A game folder with a qelstate.sav of another season and no vyr.exe.
std::unique_ptr<QWidget> CompareGameFiles(ShotContext& c)
{
    const std::string game = c.scratchDir + "/Games/VYR/";
    std::filesystem::create_directories(game);
    vyr::EditSet inGame = c.set;
    // Set before the export, which is given no other folder to write to.
    inGame.GamePath().Assign(game);
    vyr::StoreText(inGame.DriverName[3], "Lena Hartmann");
    vyr::StoreText(inGame.TeamName[2], "Velloza");
    inGame.CockpitColour[8] = 33;
    vyr::ExportStateFile(inGame);
    // The comparison is given only the set, so the set must name the same folder the state file
    // was exported to.
    c.set.GamePath().Assign(game);
    auto window = std::make_unique<TCompareWindow>();
    window->CompareWithGameFiles(c.set);
    window->EnableTaking(c.set, c.prompter, [](const QString&, const vyr::EditSet&) {});
    return window;
}

std::unique_ptr<QWidget> RestoreDialog(ShotContext& c)
{
    const std::string game = c.scratchDir + "/Games/VYR 1996/";
    std::filesystem::create_directories(game);
    WriteAllBytes(game + "qelstate.sav.bak", SyntheticStateFile());
    WriteAllBytes(game + "vyr.exe.bak", SyntheticExecutable(2154496));
    // After both files are written, because writing sets the modification time anew.
    Touch(game + "qelstate.sav.bak");
    Touch(game + "vyr.exe.bak");
    return std::make_unique<TRestoreDlg>(game, c.prompter);
}

}  // namespace

// Each line defines a static object that adds its shot before main runs. The object's name is made
// from the line number, so two registrations cannot share a line.
REGISTER_SHOT("history_window", HistoryWindow);
REGISTER_SHOT("compare_window", CompareWindow);
REGISTER_SHOT("compare_game_files", CompareGameFiles);
REGISTER_SHOT("restore_dialog", RestoreDialog);
