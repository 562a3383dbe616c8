#include "widgets/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "model/messages.h"

namespace {

// The system's messages carry Windows line breaks.
QString ForDisplay(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QWidget* Owner(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(Owner(parent));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtPrompter::ShowError(const QString& text)
{
    QMessageBox::critical(Owner(parent_), QStringLiteral("Error"), ForDisplay(text));
}

void QtPrompter::ShowInformation(const QString& text)
{
    QMessageBox::information(Owner(parent_), QStringLiteral("Information"), ForDisplay(text));
}

Prompter::Answer QtPrompter::AskSaveChanges()
{
    const auto button = QMessageBox::question(
        Owner(parent_), QStringLiteral("Confirm"), QString::fromLatin1(vyr::msg::SaveChanges),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

bool QtPrompter::Confirm(const QString& question)
{
    return QMessageBox::question(Owner(parent_), QStringLiteral("Confirm"), ForDisplay(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtPrompter::PickOpenFile(const FileRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompter::PickSaveFile(const FileRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}
