// SPDX-License-Identifier: GPL-3.0-or-later
// "Driving Aids": the 5 x 7 grid of check boxes on a real set, Original, OK
// and Cancel, and stored values other than 0 and 1 (the rules on their own
// are the core suite's).

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editors/aids_dlg.h"
#include "model/layout/defaults.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

// The grid as rows of digits, one row per level: "1111111/0111111/...".
QString GridOf(const vyr::EditSet& set)
{
    QStringList rows;
    // Levels count from 1 and aids from 0, in the set as well as in both grid texts. The stored
    // number is written as it is, so a 2 stays visible here, while BoxesOf can only show 0 or 1.
    for (int level = 1; level <= vyr::LevelCount; ++level) {
        QString row;
        for (int aid = 0; aid < vyr::AidCount; ++aid)
            row += QString::number(set.DrivingAids[level][aid]);
        rows << row;
    }
    return rows.join(QLatin1Char('/'));
}

// Rows run from Rookie to Ace and digits follow the order of the aids, so the last row leaves an
// Ace only the second and the seventh aid.
const QString DefaultGrid = QStringLiteral("1111111/0111111/0111111/0100111/0100001");

QCheckBox* Box(QDialog& dlg, int level, int aid)
{
    // The boxes are numbered level by level, seven to a level: level 5, aid 0 is 7 * 4 + 0 + 1 =
    // CheckBox29.
    return Find<QCheckBox>(dlg, QStringLiteral("CheckBox%1").arg(7 * (level - 1) + aid + 1));
}

QString BoxesOf(QDialog& dlg)
{
    QStringList rows;
    for (int level = 1; level <= vyr::LevelCount; ++level) {
        QString row;
        for (int aid = 0; aid < vyr::AidCount; ++aid)
            row += Box(dlg, level, aid)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        rows << row;
    }
    return rows.join(QLatin1Char('/'));
}

}  // namespace

class AidsDlgTest : public QObject {
    Q_OBJECT

    vyr::EditSet set;
    FakePrompter prompter;
    // Declared last and therefore destroyed first, before the set and the prompter it was built
    // with.
    std::unique_ptr<TAidsDlg> dlg;

    // A failed QVERIFY returns only from this helper; the test that called it goes on, with the
    // failure recorded.
    void Open()
    {
        dlg = std::make_unique<TAidsDlg>(set, prompter);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }

    void Click(const char* name)
    {
        auto* button = Find<QPushButton>(*dlg, QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so changes one row makes to
    // the set do not reach the next.
    void init()
    {
        MakeSampleSet(set);
        prompter.Clear();
    }
    // The dialog goes before init fills the set again for the next row.
    void cleanup() { dlg.reset(); }

    void ShowsTheGrid()
    {
        // One box is changed from the sample so that the grid cannot match by luck: it turns the
        // third row from 0111111 into 0111011.
        set.DrivingAids[3][4] = 0;
        Open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Driving Aids"));
        // The sample set: no steering help for rookies, automatic braking for aces.
        QCOMPARE(BoxesOf(*dlg), QStringLiteral("1111110/0111111/0111011/0100111/1100001"));
        const QStringList levels = {QStringLiteral("Rookie"), QStringLiteral("Amateur"), QStringLiteral("Semi Pro"),
                                    QStringLiteral("Pro"), QStringLiteral("Ace")};
        const QStringList aids = {QStringLiteral("Auto-breaking"), QStringLiteral("Automatic gearbox"),
                                  QStringLiteral("Spining help"),  QStringLiteral("Indestructable"),
                                  QStringLiteral("Gear help"),     QStringLiteral("Best line"),
                                  QStringLiteral("Throttle help")};
        auto* frame = Find<QGroupBox>(*dlg, QStringLiteral("GroupBox1"));
        QVERIFY(frame);
        // The captions share one numbering: Label1 to Label5 are the levels, and the aids start at
        // Label8.
        for (int level = 1; level <= vyr::LevelCount; ++level) {
            auto* label = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(level));
            QCOMPARE(label->text(), levels[level - 1]);
            QVERIFY(!label->font().bold());
        }
        for (int aid = 0; aid < vyr::AidCount; ++aid) {
            auto* label = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(8 + aid));
            QCOMPARE(label->text(), aids[aid]);
        }
        // Column per level, row per aid: the box of (level, aid) sits under
        // its level's caption and beside its aid's caption.
        for (int level = 1; level <= vyr::LevelCount; ++level)
            for (int aid = 0; aid < vyr::AidCount; ++aid) {
                QCheckBox* box = Box(*dlg, level, aid);
                QVERIFY(box);
                QVERIFY(box->text().isEmpty());
                QCOMPARE(box->parentWidget(), frame);
                const QRect column = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(level))->geometry();
                const QRect row = Find<QLabel>(*dlg, QStringLiteral("Label%1").arg(8 + aid))->geometry();
                // Only the box's centre has to lie within the caption's width, and below within
                // the caption's height, so small shifts in the layout do not fail the test.
                // geometry() is relative to the parent widget, so this compares positions inside
                // one frame.
                QVERIFY(box->geometry().center().x() >= column.left() &&
                        box->geometry().center().x() <= column.right());
                QVERIFY(box->geometry().center().y() >= row.top() && box->geometry().center().y() <= row.bottom());
            }
        auto* original = Find<QPushButton>(*dlg, QStringLiteral("OrigBtn"));
        QCOMPARE(original->text(), QStringLiteral("Original"));
        QCOMPARE(original->toolTip(), QStringLiteral("Click here for original VYR values."));
        auto* ok = Find<QPushButton>(*dlg, QStringLiteral("OKBtn"));
        QVERIFY(ok->isDefault());
        QVERIFY(ok->font().bold());
        QCOMPARE(dlg->focusWidget(), ok);
        QVERIFY(Find<QPushButton>(*dlg, QStringLiteral("CancelBtn")));
        QVERIFY(dlg->width() >= 376 && dlg->height() >= 300);
    }

    void OkStoresTheBoxes_data()
    {
        QTest::addColumn<QString>("before");     // what the set holds when the dialog opens
        QTest::addColumn<bool>("original");      // press Original first
        QTest::addColumn<QList<int>>("toggle");  // CheckBox numbers clicked
        QTest::addColumn<QString>("after");
        // The expected value of set.Saved: true when OK changed nothing that counts, false after a
        // real change.
        QTest::addColumn<bool>("saved");
        QTest::newRow("no edit") << DefaultGrid << false << QList<int>() << DefaultGrid << true;
        QTest::newRow("Original on the default set") << DefaultGrid << true << QList<int>() << DefaultGrid << true;
        QTest::newRow("Original on a changed set") << QStringLiteral("0000000/0000000/0000000/0000000/0000000") << true
                                                   << QList<int>() << DefaultGrid << false;
        // CheckBox29 is level 5, aid 0, the first digit of the last row.
        QTest::newRow("Ace auto-braking") << DefaultGrid << false << QList<int>{29}
                                          << QStringLiteral("1111111/0111111/0111111/0100111/1100001") << false;
        QTest::newRow("Rookie throttle help cleared")
            << DefaultGrid << false << QList<int>{7} << QStringLiteral("1111110/0111111/0111111/0100111/0100001")
            << false;
        // CheckBox12 is level 2, aid 4. The second click restores it, so what counts is the final
        // state and not that something was clicked.
        QTest::newRow("toggled twice") << DefaultGrid << false << QList<int>{12, 12} << DefaultGrid << true;
        // A 2 shows checked, as the export reads it, and is stored as 1 without counting as a change.
        QTest::newRow("stored 2 shows checked") << QStringLiteral("1111111/0112111/0111111/0100111/0100001") << false
                                                << QList<int>() << DefaultGrid << true;
        // Clearing it stores 0, a change.
        QTest::newRow("stored 2 cleared")
            << QStringLiteral("1111111/0112111/0111111/0100111/0100001") << false << QList<int>{11}
            << QStringLiteral("1111111/0110111/0111111/0100111/0100001") << false;
        // CheckBox28 is level 4, aid 6, and its clearing is the change that counts. The 2 in the
        // last row is still stored as 1, although its own box was not touched.
        QTest::newRow("stored 2 beside a change")
            << QStringLiteral("1111111/0111111/0111111/0100111/2100001") << false << QList<int>{28}
            << QStringLiteral("1111111/0111111/0111111/0100110/1100001") << false;
    }
    void OkStoresTheBoxes()
    {
        QFETCH(QString, before);
        QFETCH(bool, original);
        QFETCH(QList<int>, toggle);
        QFETCH(QString, after);
        QFETCH(bool, saved);
        const QStringList rows = before.split(QLatin1Char('/'));
        for (int level = 1; level <= vyr::LevelCount; ++level)
            for (int aid = 0; aid < vyr::AidCount; ++aid)
                set.DrivingAids[level][aid] = static_cast<std::uint8_t>(rows[level - 1][aid].digitValue());
        Open();
        // Original is pressed before the single boxes, so the toggles apply on top of the original
        // table.
        if (original)
            Click("OrigBtn");
        for (int n : toggle)
            QTest::mouseClick(Find<QCheckBox>(*dlg, QStringLiteral("CheckBox%1").arg(n)), Qt::LeftButton);
        Click("OKBtn");
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(GridOf(set), after);
        QCOMPARE(set.Saved, saved);
        // Storing must not ask or tell the player anything, even when a stored 2 is turned into 1.
        QVERIFY(prompter.records.empty());
    }

    void CancelStoresNothing_data()
    {
        QTest::addColumn<bool>("original");
        QTest::newRow("Ace auto-braking then Cancel") << false;
        QTest::newRow("Original then Cancel") << true;
    }
    void CancelStoresNothing()
    {
        QFETCH(bool, original);
        // Both cells are moved away from the original table, and the 2 is a value that OK would
        // rewrite as 1. An unchanged grid therefore shows that Cancel neither applies Original nor
        // tidies stored values.
        set.DrivingAids[2][2] = 0;
        set.DrivingAids[4][6] = 2;
        const QString before = GridOf(set);
        Open();
        if (original)
            Click("OrigBtn");
        const bool wasChecked = Box(*dlg, 5, 0)->isChecked();
        QCOMPARE(wasChecked, !original);  // checked in the sample set, clear in the original table
        QTest::mouseClick(Box(*dlg, 5, 0), Qt::LeftButton);
        // The click has to take effect first; otherwise the unchanged set below would prove
        // nothing about Cancel.
        QCOMPARE(Box(*dlg, 5, 0)->isChecked(), !wasChecked);
        Click("CancelBtn");
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(GridOf(set), before);
        QVERIFY(set.Saved);
    }
};

QTEST_MAIN(AidsDlgTest)
#include "aids_dlg_test.moc"
