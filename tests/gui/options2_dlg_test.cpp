// SPDX-License-Identifier: GPL-3.0-or-later
// The speed limit, car damage and records dialog: the speed units in 16 bits,
// the three bar and edit pairs, Original, and what OK stores and compares.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTest>

#include "editors/options2_dlg.h"
#include "support/bar_input.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

// Looks for an edit of that name first and falls back to a label, so the cases read Edit1 and
// Label2 alike. findChild returns null when no edit has the name, which is what selects the second
// lookup.
QString Text(QObject& dlg, const char* name)
{
    if (auto* edit = dlg.findChild<QLineEdit*>(QLatin1String(name)))
        return edit->text();
    return Find<QLabel>(dlg, name)->text();
}

int Position(QObject& dlg, const char* name)
{
    return Find<QScrollBar>(dlg, name)->value();
}

// A check box gets its click 4 pixels from its left edge at half height. mouseClick aims at the
// centre by default, and in a box stretched wider than its text that point can miss the part that
// toggles it. Push buttons take the default centre.
void Click(QObject& dlg, const char* name)
{
    if (auto* box = dlg.findChild<QCheckBox*>(QLatin1String(name)))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    else
        QTest::mouseClick(Find<QPushButton>(dlg, name), Qt::LeftButton);
}

// The pair of each edit.
const char* BarOf(const QString& edit)
{
    // The numbers in the names do not run in parallel: Edit2 belongs to ScrollBar4 and Edit3 to
    // ScrollBar5. A name other than Edit1 or Edit2 ends at ScrollBar5, so a new edit needs its own
    // branch here.
    if (edit == QLatin1String("Edit1"))
        return "ScrollBar1";
    if (edit == QLatin1String("Edit2"))
        return "ScrollBar4";
    return "ScrollBar5";
}

}  // namespace

// The cases share one cycle: init restores the set, a case or data row changes some of its fields,
// a dialog opened on it is worked through its named controls, and the controls, the set and the
// prompter's records are compared. The set must be changed before the dialog is shown, since the
// controls are filled from it. The expected speeds follow mph * 324 + 392, so the factory 50 mph
// is 16592.
class Options2DlgTest : public QObject {
    Q_OBJECT

    vyr::EditSet set;
    // Collects the messages the dialog would put to the player. An empty record list is how a case
    // proves that nothing was reported.
    FakePrompter prompter;

private slots:
    // Qt Test runs this before each test function and again before each data row, so neither a
    // stored value nor a recorded message carries over from one row to the next.
    void init()
    {
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        prompter = FakePrompter();
    }

    void showsTheSet()
    {
        // With the limit off, the speed edit is disabled but must still show the stored 50 mph.
        set.NoSpeedLimit = 1;
        set.SaveRecords = 1;
        set.DamageValues[1] = 300;
        // The top end of the damage bars, which has to appear unclamped.
        set.DamageValues[2] = 32767;
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Aditional Options"));
        QCOMPARE(Text(dlg, "Edit1"), QStringLiteral("50"));
        QCOMPARE(Position(dlg, "ScrollBar1"), 50);
        QCOMPARE(Text(dlg, "Label2"), QStringLiteral("= 80 kph"));
        QVERIFY(Find<QCheckBox>(dlg, "CheckBox1")->isChecked());
        QVERIFY(!Find<QLineEdit>(dlg, "Edit1")->isEnabled());
        QCOMPARE(Text(dlg, "Edit2"), QStringLiteral("300"));
        QCOMPARE(Position(dlg, "ScrollBar4"), 300);
        QCOMPARE(Text(dlg, "Edit3"), QStringLiteral("32767"));
        QCOMPARE(Position(dlg, "ScrollBar5"), 32767);
        QVERIFY(Find<QCheckBox>(dlg, "CheckBox2")->isChecked());
        QCOMPARE(Text(dlg, "Label3"), QStringLiteral("Hiting wall"));
        QCOMPARE(Text(dlg, "Label4"), QStringLiteral("Hiting car"));
        // Filling the edits changes their texts just as typing does, so this also checks that
        // opening the dialog raises no conversion error.
        QVERIFY(prompter.records.empty());
    }

    void barsAsBuilt_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("maxLength");
        // 201 is the highest speed that fits 16 bits: 201 * 324 + 392 = 65516, while 202 would
        // give 65840, beyond 65535.
        QTest::newRow("speed") << "Edit1" << 1 << 201 << 10 << 3;
        // Five characters are enough for 32767 but also let 40000 through, so the length limit
        // does not replace the range check that the typing rows exercise.
        QTest::newRow("hitting wall") << "Edit2" << 1 << 32767 << 100 << 5;
        QTest::newRow("hitting car") << "Edit3" << 1 << 32767 << 100 << 5;
    }
    void barsAsBuilt()
    {
        QFETCH(QString, edit);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(int, maxLength);
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        auto* bar = Find<QScrollBar>(dlg, BarOf(edit));
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), minimum);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->pageStep(), pageStep);
        QCOMPARE(Find<QLineEdit>(dlg, edit.toLatin1().constData())->maxLength(), maxLength);
    }

    // Typing into an edit: its bar follows, clamped, and the edit settles on
    // the bar's position; a text that is no 16-bit number is reported.
    void typing_data()
    {
        QTest::addColumn<int>("speedLimit");  // before showing
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeys");  // key by key, else pasted whole
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("kph");
        QTest::addColumn<QStringList>("errors");

        const auto none = QStringList();
        // Builds the expected message for one rejected text. Rows typed key by key add several of
        // these together, as every keystroke is converted anew.
        const auto notInteger = [](const char* text) {
            return QStringList{QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text))};
        };
        const auto range = QStringList{QStringLiteral("Range check error")};
        // The bar follows 2, then 25, and 250 is clamped to 201 with the edit rewritten. The kph
        // figure drops its fraction: 201 * 1.6 is 321.6, shown as 321.
        QTest::newRow("250 mph") << 16592 << "Edit1"
                                 << "250" << true << "201" << 201 << "= 321 kph" << none;
        // The bar already stands at 201, so clamping 250 does not move it and it signals no
        // change. The edit must be corrected all the same, which a rewrite hung only on the bar's
        // movement would miss.
        QTest::newRow("250 mph with the bar at 201") << 65516 << "Edit1"
                                                     << "250" << false << "201" << 201 << "= 321 kph" << none;
        QTest::newRow("0 mph") << 16592 << "Edit1"
                               << "0" << true << "1" << 1 << "= 1 kph" << none;
        QTest::newRow("37 mph") << 16592 << "Edit1"
                                << "37" << true << "37" << 37 << "= 59 kph" << none;
        // An empty edit is not an error: it stays empty and the bar and kph keep their last
        // values.
        QTest::newRow("cleared") << 16592 << "Edit1"
                                 << "" << true << "" << 50 << "= 80 kph" << none;
        // Both keystrokes fail, so two messages are expected, and the text is left as typed while
        // the bar stays at 50.
        QTest::newRow("letters") << 16592 << "Edit1"
                                 << "ab" << true << "ab" << 50 << "= 80 kph" << notInteger("a") + notInteger("ab");
        QTest::newRow("lone minus") << 16592 << "Edit1"
                                    << "-" << true << "-" << 50 << "= 80 kph" << notInteger("-");
        QTest::newRow("wall 0") << 16592 << "Edit2"
                                << "0" << true << "1" << 1 << "= 80 kph" << none;
        QTest::newRow("wall 32767") << 16592 << "Edit2"
                                    << "32767" << true << "32767" << 32767 << "= 80 kph" << none;
        // The bar follows 4, 40, 400 and 4000. The fifth key makes 40000, above the signed 16-bit
        // limit of 32767, so that text is reported and left standing while the bar keeps 4000.
        QTest::newRow("wall beyond 16 bits, bar at the last number")
            << 16592 << "Edit2"
            << "40000" << true << "40000" << 4000 << "= 80 kph" << range;
        // Pasted whole, -5 is a valid 16-bit number below the bar's minimum, so it is clamped to 1
        // without a message. Typed, the lone minus comes first and is reported, as the next row
        // expects.
        QTest::newRow("car -5 pasted") << 16592 << "Edit3"
                                       << "-5" << false << "1" << 1 << "= 80 kph" << none;
        QTest::newRow("car -5 typed") << 16592 << "Edit3"
                                      << "-5" << true << "1" << 1 << "= 80 kph" << notInteger("-");
        // 32768 is the first number past the signed range. Pasted in one step it has no valid
        // prefix to follow, so the bar keeps the factory 8192.
        QTest::newRow("car 32768 pasted") << 16592 << "Edit3"
                                          << "32768" << false << "32768" << 8192 << "= 80 kph" << range;
    }
    void typing()
    {
        QFETCH(int, speedLimit);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(bool, byKeys);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(QString, kph);
        QFETCH(QStringList, errors);
        // The cast keeps 65516 intact, as the field is unsigned. A signed 16-bit value would turn
        // it into -20.
        set.SpeedLimit = static_cast<std::uint16_t>(speedLimit);
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        auto* e = Find<QLineEdit>(dlg, edit.toLatin1().constData());
        if (!byKeys) {
            // setText makes a single text change, so the dialog sees the final text without the
            // partial ones that typing produces.
            e->setText(typed);
        } else {
            // The first key replaces the selected number. Without the selection the digits would
            // join the loaded value and run into the length limit.
            e->selectAll();
            // keyClicks with an empty string sends nothing, so clearing the edit takes a Backspace
            // on the selection.
            if (typed.isEmpty())
                QTest::keyClick(e, Qt::Key_Backspace);
            else
                QTest::keyClicks(e, typed);
        }
        QCOMPARE(e->text(), shown);
        QCOMPARE(Position(dlg, BarOf(edit)), position);
        QCOMPARE(Text(dlg, "Label2"), kph);
        QCOMPARE(prompter.Messages(), errors);
        // The texts were compared above; this adds that each of those messages came as an error
        // and not as another kind of prompt.
        QCOMPARE(prompter.Count(FakePrompter::Kind::Error), int(errors.size()));
    }

    void scrollingRewritesTheEdits()
    {
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        // triggerAction announces itself as a user's action, as a click on the page area does,
        // where a plain setValue would only change the value. One page of 10 takes 50 to 60.
        Find<QScrollBar>(dlg, "ScrollBar1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(Text(dlg, "Edit1"), QStringLiteral("60"));
        QCOMPARE(Text(dlg, "Label2"), QStringLiteral("= 96 kph"));
        Find<QScrollBar>(dlg, "ScrollBar4")->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(Text(dlg, "Edit2"), QStringLiteral("1"));
        // One page of 100 down from the factory 8192 gives 8092.
        Find<QScrollBar>(dlg, "ScrollBar5")->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(Text(dlg, "Edit3"), QStringLiteral("8092"));
        QVERIFY(prompter.records.empty());
    }

    // However a player moves a bar (its parts, a drag, the wheel, a key, its
    // right-click menu), its edit follows, the speed's kph with it, and OK
    // stores what the edits show.
    void everyWayABarMovesItsEdit_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("route");

        // Every route below moves its bar left. The factory positions, 50, 7424 and 8192, leave
        // room for that on all three bars.
        for (const char* bar : {"ScrollBar1", "ScrollBar4", "ScrollBar5"}) {
            const QString b = QLatin1String(bar);
            QTest::newRow(qPrintable(b + QStringLiteral(": left arrow"))) << b << "arrow";
            QTest::newRow(qPrintable(b + QStringLiteral(": page area"))) << b << "page";
            QTest::newRow(qPrintable(b + QStringLiteral(": drag"))) << b << "drag";
            QTest::newRow(qPrintable(b + QStringLiteral(": wheel"))) << b << "wheel";
            QTest::newRow(qPrintable(b + QStringLiteral(": Home key"))) << b << "key";
            QTest::newRow(qPrintable(b + QStringLiteral(": menu Scroll here"))) << b << "Scroll here";
            QTest::newRow(qPrintable(b + QStringLiteral(": menu Left edge"))) << b << "Left edge";
        }
    }
    void everyWayABarMovesItsEdit()
    {
        QFETCH(QString, bar);
        QFETCH(QString, route);
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QScrollBar* moved = Find<QScrollBar>(dlg, bar);
        const int before = moved->value();

        // Each branch sends real input to the bar. The final else takes the route's name as the
        // text of the menu entry to choose, so a new route name without a branch is looked up in
        // the menu.
        if (route == QLatin1String("arrow"))
            ClickBarPart(moved, QStyle::SC_ScrollBarSubLine);
        else if (route == QLatin1String("page"))
            ClickBarPart(moved, QStyle::SC_ScrollBarSubPage);
        else if (route == QLatin1String("drag"))
            DragBarHandle(moved, -moved->width() / 4);
        else if (route == QLatin1String("wheel"))
            WheelBar(moved, 1);
        else if (route == QLatin1String("key"))
            QTest::keyClick(moved, Qt::Key_Home);
        else
            QVERIFY(ChooseFromBarMenu(moved, QPoint(moved->width() / 8, moved->height() / 2), route));

        // The edits match their bars from the start, so without this check a route that moved
        // nothing would pass the comparisons that follow.
        QVERIFY2(moved->value() != before, qPrintable(QStringLiteral("bar still at %1").arg(before)));
        for (const char* edit : {"Edit1", "Edit2", "Edit3"})
            QCOMPARE(Text(dlg, edit), QString::number(Position(dlg, BarOf(QLatin1String(edit)))));
        // The expected values are read from the bars before OK is clicked, so the stored fields
        // are compared with what the player last saw.
        const int mph = Position(dlg, "ScrollBar1");
        QCOMPARE(Text(dlg, "Label2"), QStringLiteral("= %1 kph").arg(vyr::KphOf(mph)));
        const int wall = Position(dlg, "ScrollBar4");
        const int car = Position(dlg, "ScrollBar5");
        Click(dlg, "OKBtn");
        // Converting the stored speed back to mph undoes the units, so the comparison works for
        // whatever position the route reached.
        QCOMPARE(vyr::MphOf(set.SpeedLimit), mph);
        QCOMPARE(int(set.DamageValues[1]), wall);
        QCOMPARE(int(set.DamageValues[2]), car);
        QVERIFY(prompter.records.empty());
    }

    // Stored damage values the bars cannot hold show as the nearest end,
    // quietly; OK stores what the bars hold.
    void damageOutsideTheBars_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "1";
        // Proves that stored damage is read as unsigned: taken as signed, 32768 would be -32768
        // and show as 1.
        QTest::newRow("32768") << 32768 << "32767";
        QTest::newRow("65535") << 65535 << "32767";
    }
    void damageOutsideTheBars()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        set.DamageValues[1] = static_cast<std::uint16_t>(stored);
        set.DamageValues[2] = static_cast<std::uint16_t>(stored);
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        QCOMPARE(Text(dlg, "Edit2"), shown);
        QCOMPARE(Text(dlg, "Edit3"), shown);
        QCOMPARE(QString::number(Position(dlg, "ScrollBar4")), shown);
        // Checked before OK as well as through the values, because clamping a stored number must
        // not report the range error that typing it would.
        QVERIFY(prompter.records.empty());
        Click(dlg, "OKBtn");
        QCOMPARE(QString::number(set.DamageValues[1]), shown);
        // DamageValues[3] has no control of its own. OK derives it as half of DamageValues[2]
        // rounded down: 32767 gives 16383, and 1 gives 0.
        QCOMPARE(int(set.DamageValues[3]), shown.toInt() / 2);
        QVERIFY(!set.Saved);
    }

    void ok_data()
    {
        QTest::addColumn<int>("speedLimit");
        QTest::addColumn<bool>("noSpeedLimit");
        QTest::addColumn<QString>("edit");  // typed into before OK, if any
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("click");  // a check box clicked, if any
        QTest::addColumn<int>("storedSpeed");
        QTest::addColumn<int>("damage2");
        QTest::addColumn<int>("damage3");
        QTest::addColumn<bool>("saved");

        QTest::newRow("no change") << 16592 << false << ""
                                   << ""
                                   << "" << 16592 << 8192 << 4096 << true;
        // 16600 lies 8 above the exact value for 50 mph. OK writes back 50 * 324 + 392 = 16592, a
        // different number, so the set counts as changed though the player touched nothing.
        QTest::newRow("16600 shows 50, stores 16592") << 16600 << false << ""
                                                      << ""
                                                      << "" << 16592 << 8192 << 4096 << false;
        QTest::newRow("speed 201") << 16592 << false << "Edit1"
                                   << "201"
                                   << "" << 65516 << 8192 << 4096 << false;
        // 100 mph is 32792 and 99 mph, in the next row, is 32468. The two lie on either side of
        // 32768, where signed arithmetic would go wrong.
        QTest::newRow("speed 100") << 16592 << false << "Edit1"
                                   << "100"
                                   << "" << 32792 << 8192 << 4096 << false;
        QTest::newRow("speed 99") << 16592 << false << "Edit1"
                                  << "99"
                                  << "" << 32468 << 8192 << 4096 << false;
        // In 16 bits 0 - 392 wraps to 65144, which holds 201 whole steps of 324. OK then stores
        // 201 mph exactly, as 65516.
        QTest::newRow("SpeedLimit 0 shows 201") << 0 << false << ""
                                                << ""
                                                << "" << 65516 << 8192 << 4096 << false;
        // The odd value shows the rounding of the derived half: 8191 / 2 is stored as 4095.
        QTest::newRow("hitting car 8191") << 16592 << false << "Edit3"
                                          << "8191"
                                          << "" << 16592 << 8191 << 4095 << false;
        QTest::newRow("no speed limit checked") << 16592 << false << ""
                                                << ""
                                                << "CheckBox1" << 16592 << 8192 << 4096 << false;
        QTest::newRow("records checked") << 16592 << false << ""
                                         << ""
                                         << "CheckBox2" << 16592 << 8192 << 4096 << false;
        // Turning the limit off does not exempt the speed from being stored: 16600 still becomes
        // 16592.
        QTest::newRow("speed stored while the limit is off") << 16600 << true << ""
                                                             << ""
                                                             << "" << 16592 << 8192 << 4096 << false;
    }
    void ok()
    {
        QFETCH(int, speedLimit);
        QFETCH(bool, noSpeedLimit);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, click);
        QFETCH(int, storedSpeed);
        QFETCH(int, damage2);
        QFETCH(int, damage3);
        QFETCH(bool, saved);
        set.SpeedLimit = static_cast<std::uint16_t>(speedLimit);
        set.NoSpeedLimit = noSpeedLimit;
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        if (!edit.isEmpty()) {
            auto* e = Find<QLineEdit>(dlg, edit.toLatin1().constData());
            e->selectAll();
            QTest::keyClicks(e, typed);
        }
        if (!click.isEmpty())
            Click(dlg, click.toLatin1().constData());
        Click(dlg, "OKBtn");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(set.SpeedLimit), storedSpeed);
        // No row touches the wall value, so it must come through OK as the factory 7424.
        QCOMPARE(int(set.DamageValues[1]), 7424);
        QCOMPARE(int(set.DamageValues[2]), damage2);
        QCOMPARE(int(set.DamageValues[3]), damage3);
        // A click toggles the box, so the expected mark differs from the starting one exactly when
        // CheckBox1 was clicked. The != between the two flags works as an exclusive or.
        QCOMPARE(int(set.NoSpeedLimit), int(noSpeedLimit != (click == QLatin1String("CheckBox1"))));
        QCOMPARE(int(set.SaveRecords), int(click == QLatin1String("CheckBox2")));
        QCOMPARE(set.Saved, saved);
        QVERIFY(prompter.records.empty());
    }

    void originalThenCancelLeavesTheSet()
    {
        // Every field the dialog can store starts away from its factory value, so a write by
        // Original straight to the set would show after Cancel.
        set.SpeedLimit = vyr::SpeedLimitOf(120);
        set.NoSpeedLimit = 1;
        set.DamageValues[1] = 100;
        set.DamageValues[2] = 200;
        set.DamageValues[3] = 100;
        set.SaveRecords = 1;
        const vyr::EditSet before = set;
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        Click(dlg, "OrigBtn");
        QCOMPARE(Text(dlg, "Edit1"), QStringLiteral("50"));
        QCOMPARE(Position(dlg, "ScrollBar1"), 50);
        QCOMPARE(Text(dlg, "Label2"), QStringLiteral("= 80 kph"));
        QVERIFY(!Find<QCheckBox>(dlg, "CheckBox1")->isChecked());
        // Original unchecks the box from code, not by a click, and the speed group has to become
        // enabled again just the same.
        QVERIFY(Find<QScrollBar>(dlg, "ScrollBar1")->isEnabled());
        QCOMPARE(Text(dlg, "Edit2"), QStringLiteral("7424"));
        QCOMPARE(Text(dlg, "Edit3"), QStringLiteral("8192"));
        QVERIFY(!Find<QCheckBox>(dlg, "CheckBox2")->isChecked());

        Click(dlg, "CancelBtn");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(set.SpeedLimit, before.SpeedLimit);
        QCOMPARE(set.NoSpeedLimit, before.NoSpeedLimit);
        QVERIFY(set.DamageValues == before.DamageValues);
        QCOMPARE(set.SaveRecords, before.SaveRecords);
        // Saved still being set shows that neither Original nor Cancel marked the set as changed.
        QVERIFY(set.Saved);
    }

    void originalThenOKStoresTheGameValues()
    {
        set.SpeedLimit = vyr::SpeedLimitOf(120);
        set.DamageValues[2] = 200;
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        Click(dlg, "OrigBtn");
        Click(dlg, "OKBtn");
        QCOMPARE(int(set.SpeedLimit), 16592);
        QCOMPARE(int(set.NoSpeedLimit), 0);
        QCOMPARE(int(set.DamageValues[1]), 7424);
        QCOMPARE(int(set.DamageValues[2]), 8192);
        QCOMPARE(int(set.DamageValues[3]), 4096);
        QCOMPARE(int(set.SaveRecords), 0);
        // 120 mph was stored as 39272 and is now 16592, so OK has found a difference and cleared
        // the flag.
        QVERIFY(!set.Saved);
    }

    void noSpeedLimitGreysTheSpeedGroup()
    {
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        // Reads the enabled state of the four speed controls as one value. A disagreement ends the
        // run with qFatal, because QVERIFY leaves by a plain return, which a lambda returning bool
        // cannot use.
        const auto speedControlsEnabled = [&] {
            const bool label1 = Find<QLabel>(dlg, "Label1")->isEnabled();
            const bool label2 = Find<QLabel>(dlg, "Label2")->isEnabled();
            const bool bar = Find<QScrollBar>(dlg, "ScrollBar1")->isEnabled();
            const bool edit = Find<QLineEdit>(dlg, "Edit1")->isEnabled();
            if (label1 != label2 || label1 != bar || label1 != edit)
                qFatal("the speed controls disagree");
            return label1;
        };
        QVERIFY(speedControlsEnabled());
        Click(dlg, "CheckBox1");
        QVERIFY(!speedControlsEnabled());
        // Toggling the records box both ways must not bring the speed group back while the limit
        // is off.
        Click(dlg, "CheckBox2");
        QVERIFY(!speedControlsEnabled());
        Click(dlg, "CheckBox2");
        QVERIFY(!speedControlsEnabled());
        Click(dlg, "CheckBox1");
        QVERIFY(speedControlsEnabled());
        QVERIFY(Find<QScrollBar>(dlg, "ScrollBar4")->isEnabled());
    }

    // Restoring the window after minimising it sends a spontaneous show; the
    // player's unconfirmed changes stay in the controls.
    void restoredWindowKeepsWhatWasTyped()
    {
        TOptions2Dlg dlg(set, prompter);
        dlg.show();
        auto* speed = Find<QLineEdit>(dlg, "Edit1");
        speed->selectAll();
        QTest::keyClicks(speed, QStringLiteral("120"));
        Click(dlg, "CheckBox2");
        QShowEvent restored;
        QSpontaneKeyEvent::setSpontaneous(&restored);
        // Hands the event straight to the dialog as if the window system had sent it. A dialog
        // that refilled its controls on this show would fall back to 50 mph and an unchecked
        // records box.
        QApplication::instance()->notify(&dlg, &restored);  // sendEvent would clear the flag
        QCOMPARE(Text(dlg, "Edit1"), QStringLiteral("120"));
        QCOMPARE(Position(dlg, "ScrollBar1"), 120);
        QCOMPARE(Text(dlg, "Label2"), QStringLiteral("= 192 kph"));
        QVERIFY(Find<QCheckBox>(dlg, "CheckBox2")->isChecked());
        Click(dlg, "OKBtn");
        // 39272, the typed 120 mph in stored units, so the restored window's values also reach the
        // set and not just the controls.
        QCOMPARE(int(set.SpeedLimit), 120 * 324 + 392);
        QCOMPARE(int(set.SaveRecords), 1);
    }
};

QTEST_MAIN(Options2DlgTest)
#include "options2_dlg_test.moc"
