// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStatusBar>

#include "bitmaps/jam_runner.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/text/messages.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "shell/play_controller.h"
#include "shell/restore_dlg.h"
#include "widgets/command.h"
#include "widgets/text.h"

// The exchanges with the game's files: imports, exports, the converter, the
// comparison with the game's files and their restore.

void TMainForm::ImportSAVClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(SetHistory::StepName(step_name::ImportSav), [this] {
            // The import writes straight into set_, so it runs inside Record to become a step that
            // Undo can take back. An empty message means there is nothing to report.
            const vyr::msg::Text message = vyr::MessageFor(vyr::ImportStateFile(set_));
            if (!message.Empty())
                prompter_.ShowError(ShownText(message));
        });
    });
}

namespace {

// In milliseconds, so a confirmation stays in the status bar for 8 seconds unless another message
// replaces it sooner.
constexpr int ConfirmationMs = 8000;

// The game folder as the confirmations name it.
vyr::msg::Arg GameFolderText(const vyr::EditSet& set)
{
    return vyr::msg::FolderArg(set.GamePath().Str());
}

}  // namespace

void TMainForm::Confirm(const vyr::msg::Text& text)
{
    statusBar()->showMessage(ShownText(text), ConfirmationMs);
}

// Returns RunCommand's own result. An exception from the export skips the confirmation, so the
// status bar never claims a file that was not written.
bool TMainForm::ExportSav()
{
    return RunCommand(prompter_, [this] {
        history_->RunOutside([this] { vyr::ExportStateFile(set_); });
        Confirm(vyr::msg::StateExported(GameFolderText(set_)));
    });
}

void TMainForm::ExportSAVClick()
{
    // The check for a running game sits here and not in ExportSav, so code that calls ExportSav
    // directly must make it first.
    if (play_->MayChangeGameFiles(vyr::msg::GameRunningExport))
        ExportSav();
}

void TMainForm::ImportEXEClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(SetHistory::StepName(step_name::ImportExe), [this] {
            const vyr::msg::Text message = vyr::MessageFor(vyr::ImportExecutable(set_));
            if (!message.Empty())
                prompter_.ShowError(ShownText(message));
        });
    });
}

bool TMainForm::ExportExe()
{
    // Set only when the export gives no message. A refusal is shown to the player and the command
    // still ends normally, so RunCommand's result alone would not tell the two apart.
    bool exported = false;
    RunCommand(prompter_, [this, &exported] {
        history_->RunOutside([this, &exported] {
            const vyr::msg::Text message = vyr::MessageFor(vyr::ExportExecutable(set_));
            if (!message.Empty()) {
                prompter_.ShowError(ShownText(message));
            } else {
                exported = true;
                Confirm(vyr::msg::ExeExported(GameFolderText(set_)));
            }
        });
    });
    return exported;
}

void TMainForm::ExportEXEClick()
{
    if (play_->MayChangeGameFiles(vyr::msg::GameRunningExport))
        ExportExe();
}

void TMainForm::Play1Click()
{
    RunCommand(prompter_, [this] {
        // Ends the run of typing in the description, so that later edits do not join a step begun
        // before the game was started.
        history_->EndTyping();
        play_->Play();
    });
}

void TMainForm::ImportChanged1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TCompareWindow window(this);
        window.CompareWithGameFiles(set_);
        window.setWindowTitle(TCompareWindow::tr("What the Game Changed"));
        EnableTaking(window);
        // Told before the dialog runs, so it counts as shown however the player closes the window.
        play_->ChangesShown();
        RunDialog(window);
    });
}

void TMainForm::vyrjam1Click()
{
    RunCommand(prompter_, [this] {
        history_->RunOutside([this] {
            const JamRunOutcome outcome = RunVyrjam(set_, prompter_, this);
            // With two conversions started the message gets the count 2; with none started, no
            // confirmation appears.
            if (!outcome.started.empty())
                Confirm(vyr::msg::ConverterStarted(outcome.started.size(), TextureFolder(set_)));
        });
    });
}

void TMainForm::CompareGame1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TCompareWindow window(this);
        // The same comparison as in ImportChanged1Click, but play_ is not told, so looking here
        // leaves its offer of changes alone.
        window.CompareWithGameFiles(set_);
        EnableTaking(window);
        RunDialog(window);
    });
}

void TMainForm::Restore1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        // The dialog gets the folder's path and not the set, so no step is recorded here.
        TRestoreDlg dialog(set_.GamePath().Str(), prompter_, this);
        RunDialog(dialog);
    });
}
