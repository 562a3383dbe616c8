// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/restore_dlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "widgets/command.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

namespace {

// Shows the backups of one game folder in a list and puts the chosen one back after a question.
// FillList reads them into backups_ and adds one row for each in the same order, so Selected can
// turn a row number back into an entry; rows and backups_ must therefore change together. A change
// of selection switches the Restore button, and a confirmed restore reports its outcome and fills
// the list again. The enumerators are the column numbers and must keep the order of the header
// labels set in the constructor.
enum Column { BackupColumn, RestoresColumn, DateColumn, SizeColumn };

QString FolderText(const std::string& gamePath)
{
    // An empty path has nothing to show, so words stand in for it.
    return gamePath.empty() ? TRestoreDlg::tr("the current folder") : FromPath(gamePath);
}

}  // namespace

// The prompter is kept by reference and must outlive the dialog.
TRestoreDlg::TRestoreDlg(std::string gamePath, Prompter& prompter, QWidget* parent)
    : QDialog(parent), gamePath_(std::move(gamePath)), prompter_(prompter)
{
    setObjectName(QStringLiteral("RestoreDlg"));
    setWindowTitle(tr("Restore Game Files"));
    CenterOnScreenWhenShown(this);

    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("FolderLabel"));
    // A folder name may hold characters such as < or &; as plain text they are shown as they are
    // and not read as markup.
    folderLabel_->setTextFormat(Qt::PlainText);
    folderLabel_->setWordWrap(true);

    backupList_ = new QTreeWidget(this);
    backupList_->setObjectName(QStringLiteral("BackupList"));
    backupList_->setAccessibleName(tr("Backups"));
    backupList_->setRootIsDecorated(false);
    backupList_->setAllColumnsShowFocus(true);
    backupList_->setHeaderLabels({
        //: Column: the backup's file.
        tr("Backup"),
        //: Column: the game's file the backup restores.
        tr("Restores"),
        //: Column: when the backup was taken.
        tr("Taken"),
        //: Column: the backup's size.
        tr("Size"),
    });
    // Qt stretches a tree's last column by default; the size column must keep the width FitColumns
    // gives it.
    backupList_->header()->setStretchLastSection(false);
    folderLabel_->setBuddy(backupList_);
    connect(backupList_, &QTreeWidget::itemSelectionChanged, this, &TRestoreDlg::SelectionChanged);

    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("NoteLabel"));
    noteLabel_->setWordWrap(true);

    restoreButton_ = new QPushButton(tr("&Restore..."), this);
    restoreButton_->setObjectName(QStringLiteral("RestoreBtn"));
    // Enter must not start a restore by chance: this button never becomes the default on its own,
    // and Close is the default.
    restoreButton_->setAutoDefault(false);
    connect(restoreButton_, &QPushButton::clicked, this, &TRestoreDlg::RestoreBtnClick);
    auto* close = new QPushButton(QCoreApplication::translate("Buttons", "Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton_);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(folderLabel_);
    column->addWidget(backupList_, 1);
    column->addWidget(noteLabel_);
    column->addLayout(buttons);

    // Comes after the widgets and the layout are made: filling writes to both labels, switches the
    // Restore button and asks the layout for its margins.
    FillList();
    // This may undo the width FitColumns has just set; showEvent fits the columns again.
    resize(QSize(520, 230).expandedTo(sizeHint()));
}

void TRestoreDlg::FitColumns()
{
    // Every column as wide as its texts, and the window as wide as the
    // columns, so "15,946 bytes" is never cut, whatever the desktop's font.
    int total = 0;
    for (int column = BackupColumn; column <= SizeColumn; ++column) {
        backupList_->resizeColumnToContents(column);
        // Twelve pixels of air for each column: contents of 100, 80, 90 and 70 give 112, 92, 102
        // and 82, a total of 388.
        backupList_->setColumnWidth(column, backupList_->columnWidth(column) + 12);
        total += backupList_->columnWidth(column);
    }
    const QMargins margins = layout()->contentsMargins();
    // What the window needs beside the columns: the layout's margins, the list's frame on both
    // sides, room for a vertical scroll bar whether or not it shows, and 4 pixels to spare.
    const int overhead = margins.left() + margins.right() + 2 * backupList_->frameWidth() +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, backupList_) + 4;
    // Only ever widens, so a window the player has made larger keeps its size.
    if (total + overhead > width())
        resize(total + overhead, height());
}

void TRestoreDlg::showEvent(QShowEvent* event)
{
    // The font the window is shown in is known only now.
    FitColumns();
    QDialog::showEvent(event);
}

void TRestoreDlg::FillList()
{
    // Replaces the entries, so a pointer got from Selected before this call must not be used after
    // it.
    backups_ = vyr::ListBackups(gamePath_);
    folderLabel_->setText(tr("Backups in %1, kept by the first export of each file:").arg(FolderText(gamePath_)));
    backupList_->clear();
    const QLocale locale;
    int usable = 0;
    for (const vyr::BackupInfo& backup : backups_) {
        auto* item = new QTreeWidgetItem(backupList_);
        item->setText(BackupColumn, FromPath(vyr::FileNamePart(backup.backupPath)));
        item->setText(RestoresColumn, FromPath(vyr::FileNamePart(backup.path)));
        if (backup.regular) {
            ++usable;
            item->setText(DateColumn,
                          locale.toString(QDateTime::fromSecsSinceEpoch(backup.modified), QLocale::ShortFormat));
            // The locale groups the digits: 15946 becomes "15,946 bytes" in English.
            item->setText(SizeColumn, tr("%1 bytes").arg(locale.toString(qulonglong(backup.size))));
            item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        } else {
            //: In the column "Taken": the backup is something other than a file.
            item->setText(DateColumn, backup.present ? tr("not a file")
                                                     //: In the column "Taken": there is no backup.
                                                     : tr("none"));
            // The row stays in the list, which keeps row numbers in step with backups_, but it
            // can't be chosen.
            item->setDisabled(true);
        }
    }
    FitColumns();
    noteLabel_->setText(usable == 0 ? tr("There are no backups here yet: the first export to qelstate.sav or "
                                         "vyr.exe keeps the game's file as it was.")
                                    : tr("Restoring puts the backup back as the game's file and keeps the backup. "
                                         "The set is not changed."));
    // Chooses the first row that can be restored: with row 0 disabled and row 1 usable, row 1
    // becomes current. With none usable, nothing is chosen.
    for (int row = 0; row < backupList_->topLevelItemCount(); ++row) {
        if (!backupList_->topLevelItem(row)->isDisabled()) {
            backupList_->setCurrentItem(backupList_->topLevelItem(row));
            break;
        }
    }
    // Called directly as well, since the list need not signal a change when no row was chosen; the
    // button must still be off then.
    SelectionChanged();
}

// The result points into backups_ and holds until the next FillList; it is null when there is
// nothing to restore.
const vyr::BackupInfo* TRestoreDlg::Selected() const
{
    const QTreeWidgetItem* item = backupList_->currentItem();
    // The current row can be unselected, so being current is not enough.
    if (!item || !item->isSelected() || item->isDisabled())
        return nullptr;
    // Qt asks for a non-const pointer here, though the item is only looked up.
    const int row = backupList_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    return row >= 0 && row < static_cast<int>(backups_.size()) ? &backups_[static_cast<std::size_t>(row)] : nullptr;
}

void TRestoreDlg::SelectionChanged()
{
    restoreButton_->setEnabled(Selected() != nullptr);
}

void TRestoreDlg::RestoreBtnClick()
{
    RunCommand(prompter_, [this] {
        const vyr::BackupInfo* backup = Selected();
        if (!backup)
            return;
        const vyr::GameFile file = backup->file;
        const vyr::msg::Text question =
            vyr::msg::RestoreQuestion(vyr::FileNamePart(backup->backupPath), vyr::FileNamePart(backup->path));
        // A no leaves the files and the list as they were.
        if (!prompter_.Confirm(ShownText(question)))
            return;
        try {
            const vyr::RestoreResult result = vyr::RestoreGameFile(gamePath_, file);
            const QString text = ShownText(vyr::MessageFor(result));
            if (result.outcome == vyr::RestoreOutcome::Restored || result.outcome == vyr::RestoreOutcome::AlreadySame)
                prompter_.ShowInformation(text);
            else
                prompter_.ShowError(text);
        } catch (const vyr::IoError& e) {
            // Caught here so that the message names the game's file and the list is still filled
            // again below.
            prompter_.ShowError(
                ShownText(vyr::msg::RestoreFailed(vyr::FileNamePart(backup->path), vyr::msg::WithSystemReason(e))));
        }
        // Runs after success and failure alike, as the folder may have changed either way. It
        // comes last because `backup` points into the entries it replaces.
        FillList();
    });
}
