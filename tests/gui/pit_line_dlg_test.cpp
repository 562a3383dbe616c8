// SPDX-License-Identifier: GPL-3.0-or-later
// "Pitlane order": the dialog on a real set with the arrow buttons, a drag
// done with the mouse, Original, OK and Cancel, and pit positions that a
// damaged file can bring (the move rules are the core suite's).

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "editors/pit_line_dlg.h"
#include "model/layout/defaults.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

using Order = QList<int>;

namespace {

// Index i holds the team at pit position i + 1, so DefaultOrder[3] = 11 puts team 11 at position
// 4. The expected orders in the rows below are this one with a single entry moved.
const Order DefaultOrder = {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13};

// PitOrder is read from index 1, while the result counts from 0. Passing 20 for `last` also
// reaches the positions behind the 14 that the dialog lists.
Order StoredOrder(const vyr::EditSet& set, int last = vyr::PitPositionCount)
{
    Order order;
    for (int p = 1; p <= last; ++p)
        order << set.PitOrder[p];
    return order;
}

}  // namespace

// Each test changes `set` first if it needs to, then calls Open() to build the dialog on it. It
// acts through the widgets, compares what the list shows, and after OK or Cancel compares what
// `set` holds and whether Saved is still true. The list and the set are checked separately because
// a move shows in the list at once but reaches PitOrder only with OK. `dlg` is declared after
// `set` and `prompter`, so it is destroyed before the objects it was given.
class PitLineDlgTest : public QObject {
    Q_OBJECT

    vyr::EditSet set;
    FakePrompter prompter;
    std::unique_ptr<TPitLineDlg> dlg;
    // Points into the dialog and is not owned here: usable from Open() until cleanup().
    TPitLineLB* list = nullptr;

    void Open()
    {
        dlg = std::make_unique<TPitLineDlg>(set, prompter);
        dlg->show();
        // Entry rectangles and simulated mouse events need a window that is really on screen and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        list = Find<TPitLineLB>(*dlg, QStringLiteral("PitLineLB"));
        QVERIFY(list);
    }

    // The team number each entry carries, top first.
    Order ListOrder() const
    {
        // The number comes from the item's data and not its text, so teams with equal names can
        // still be told apart.
        Order order;
        for (int i = 0; i < list->count(); ++i)
            order << list->item(i)->data(Qt::UserRole).toInt();
        return order;
    }

    QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // The names of the sample set's teams, in the given order.
    QStringList NamesOf(const Order& order) const
    {
        // Looks the names up by team number, so a caption that did not move along with its number
        // shows up as a difference from ListTexts().
        QStringList names;
        for (int team : order)
            names << QString::fromLatin1(vyr::TextOf(set.TeamName[team]).c_str());
        return names;
    }

    // The point is in viewport coordinates, which is why the mouse and drag events are sent to the
    // viewport and not to the list.
    QPoint EntryCentre(int index) const { return list->visualRect(list->model()->index(index, 0)).center(); }

    void Click(const char* name)
    {
        // Searching for the common base class lets one helper press both the arrow tool buttons
        // and the push buttons.
        auto* button = Find<QAbstractButton>(*dlg, QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Once the list has started a drag, play the window system's part as it
    // would for a pointer that goes on to `target` and is released there:
    // enter, move over the target, drop. Records what the drag looked like.
    struct DragRecord {
        int started = 0;
        bool entered = false;
        // Starts at -2 because -1 already means "nothing selected"; a drag that never got as far
        // as the move cannot pass for one that cleared the selection.
        int selectedWhileOver = -2;
        Qt::DropAction result = Qt::IgnoreAction;
    };
    void PlayDragTo(QPoint target, DragRecord& record)
    {
        // Has to be installed before the mouse moves. The runner keeps a reference to `record`, so
        // the record must outlive the drag, while `target` is copied.
        list->SetDragRunner([this, target, &record](QDrag& drag) {
            ++record.started;
            QWidget* viewport = list->viewport();
            QDragEnterEvent enter(target, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &enter);
            record.entered = enter.isAccepted();
            // A widget that refuses the enter event gets no move and no drop, so the played drag
            // ends here with nothing done.
            if (!record.entered)
                return Qt::IgnoreAction;
            QDragMoveEvent move(target, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            // Read between move and drop, to show that the selection follows the pointer before
            // anything is dropped.
            record.selectedWhileOver = list->SelectedIndex();
            QDropEvent drop(QPointF(target), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &drop);
            // The returned action tells the list how the drag ended; a drop nobody accepted counts
            // as IgnoreAction.
            record.result = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
            return record.result;
        });
    }

    // Press on `from` and move with the button held until the list starts its
    // drag; from then on the drag has the pointer (see PlayDragTo) and the
    // button comes up over `to`.
    void DragWithMouse(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, button, Qt::NoModifier, from);
        // The first step of one pixel is only a small movement. The second goes two pixels beyond
        // the start distance, so with a distance of 10 it ends 12 pixels to the right of the
        // press, which is enough to begin a drag.
        QTest::mouseMove(viewport, from + QPoint(1, 0));
        QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseRelease(viewport, button, Qt::NoModifier, to);
    }

private slots:
    // Qt Test runs this before every test function and again for every data row, so no row sees
    // the changes of another. The checks on Saved rely on the sample set starting out as saved.
    void init()
    {
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        prompter.Clear();
    }
    // Runs after each row, failed ones included. The dialog goes before the next init() rewrites
    // the set it was built on, and `list` is cleared because it pointed into that dialog.
    void cleanup()
    {
        dlg.reset();
        list = nullptr;
    }

    void ShowsTheTeamsInPitOrder()
    {
        Open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Pitlane order"));
        QCOMPARE(ListOrder(), DefaultOrder);
        // Teams 1, 4, 3 and 11 as literal names, which ties the numbers to real captions without
        // going through NamesOf().
        QCOMPARE(ListTexts().mid(0, 4), (QStringList{QStringLiteral("Halcyon"), QStringLiteral("Velloza"),
                                                     QStringLiteral("Brume"), QStringLiteral("Westmark")}));
        QCOMPARE(list->SelectedIndex(), 0);
        // Every entry in sight.
        QVERIFY(
            list->viewport()->rect().contains(list->visualRect(list->model()->index(vyr::PitPositionCount - 1, 0))));
        QCOMPARE(dlg->focusWidget(), Find<QPushButton>(*dlg, QStringLiteral("OKBtn")));
        QVERIFY(Find<QPushButton>(*dlg, QStringLiteral("OKBtn"))->isDefault());
        QCOMPARE(Find<QToolButton>(*dlg, QStringLiteral("Up"))->toolTip(), QStringLiteral("Move up."));
        QCOMPARE(Find<QToolButton>(*dlg, QStringLiteral("Down"))->toolTip(), QStringLiteral("Move down."));
        auto* original = Find<QPushButton>(*dlg, QStringLiteral("OrigBtn"));
        QCOMPARE(original->text(), QStringLiteral("Original"));
        QCOMPARE(original->toolTip(), QStringLiteral("Original VYR order."));
        QVERIFY(Find<QPushButton>(*dlg, QStringLiteral("CancelBtn")));
        QVERIFY(!original->icon().isNull());
        QVERIFY(dlg->width() >= 226 && dlg->height() >= 246);
    }

    void OkWithoutChangeKeepsSaved()
    {
        // Positions 15 and 20 lie outside the list. Swapping their values makes it visible if OK
        // wrote to them or put them back in order.
        set.PitOrder[15] = 20;
        set.PitOrder[20] = 15;
        Open();
        Click("OKBtn");
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(StoredOrder(set), DefaultOrder);
        QCOMPARE(set.PitOrder[15], 20);
        QCOMPARE(set.PitOrder[20], 15);
        // OK on an unchanged order must not mark the set as modified.
        QVERIFY(set.Saved);
        QVERIFY(prompter.records.empty());
    }

    // `order` is the whole list expected after one click, and -1 as a selection means none. The
    // first four rows have nothing to move or nowhere to move it, so order and selection stay as
    // they are.
    void ArrowButtons_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("up at the top") << 0 << QStringLiteral("Up") << DefaultOrder << 0;
        QTest::newRow("down at the bottom") << 13 << QStringLiteral("Down") << DefaultOrder << 13;
        QTest::newRow("up without selection") << -1 << QStringLiteral("Up") << DefaultOrder << -1;
        QTest::newRow("down without selection") << -1 << QStringLiteral("Down") << DefaultOrder << -1;
        // Index 4 holds team 10. Up swaps it with team 11 at index 3, Down with team 6 at index 5,
        // and the selection goes along with the team.
        QTest::newRow("team 10 up") << 4 << QStringLiteral("Up") << Order{1, 4, 3, 10, 11, 6, 12, 9, 5, 8, 7, 2, 14, 13}
                                    << 3;
        QTest::newRow("team 10 down") << 4 << QStringLiteral("Down")
                                      << Order{1, 4, 3, 11, 6, 10, 12, 9, 5, 8, 7, 2, 14, 13} << 5;
    }
    void ArrowButtons()
    {
        QFETCH(int, selected);
        QFETCH(QString, button);
        QFETCH(Order, order);
        QFETCH(int, selectedAfter);
        Open();
        list->Select(selected);
        Click(button.toLatin1().constData());
        QCOMPARE(ListOrder(), order);
        QCOMPARE(list->SelectedIndex(), selectedAfter);
        QCOMPARE(ListTexts(), NamesOf(order));
        Click("OKBtn");
        QCOMPARE(StoredOrder(set), order);
        // Saved may turn false only in the rows where the order really changed.
        QCOMPARE(set.Saved, order == DefaultOrder);
    }

    void DragWithTheMouse_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("selectedBefore");  // -1: none
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("target");  // -1: below the last entry
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("selectedAfter");
        const int left = Qt::LeftButton;
        // A drop takes the entry out and inserts it at the target's index; it does not swap the
        // two. Index 12 holds team 14, which lands at index 2, and teams 3 to 2 in between each
        // move down one place.
        QTest::newRow("13th onto 3rd") << left << 0 << 12 << 2 << Order{1, 4, 14, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13}
                                       << 2;
        // Dragging downwards, team 4 leaves index 1 and the entries behind it close up, so it ends
        // at index 13, the very last place.
        QTest::newRow("2nd onto 14th") << left << 0 << 1 << 13 << Order{1, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13, 4}
                                       << 13;
        QTest::newRow("onto itself") << left << 0 << 6 << 6 << DefaultOrder << 6;
        // Over the empty space no entry is the target: the order stays, and the selection is
        // cleared.
        QTest::newRow("below the last entry") << left << 0 << 5 << -1 << DefaultOrder << -1;
        // Another button selects nothing: the drag carries the entry already selected.
        QTest::newRow("right button carries the selection")
            << int(Qt::RightButton) << 1 << 9 << 5 << Order{1, 3, 11, 10, 6, 4, 12, 9, 5, 8, 7, 2, 14, 13} << 5;
    }
    void DragWithTheMouse()
    {
        QFETCH(int, button);
        QFETCH(int, selectedBefore);
        QFETCH(int, pressed);
        QFETCH(int, target);
        QFETCH(Order, order);
        QFETCH(int, selectedAfter);
        Open();
        if (target < 0) {
            // Room below the entries, as a scrolled list has.
            dlg->setFixedHeight(dlg->height() + 80);
            list->setFixedHeight(list->height() + 80);
            // Lets the new heights take effect before the entry rectangles are read below.
            QApplication::processEvents();
        }
        list->Select(selectedBefore);
        const QRect last = list->visualRect(list->model()->index(vyr::PitPositionCount - 1, 0));
        const QPoint to = target < 0 ? QPoint(last.center().x(), last.bottom() + 30) : EntryCentre(target);
        // These two checks guard the test itself: the point must lie inside the viewport, and must
        // hit an entry exactly when the row names one.
        QVERIFY(list->viewport()->rect().contains(to));
        QCOMPARE(list->indexAt(to).isValid(), target >= 0);
        DragRecord record;
        PlayDragTo(to, record);
        DragWithMouse(Qt::MouseButton(button), EntryCentre(pressed), to);
        QCOMPARE(record.started, 1);
        QVERIFY(record.entered);
        // The row's target doubles as the expected selection under the pointer, -1 below the last
        // entry included.
        QCOMPARE(record.selectedWhileOver, target);
        QCOMPARE(ListOrder(), order);
        QCOMPARE(list->SelectedIndex(), selectedAfter);
        // A drag moves the entry, so none may be lost or left behind as a copy.
        QCOMPARE(list->count(), vyr::PitPositionCount);
        Click("OKBtn");
        QCOMPARE(StoredOrder(set), order);
        QCOMPARE(set.Saved, order == DefaultOrder);
    }

    void PressWithoutMovingOnlySelects_data()
    {
        QTest::addColumn<int>("nudge");  // pixels moved with the button held
        QTest::newRow("no move") << 0;
        QTest::newRow("within the start distance") << 2;
    }
    void PressWithoutMovingOnlySelects()
    {
        QFETCH(int, nudge);
        Open();
        DragRecord record;
        // Installed although no drag is expected: one that started by mistake would be counted in
        // `record` and would change the order.
        PlayDragTo(EntryCentre(2), record);
        const QPoint at = EntryCentre(7);
        // The start distance is a platform setting, so the row first makes sure its nudge really
        // stays below it.
        QVERIFY(nudge < QApplication::startDragDistance());
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (nudge) {
            QTest::mouseMove(list->viewport(), at + QPoint(nudge, 0));
            QTest::mouseMove(list->viewport(), at + QPoint(0, nudge));
        }
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(0, nudge));
        QCOMPARE(record.started, 0);
        QCOMPARE(list->SelectedIndex(), 7);
        QCOMPARE(ListOrder(), DefaultOrder);
    }

    void RefusesDragsFromElsewhere()
    {
        Open();
        QMimeData text;
        text.setText(QStringLiteral("Halcyon"));
        // Move is among the offered actions, so the refusal cannot be put down to the action.
        QDragEnterEvent enter(EntryCentre(3), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(ListOrder(), DefaultOrder);
        QCOMPARE(list->SelectedIndex(), 0);
    }

    // Original changes only the list: Cancel afterwards leaves the shuffled order and Saved as
    // they were, while OK stores the default order and clears Saved.
    void Original_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<Order>("stored");
        QTest::addColumn<bool>("saved");
        const Order shuffled = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("then Cancel") << QStringLiteral("CancelBtn") << shuffled << true;
        QTest::newRow("then OK") << QStringLiteral("OKBtn") << DefaultOrder << false;
    }
    void Original()
    {
        QFETCH(QString, close);
        QFETCH(Order, stored);
        QFETCH(bool, saved);
        // Reverses both blocks separately: position 1 gets 14 and position 14 gets 1, then
        // position 15 gets 20 and position 20 gets 15.
        for (int p = 1; p <= 20; ++p)
            set.PitOrder[p] = static_cast<std::uint8_t>(p <= 14 ? 15 - p : 35 - p);
        Open();
        list->Select(6);
        Click("OrigBtn");
        QCOMPARE(ListOrder(), DefaultOrder);
        // The earlier selection at index 6 is not kept; Original goes back to the first entry.
        QCOMPARE(list->SelectedIndex(), 0);
        Click(close.toLatin1().constData());
        QCOMPARE(StoredOrder(set), stored);
        // mid(14) begins at position 15. The six positions outside the list keep their reversed
        // values even when Original is confirmed with OK.
        QCOMPARE(StoredOrder(set, 20).mid(14), (Order{20, 19, 18, 17, 16, 15}));
        QCOMPARE(set.Saved, saved);
    }

    // A team above 14 is still a team with a name; a number outside 1..20 comes
    // only from a damaged file and names none.
    void UnusualTeamNumbers_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("italic");
        QTest::newRow("team 17") << 17 << QStringLiteral("Reserve") << false;
        QTest::newRow("team 20") << 20 << QStringLiteral("Reserve") << false;
        // 21 and 0 are the nearest numbers outside the range, and 255 is the largest an 8-bit
        // entry can hold.
        QTest::newRow("team 21") << 21 << QStringLiteral("[team 21]") << true;
        QTest::newRow("team 0") << 0 << QStringLiteral("[team 0]") << true;
        QTest::newRow("team 255") << 255 << QStringLiteral("[team 255]") << true;
    }
    void UnusualTeamNumbers()
    {
        QFETCH(int, team);
        QFETCH(QString, caption);
        QFETCH(bool, italic);
        vyr::StoreText(set.TeamName[17], "Reserve");
        vyr::StoreText(set.TeamName[20], "Reserve");
        // Replaces team 3 at position 3, so the order no longer holds each of the teams 1 to 14
        // once.
        set.PitOrder[3] = static_cast<std::uint8_t>(team);
        Open();
        QCOMPARE(list->item(2)->text(), caption);
        QCOMPARE(list->item(2)->font().italic(), italic);
        QVERIFY(!list->item(3)->font().italic());

        // Down twice, then dragged from position 5 to the top.
        list->Select(2);
        Click("Down");
        Click("Down");
        QCOMPARE(list->item(4)->text(), caption);
        // After two moves down the odd entry is at index 4 and team 11 has come up to index 2. Its
        // upright font shows that the italics travel with the entry and do not stay with the row.
        QCOMPARE(list->item(2)->text(), QStringLiteral("Westmark"));
        QVERIFY(!list->item(2)->font().italic());
        DragRecord record;
        PlayDragTo(EntryCentre(0), record);
        DragWithMouse(Qt::LeftButton, EntryCentre(4), EntryCentre(0));
        QCOMPARE(record.started, 1);
        QCOMPARE(list->item(0)->text(), caption);
        Click("OKBtn");
        // The odd number went from index 4 to the top, pushing teams 1, 4, 11 and 10 down one
        // place each.
        QCOMPARE(StoredOrder(set), (Order{team, 1, 4, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13}));
        QVERIFY(!set.Saved);
        // Stored as it is, without a word, though it is not each team once.
        QVERIFY(prompter.records.empty());
    }

    void TwoTeamsWithTheSameName()
    {
        // Teams 4 and 3 are neighbours at positions 2 and 3, so swapping them leaves the visible
        // texts exactly the same.
        vyr::StoreText(set.TeamName[4], "Twin");
        vyr::StoreText(set.TeamName[3], "Twin");
        Open();
        QCOMPARE(list->item(1)->text(), QStringLiteral("Twin"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Twin"));
        list->Select(2);
        Click("Up");
        QCOMPARE(ListTexts().mid(0, 3),
                 (QStringList{QStringLiteral("Halcyon"), QStringLiteral("Twin"), QStringLiteral("Twin")}));
        // Only the team numbers show that the move took place; OK must store it and clear Saved
        // although the list looks unchanged.
        QCOMPARE(ListOrder().mid(0, 3), (Order{1, 3, 4}));
        Click("OKBtn");
        QCOMPARE(StoredOrder(set).mid(0, 4), (Order{1, 3, 4, 11}));
        QVERIFY(!set.Saved);
    }
};

// Supplies a main() that creates the QApplication and runs the private slots. The moc file is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PitLineDlgTest)
#include "pit_line_dlg_test.moc"
