// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/history_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QUndoStack>
#include <QVBoxLayout>

#include "model/sharing/set_snapshot.h"
#include "widgets/theme_icon.h"

THistoryWindow::THistoryWindow(QUndoStack& stack, QWidget* parent) : QDialog(parent, Qt::Tool), stack_(&stack)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("History"));

    auto* hint = new QLabel(tr("Click a step, or go to it with the arrow keys and press Enter, to take the set back "
                               "to it. The last %n step(s) are kept.",
                               nullptr, static_cast<int>(vyr::HistoryLimit)),
                            this);
    hint->setWordWrap(true);

    historyView_ = new QListWidget(this);
    historyView_->setObjectName(QStringLiteral("HistoryView"));
    historyView_->setAccessibleName(tr("History"));
    historyView_->setIconSize(QSize(16, 16));
    historyView_->setSelectionMode(QAbstractItemView::SingleSelection);
    hint->setBuddy(historyView_);
    // A click takes the set to the step at once; the arrow keys only move
    // through the list, and Enter (or a double click) takes the set there.
    connect(historyView_, &QListWidget::itemClicked, this, &THistoryWindow::GoTo);
    connect(historyView_, &QListWidget::itemActivated, this, &THistoryWindow::GoTo);
    connect(&stack, &QUndoStack::indexChanged, this, &THistoryWindow::Fill);
    connect(&stack, &QUndoStack::cleanChanged, this, &THistoryWindow::Fill);

    auto* close = new QPushButton(QCoreApplication::translate("Buttons", "Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(hint);
    column->addWidget(historyView_, 1);
    column->addLayout(buttons);
    Fill();
    resize(QSize(320, 380).expandedTo(sizeHint()));
}

THistoryWindow::~THistoryWindow()
{
    // A history owned by this window ends after the list: it must not fill
    // the list as it goes.
    if (stack_)
        disconnect(stack_, nullptr, this, nullptr);
}

void THistoryWindow::Fill()
{
    if (!stack_)
        return;
    const QIcon saved = ThemeIcon("document-save", QStyle::SP_DialogSaveButton);
    // The other rows keep the icon's room, so every step's text starts at one place.
    QPixmap room(historyView_->iconSize());
    room.fill(Qt::transparent);
    const QIcon none(room);
    // The rows are renewed in place: a click's own row must outlive the step
    // it takes. The first row is the set before the oldest step kept; row i
    // is the set after step i.
    const int rows = stack_->count() + 1;
    while (historyView_->count() > rows)
        delete historyView_->takeItem(historyView_->count() - 1);
    while (historyView_->count() < rows)
        historyView_->addItem(QString());
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem* item = historyView_->item(row);
        //: The first row: the set before the oldest step kept.
        QString text = row == 0 ? tr("Start") : stack_->text(row - 1);
        const bool last = row == stack_->cleanIndex();
        // The mark says itself in words, not by its icon alone.
        if (last)
            text = tr("%1 (last saved)").arg(text);
        item->setText(text);
        item->setIcon(last ? saved : none);
    }
    historyView_->setCurrentRow(stack_->index());
}

void THistoryWindow::GoTo(QListWidgetItem* item)
{
    if (!stack_)
        return;
    const int row = historyView_->row(item);
    if (row >= 0 && row != stack_->index())
        stack_->setIndex(row);
}
