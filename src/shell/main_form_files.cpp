// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPlainTextEdit>
#include <QLabel>
#include <algorithm>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/settings_file.h"
#include "shell/main_form.h"
#include "shell/main_form_parts.h"
#include "widgets/command.h"
#include "widgets/text.h"

using main_form::Cut;
using main_form::MaxDescriptionLength;
using main_form::MaxPathLength;

// The file commands: New, Open, Save, Save As and the question before a set
// with changes is left; the set's file name and description as the window
// shows them.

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
    return main_form::SetFileRequest(set_);
}

void TMainForm::SaveAs(const QString& fileName)
{
    const std::string name = ToPath(fileName);
    // The write comes first: if it throws, the set keeps its old name and the recent list stays as
    // it was.
    vyr::SaveEditorFile(set_, name);
    set_.CurrentFileName = name;
    keptLastFile_.reset();
    ShowFileName();
    NoteRecent(name);
}

void TMainForm::NoteRecent(const std::string& fileName)
{
    // Taking the name out before putting it in front keeps it from being listed twice: A, B, C
    // becomes C, A, B when C is noted. A new name can push the list one over the limit, and the
    // resize then drops the oldest.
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

// True means a file was written, false that the save dialog was cancelled. A set that already has
// a name is written there without a dialog.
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

// Tells the caller whether to go on, not whether the set was saved. Just Cancel stops the command:
// a set without changes, No, and Yes with a cancelled dialog all return true.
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
        // The request is built after the question, because saving there can give the set a new
        // name and so a new folder to start from.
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
            // Thrown on so that RunCommand still sees the error; only the kept name is put back
            // here.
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
    // close() passes through closeEvent, so Exit takes the same way out as the window's own close
    // button.
    close();
}

bool TMainForm::LoadAtStart(std::string fileName)
{
    bool loaded = false;
    RunCommand(prompter_, [&] { loaded = LoadAndReport(fileName) == vyr::LoadOutcome::Loaded; });
    if (!loaded) {
        // A damaged or unreadable file leaves a set that is not a set; the
        // defaults take its place, and without a file name a later Save
        // cannot overwrite the damaged file.
        vyr::SetDefaults(set_);
        set_.CurrentFileName.clear();
    }
    ShowSet();
    return loaded;
}

void TMainForm::ShowFileName()
{
    ShowFileLabel(AsciiLower(FromPath(vyr::FileNamePart(set_.CurrentFileName))));
}

void TMainForm::ShowFileLabel(const QString& text)
{
    fileNameLabel_->setText(text);
    // A screen reader says what the field is and what it holds.
    fileNameLabel_->setAccessibleName(text.isEmpty() ? tr("File") : tr("File: %1").arg(text));
}

void TMainForm::ShowSet()
{
    ShowFileName();
    fillingMemo_ = true;
    // A description without its NUL shows the 255 characters the box keeps (UnendedText).
    descriptionMemo_->setPlainText(DescriptionForDisplay(vyr::TextOf(set_.Description, MaxDescriptionLength)));
    fillingMemo_ = false;
}

void TMainForm::ShowRestoredSet()
{
    keptLastFile_.reset();  // the set undone or redone to names its own file
    ShowSet();
    if (set_.CurrentFileName.empty())
        ShowFileLabel(ShownText(vyr::msg::NoFileName));
}

void TMainForm::Memo1Change()
{
    if (fillingMemo_)
        return;
    std::string stored = DescriptionForStorage(descriptionMemo_->toPlainText());
    if (stored.size() > MaxDescriptionLength) {
        // The set keeps 255 characters; the memo shows no more than is kept.
        stored.resize(MaxDescriptionLength);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(DescriptionForDisplay(stored));
        descriptionMemo_->moveCursor(QTextCursor::End);
        fillingMemo_ = false;
    } else if (const QString shown = DescriptionForDisplay(stored); shown != descriptionMemo_->toPlainText()) {
        // A character outside Latin-1 is refused where it was typed.
        const int removed = static_cast<int>(descriptionMemo_->toPlainText().size() - shown.size());
        const int cursor = std::max(0, descriptionMemo_->textCursor().position() - removed);
        fillingMemo_ = true;
        descriptionMemo_->setPlainText(shown);
        QTextCursor at = descriptionMemo_->textCursor();
        at.setPosition(std::min(cursor, static_cast<int>(shown.size())));
        descriptionMemo_->setTextCursor(at);
        fillingMemo_ = false;
    }
    vyr::StoreText(set_.Description, stored, MaxDescriptionLength);
    set_.Saved = false;
    history_->DescriptionTyped();
}
