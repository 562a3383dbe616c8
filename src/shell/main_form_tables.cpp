// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's sharing commands: taking fields of another set from a
// compare window, and the tables for spreadsheets of File › Export Table and
// Import Table.

#include <QMenu>

#include "model/file_io.h"
#include "model/messages.h"
#include "model/set_tables.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "widgets/command.h"
#include "widgets/text.h"

namespace {

// A table a spreadsheet hands back is a few kB; more is not a table.
constexpr std::size_t TableLimit = 1 << 20;

// Shared by the export and import dialogs, so a table written by one is listed by the other.
const QString TableFilter = QStringLiteral("CSV table (*.csv)");

// The title with its first letter not yet taken in the menu marked as its
// mnemonic ("&Race laps", "Race l&aps"), the letter added to `used`.
QString WithMnemonic(QString title, QString& used)
{
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar letter = title.at(i).toLower();
        if (letter.isLetterOrNumber() && !used.contains(letter)) {
            used += letter;
            title.insert(i, QLatin1Char('&'));
            return title;
        }
    }
    return title;
}

}  // namespace

void TMainForm::AddTableItems(QMenu* fileMenu)
{
    fileMenu->addSeparator();
    QMenu* exportMenu = fileMenu->addMenu(QStringLiteral("&Export Table"));
    exportMenu->setObjectName(QStringLiteral("ExportTable1"));
    QMenu* importMenu = fileMenu->addMenu(QStringLiteral("&Import Table"));
    importMenu->setObjectName(QStringLiteral("ImportTable1"));
    QString used;  // the letters taken as mnemonics so far
    for (const vyr::SetTableInfo& info : vyr::SetTables) {
        const QString caption = WithMnemonic(QString::fromLatin1(info.title), used) + QStringLiteral("...");
        QAction* exportAction = exportMenu->addAction(caption);
        exportAction->setObjectName(QStringLiteral("ExportTable_%1").arg(QLatin1String(info.shortName)));
        connect(exportAction, &QAction::triggered, this, [this, table = info.table] { ExportTableClick(table); });
        QAction* importAction = importMenu->addAction(caption);
        importAction->setObjectName(QStringLiteral("ImportTable_%1").arg(QLatin1String(info.shortName)));
        connect(importAction, &QAction::triggered, this, [this, table = info.table] { ImportTableClick(table); });
    }
}

// Reads the set and writes a file, so it records no step and leaves set_.Saved as it is.
void TMainForm::ExportTableClick(vyr::SetTable table)
{
    RunCommand(prompter_, [this, table] {
        history_->EndTyping();
        const vyr::SetTableInfo& info = vyr::InfoOf(table);
        FileRequest request;
        request.folder = FromPath(vyr::FolderPart(set_.CurrentFileName));
        // The proposed name comes from the table's title, and the folder from the set's own file,
        // so tables land beside their set by default.
        request.fileName = QString::fromLatin1(info.title) + QStringLiteral(".csv");
        request.filter = TableFilter;
        request.defaultSuffix = QStringLiteral("csv");
        const auto chosen = prompter_.PickSaveFile(request);
        if (!chosen)
            return;
        // With the byte order mark: the spreadsheets that need it to read
        // UTF-8 are the ones most players have, and the others skip it.
        const std::string text = vyr::TableCsv(set_, table, true);
        const std::string path = ToPath(*chosen);
        // The text is handed over as raw bytes with its length, so it is written just as TableCsv
        // built it, mark included.
        vyr::ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        Confirm(vyr::msg::TableExported(info.title, path));
    });
}

void TMainForm::ImportTableClick(vyr::SetTable table)
{
    RunCommand(prompter_, [this, table] {
        history_->EndTyping();
        const vyr::SetTableInfo& info = vyr::InfoOf(table);
        FileRequest request;
        request.folder = FromPath(vyr::FolderPart(set_.CurrentFileName));
        request.filter = TableFilter;
        request.defaultSuffix = QStringLiteral("csv");
        const auto chosen = prompter_.PickOpenFile(request);
        if (!chosen)
            return;
        const std::string path = ToPath(*chosen);
        // Read before the step is opened: a file that cannot be read and throws here leaves the
        // history untouched. The limit is 1 << 20, which is 1,048,576 bytes.
        const auto bytes = vyr::ReadWholeFile(path, TableLimit);
        const QString step =
            QStringLiteral("Import %1 from %2").arg(QString::fromLatin1(info.title), FromPath(vyr::FileNamePart(path)));
        // Carries the result out of the lambda, since the confirmation must wait until the step is
        // recorded and the form is filled again.
        bool stored = false;
        history_->Record(step, [&] {
            const vyr::TableImport outcome =
                vyr::ImportTableCsv(set_, table, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            stored = outcome.stored;
            if (!stored)
                prompter_.ShowError(FromUtf8(outcome.message));
        });
        // Called whether or not the table was stored, so the form matches set_ in both cases.
        ShowSet();
        if (stored)
            Confirm(vyr::msg::TableImported(info.title, path));
    });
}

// Lets a compare window change the main set without knowing the history: it hands a step name and
// a finished set to the callback, which does the recording.
void TMainForm::EnableTaking(TCompareWindow& window)
{
    window.EnableTaking(set_, prompter_, [this](const QString& stepName, const vyr::EditSet& taken) {
        // The whole set is assigned inside the step, so one take is one Undo. set_ stays the same
        // object, and references to it, such as the one given to the window, remain good.
        history_->Record(stepName, [&] { set_ = taken; });
        ShowSet();
    });
}
