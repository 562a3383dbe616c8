// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs that close with a row at their foot: OK and Cancel stand side
// by side in it, OK first, at the right of the window or in its middle, as
// each dialog was drawn.

#include <QPushButton>
#include <QTest>
#include <cstring>

#include "support/editors.h"
#include "support/fake_prompter.h"

// Looks up each named editor in AllEditors(), shows its dialog and measures where the two buttons
// landed. The data slot gives one row per dialog with the placing expected of it, and the test
// slot runs once per row with a fresh set and prompter. Only the last check depends on that
// placing.
class OkCancelRowTest : public QObject {
    Q_OBJECT

private slots:
    void okAndCancelStandInTheFootRow_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("centred");
        QTest::newRow("names") << QStringLiteral("names and car numbers") << false;
        QTest::newRow("options") << QStringLiteral("options") << false;
        QTest::newRow("speed and damage") << QStringLiteral("speed limit and damage") << false;
        QTest::newRow("race laps") << QStringLiteral("race laps") << false;
        QTest::newRow("driving aids") << QStringLiteral("driving aids") << false;
        QTest::newRow("cockpit colours") << QStringLiteral("cockpit colours") << true;
        QTest::newRow("team bitmaps") << QStringLiteral("team bitmaps") << true;
    }
    void okAndCancelStandInTheFootRow()
    {
        QFETCH(QString, editor);
        QFETCH(bool, centred);
        // Stays null when no entry has exactly the row's name, so a renamed editor fails here
        // instead of being skipped.
        const EditorEntry* entry = nullptr;
        for (const EditorEntry& e : AllEditors())
            if (editor == QLatin1String(e.name))
                entry = &e;
        QVERIFY(entry);
        vyr::EditSet set;
        FakePrompter prompter;
        const auto dialog = entry->make(set, prompter);
        dialog->show();
        // The layout has settled the buttons' places only once the window is shown, so measuring
        // waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        const auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        QVERIFY(ok && cancel);
        // Mapped to the dialog because a button's own position is relative to its parent, which
        // may be a nested widget.
        const QRect okPlace(ok->mapTo(dialog.get(), QPoint(0, 0)), ok->size());
        const QRect cancelPlace(cancel->mapTo(dialog.get(), QPoint(0, 0)), cancel->size());
        QCOMPARE(okPlace.center().y(), cancelPlace.center().y());
        QVERIFY(okPlace.right() < cancelPlace.left());
        // At the foot: nothing of the dialog's own stands below them.
        QVERIFY(dialog->height() - cancelPlace.bottom() < 20);
        const int before = okPlace.left();
        // QRect::right() is the last pixel inside, hence the 1: in a dialog 400 wide, a right edge
        // at 389 leaves 10.
        const int after = dialog->width() - 1 - cancelPlace.right();
        if (centred)
            QVERIFY2(std::abs(before - after) <= 2,
                     qPrintable(QStringLiteral("%1 left, %2 right").arg(before).arg(after)));
        else
            QVERIFY2(after < 20 && before > dialog->width() / 2,
                     qPrintable(QStringLiteral("%1 left of OK, %2 right of Cancel").arg(before).arg(after)));
    }
};

QTEST_MAIN(OkCancelRowTest)
#include "ok_cancel_row_test.moc"
