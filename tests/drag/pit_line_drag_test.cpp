// SPDX-License-Identifier: GPL-3.0-or-later
// The pit lane list with the program's own drag: QDrag::exec runs the
// toolkit's drag loop, which takes the mouse from the press until the button
// comes up. Runs on a platform whose drag loop follows mouse events.

#include <QApplication>
#include <QDrag>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "editors/pit_line_dlg.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

using Order = QList<int>;

namespace {

const Order DefaultOrder = {1, 4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13};

}  // namespace

class PitLineDragTest : public QObject {
    Q_OBJECT

private slots:
    void DropMovesTheEntry_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("target");  // -1: below the last entry
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("selected");
        QTest::newRow("13th onto 3rd") << 12 << 2 << Order{1, 4, 14, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 13} << 2;
        QTest::newRow("1st onto 14th") << 0 << 13 << Order{4, 3, 11, 10, 6, 12, 9, 5, 8, 7, 2, 14, 13, 1} << 13;
        QTest::newRow("below the last entry") << 5 << -1 << DefaultOrder << -1;
    }
    void DropMovesTheEntry()
    {
        QFETCH(int, pressed);
        QFETCH(int, target);
        QFETCH(Order, order);
        QFETCH(int, selected);
        if (QApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the offscreen platform has no drag loop");

        vyr::EditSet set;
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        FakePrompter prompter;
        TPitLineDlg dlg(set, prompter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* list = Find<TPitLineLB>(dlg, QStringLiteral("PitLineLB"));
        QVERIFY(list);
        // Room below the entries, as a scrolled list has.
        dlg.setFixedHeight(dlg.height() + 80);
        list->setFixedHeight(list->height() + 80);
        QApplication::processEvents();
        QWidget* viewport = list->viewport();
        const auto centre = [&](int i) { return list->visualRect(list->model()->index(i, 0)).center(); };
        const QPoint from = centre(pressed);
        const QPoint to = target >= 0 ? centre(target) : centre(vyr::PitPositionCount - 1) + QPoint(0, 40);
        QVERIFY(viewport->rect().contains(to));
        QCOMPARE(list->indexAt(to).isValid(), target >= 0);

        // These run inside the drag loop, which starts on the second move below.
        bool looped = false;
        int selectedWhileOver = -2;
        QTimer::singleShot(0, this, [&] {
            looped = true;
            QTest::mouseMove(viewport, to + QPoint(0, 2));
            QTest::mouseMove(viewport, to);
            selectedWhileOver = list->SelectedIndex();
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        });
        // A drag that never ends would hang the suite; end it and fail instead.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QDrag::cancel(); });
        watchdog.start(5000);

        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(viewport, from + QPoint(1, 0));
        QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 2, 0));
        QVERIFY(watchdog.isActive());
        QVERIFY(looped);
        QCOMPARE(selectedWhileOver, target);

        Order shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->data(Qt::UserRole).toInt();
        QCOMPARE(shown, order);
        QCOMPARE(list->SelectedIndex(), selected);
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("OKBtn")), Qt::LeftButton);
        Order stored;
        for (int p = 1; p <= vyr::PitPositionCount; ++p)
            stored << set.PitOrder[p];
        QCOMPARE(stored, order);
        QCOMPARE(set.Saved, order == DefaultOrder);
    }
};

QTEST_MAIN(PitLineDragTest)
#include "pit_line_drag_test.moc"
