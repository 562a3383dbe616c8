// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "model/text/messages.h"
#include "widgets/changes_dlg.h"
#include "widgets/text.h"

namespace {

// The system's messages carry Windows line breaks.
QString ForDisplay(QString text)
{
    // A lone "\n" is left alone, so text that already has plain breaks passes unchanged.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The active window is looked up at each call, so a prompter without a parent still opens over the
// window in use. With no active window the result is null and the dialog has no owner.
QWidget* Owner(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

// Shared by opening and saving, which differ only in `mode`. Gives nullopt when the player
// cancels, otherwise the first selected file with the separators Qt uses; Native converts them
// afterwards.
std::optional<QString> RunFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(Owner(parent));
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    // Added to a name typed without a suffix.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Written only after a file was accepted, so a cancelled dialog leaves the caller's string as
    // it was.
    if (request.chosenFilter)
        *request.chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

namespace {

// A message is plain text: a file named "<i>race</i>.vye" is shown as named.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, ForDisplay(text), QMessageBox::Ok, Owner(parent));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtPrompter::ShowError(const QString& text)
{
    ShowMessage(parent_, QMessageBox::Critical, tr("Error"), text);
}

void QtPrompter::ShowInformation(const QString& text)
{
    ShowMessage(parent_, QMessageBox::Information, tr("Information"), text);
}

Prompter::Answer QtPrompter::AskSaveChanges()
{
    QMessageBox box(QMessageBox::Question, tr("Confirm"), ShownText(vyr::msg::SaveChanges),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner(parent_));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    const auto button = static_cast<QMessageBox::StandardButton>(box.exec());
    // Escape or closing the window counts as the Cancel button and lands in the default branch, so
    // dismissing the question is never taken for No.
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

// No is both the default button and the answer when the box is dismissed, so only a deliberate Yes
// returns true.
bool QtPrompter::Confirm(const QString& question)
{
    return QMessageBox::question(Owner(parent_), tr("Confirm"), ForDisplay(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The fallback for a prompter without a list of its own: each change is appended after a line
// break, and the whole text goes to the virtual Confirm.
bool Prompter::ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes)
{
    QString text = question;
    for (const vyr::FieldDifference& change : changes)
        text += QLatin1Char('\n') + FromUtf8(vyr::DescribeDifference(change));
    return Confirm(text);
}

// Shows the changes in a dialog instead of in the question's text; any result but Accepted counts
// as a refusal.
bool QtPrompter::ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes)
{
    TChangesDlg dialog(question, changes, Owner(parent_));
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// Keeps a cancelled choice as nullopt. On Windows "C:/sets/a.vye" becomes "C:\sets\a.vye"; on
// systems that use '/' the name stays the same.
std::optional<QString> Native(const std::optional<QString>& chosen)
{
    if (!chosen)
        return chosen;
    return QDir::toNativeSeparators(*chosen);
}

}  // namespace

// Not virtual, unlike OpenFileDialog: an implementation supplies only the dialog, and the
// conversion of separators happens here for all of them.
std::optional<QString> Prompter::PickOpenFile(const FileRequest& request)
{
    return Native(OpenFileDialog(request));
}

std::optional<QString> Prompter::PickSaveFile(const FileRequest& request)
{
    return Native(SaveFileDialog(request));
}

std::optional<QString> QtPrompter::OpenFileDialog(const FileRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompter::SaveFileDialog(const FileRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}
