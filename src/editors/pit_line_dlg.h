// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Pitlane order": the order of the 14 teams in the pit lane, changed with
// two arrow buttons or by dragging an entry within the list. The moves and
// the rules are the pit order section's (model/sections/pit_order_section.h).

#include <QListWidget>
#include <functional>

#include "model/layout/edit_set.h"
#include "model/sections/pit_order_section.h"
#include "model/layout/table.h"
#include "widgets/form_dialog.h"

class Prompter;
class QDrag;

// What an entry shows: the team's name, or for a number that names no team
// (a damaged file) a placeholder with the number.
QString PitEntryCaption(const vyr::EditSet& set, int team);

// What a screen reader says for the entry at pit lane position `position` (1..14).
QString PitEntryAccessibleName(int position, const QString& caption);

// The pit lane list. It drags its own entries with the toolkit's drag and
// drop and accepts no other drag; the dialog decides what a press, a drag
// over an entry, a drop and Ctrl+Up/Ctrl+Down (move the selected entry) do.
class TPitLineLB : public QListWidget {
    Q_OBJECT

public:
    // Runs a started drag to its end; the program uses QDrag::exec, a test
    // delivers the drag's events itself.
    using DragRunner = std::function<Qt::DropAction(QDrag&)>;

    explicit TPitLineLB(QWidget* parent = nullptr);

    void SetDragRunner(DragRunner runner) { runDrag_ = std::move(runner); }
    int SelectedIndex() const;  // -1 when no entry is selected
    void Select(int index);     // -1 clears the selection

signals:
    void MouseDown();
    void DragOver(int index);  // index -1: no entry under the pointer
    void DragDrop(int index);
    void MoveKey(int step);  // -1 Ctrl+Up, +1 Ctrl+Down

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int RowAt(const QPointF& pos) const;

    DragRunner runDrag_;
    QPoint pressPos_;
    bool dragging_ = false;  // a drag of our own is under way
};

class TPitLineDlg : public TFormDialog {
    Q_OBJECT

public:
    TPitLineDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent = nullptr);

    void FormShow() override;
    void UpClick();
    void DownClick();
    void PitLineLBMouseDown();
    void PitLineLBDragOver(int index);
    void PitLineLBDragDrop(int index);
    void PitLineLBMoveKey(int step);
    void OrigBtnClick();
    void OKBtnClick();

private:
    vyr::PitOrderSection GatherSection() const;
    void ShowSection(const vyr::PitOrderSection& section, int selected);
    int SelectedPosition() const;  // NoPosition when no entry is selected
    int PositionOfRow(int row) const;
    void FitListToNames();

    vyr::EditSet& set_;
    Prompter& prompter_;
    TPitLineLB* pitLine_ = nullptr;
    // The entry of each pit lane position, top first.
    vyr::Table<QListWidgetItem*, 1, vyr::PitPositionCount> entries_{};
    // The position selected when a mouse button last went down on the list.
    int dragSource_ = 0;
};
