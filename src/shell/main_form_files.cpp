// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPlainTextEdit>
#include <QLabel>
#include <algorithm>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/settings_file.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "shell/main_form_parts.h"
#include "widgets/command.h"
#include "widgets/text.h"

using main_form::Cut;
using main_form::MaxPathLength;

// The file commands: New, Open, Save, Save As and the question before a set
// with changes is left.

vyr::LoadOutcome TMainForm::LoadAndReport(const std::string& fileName)
{
    const auto outcome = vyr::LoadEditorFile(set_, fileName);
    if (outcome == vyr::LoadOutcome::Loaded)
        NoteRecent(fileName);
    const std::string namePart = vyr::FileNamePart(fileName);
    if (outcome == vyr::LoadOutcome::Missing)
        prompter_.ShowError(ShownText(vyr::msg::DontExist(namePart)));
    else if (outcome == vyr::LoadOutcome::BadChecksum)
        prompter_.ShowError(ShownText(vyr::msg::ErrorIn(namePart)));
    return outcome;
}

FileRequest TMainForm::CurrentFileRequest() const
{
    FileRequest request;
    request.folder = FromPath(vyr::FolderPart(set_.CurrentFileName));
    request.fileName = FromPath(Cut(vyr::FileNamePart(set_.CurrentFileName), MaxPathLength));
    request.filter = main_form::EditorFileFilter();
    request.defaultSuffix = main_form::EditorFileSuffix();
    return request;
}

void TMainForm::SaveAs(const QString& fileName)
{
    const std::string name = ToPath(fileName);
    vyr::SaveEditorFile(set_, name);
    set_.CurrentFileName = name;
    keptLastFile_.reset();
    ShowFileName();
    NoteRecent(name);
}

void TMainForm::NoteRecent(const std::string& fileName)
{
    recent_.erase(std::remove(recent_.begin(), recent_.end(), fileName), recent_.end());
    recent_.insert(recent_.begin(), fileName);
    if (recent_.size() > vyr::MaxRecentFiles)
        recent_.resize(vyr::MaxRecentFiles);
}

void TMainForm::ClearRecentClick()
{
    // The menu is filled again when it next opens: the item that gave this
    // command is still at work.
    recent_.clear();
}

bool TMainForm::SaveToCurrentOrChosen()
{
    if (!set_.CurrentFileName.empty()) {
        vyr::SaveEditorFile(set_, set_.CurrentFileName);
        return true;
    }
    const auto chosen = prompter_.PickSaveFile(CurrentFileRequest());
    if (!chosen)
        return false;
    SaveAs(*chosen);
    return true;
}

bool TMainForm::AskToSave()
{
    if (set_.Saved)
        return true;
    switch (prompter_.AskSaveChanges()) {
    case Prompter::Answer::Yes:
        // A cancelled save dialog means no save; the command still goes on.
        if (SaveToCurrentOrChosen()) {
            set_.Saved = true;
            history_->MarkSaved();
        }
        return true;
    case Prompter::Answer::No: return true;
    case Prompter::Answer::Cancel: return false;
    }
    return false;
}

void TMainForm::New1Click()
{
    RunCommand(prompter_, [this] {
        // The question comes before the step: a set it saves under a new name
        // gets that name back when New is undone.
        if (!AskToSave())
            return;
        bool replaced = false;
        history_->RecordReplacing(SetHistory::StepName(step_name::New), [&] {
            vyr::SetDefaults(set_);
            ShowFileLabel(ShownText(vyr::msg::NoFileName));
            fillingMemo_ = true;
            descriptionMemo_->setPlainText(QString::fromLatin1(vyr::DefaultDescription));
            fillingMemo_ = false;
            set_.Saved = true;
            replaced = true;
            keptLastFile_.reset();
        });
        if (replaced)
            history_->MarkSaved();
    });
}

void TMainForm::Open1Click()
{
    RunCommand(prompter_, [this] {
        if (!AskToSave())
            return;
        const auto chosen = prompter_.PickOpenFile(CurrentFileRequest());
        if (chosen)
            OpenAsStep(ToPath(*chosen));
    });
}

void TMainForm::OpenFile(const std::string& fileName)
{
    RunCommand(prompter_, [&] {
        if (!AskToSave())
            return;
        // A dropped or recent set that does not open leaves "LastFile" as it was.
        const std::string lastFile = keptLastFile_.value_or(set_.CurrentFileName);
        try {
            if (OpenAsStep(fileName) != vyr::LoadOutcome::Loaded)
                keptLastFile_ = lastFile;
        } catch (...) {
            keptLastFile_ = lastFile;
            throw;
        }
    });
}

vyr::LoadOutcome TMainForm::OpenAsStep(const std::string& fileName)
{
    keptLastFile_.reset();
    vyr::LoadOutcome outcome = vyr::LoadOutcome::Missing;
    history_->RecordReplacing(SetHistory::StepName(step_name::Open).arg(FromPath(vyr::FileNamePart(fileName))), [&] {
        outcome = LoadAndReport(fileName);
        ShowSet();
        set_.Saved = true;
    });
    history_->MarkSaved();
    return outcome;
}

void TMainForm::Save1Click()
{
    RunCommand(prompter_, [this] {
        if (SaveToCurrentOrChosen()) {
            set_.Saved = true;
            history_->MarkSaved();
        }
    });
}

void TMainForm::SaveAs1Click()
{
    RunCommand(prompter_, [this] {
        const auto chosen = prompter_.PickSaveFile(CurrentFileRequest());
        if (!chosen)
            return;
        SaveAs(*chosen);
        set_.Saved = true;
        history_->MarkSaved();
    });
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::CompareSet1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        FileRequest request = CurrentFileRequest();
        request.fileName.clear();
        const auto chosen = prompter_.PickOpenFile(request);
        if (!chosen)
            return;
        TCompareWindow window(this);
        if (!window.CompareWithSetFile(set_, ToPath(*chosen), prompter_))
            return;
        EnableTaking(window);
        RunDialog(window);
    });
}
