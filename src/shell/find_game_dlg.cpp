// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/find_game_dlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/text/text_field.h"
#include "widgets/text.h"
#include "widgets/window_place.h"

namespace {

// Folders looked into between two turns of the event loop: few enough that
// Cancel and the window's drawing are never kept waiting.
constexpr std::size_t FoldersPerStep = 20;

// Whole seconds, rounded up.
int Seconds(std::chrono::milliseconds span)
{
    // Adding 999 before the whole-number division rounds up: 1000 ms gives 1, 1001 ms gives 2, and
    // 20 ms gives 1 rather than 0.
    return static_cast<int>((span.count() + 999) / 1000);
}

}  // namespace

// Builds one window for two uses, the progress during the search and the results after it. Nothing
// is looked into yet: Search has to run before the dialog is shown for a choice, as it fills the
// list and shown_.
TFindGameDlg::TFindGameDlg(const std::vector<vyr::SearchPlace>& places, const Times& times, QWidget* parent)
    : QDialog(parent), finder_(places, times.limit, times.clock), times_(times)
{
    setObjectName(QStringLiteral("FindGameDlg"));
    setWindowTitle(tr("Find the Game"));
    CenterOnScreenWhenShown(this);

    headLabel_ = new QLabel(tr("Looking for VYR in the usual places..."), this);
    headLabel_->setObjectName(QStringLiteral("HeadLabel"));
    headLabel_->setWordWrap(true);
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("FolderLabel"));
    // Without this the label would guess the format, and a folder name that looks like markup
    // could be drawn as rich text.
    folderLabel_->setTextFormat(Qt::PlainText);
    folderLabel_->setMinimumWidth(420);
    foundList_ = new QListWidget(this);
    foundList_->setObjectName(QStringLiteral("FoundList"));
    foundList_->setAccessibleName(tr("Folders that hold VYR"));
    foundList_->setMinimumHeight(110);
    // A long folder keeps its start and its end in sight; the tooltip holds it whole.
    foundList_->setTextElideMode(Qt::ElideMiddle);
    foundList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headLabel_->setBuddy(foundList_);

    useButton_ = new QPushButton(tr("&Use This Folder"), this);
    useButton_->setObjectName(QStringLiteral("OKBtn"));
    useButton_->setDefault(true);
    useButton_->setEnabled(false);
    cancelButton_ = new QPushButton(QCoreApplication::translate("Buttons", "Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelBtn"));
    cancelButton_->setAutoDefault(false);
    connect(useButton_, &QPushButton::clicked, this, &TFindGameDlg::UseBtnClick);
    connect(cancelButton_, &QPushButton::clicked, this, &TFindGameDlg::CancelBtnClick);
    connect(foundList_, &QListWidget::currentRowChanged, this, [this](int row) {
        const QListWidgetItem* item = foundList_->item(row);
        // The item is null when no row is current (row -1), as after clearing the list. Rows shown
        // as progress cannot be used yet, and a folder that is too long has lost its enabled flag.
        useButton_->setEnabled(!searching_ && item && (item->flags() & Qt::ItemIsEnabled));
    });
    // A double click follows the button's state, so it cannot choose a folder while the search is
    // on.
    connect(foundList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (useButton_->isEnabled())
            UseBtnClick();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(useButton_);
    buttons->addWidget(cancelButton_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(headLabel_);
    column->addWidget(folderLabel_);
    column->addWidget(foundList_, 1);
    column->addLayout(buttons);
}

// Blocks its caller in a nested event loop while a timer drives the finder, 20 folders at a time,
// so the window still draws and takes clicks. The loop ends when Step gives false or cancelled_ is
// set, and both ways go on to ShowResults.
void TFindGameDlg::Search()
{
    searching_ = true;
    QElapsedTimer since;
    since.start();
    QEventLoop loop;
    QTimer stepper;
    // A zero interval fires again once the waiting events are handled, so the search runs at full
    // speed without starving the window.
    stepper.setInterval(0);
    connect(&stepper, &QTimer::timeout, &loop, [&] {
        // The cancel is tested first, so no further step is taken after it.
        if (cancelled_ || !finder_.Step(FoldersPerStep)) {
            loop.quit();
            return;
        }
        // A search that ends early shows no progress window: with the default of one second, one
        // that takes 400 ms goes straight to its results. This wait is measured in real time even
        // when the finder was given another clock.
        if (!isVisible() && std::chrono::milliseconds(since.elapsed()) >= times_.showProgress) {
            // Modal while it looks, as the command that started it waits for it.
            setWindowModality(Qt::ApplicationModal);
            show();
        }
        if (isVisible())
            ShowProgress();
    });
    if (!finder_.Done()) {
        stepper.start();
        loop.exec();
    }
    // Must be cleared before the window is run with its results: while it is set, reject only
    // notes a cancel and the row handler keeps the button disabled.
    searching_ = false;
    hide();
    // Comes after hide, since Qt does not apply a change of modality to a visible window.
    setWindowModality(Qt::NonModal);
    ShowResults();
}

void TFindGameDlg::ShowProgress()
{
    const std::size_t found = finder_.Found().size();
    headLabel_->setText(found == 0 ? tr("Looking for VYR in the usual places...")
                                   : tr("Looking for VYR in the usual places... found in %n folder(s) so far.", nullptr,
                                        static_cast<int>(found)));
    const QString folder = FromPath(finder_.Current());
    folderLabel_->setText(folderLabel_->fontMetrics().elidedText(folder, Qt::ElideMiddle, folderLabel_->width()));
    // The row count is the index of the next folder to add: with 2 rows and 3 folders found,
    // Found()[2] is appended. This relies on the finder adding new folders at the end.
    while (foundList_->count() < static_cast<int>(found))
        foundList_->addItem(FromPath(finder_.Found()[static_cast<std::size_t>(foundList_->count())].folder));
}

void TFindGameDlg::ShowResults()
{
    // The progress rows go, as they lack the tooltips, the marks and the order of the final list.
    foundList_->clear();
    // The folders a set can keep first, in the order found (the shallow ones first).
    shown_.clear();
    // Two passes keep the order within each group: A (too long), B, C (too long), D become B, D,
    // A, C.
    for (const vyr::FoundGame& game : finder_.Found())
        if (!game.tooLong)
            shown_.push_back(game);
    for (const vyr::FoundGame& game : finder_.Found())
        if (game.tooLong)
            shown_.push_back(game);
    // Row n of the list must stay shown_[n], as UseBtnClick takes the folder by row number and not
    // from the row's text, which may hold a second line.
    for (const vyr::FoundGame& game : shown_) {
        QString text = FromPath(game.folder);
        auto* item = new QListWidgetItem(foundList_);
        item->setToolTip(text);
        if (game.tooLong) {
            //: The second line of a folder's row in the list.
            text += QStringLiteral("\n    ") + tr("too long to use: a set keeps at most %n character(s)", nullptr,
                                                  static_cast<int>(vyr::ShortString::MaxLength));
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        item->setText(text);
    }
    // Usable folders come first, so looking at the front one is enough; -1 means that there are
    // none or that all are too long.
    const int firstUsable = !shown_.empty() && !shown_.front().tooLong ? 0 : -1;
    QString head;
    if (finder_.Found().empty())
        head = tr("VYR was not found in the usual places. Type its folder as VYR path in the configuration.");
    else
        head = tr("VYR is in these folders. Choose the one the editor is to use:");
    // Running out of time does not discard what was found, so this sentence goes before either of
    // the two heads.
    if (finder_.OutOfTime())
        head = tr("The search stopped after %n second(s), with places left to look into.", nullptr,
                  Seconds(times_.limit)) +
               QLatin1Char(' ') + head;
    headLabel_->setText(head);
    folderLabel_->setText(
        tr("Looked into %n folder(s); nothing was changed.", nullptr, static_cast<int>(finder_.FoldersSeen())));
    cancelButton_->setText(finder_.Found().empty() ? QCoreApplication::translate("Buttons", "Close")
                                                   : QCoreApplication::translate("Buttons", "Cancel"));
    foundList_->setVisible(!finder_.Found().empty());
    useButton_->setVisible(!finder_.Found().empty());
    if (firstUsable >= 0)
        foundList_->setCurrentRow(firstUsable);
    // Set here as well, since without a usable folder no row is made current and the row handler
    // cannot be relied on to do it.
    useButton_->setEnabled(firstUsable >= 0);
    adjustSize();
}

void TFindGameDlg::UseBtnClick()
{
    const int row = foundList_->currentRow();
    // Checks the row itself rather than relying on the button's state, so a folder that a set
    // cannot keep is never chosen.
    if (row < 0 || row >= static_cast<int>(shown_.size()) || shown_[static_cast<std::size_t>(row)].tooLong)
        return;
    // Stored before accept, so a caller that sees Accepted also finds a folder in Chosen.
    chosen_ = shown_[static_cast<std::size_t>(row)].folder;
    accept();
}

void TFindGameDlg::CancelBtnClick()
{
    reject();
}

void TFindGameDlg::reject()
{
    if (searching_) {
        // The window is not closed from here while the search is on. The timer's next turn sees
        // the flag and leaves the loop, and Search then hides the window itself.
        cancelled_ = true;
        return;
    }
    QDialog::reject();
}
