// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/table_controller.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QStringList>

#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/sharing/set_tables.h"
#include "widgets/command.h"
#include "widgets/text.h"

namespace {

// A table a spreadsheet hands back is a few kB; more is not a table.
constexpr std::size_t TableLimit = 1 << 20;

// The open dialog's file types.
QString TableFilter()
{
    return QCoreApplication::translate("TMainForm", "CSV or text table (*.csv *.txt *.tsv)") + QStringLiteral(";;") +
           QCoreApplication::translate("TMainForm", "All files (*)");
}

// The save dialog's file types, one a separator, in the order of TableSeparators.
QString SeparatorFilter(const vyr::TableSeparator& separator)
{
    switch (separator.separator) {
    case ',': return QCoreApplication::translate("TMainForm", "CSV, cells separated by commas (*.csv)");
    case ';': return QCoreApplication::translate("TMainForm", "CSV, cells separated by semicolons (*.csv)");
    case '\t': return QCoreApplication::translate("TMainForm", "CSV, cells separated by tabs (*.csv)");
    default: break;
    }
    // A separator added to the table, before its own text is written here.
    //: %1 is the separator's English name, as vyr-set takes it ("comma").
    return QCoreApplication::translate("TMainForm", "CSV, cells separated by %1s (*.csv)")
        .arg(QLatin1String(separator.name));
}

QString SeparatorFilters()
{
    QStringList filters;
    for (const vyr::TableSeparator& separator : vyr::TableSeparators)
        filters << SeparatorFilter(separator);
    return filters.join(QStringLiteral(";;"));
}

// The separator named, or else the one the player's spreadsheet is most
// likely to expect: where the locale writes decimals with a comma, its list
// separator (which Qt does not tell) is the semicolon.
const vyr::TableSeparator& SeparatorNamed(const std::string& name)
{
    for (const vyr::TableSeparator& separator : vyr::TableSeparators)
        if (name == separator.name)
            return separator;
    const bool decimalComma = QLocale().decimalPoint() == QStringLiteral(",");
    return vyr::TableSeparators[decimalComma ? 1 : 0];
}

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

TTableController::TTableController(const CommandContext& context) : context_(context) {}

void TTableController::AddTableItems(QMenu* fileMenu)
{
    fileMenu->addSeparator();
    QMenu* exportMenu = fileMenu->addMenu(tr("&Export Table"));
    exportMenu->setObjectName(QStringLiteral("ExportTable1"));
    QMenu* importMenu = fileMenu->addMenu(tr("&Import Table"));
    importMenu->setObjectName(QStringLiteral("ImportTable1"));
    QString used;  // the letters taken as mnemonics so far
    for (const vyr::SetTableInfo& info : vyr::SetTables) {
        const QString caption = WithMnemonic(ShownText(info.title), used) + QStringLiteral("...");
        QAction* exportAction = exportMenu->addAction(caption);
        exportAction->setObjectName(QStringLiteral("ExportTable_%1").arg(QLatin1String(info.shortName)));
        QObject::connect(exportAction, &QAction::triggered, context_.window,
                         [this, table = info.table] { ExportTableClick(table); });
        QAction* importAction = importMenu->addAction(caption);
        importAction->setObjectName(QStringLiteral("ImportTable_%1").arg(QLatin1String(info.shortName)));
        QObject::connect(importAction, &QAction::triggered, context_.window,
                         [this, table = info.table] { ImportTableClick(table); });
    }
}

template <class Body>
void TTableController::RunTableCommand(vyr::SetTable table, Body body)
{
    RunCommand(context_.prompter, [this, table, &body] {
        context_.history.EndTyping();
        FileRequest request;
        request.folder = FromPath(vyr::FolderPart(context_.set.CurrentFileName));
        body(vyr::InfoOf(table), request);
    });
}

void TTableController::ExportTableClick(vyr::SetTable table)
{
    RunTableCommand(table, [this, table](const vyr::SetTableInfo& info, FileRequest& request) {
        request.fileName = ShownText(info.title) + QStringLiteral(".csv");
        request.filter = SeparatorFilters();
        request.selectedFilter = SeparatorFilter(SeparatorNamed(separator_));
        QString chosenFilter;
        request.chosenFilter = &chosenFilter;
        request.defaultSuffix = QStringLiteral("csv");
        const auto chosen = context_.prompter.PickSaveFile(request);
        if (!chosen)
            return;
        const vyr::TableSeparator* separator = &SeparatorNamed(separator_);
        for (const vyr::TableSeparator& s : vyr::TableSeparators)
            if (chosenFilter == SeparatorFilter(s))
                separator = &s;
        separator_ = separator->name;
        // With the byte order mark: the spreadsheets that need it to read
        // UTF-8 are the ones most players have, and the others skip it.
        const std::string text = vyr::TableCsv(context_.set, table, true, separator->separator);
        const std::string path = ToPath(*chosen);
        vyr::ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        context_.Confirm(vyr::msg::TableExported(info.title, path));
    });
}

void TTableController::ImportTableClick(vyr::SetTable table)
{
    RunTableCommand(table, [this, table](const vyr::SetTableInfo& info, FileRequest& request) {
        request.filter = TableFilter();
        request.defaultSuffix = QStringLiteral("csv");
        const auto chosen = context_.prompter.PickOpenFile(request);
        if (!chosen)
            return;
        const std::string path = ToPath(*chosen);
        const auto bytes = vyr::ReadWholeFile(path, TableLimit);
        const QString fileName = FromPath(vyr::FileNamePart(path));
        // Read into a copy first: the player sees what the table changes
        // before the set does, and a refused table changes nothing at all.
        vyr::EditSet imported = context_.set;
        const vyr::TableImport outcome =
            vyr::ImportTableCsv(imported, table, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        if (!outcome.stored) {
            context_.prompter.ShowError(ShownText(outcome.message));
            return;
        }
        const auto changes = vyr::CompareSets(context_.set, imported);
        if (changes.empty()) {
            context_.prompter.ShowInformation(ShownText(vyr::msg::TableUnchanged(info.title, path)));
            return;
        }
        const QString question = ShownText(vyr::msg::TableImportQuestion(info.title, path, changes.size()));
        if (!context_.prompter.ConfirmChanges(question, changes))
            return;
        const QString step = tr("Import %1 from %2").arg(ShownText(info.title), fileName);
        context_.history.Record(step, [&] { context_.set = imported; });
        context_.ShowSet();
        context_.Confirm(vyr::msg::TableImported(info.title, path));
    });
}
