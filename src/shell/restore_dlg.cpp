#include "shell/restore_dlg.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "widgets/command.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

namespace {

enum Column { BackupColumn, RestoresColumn, DateColumn, SizeColumn };

QString FolderText(const std::string& gamePath)
{
    return gamePath.empty() ? QStringLiteral("the current folder") : FromPath(gamePath);
}

}  // namespace

TRestoreDlg::TRestoreDlg(std::string gamePath, Prompter& prompter, QWidget* parent)
    : QDialog(parent), gamePath_(std::move(gamePath)), prompter_(prompter)
{
    setObjectName(QStringLiteral("RestoreDlg"));
    setWindowTitle(QStringLiteral("Restore Game Files"));
    CenterOnScreenWhenShown(this);

    FolderLabel = new QLabel(this);
    FolderLabel->setObjectName(QStringLiteral("FolderLabel"));
    FolderLabel->setTextFormat(Qt::PlainText);
    FolderLabel->setWordWrap(true);

    BackupList = new QTreeWidget(this);
    BackupList->setObjectName(QStringLiteral("BackupList"));
    BackupList->setAccessibleName(QStringLiteral("Backups"));
    BackupList->setRootIsDecorated(false);
    BackupList->setAllColumnsShowFocus(true);
    BackupList->setHeaderLabels({QStringLiteral("Backup"), QStringLiteral("Restores"), QStringLiteral("Taken"),
                                 QStringLiteral("Size")});
    BackupList->header()->setStretchLastSection(false);
    FolderLabel->setBuddy(BackupList);
    connect(BackupList, &QTreeWidget::itemSelectionChanged, this, &TRestoreDlg::SelectionChanged);

    NoteLabel = new QLabel(this);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);

    RestoreBtn = new QPushButton(QStringLiteral("&Restore..."), this);
    RestoreBtn->setObjectName(QStringLiteral("RestoreBtn"));
    RestoreBtn->setAutoDefault(false);
    connect(RestoreBtn, &QPushButton::clicked, this, &TRestoreDlg::RestoreBtnClick);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RestoreBtn);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FolderLabel);
    column->addWidget(BackupList, 1);
    column->addWidget(NoteLabel);
    column->addLayout(buttons);

    FillList();
    resize(QSize(520, 230).expandedTo(sizeHint()));
}

void TRestoreDlg::FillList()
{
    backups_ = vyr::ListBackups(gamePath_);
    FolderLabel->setText(QStringLiteral("Backups in %1, kept by the first export of each file:")
                             .arg(FolderText(gamePath_)));
    BackupList->clear();
    const QLocale locale;
    int usable = 0;
    for (const vyr::BackupInfo& backup : backups_) {
        auto* item = new QTreeWidgetItem(BackupList);
        item->setText(BackupColumn, FromPath(vyr::FileNamePart(backup.backupPath)));
        item->setText(RestoresColumn, FromPath(vyr::FileNamePart(backup.path)));
        if (backup.regular) {
            ++usable;
            item->setText(DateColumn, locale.toString(QDateTime::fromSecsSinceEpoch(backup.modified),
                                                      QLocale::ShortFormat));
            item->setText(SizeColumn, QStringLiteral("%1 bytes").arg(locale.toString(qulonglong(backup.size))));
            item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        } else {
            item->setText(DateColumn, backup.present ? QStringLiteral("not a file") : QStringLiteral("none"));
            item->setDisabled(true);
        }
    }
    for (int column = BackupColumn; column <= SizeColumn; ++column) {
        BackupList->resizeColumnToContents(column);
        BackupList->setColumnWidth(column, BackupList->columnWidth(column) + 12);
    }
    NoteLabel->setText(usable == 0 ? QStringLiteral("There are no backups here yet: the first export to "
                                                    "qelstate.sav or vyr.exe keeps the game's file as it was.")
                                   : QStringLiteral("Restoring puts the backup back as the game's file and keeps "
                                                    "the backup. The set is not changed."));
    for (int row = 0; row < BackupList->topLevelItemCount(); ++row) {
        if (!BackupList->topLevelItem(row)->isDisabled()) {
            BackupList->setCurrentItem(BackupList->topLevelItem(row));
            break;
        }
    }
    SelectionChanged();
}

const vyr::BackupInfo* TRestoreDlg::Selected() const
{
    const QTreeWidgetItem* item = BackupList->currentItem();
    if (!item || !item->isSelected() || item->isDisabled())
        return nullptr;
    const int row = BackupList->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    return row >= 0 && row < static_cast<int>(backups_.size()) ? &backups_[static_cast<std::size_t>(row)] : nullptr;
}

void TRestoreDlg::SelectionChanged()
{
    RestoreBtn->setEnabled(Selected() != nullptr);
}

void TRestoreDlg::RestoreBtnClick()
{
    RunCommand(prompter_, [this] {
        const vyr::BackupInfo* backup = Selected();
        if (!backup)
            return;
        const vyr::GameFile file = backup->file;
        const std::string question =
            vyr::msg::RestoreQuestion(vyr::FileNamePart(backup->backupPath), vyr::FileNamePart(backup->path));
        if (!prompter_.Confirm(FromPath(question)))
            return;
        try {
            const vyr::RestoreResult result = vyr::RestoreGameFile(gamePath_, file);
            const QString text = FromPath(vyr::MessageFor(result));
            if (result.outcome == vyr::RestoreOutcome::Restored || result.outcome == vyr::RestoreOutcome::AlreadySame)
                prompter_.ShowInformation(text);
            else
                prompter_.ShowError(text);
        } catch (const vyr::IoError& e) {
            prompter_.ShowError(FromPath(vyr::msg::RestoreFailed(vyr::FileNamePart(backup->path), e.what())));
        }
        FillList();
    });
}
