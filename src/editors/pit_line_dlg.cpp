// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/pit_line_dlg.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "widgets/dialog_buttons.h"
#include "widgets/row_name.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

// Shows the pit lane order as a list of teams and lets the user change it with arrow buttons,
// Ctrl+Up/Ctrl+Down or a drag within the list. The list items stay in their rows: entries_ ties
// each position to one item, and a move reads the team numbers out of the items into a
// PitOrderSection, lets the section work out the new order and writes numbers and names back. The
// list widget only reports presses, drags and drops as signals; the dialog turns rows into
// positions and acts on them. Until OK hands the order to StoreChecked, the pending order lives in
// the items' TeamRole data.
const QString PitEntryFormat = QStringLiteral("application/x-vyr-pit-entry");
// The team number is kept beside the text, because a caption can be a placeholder or the same for
// two teams and so cannot be read back.
constexpr int TeamRole = Qt::UserRole;
constexpr int MinRowHeight = 16;
// Positions count from 1, so 0 is free to mean "none"; list rows count from 0 and use -1 for that.
constexpr int NoPosition = 0;
constexpr int LongestTeamName = 12;  // characters a team name holds before its NUL

const QColor GlyphRed(200, 0, 0);

QPixmap BlankGlyph()
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it must be filled before anything is painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon ArrowGlyph(bool up)
{
    QPixmap pixmap = BlankGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GlyphRed.darker(140), 1));
    painter.setBrush(GlyphRed);
    QPolygonF arrow({{8, 1.5}, {14.5, 8.5}, {10.5, 8.5}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8.5}, {1.5, 8.5}});
    // The down arrow is the up arrow mirrored in the 16-pixel height: the tip at y 1.5 goes to
    // 14.5, the end of the shaft at 14.5 goes to 1.5.
    if (!up)
        for (QPointF& p : arrow)
            p.setY(16 - p.y());
    painter.drawPolygon(arrow);
    return QIcon(pixmap);
}

// A red arrow pointing at a sheet: back to the original order.
QIcon OriginalGlyph()
{
    QPixmap pixmap = BlankGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const QPolygonF sheet({{7.5, 1.5}, {12.5, 1.5}, {15.5, 4.5}, {15.5, 14.5}, {7.5, 14.5}});
    painter.drawPolygon(sheet);
    painter.drawLine(QPointF(9.5, 6.5), QPointF(13.5, 6.5));
    painter.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 9.5));
    painter.drawLine(QPointF(9.5, 12.5), QPointF(13.5, 12.5));
    painter.setPen(QPen(GlyphRed.darker(140), 1));
    painter.setBrush(GlyphRed);
    painter.drawPolygon(QPolygonF({{0.5, 6.5}, {3.5, 6.5}, {3.5, 3.5}, {7.5, 8}, {3.5, 12.5}, {3.5, 9.5}, {0.5, 9.5}}));
    return QIcon(pixmap);
}

}  // namespace

QString PitEntryCaption(const vyr::EditSet& set, int team)
{
    // Checked first, so that TeamName is indexed only with a number IsKnownTeam accepts.
    if (!vyr::IsKnownTeam(team))
        return QCoreApplication::translate("TPitLineDlg", "[team %1]").arg(team);
    return TeamRowName(FromBytes(vyr::TextOf(set.TeamName[team])), team).text;
}

QString PitEntryAccessibleName(int position, const QString& caption)
{
    // The caption goes in last, so a "%1" inside a team name is not taken for a marker and filled.
    return QCoreApplication::translate("TPitLineDlg", "Pit position %1: %2").arg(position).arg(caption);
}

TPitLineLB::TPitLineLB(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // ShowSection rewrites the texts in place; with sorting on, a new text could move its item to
    // another row and break the pit order.
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    // The selection follows the pointer while dragging; no line between entries.
    setDropIndicatorShown(false);
    setAutoScroll(false);
}

int TPitLineLB::SelectedIndex() const
{
    // The selection counts here, not the current entry: the two can differ after a press that
    // selectionCommand answers with NoUpdate.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TPitLineLB::Select(int index)
{
    // A row of -1, or one past the end, gives an invalid index and so ends in the branch that
    // clears.
    const QModelIndex entry = model()->index(index, 0);
    if (entry.isValid()) {
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
        // The current entry is dropped too; otherwise the keyboard would go on from an entry that
        // no longer looks selected.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

int TPitLineLB::RowAt(const QPointF& pos) const
{
    const QModelIndex entry = indexAt(pos.toPoint());
    return entry.isValid() ? entry.row() : -1;
}

QItemSelectionModel::SelectionFlags TPitLineLB::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Only the primary button selects, as in a plain list; a drag with another
    // button carries the entry that was already selected.
    if (event && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
                  event->type() == QEvent::MouseMove)) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // A press names its button in button(), but a move reports none there and lists those held
        // in buttons(), so both are needed.
        const Qt::MouseButtons held = mouse->button() | mouse->buttons();
        if (!(held & Qt::LeftButton))
            return QItemSelectionModel::NoUpdate;
    }
    return QListWidget::selectionCommand(index, event);
}

void TPitLineLB::mousePressEvent(QMouseEvent* event)
{
    // The view selects first and arms its deferred drag, which only starts
    // once the pointer has moved the platform's distance with a button held.
    QListWidget::mousePressEvent(event);
    // Kept for startDrag, which sets the picture's hot spot from it.
    pressPos_ = event->position().toPoint();
    // Sent last, because PitLineLBMouseDown reads the selection this press has just made.
    emit MouseDown();
}

void TPitLineLB::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Up and Ctrl+Down move the entry as the arrow buttons do; the
    // view's own use of them (moving the current entry only) is not wanted.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked out, so arrow keys that carry it count as well. Any further
    // modifier, such as Shift, fails the comparison and the key goes to the view.
    if (held == Qt::ControlModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        emit MoveKey(event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TPitLineLB::startDrag(Qt::DropActions)
{
    const int source = SelectedIndex();
    // Possible when another button than the left drags while nothing is selected.
    if (source < 0)
        return;
    auto* mime = new QMimeData;
    // The drag handlers only look for this format and never read the row in it; the dialog takes
    // the source from dragSource_.
    mime->setData(PitEntryFormat, QByteArray::number(source));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const QRect entryRect = visualRect(model()->index(source, 0));
    drag->setPixmap(viewport()->grab(entryRect));
    // A drag with another button carries the selected entry, wherever it was pressed.
    const QPoint grip = entryRect.contains(pressPos_) ? pressPos_ : entryRect.center();
    // The hot spot is relative to the picture: a press at (40, 30) on an entry whose top left is
    // (0, 20) gives (40, 10), so the picture starts out exactly over its entry.
    drag->setHotSpot(grip - entryRect.topLeft());

    // The drop reorders the list itself, so the view's own clean-up after a
    // move (removing the dragged row) must not run: the result is not used.
    dragging_ = true;
    if (runDrag_) {
        // The runner has to deliver all the drag's events before it returns, since they are
        // refused once dragging_ is false again. Qt cleans up a drag after exec; one that was run
        // here would otherwise live as long as the list, its parent.
        runDrag_(*drag);
        drag->deleteLater();
    } else {
        drag->exec(Qt::MoveAction, Qt::MoveAction);
    }
    dragging_ = false;
}

void TPitLineLB::dragEnterEvent(QDragEnterEvent* event)
{
    // The format alone is not enough: a drag from another list could carry it too, and its row
    // would mean nothing here.
    if (dragging_ && event->mimeData()->hasFormat(PitEntryFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TPitLineLB::dragMoveEvent(QDragMoveEvent* event)
{
    if (!dragging_ || !event->mimeData()->hasFormat(PitEntryFormat)) {
        event->ignore();
        return;
    }
    // Sent for gaps as well, with -1, which makes the dialog clear the selection.
    emit DragOver(RowAt(event->position()));
    event->acceptProposedAction();
}

void TPitLineLB::dropEvent(QDropEvent* event)
{
    if (!dragging_ || !event->mimeData()->hasFormat(PitEntryFormat)) {
        event->ignore();
        return;
    }
    // The base class is not called: its internal move would shift the items between rows, while
    // entries_ relies on each item staying where it is.
    emit DragDrop(RowAt(event->position()));
    event->acceptProposedAction();
}

TPitLineDlg::TPitLineDlg(vyr::EditSet& set, Prompter& prompter, QWidget* parent)
    : TFormDialog({.objectName = "PitLineDlg", .title = tr("Pitlane order"), .centred = true, .bold = true}, parent),
      set_(set),
      prompter_(prompter)
{
    QFont regular = font();
    regular.setBold(false);

    pitLine_ = new TPitLineLB(this);
    pitLine_->setObjectName(QStringLiteral("PitLineLB"));
    pitLine_->setAccessibleName(tr("Pit lane order"));
    pitLine_->setAccessibleDescription(
        tr("Teams from the first pit position down; Ctrl+Up and Ctrl+Down move the selected team."));
    pitLine_->setFont(regular);
    const QFontMetrics metrics(regular);
    const int rowHeight = std::max(MinRowHeight, metrics.height() + 2);
    for (QListWidgetItem*& entry : entries_) {
        // Constructing an item with the list as parent appends it and gives the list ownership, so
        // position 1 becomes row 0, position 2 row 1 and so on.
        entry = new QListWidgetItem(pitLine_);
        entry->setSizeHint(QSize(1, rowHeight));
    }
    // Every entry in sight, as in the game's dialog; the width follows the
    // names each time the dialog opens (FitListToNames).
    const int frame = 2 * pitLine_->frameWidth();
    // With 14 positions, rows of 16 and a frame of 1 on each side this is 14 * 16 + 2 = 226, the
    // minimum; rows of 20 need 282.
    pitLine_->setFixedSize(121, std::max(226, vyr::PitPositionCount * rowHeight + frame));
    pitLine_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pitLine_->setTextElideMode(Qt::ElideNone);

    const auto makeArrow = [this](const char* name, const char* hint, const char* spoken, bool up) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        // The texts arrive untranslated, marked with QT_TR_NOOP where makeArrow is called so that
        // the translation tools find them; tr() looks them up here.
        button->setToolTip(tr(hint));
        button->setAccessibleName(tr(spoken));
        button->setIcon(ArrowGlyph(up));
        button->setFixedSize(25, 26);
        // In the Tab order, but a click leaves the focus on the list, whose selection it moves.
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    QToolButton* up = makeArrow("Up", QT_TR_NOOP("Move up."), QT_TR_NOOP("Move team up"), true);
    QToolButton* down = makeArrow("Down", QT_TR_NOOP("Move down."), QT_TR_NOOP("Move team down"), false);

    const auto makeButton = [this](const char* name, const QString& caption, const QIcon& glyph) {
        auto* button = new QPushButton(glyph, caption, this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(77, 27);
        // An auto-default button takes over Enter while it has the focus; switched off, Enter
        // stays with OK.
        button->setAutoDefault(false);
        return button;
    };
    const auto [ok, cancel] = MakeOkCancel(this, &TPitLineDlg::OKBtnClick);
    for (QPushButton* button : {ok, cancel}) {
        button->setMinimumSize(77, 27);
        button->setAutoDefault(false);
    }
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setDefault(true);
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    QPushButton* original = makeButton("OrigBtn", tr("Original"), OriginalGlyph());
    original->setToolTip(tr("Original VYR order."));
    original->setAccessibleDescription(original->toolTip());

    connect(up, &QToolButton::clicked, this, &TPitLineDlg::UpClick);
    connect(down, &QToolButton::clicked, this, &TPitLineDlg::DownClick);
    connect(original, &QPushButton::clicked, this, &TPitLineDlg::OrigBtnClick);
    connect(pitLine_, &TPitLineLB::MouseDown, this, &TPitLineDlg::PitLineLBMouseDown);
    connect(pitLine_, &TPitLineLB::DragOver, this, &TPitLineDlg::PitLineLBDragOver);
    connect(pitLine_, &TPitLineLB::DragDrop, this, &TPitLineDlg::PitLineLBDragDrop);
    connect(pitLine_, &TPitLineLB::MoveKey, this, &TPitLineDlg::PitLineLBMoveKey);

    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    side->addSpacing(25);
    side->addWidget(up, 0, Qt::AlignLeft);
    side->addWidget(down, 0, Qt::AlignLeft);
    side->addSpacing(28);
    side->addWidget(ok);
    side->addWidget(cancel);
    side->addSpacing(18);
    side->addWidget(original);
    side->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 9, 10);
    row->setSpacing(9);
    row->addWidget(pitLine_, 0, Qt::AlignTop);
    row->addLayout(side);
    // The items have no text yet, so this gives a first size from the widest letters; FormShow
    // repeats it with the names.
    FitListToNames();
    ok->setFocus();
}

// Measures the items' present texts and fonts, so it has to run after ShowSection has set them.
void TPitLineDlg::FitListToNames()
{
    // Wide enough for the longest name shown, and never narrower than 12 of
    // the widest letters: two teams whose names differ only at their end
    // must still be told apart.
    const QFontMetrics metrics(pitLine_->font());
    int widest = std::max(metrics.horizontalAdvance(QString(LongestTeamName, QLatin1Char('W'))),
                          metrics.horizontalAdvance(QString(LongestTeamName, QLatin1Char('M'))));
    for (int i = 0; i < pitLine_->count(); ++i) {
        QFont shown = pitLine_->item(i)->font();
        widest = std::max(widest, QFontMetrics(shown).horizontalAdvance(pitLine_->item(i)->text()));
    }
    // The item's own margins either side of its text, and the frame.
    const int margins = 2 * (pitLine_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pitLine_) + 1);
    const int frame = 2 * pitLine_->frameWidth();
    // A widest name of 150 with margins of 6 and a frame of 2 gives 162; one of 100 gives 112 and
    // is raised to 121.
    pitLine_->setFixedWidth(std::max(121, widest + margins + frame + 4));
    // The layout caches its size hint; without this the next line could still use the old list
    // width.
    layout()->invalidate();
    setFixedSize(layout()->totalSizeHint().expandedTo(QSize(226, 246)));
}

vyr::PitOrderSection TPitLineDlg::GatherSection() const
{
    vyr::PitOrderSection section;
    // Items that ShowSection has not filled yet have no TeamRole data and read as team 0.
    for (int p = entries_.Low; p <= entries_.High; ++p)
        section.Teams[p] = static_cast<std::uint8_t>(entries_[p]->data(TeamRole).toUInt());
    return section;
}

void TPitLineDlg::ShowSection(const vyr::PitOrderSection& section, int selected)
{
    for (int p = entries_.Low; p <= entries_.High; ++p) {
        QListWidgetItem* item = entries_[p];
        const int team = section.Teams[p];
        item->setData(TeamRole, team);
        item->setText(PitEntryCaption(set_, team));
        item->setData(Qt::AccessibleTextRole, PitEntryAccessibleName(p, item->text()));
        // A known team with an empty name counts as a placeholder too. The order of the two tests
        // keeps an unknown number from being used as an index.
        const bool placeholder = !vyr::IsKnownTeam(team) || vyr::TextOf(set_.TeamName[team]).empty();
        // Called for ordinary names as well, because the item may have shown a placeholder before.
        StyleRowName(item, pitLine_->font(), pitLine_->palette(), placeholder);
    }
    // A position outside the table, such as NoPosition, becomes row -1 and clears the selection.
    pitLine_->Select(entries_.Contains(selected) ? pitLine_->row(entries_[selected]) : -1);
}

int TPitLineDlg::PositionOfRow(int row) const
{
    // Null for row -1, in which case the loop matches nothing and the result is NoPosition.
    const QListWidgetItem* item = pitLine_->item(row);
    for (int p = entries_.Low; p <= entries_.High; ++p)
        if (item && entries_[p] == item)
            return p;
    return NoPosition;
}

int TPitLineDlg::SelectedPosition() const
{
    return PositionOfRow(pitLine_->SelectedIndex());
}

void TPitLineDlg::FormShow()
{
    // Reads the set afresh, so moves left over from an earlier showing are dropped.
    ShowSection(vyr::PitOrderSection::FromSet(set_), entries_.Low);
    FitListToNames();
}

void TPitLineDlg::UpClick()
{
    vyr::PitOrderSection section = GatherSection();
    // MoveUp changes the section and returns the position to select afterwards, so the highlight
    // can follow the team. Without a selection it is given NoPosition.
    const int selected = section.MoveUp(SelectedPosition());
    ShowSection(section, selected);
}

void TPitLineDlg::DownClick()
{
    vyr::PitOrderSection section = GatherSection();
    const int selected = section.MoveDown(SelectedPosition());
    ShowSection(section, selected);
}

void TPitLineDlg::PitLineLBMoveKey(int step)
{
    if (step < 0)
        UpClick();
    else
        DownClick();
}

void TPitLineDlg::PitLineLBMouseDown()
{
    // Must be noted at the press: PitLineLBDragOver moves the selection with the pointer, so by
    // the time of the drop it marks the target.
    dragSource_ = SelectedPosition();
}

void TPitLineDlg::PitLineLBDragOver(int index)
{
    pitLine_->Select(index);
}

void TPitLineDlg::PitLineLBDragDrop(int index)
{
    vyr::PitOrderSection section = GatherSection();
    // An empty result leaves the entries as they are. A drop beside the entries arrives as -1 and
    // is passed on as NoPosition.
    if (const auto selected = section.Drop(dragSource_, PositionOfRow(index)))
        ShowSection(section, *selected);
}

void TPitLineDlg::OrigBtnClick()
{
    // Changes only what the list shows; the set keeps its order until OK.
    ShowSection(vyr::PitOrderSection::Original(), entries_.Low);
}

void TPitLineDlg::OKBtnClick()
{
    StoreChecked(prompter_, set_, [this] { return GatherSection(); });
}
