// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit › History: the steps of the undo history, oldest first. Clicking a
// step takes the set back (or forward) to the state after it.

#include <QWidget>

class QUndoStack;
class QUndoView;

class THistoryWindow : public QWidget {
    Q_OBJECT

public:
    THistoryWindow(QUndoStack& stack, QWidget* parent = nullptr);

private:
    QUndoView* historyView_ = nullptr;
};
