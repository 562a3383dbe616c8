#pragma once
// Edit › History: the steps of the undo history, oldest first. Clicking a
// step takes the set back (or forward) to the state after it.

#include <QDialog>

class QUndoStack;
class QUndoView;

// A dialog to the window system and to screen readers, though not modal: the
// main window stays in use beside it.
class THistoryWindow : public QDialog {
    Q_OBJECT

public:
    THistoryWindow(QUndoStack& stack, QWidget* parent = nullptr);

private:
    QUndoView* historyView_ = nullptr;
};
