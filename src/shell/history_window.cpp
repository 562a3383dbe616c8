// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/history_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUndoView>
#include <QVBoxLayout>

#include "model/set_snapshot.h"
#include "widgets/theme_icon.h"

// The window keeps no history of its own: the view lists the caller's stack and moves it directly
// when a row is clicked, so no slot is needed here for stepping back or forward.
THistoryWindow::THistoryWindow(QUndoStack& stack, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("History"));

    auto* hint = new QLabel(QStringLiteral("Click a step to take the set back to it. The marked state is the "
                                           "one last saved or opened; the last %1 steps are kept.")
                                .arg(vyr::HistoryLimit),
                            this);
    hint->setWordWrap(true);

    historyView_ = new QUndoView(&stack, this);
    historyView_->setObjectName(QStringLiteral("HistoryView"));
    historyView_->setAccessibleName(QStringLiteral("History"));
    // The first row is the set before the oldest step kept.
    historyView_->setEmptyLabel(QStringLiteral("Start"));
    // Shown on the row of the stack's clean state, the "marked state" of the hint above. It moves
    // when the stack's clean index changes.
    historyView_->setCleanIcon(ThemeIcon("document-save", QStyle::SP_DialogSaveButton));
    historyView_->setIconSize(QSize(16, 16));
    hint->setBuddy(historyView_);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // Closing only hides the window, since delete-on-close is not set here.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(hint);
    column->addWidget(historyView_, 1);
    column->addLayout(buttons);
    // Takes the larger value in each direction: a size hint of 300 by 400 gives 320 by 400.
    resize(QSize(320, 380).expandedTo(sizeHint()));
}
