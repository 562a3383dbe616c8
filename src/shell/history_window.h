// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit › History: the steps of the undo history, oldest first, the state last
// saved or opened marked "(last saved)". Clicking a step, or Enter on it,
// takes the set back (or forward) to the state after it; the arrow keys move
// through the list without changing the set.

#include <QDialog>
#include <QPointer>
#include <QUndoStack>

class QListWidget;
class QListWidgetItem;

// A dialog to the window system and to screen readers, though not modal: the
// main window stays in use beside it.
class THistoryWindow : public QDialog {
    Q_OBJECT

public:
    THistoryWindow(QUndoStack& stack, QWidget* parent = nullptr);
    ~THistoryWindow() override;
    THistoryWindow(const THistoryWindow&) = delete;
    THistoryWindow& operator=(const THistoryWindow&) = delete;

private:
    void Fill();
    void GoTo(QListWidgetItem* item);

    // Gone first when the set's history ends before the window.
    QPointer<QUndoStack> stack_;
    QListWidget* historyView_ = nullptr;
};
