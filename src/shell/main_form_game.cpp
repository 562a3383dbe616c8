#include "bitmaps/jam_runner.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/messages.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "shell/restore_dlg.h"
#include "widgets/command.h"
#include "widgets/text.h"

// The exchanges with the game's files: imports, exports, the converter, the
// comparison with the game's files and their restore.

void TMainForm::ImportSAVClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(QString::fromLatin1(step_name::ImportSav), [this] {
            const std::string message = vyr::MessageFor(vyr::ImportStateFile(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::ExportSAVClick()
{
    RunCommand(prompter_, [this] { history_->RunOutside([this] { vyr::ExportStateFile(set_); }); });
}

void TMainForm::ImportEXEClick()
{
    RunCommand(prompter_, [this] {
        history_->Record(QString::fromLatin1(step_name::ImportExe), [this] {
            const std::string message = vyr::MessageFor(vyr::ImportExecutable(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::ExportEXEClick()
{
    RunCommand(prompter_, [this] {
        history_->RunOutside([this] {
            const std::string message = vyr::MessageFor(vyr::ExportExecutable(set_));
            if (!message.empty())
                prompter_.ShowError(FromMessage(message));
        });
    });
}

void TMainForm::vyrjam1Click()
{
    RunCommand(prompter_, [this] { history_->RunOutside([this] { RunVyrjam(set_, prompter_, this); }); });
}

void TMainForm::CompareGame1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TCompareWindow window(this);
        window.CompareWithGameFiles(set_);
        EnableTaking(window);
        RunDialog(window);
    });
}

void TMainForm::Restore1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        TRestoreDlg dialog(set_.GamePath().Str(), prompter_, this);
        RunDialog(dialog);
    });
}
