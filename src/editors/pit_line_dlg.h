#pragma once
// "Pitlane order": the order of the 14 teams in the pit lane, changed with
// two arrow buttons or by dragging an entry within the list.

#include <QListWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/defaults.h"
#include "model/edit_set.h"
#include "widgets/form_dialog.h"

class Prompter;
class QDrag;

inline constexpr int PitEntryCount = vyr::TeamCount;

// The game's original pit lane order, position 1 first; the dialog uses the first 14.
inline const std::array<std::uint8_t, 20>& OrigPitOrder = vyr::DefaultPitOrder;

// The list's content: the team number each entry carries, entry 0 standing
// for pit lane position 1. A number comes from the set as it is, so a damaged
// file can put any byte here.
using PitEntries = std::array<std::uint8_t, PitEntryCount>;

PitEntries PitEntriesOf(const vyr::Table<std::uint8_t, 1, 20>& order);
PitEntries OrigPitEntries();

// Up and Down: exchange the selected entry with its neighbour; return the
// entry selected afterwards (-1 for none). Nothing moves at the ends or
// without a selection.
int MovePitEntryUp(PitEntries& entries, int selected);
int MovePitEntryDown(PitEntries& entries, int selected);

// A drop: the entry at `source` travels to `target` by successive exchanges
// of neighbours, the entries between shifting one place towards `source`.
// Returns the entry to select, or nothing when the drop changes nothing
// (no entry under the pointer, or a source that is no entry).
std::optional<int> DropPitEntry(PitEntries& entries, int source, int target);

// OK: positions 1..14 take the entries' teams, clearing Saved when one
// differs; positions 15..20 stay as they are.
void StorePitOrder(const PitEntries& entries, vyr::EditSet& set);

// What an entry shows: the team's name, or for a number that names no team
// (a damaged file) a placeholder with the number.
QString PitEntryCaption(const vyr::EditSet& set, int team);
bool IsKnownTeam(int team);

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
    PitEntries Entries() const;
    void ShowEntries(const PitEntries& entries, int selected);
    void FitListToNames();

    vyr::EditSet& set_;
    Prompter& prompter_;
    TPitLineLB* pitLine_ = nullptr;
    // The entry selected when a mouse button last went down on the list.
    int dragSource_ = -1;
};
