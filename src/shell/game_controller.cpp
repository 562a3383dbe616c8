// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_controller.h"

#include "bitmaps/jam_runner.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/text/messages.h"
#include "shell/play_controller.h"
#include "shell/restore_dlg.h"
#include "widgets/command.h"
#include "widgets/text.h"

// Runs the commands that exchange data with the game folder, start the game or the converter, or
// open the restore dialog. Work goes through RunCommand and then meets the undo history in one of
// three ways: imports are recorded as a step, exports and the converter run outside it, and Play
// and Restore only end the typing first. The export clicks ask play_ whether game files may change
// before they call ExportSav or ExportExe. The play controller gets the same two exports as a
// callback.
TGameController::TGameController(const CommandContext& context) : context_(context)
{
    // The state file goes first, and if its export gives false the executable is not touched. The
    // callback uses the exports directly, without the question that the export clicks ask.
    play_ = new TPlayController(
        context_.set, context_.prompter, [this] { return ExportSav() && ExportExe(); }, context_.say, context_.window);
}

TGameController::~TGameController()
{
    // Its exports are this controller's: it must not outlive it.
    delete play_;
}

void TGameController::ImportSAVClick()
{
    RunCommand(context_.prompter, [this] {
        context_.history.Record(SetHistory::StepName(step_name::ImportSav), [this] {
            // A problem can come back as a message instead of an exception; an empty one means
            // there is nothing to report.
            const vyr::msg::Text message = vyr::MessageFor(vyr::ImportStateFile(context_.set));
            if (!message.Empty())
                context_.prompter.ShowError(ShownText(message));
        });
    });
}

namespace {

// The game folder as the confirmations name it.
vyr::msg::Arg GameFolderText(const vyr::EditSet& set)
{
    return vyr::msg::FolderArg(set.GamePath().Str());
}

}  // namespace

bool TGameController::ExportSav()
{
    return RunCommand(context_.prompter, [this] {
        // The confirmation follows in the same command, so an exception that leaves the export
        // skips it.
        context_.history.RunOutside([this] { vyr::ExportStateFile(context_.set); });
        context_.Confirm(vyr::msg::StateExported(GameFolderText(context_.set)));
    });
}

void TGameController::ExportSAVClick()
{
    if (play_->MayChangeGameFiles(vyr::msg::GameRunningExport))
        ExportSav();
}

void TGameController::ImportEXEClick()
{
    RunCommand(context_.prompter, [this] {
        context_.history.Record(SetHistory::StepName(step_name::ImportExe), [this] {
            const vyr::msg::Text message = vyr::MessageFor(vyr::ImportExecutable(context_.set));
            if (!message.Empty())
                context_.prompter.ShowError(ShownText(message));
        });
    });
}

bool TGameController::ExportExe()
{
    // Set only when the export came back without a message. RunCommand's own result would not
    // tell, as a problem shown through the prompter still lets the command end normally.
    bool exported = false;
    RunCommand(context_.prompter, [this, &exported] {
        context_.history.RunOutside([this, &exported] {
            const vyr::msg::Text message = vyr::MessageFor(vyr::ExportExecutable(context_.set));
            if (!message.Empty()) {
                context_.prompter.ShowError(ShownText(message));
            } else {
                exported = true;
                context_.Confirm(vyr::msg::ExeExported(GameFolderText(context_.set)));
            }
        });
    });
    return exported;
}

void TGameController::ExportEXEClick()
{
    if (play_->MayChangeGameFiles(vyr::msg::GameRunningExport))
        ExportExe();
}

void TGameController::Play1Click()
{
    RunCommand(context_.prompter, [this] {
        // Done before Play, which can come back into ExportSav and ExportExe through the
        // constructor's callback.
        context_.history.EndTyping();
        play_->Play();
    });
}

void TGameController::vyrjam1Click()
{
    RunCommand(context_.prompter, [this] {
        context_.history.RunOutside([this] {
            // The outcome lists what was started; with an empty list nothing is confirmed here.
            const JamRunOutcome outcome = RunVyrjam(context_.set, context_.prompter, context_.window);
            if (!outcome.started.empty())
                context_.Confirm(vyr::msg::ConverterStarted(outcome.started.size(), TextureFolder(context_.set)));
        });
    });
}

void TGameController::Restore1Click()
{
    RunCommand(context_.prompter, [this] {
        context_.history.EndTyping();
        // The dialog gets the game folder as text, not the set, and lives only for this command.
        TRestoreDlg dialog(context_.set.GamePath().Str(), context_.prompter, context_.window);
        context_.RunDialog(dialog);
    });
}
