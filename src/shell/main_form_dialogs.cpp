// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "model/text/messages.h"
#include "model/sharing/set_compare.h"
#include "model/sections/set_rules.h"

#include "shell/about_box.h"
#include "shell/compare_window.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "shell/game_controller.h"
#include "shell/play_controller.h"
#include "shell/history_window.h"
#include "shell/main_form.h"
#include "widgets/command.h"
#include "widgets/form_dialog.h"
#include "widgets/text.h"

// The editors of the set, Configure, About and the history window.

namespace {

// What a scratch editor is given to ask with; being neither shown nor run,
// it never asks.
class SilentPrompter final : public Prompter {
public:
    void ShowError(const QString&) override {}
    void ShowInformation(const QString&) override {}
    Answer AskSaveChanges() override { return Answer::Cancel; }
    bool Confirm(const QString&) override { return false; }
    std::optional<QString> OpenFileDialog(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFileDialog(const FileRequest&) override { return std::nullopt; }
};

// Calls `then` once, after the first paint of the window it watches.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, parent(), then_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

// Lays `dialog` out and draws it, and every dialog it holds, into a pixmap
// that is thrown away; nothing is shown.
void DrawOffScreen(QDialog& dialog)
{
    (void)dialog.grab();
    for (QDialog* inner : dialog.findChildren<QDialog*>())
        (void)inner->grab();
}

}  // namespace

void TMainForm::PrepareEditorsAfterFirstPaint()
{
    new FirstPaintWatch(this, [this] { PrepareEditor(0); });
}

void TMainForm::PrepareEditor(std::size_t index)
{
    if (index > EditorCount)
        return;
    // A dialog or menu the player opened meanwhile is not kept waiting.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        QTimer::singleShot(100, this, [this, index] { PrepareEditor(index); });
        return;
    }
    try {
        if (index == EditorCount) {
            // The compare windows: a few rows of differences, as a comparison shows them.
            vyr::EditSet other = set_;
            for (auto& laps : other.RaceLaps)
                laps = static_cast<std::uint8_t>(laps + 1);
            TCompareWindow window(this);
            window.ShowDifferences(vyr::CompareSets(set_, other), TCompareWindow::tr("This set"),
                                   TCompareWindow::tr("the game files"), QString());
            (void)window.grab();
        } else if (const EditorRow& row = EditorRows()[index]; row.keptForRun) {
            QDialog*& kept = keptEditors_.at(index);
            if (!kept)
                kept = MakeEditor(row);
            DrawOffScreen(*kept);
        } else {
            vyr::EditSet scratch = set_;
            SilentPrompter silent;
            const std::unique_ptr<QDialog> dialog(row.make(scratch, silent, this));
            DrawOffScreen(*dialog);
        }
    } catch (const std::exception&) {
        // Only a head start: the player's own opening builds the dialog
        // again and reports what fails.
    }
    preparedSteps_ = index + 1;
    QTimer::singleShot(0, this, [this, index] { PrepareEditor(index + 1); });
}

void TMainForm::ShowEditor(EditorId editor)
{
    const EditorRow& row = EditorRowOf(editor);
    RunCommand(prompter_, [this, &row] {
        // Opening is no step of its own: Cancel leaves none, and undo and
        // redo keep the state that counts as saved.
        if (row.opening)
            history_->RunOutside([this, &row] { row.opening(set_); });
        if (!row.keptForRun) {
            history_->Record(SetHistory::StepName(row.stepName), [this, &row] {
                const std::unique_ptr<QDialog> dialog(MakeEditor(row));
                RunDialog(*dialog);
            });
            return;
        }
        // Built on first use, not at start-up: the first paint does not show
        // it. A child of this window, it lives as long as it does.
        QDialog*& kept = keptEditors_.at(static_cast<std::size_t>(&row - EditorRows().data()));
        if (!kept)
            kept = MakeEditor(row);
        history_->Record(SetHistory::StepName(row.stepName), [this, kept] { RunDialog(*kept); });
    });
}

QDialog* TMainForm::MakeEditor(const EditorRow& row)
{
    QDialog* dialog = row.make(set_, prompter_, this);
    // The dialogs an editor opens (the colour picker) run as its own does.
    if (auto* form = qobject_cast<TFormDialog*>(dialog))
        form->SetDialogRunner([this](QDialog& opened) { return RunDialog(opened); });
    return dialog;
}

void TMainForm::Configure1Click()
{
    RunCommand(prompter_, [this] {
        history_->Record(SetHistory::StepName(step_name::GameFolder), [this] {
            TConfigDlg dialog(set_, this);
            dialog.SetDialogRunner(runDialog_);
            std::string command = game_->Play().OwnCommand();
            dialog.SetPlayCommand(&command);
            dialog.SetLanguage(&language_);
            if (searchPlaces_)
                dialog.SetSearchPlaces(*searchPlaces_);
            if (RunDialog(dialog) == QDialog::Accepted)
                game_->Play().SetOwnCommand(command);
        });
    });
}

void TMainForm::OfferToFindTheGame()
{
    if (!set_.GamePath().Empty())
        return;
    RunCommand(prompter_, [this] {
        TFindGameDlg finder(searchPlaces_ ? *searchPlaces_ : vyr::UsualGamePlaces(), {}, this);
        finder.Search();
        // At start nothing is said when nothing was found: Configure is where the folder is set.
        if (finder.Cancelled() || finder.Found().empty())
            return;
        if (RunDialog(finder) != QDialog::Accepted || !finder.Chosen())
            return;
        history_->Record(SetHistory::StepName(step_name::GameFolder), [&] {
            // As Configure's OK stores a folder the player typed.
            set_.Saved = false;
            set_.GamePath().Assign(WithTrailingSeparator(*finder.Chosen()));
        });
    });
}

void TMainForm::About2Click()
{
    RunCommand(prompter_, [this] {
        TAboutBox box(this);
        RunDialog(box);
    });
}

void TMainForm::History1Click()
{
    RunCommand(prompter_, [this] {
        if (!historyWindow_) {
            historyWindow_ = new THistoryWindow(history_->Stack(), this);
            // The keys undo and redo in the history's own window too.
            historyWindow_->addAction(undoAction_);
            historyWindow_->addAction(redoAction_);
        }
        historyWindow_->show();
        historyWindow_->raise();
        historyWindow_->activateWindow();
    });
}

void TMainForm::CheckSet1Click()
{
    RunCommand(prompter_, [this] {
        history_->EndTyping();
        QString text;
        for (const vyr::CheckOutcome& outcome : vyr::CheckSetRules(set_))
            for (const vyr::Finding& finding : outcome.findings)
                text += QLatin1Char('\n') + ShownText(vyr::FindingMessage(finding));
        if (text.isEmpty())
            prompter_.ShowInformation(ShownText(vyr::msg::SetKeepsTheRules));
        else
            prompter_.ShowInformation(ShownText(vyr::msg::SetBreaksTheRules) + text);
    });
}

int TMainForm::RunDialog(QDialog& dialog)
{
    return runDialog_ ? runDialog_(dialog) : dialog.exec();
}
