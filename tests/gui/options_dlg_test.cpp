// SPDX-License-Identifier: GPL-3.0-or-later
// The standard options dialog: every encoding both ways, the bar and edit
// pairs, OK's checks and the text runs, acted on as a player would.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "editors/options_dlg.h"
#include "model/text/errors.h"
#include "support/accessibility_events.h"
#include "support/bar_input.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/click.h"
#include "support/core/option_rows.h"
#include "support/find.h"
#include "support/sample_set.h"

using vyr::options::OptionRow;

namespace {

// What a control shows, as one string: a list's item ("(none)" without a
// selection), a box's mark, an edit's text, a bar's position.
QString Shown(QObject& dlg, const QString& name)
{
    QObject* w = Find<QObject>(dlg, name);
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentIndex() < 0 ? QStringLiteral("(none)") : list->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* bar = qobject_cast<QScrollBar*>(w))
        return QString::number(bar->value());
    qFatal("no control %s", qPrintable(name));
}

// Does what a player does to a control: picks an item, types a text, clicks a box.
void Act(QObject& dlg, const QString& name, const QString& input)
{
    QObject* w = Find<QObject>(dlg, name);
    if (auto* list = qobject_cast<QComboBox*>(w))
        list->setCurrentIndex(input.toInt());
    else if (auto* box = qobject_cast<QCheckBox*>(w))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(input);
    else
        qFatal("no control %s", qPrintable(name));
}

QStringList Shows(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QLatin1String(text);
    return list;
}

struct Pair {
    const char* bar;
    const char* edit;
};

// The 13 scroll bars with their edits.
const Pair Pairs[] = {
    {"ScrollBar7", "Edit7"},   {"ScrollBar8", "Edit8"}, {"ScrollBar10", "Edit10"},      {"ScrollBar11", "Edit11"},
    {"ScrollBar12", "Edit12"}, {"ScrollBar6", "Edit2"}, {"MenuDelaySB", "MenuDelayEB"}, {"FadeSpeedSB", "FadeSpeedEB"},
    {"Music1SB", "Music1EB"},  {"ScrollBar1", "Edit3"}, {"ScrollBar2", "Edit4"},        {"ScrollBar3", "Edit5"},
    {"ScrollBar4", "Edit6"},
};

// A set whose options on the pages after "Driving" differ from the factory
// set's, some of them in ways OK changes (a fade byte of 255, a delay beyond
// its bar) and one a list shows without a selection (a byte of 7).
void SetLaterPages(vyr::EditSet& set)
{
    set.GameOptions[32] = 255;  // "Kilometers"
    set.GameOptions[35] = 2;
    set.GameOptions[36] = 7;  // neither "No" nor "Yes"
    set.GameOptions[31] = 255;
    set.GameOptions[25] = 50;
    set.GameOptions[39] = 37;
    set.GameOptions[47] = 0;   // "Modem"
    set.GameOptions[135] = 3;  // "File"
    set.GameOptions[24] = 0xA5;
    const std::string dial = "0161 496 0732";
    for (std::size_t i = 0; i < dial.size(); ++i)
        set.GameOptions[51 + static_cast<int>(i)] = static_cast<std::uint8_t>(dial[i]);
    set.GameOptions[51 + static_cast<int>(dial.size())] = 0;
}

void ClickTab(QWidget& dlg, int page)
{
    QTabBar* tabs = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

}  // namespace

class OptionsDlgTest : public QObject {
    Q_OBJECT

    vyr::EditSet set;
    FakePrompter prompter;

private slots:
    // The first dialog of a run builds every page and keeps their sizes; the
    // main window makes it ahead of the player. Every case below then opens
    // a dialog as a player does, with only "Driving" built.
    void initTestCase()
    {
        MakeFactorySampleSet(set);
        TOptionsDlg first(set, prompter);
    }

    void init()
    {
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        prompter = FakePrompter();
    }

    void opensOnDrivingWithTheDefaults_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const char* const cases[][2] = {
            {"TrackCB", "Italy"},
            {"Edit7", "6"},
            {"ScrollBar7", "6"},
            {"Edit8", "5"},
            {"Edit10", "15"},
            {"Edit11", "15"},
            {"Edit12", "20"},
            {"PitstopCB", "Automatic"},
            {"PistaopAtStartCB", "unchecked"},
            {"Edit2", "2"},
            {"ComboBox9", "Rookie"},
            {"ComboBox10", "1994 levels"},
            {"ComboBox11", "No"},
            {"ShowDistCB", "Miles"},
            {"DateFormatCB", "October 10th 1996"},
            {"SwapCB", "Yes"},
            {"BiosCB", "No"},
            {"MouseCB", "Medium"},
            {"JoyCB", "No"},
            {"MenuDelayEB", "2"},
            {"FadeSpeedEB", "255"},
            {"FadeSpeedSB", "255"},
            {"Music1EB", "80"},
            {"Edit3", "80"},
            {"Edit4", "80"},
            {"Edit5", "80"},
            {"Edit6", "80"},
            {"CommPortCB", "Port 1"},
            {"ComboBox1", "9600"},
            {"ComboBox2", "Direct"},
            {"ComboBox3", "Wait for call"},
            {"ComboBox4", "Pulse"},
            {"ComboBox5", "Follow"},
            {"DialEB", ""},
            {"InitEB", "ATZ&K0&M0^M"},
            {"Printer1CB", "Other"},
            {"Printer2CB", "LPT1"},
            {"Printer3CB", "LF"},
            {"Printer4CB", "No"},
            {"CheckBox1", "unchecked"},
            {"CheckBox8", "unchecked"},
        };
        for (const auto& c : cases)
            QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
    }
    void opensOnDrivingWithTheDefaults()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QCOMPARE(Shown(dlg, control), shown);
        auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
        QCOMPARE(notebook->currentIndex(), 0);
        QCOMPARE(notebook->tabText(0), QStringLiteral("Driving"));
        QCOMPARE(notebook->tabText(1), QStringLiteral("Advanced, Music"));
        QCOMPARE(notebook->tabText(2), QStringLiteral("Link, Printer, Failures"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Options"));
        QVERIFY(prompter.records.empty());
    }

    // Bytes a player never makes, and the odd corners of the encodings,
    // through the window: set the byte, show, act, check, OK.
    void oddBytesThroughTheWindow_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("actOn");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("shows");  // "Control=shown" after acting
        QTest::addColumn<int>("stored");

        QTest::newRow("grid 0 shows 0, bar at 1") << 1 << 0 << ""
                                                  << "" << Shows({"Edit7=0", "ScrollBar7=1"}) << 1;
        QTest::newRow("grid 99 typed") << 1 << 6 << "Edit7"
                                       << "99" << Shows({"Edit7=99", "ScrollBar7=26"}) << 26;
        QTest::newRow("grid 200 from a damaged file") << 1 << 200 << ""
                                                      << "" << Shows({"Edit7=200", "ScrollBar7=26"}) << 26;
        QTest::newRow("cleared edit keeps its bar") << 5 << 5 << "Edit8"
                                                    << "" << Shows({"Edit8=", "ScrollBar8=5"}) << 5;
        QTest::newRow("typed length") << 5 << 5 << "Edit8"
                                      << "42" << Shows({"ScrollBar8=42"}) << 42;
        QTest::newRow("menu delay 0 is in range") << 25 << 2 << "MenuDelayEB"
                                                  << "0" << Shows({"MenuDelaySB=0"}) << 0;
        QTest::newRow("fade 0 shows 255, stays 0") << 31 << 0 << ""
                                                   << "" << Shows({"FadeSpeedEB=255", "FadeSpeedSB=255"}) << 0;
        QTest::newRow("fade 255 stored as 0") << 31 << 255 << ""
                                              << "" << Shows({"FadeSpeedEB=255"}) << 0;
        QTest::newRow("fade 1 stays 1") << 31 << 1 << ""
                                        << "" << Shows({"FadeSpeedEB=1", "FadeSpeedSB=1"}) << 1;
        QTest::newRow("fade typed 255") << 31 << 40 << "FadeSpeedEB"
                                        << "255" << Shows({"FadeSpeedSB=255"}) << 0;
        QTest::newRow("two-item byte 7 kept") << 22 << 7 << ""
                                              << "" << Shows({"PitstopCB=(none)"}) << 7;
        QTest::newRow("two-item byte 7, then picked") << 22 << 7 << "PitstopCB"
                                                      << "0" << Shows({"PitstopCB=Use car setup"}) << 0;
        QTest::newRow("check byte 7 stores 0") << 23 << 7 << ""
                                               << "" << Shows({"PistaopAtStartCB=unchecked"}) << 0;
        QTest::newRow("check clicked") << 23 << 0 << "PistaopAtStartCB"
                                       << "" << Shows({"PistaopAtStartCB=checked"}) << 255;
        QTest::newRow("Kilometers is 255") << 32 << 0 << "ShowDistCB"
                                           << "0" << Shows({"ShowDistCB=Kilometers"}) << 255;
        QTest::newRow("Miles is 0") << 32 << 255 << "ShowDistCB"
                                    << "1" << Shows({"ShowDistCB=Miles"}) << 0;
        QTest::newRow("Player cars only Yes") << 20 << 0 << "ComboBox11"
                                              << "1" << Shows({}) << 255;
        QTest::newRow("Pulse is 255") << 49 << 0 << "ComboBox4"
                                      << "1" << Shows({"ComboBox4=Pulse"}) << 255;
        QTest::newRow("index list picked") << 46 << 2 << "ComboBox1"
                                           << "5" << Shows({"ComboBox1=57600"}) << 5;
        QTest::newRow("printer port File") << 135 << 0 << "Printer2CB"
                                           << "3" << Shows({}) << 3;
        QTest::newRow("baud 9 opens empty, kept by picking") << 46 << 9 << "ComboBox1"
                                                             << "1" << Shows({"ComboBox1=4800"}) << 1;
    }
    void oddBytesThroughTheWindow()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, actOn);
        QFETCH(QString, input);
        QFETCH(QStringList, shows);
        QFETCH(int, stored);

        set.GameOptions[byte] = static_cast<std::uint8_t>(value);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        if (!actOn.isEmpty())
            Act(dlg, actOn, input);
        for (const QString& show : shows) {
            const QStringList parts = show.split(QLatin1Char('='));
            QCOMPARE(Shown(dlg, parts[0]), parts[1]);
        }
        Click(dlg, "OKBtn");
        QVERIFY(prompter.records.empty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(set.GameOptions[byte]), stored);
        QVERIFY(!set.Saved);
    }

    void trackBeyondItemsStopsOKUntilPicked()
    {
        set.GameOptions[2] = 16;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QCOMPARE(Shown(dlg, QStringLiteral("TrackCB")), QStringLiteral("(none)"));
        Act(dlg, QStringLiteral("Edit8"), QStringLiteral("50"));
        Act(dlg, QStringLiteral("ComboBox9"), QStringLiteral("4"));
        const auto before = set.GameOptions;

        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Count(FakePrompter::Kind::Error), 1);
        QCOMPARE(prompter.records.at(0).text, QStringLiteral("Range check error"));
        QVERIFY(set.GameOptions == before);  // not even the lists before the track
        QVERIFY(set.Saved);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);

        Act(dlg, QStringLiteral("TrackCB"), QStringLiteral("15"));
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(set.GameOptions[2]), 15);
        QCOMPARE(int(set.GameOptions[5]), 50);
        QCOMPARE(int(set.GameOptions[8]), 4);
        QVERIFY(!set.Saved);
    }

    void nonNumberInAPairedEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("digits and a letter") << "4x";
        QTest::newRow("blank") << " ";
    }
    void nonNumberInAPairedEdit()
    {
        QFETCH(QString, typed);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        Act(dlg, QStringLiteral("Edit12"), typed);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("'%1' is not a valid integer value").arg(typed)});
        QCOMPARE(prompter.records.at(0).kind, FakePrompter::Kind::Error);
        QCOMPARE(Shown(dlg, QStringLiteral("Edit12")), typed);
        QCOMPARE(Shown(dlg, QStringLiteral("ScrollBar12")), QStringLiteral("20"));
        Click(dlg, "OKBtn");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(set.GameOptions[12]), 20);
    }

    void conversionErrorOnEachChange()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        auto* edit = Find<QLineEdit>(dlg, QStringLiteral("Edit8"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("-x"));
        QCOMPARE(prompter.Messages(), (QStringList{QStringLiteral("'-' is not a valid integer value"),
                                                   QStringLiteral("'-x' is not a valid integer value")}));
        QCOMPARE(Shown(dlg, QStringLiteral("ScrollBar8")), QStringLiteral("5"));
    }

    // A user's scroll action on any one bar rewrites all 13 paired edits from
    // their bars; a bar moved from its edit rewrites nothing.
    void scrollingSnapsEveryEdit_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("position");

        QTest::newRow("grid line up") << "ScrollBar7" << int(QAbstractSlider::SliderSingleStepSub) << 25;
        QTest::newRow("length page up") << "ScrollBar8" << int(QAbstractSlider::SliderPageStepAdd) << 15;
        QTest::newRow("music to minimum") << "Music1SB" << int(QAbstractSlider::SliderToMinimum) << 0;
        QTest::newRow("fade line down, bare position")
            << "FadeSpeedSB" << int(QAbstractSlider::SliderSingleStepSub) << 254;
        QTest::newRow("menu delay page, step 5") << "MenuDelaySB" << int(QAbstractSlider::SliderPageStepAdd) << 7;
        QTest::newRow("sound effects to maximum") << "ScrollBar4" << int(QAbstractSlider::SliderToMaximum) << 100;
    }
    void scrollingSnapsEveryEdit()
    {
        QFETCH(QString, bar);
        QFETCH(int, action);
        QFETCH(int, position);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        Act(dlg, QStringLiteral("Edit7"), QStringLiteral("99"));     // bar 26
        Act(dlg, QStringLiteral("Edit2"), QString());                // cleared, bar 2
        Act(dlg, QStringLiteral("Edit3"), QStringLiteral("007"));    // bar 7
        Act(dlg, QStringLiteral("Music1EB"), QStringLiteral("-5"));  // bar 0
        QCOMPARE(Shown(dlg, QStringLiteral("Edit7")), QStringLiteral("99"));

        Find<QScrollBar>(dlg, bar)->triggerAction(QAbstractSlider::SliderAction(action));

        QCOMPARE(Shown(dlg, bar), QString::number(position));
        for (const Pair& p : Pairs)
            QCOMPARE(Shown(dlg, QLatin1String(p.edit)), Shown(dlg, QLatin1String(p.bar)));
        QCOMPARE(Shown(dlg, QStringLiteral("Edit2")), QStringLiteral("2"));
        QCOMPARE(Shown(dlg, QStringLiteral("Edit3")), QStringLiteral("7"));
        QVERIFY(prompter.records.empty());
    }

    // However a player moves a bar (mouse on its parts, a drag, the wheel, a
    // key, its right-click menu), afterwards every edit shows its bar's
    // position, and OK stores what the edits show.
    void everyWayABarMovesSnapsTheEdits_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("route");

        QTest::newRow("click on the right arrow") << "ScrollBar8"
                                                  << "arrow";
        QTest::newRow("click on the page area") << "ScrollBar10"
                                                << "page";
        QTest::newRow("drag of the handle") << "ScrollBar12"
                                            << "drag";
        QTest::newRow("mouse wheel") << "ScrollBar11"
                                     << "wheel";
        QTest::newRow("End key") << "ScrollBar6"
                                 << "key";
        QTest::newRow("menu: Scroll here") << "ScrollBar8"
                                           << "Scroll here";
        QTest::newRow("menu: Scroll here, other page") << "Music1SB"
                                                       << "Scroll here";
        QTest::newRow("menu: Left edge") << "FadeSpeedSB"
                                         << "Left edge";
        QTest::newRow("menu: Page left") << "ScrollBar4"
                                         << "Page left";
    }
    void everyWayABarMovesSnapsTheEdits()
    {
        QFETCH(QString, bar);
        QFETCH(QString, route);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QScrollBar* moved = Find<QScrollBar>(dlg, bar);
        auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
        for (int page = 0; page < notebook->count(); ++page)
            if (notebook->widget(page)->isAncestorOf(moved))
                notebook->setCurrentIndex(page);
        QCoreApplication::processEvents();
        Act(dlg, QStringLiteral("Edit7"), QStringLiteral("99"));   // bar 26
        Act(dlg, QStringLiteral("Edit3"), QStringLiteral("007"));  // bar 7
        const int before = moved->value();

        if (route == QLatin1String("arrow"))
            ClickBarPart(moved, QStyle::SC_ScrollBarAddLine);
        else if (route == QLatin1String("page"))
            ClickBarPart(moved, QStyle::SC_ScrollBarAddPage);
        else if (route == QLatin1String("drag"))
            DragBarHandle(moved, moved->width() / 3);
        else if (route == QLatin1String("wheel"))
            WheelBar(moved, -1);
        else if (route == QLatin1String("key"))
            QTest::keyClick(moved, Qt::Key_End);
        else
            QVERIFY(ChooseFromBarMenu(moved, QPoint(moved->width() * 3 / 4, moved->height() / 2), route));

        QVERIFY2(moved->value() != before, qPrintable(QStringLiteral("bar still at %1").arg(before)));
        for (const Pair& p : Pairs)
            QCOMPARE(Shown(dlg, QLatin1String(p.edit)), Shown(dlg, QLatin1String(p.bar)));
        QCOMPARE(Shown(dlg, QStringLiteral("Edit7")), QStringLiteral("26"));
        const QString shown = Find<QLineEdit>(dlg, RowOf(qPrintable(bar)).edit)->text();
        Click(dlg, "OKBtn");
        const OptionRow& row = RowOf(qPrintable(bar));
        QCOMPARE(QString::number(vyr::OptionsSection::FromSet(set).Shown(row)), shown);
        QVERIFY(prompter.records.empty());
    }

    void barsAndEditsAsBuilt_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("grid") << "ScrollBar7"
                              << "Edit7" << 1 << 26 << 10 << 2;
        QTest::newRow("length") << "ScrollBar8"
                                << "Edit8" << 1 << 100 << 10 << 3;
        QTest::newRow("practice") << "ScrollBar10"
                                  << "Edit10" << 1 << 90 << 10 << 2;
        QTest::newRow("qualifying") << "ScrollBar11"
                                    << "Edit11" << 1 << 60 << 10 << 2;
        QTest::newRow("race") << "ScrollBar12"
                              << "Edit12" << 1 << 100 << 10 << 3;
        QTest::newRow("turns") << "ScrollBar6"
                               << "Edit2" << 1 << 50 << 10 << 2;
        QTest::newRow("menu delay") << "MenuDelaySB"
                                    << "MenuDelayEB" << 0 << 20 << 5 << 2;
        QTest::newRow("fade") << "FadeSpeedSB"
                              << "FadeSpeedEB" << 1 << 255 << 10 << 3;
        QTest::newRow("music") << "Music1SB"
                               << "Music1EB" << 0 << 100 << 10 << 3;
        QTest::newRow("background") << "ScrollBar1"
                                    << "Edit3" << 0 << 100 << 10 << 3;
        QTest::newRow("engine") << "ScrollBar2"
                                << "Edit4" << 0 << 100 << 10 << 3;
        QTest::newRow("skid") << "ScrollBar3"
                              << "Edit5" << 0 << 100 << 10 << 3;
        QTest::newRow("effects") << "ScrollBar4"
                                 << "Edit6" << 0 << 100 << 10 << 3;
    }
    void barsAndEditsAsBuilt()
    {
        QFETCH(QString, bar);
        QFETCH(QString, edit);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(int, maxLength);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        auto* b = Find<QScrollBar>(dlg, bar);
        QCOMPARE(b->minimum(), minimum);
        QCOMPARE(b->maximum(), maximum);
        QCOMPARE(b->singleStep(), 1);
        QCOMPARE(b->pageStep(), pageStep);
        auto* e = Find<QLineEdit>(dlg, edit);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("11111"));
        QCOMPARE(e->text(), QString(maxLength, QLatin1Char('1')));
    }

    // "Quickrace" and "Race" stand one above the other: their edits line up.
    void stackedGroupsLineUp()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        const auto left = [&](const char* name) {
            QWidget* w = Find<QWidget>(dlg, QLatin1String(name));
            return w->mapTo(&dlg, QPoint(0, 0)).x();
        };
        for (const char* edit : {"Edit8", "Edit10", "Edit11", "Edit12"})
            QVERIFY2(left(edit) == left("Edit7"), edit);
    }

    void gameTextsAsTheGameSpellsThem()
    {
        TOptionsDlg dlg(set, prompter);
        ShowEveryPage(dlg);
        QStringList labels;
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"Dail number", "Init string", "Disable  joystick control in menus",
                                 "Fade speed (1 slowest ... 255 fastest)", "Race ", "1/10 sec."})
            QVERIFY2(labels.contains(QLatin1String(text)), text);
        QCOMPARE(Find<QComboBox>(dlg, QStringLiteral("TrackCB"))->itemText(10), QStringLiteral("Belguim"));
        QCOMPARE(Find<QComboBox>(dlg, QStringLiteral("TrackCB"))->count(), 16);
        QCOMPARE(Find<QCheckBox>(dlg, QStringLiteral("CheckBox7"))->text(),
                 QStringLiteral("Throttle or Brake Problems"));
    }

    // Dial number and init string: stored with their NUL, bytes after it
    // kept, GameOptions[132] never written.
    void textRuns_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("runLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // after typing, the limit applied
        QTest::addColumn<bool>("byKeys");    // typed key by key, else pasted whole

        const QString sevens39(39, QLatin1Char('7'));
        const QString as40(40, QLatin1Char('A'));
        const QString latin1 = QString::fromLatin1("AT\xe9Z");
        QTest::newRow("dial 39") << "DialEB" << 51 << 40 << sevens39 << sevens39 << true;
        QTest::newRow("dial 45 typed") << "DialEB" << 51 << 40 << QString(45, QLatin1Char('7')) << sevens39 << true;
        QTest::newRow("dial short") << "DialEB" << 51 << 40 << "555 0142"
                                    << "555 0142" << true;
        QTest::newRow("dial emptied") << "DialEB" << 51 << 40 << ""
                                      << "" << true;
        QTest::newRow("init 40") << "InitEB" << 91 << 41 << as40 << as40 << true;
        QTest::newRow("init 41 typed") << "InitEB" << 91 << 41 << QString(41, QLatin1Char('A')) << as40 << true;
        QTest::newRow("init Latin-1") << "InitEB" << 91 << 41 << latin1 << latin1 << false;
    }
    void textRuns()
    {
        QFETCH(QString, control);
        QFETCH(int, first);
        QFETCH(int, runLength);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, byKeys);
        for (int i = first; i < first + runLength; ++i)
            set.GameOptions[i] = 'z';
        set.GameOptions[first + 3] = 0;  // shows "zzz"
        set.GameOptions[132] = 0xAA;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QCOMPARE(Shown(dlg, control), QStringLiteral("zzz"));

        auto* edit = Find<QLineEdit>(dlg, control);
        edit->clear();
        if (byKeys)
            QTest::keyClicks(edit, typed);
        else
            edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        Click(dlg, "OKBtn");

        const QByteArray bytes = shown.toLatin1();
        const int n = int(bytes.size());
        for (int k = 0; k < n; ++k)
            QCOMPARE(int(set.GameOptions[first + k]), int(std::uint8_t(bytes[k])));
        QCOMPARE(int(set.GameOptions[first + n]), 0);
        // Behind the NUL the old bytes stay (the old NUL at +3 included).
        for (int k = n + 1; k < runLength; ++k)
            QCOMPARE(int(set.GameOptions[first + k]), k == 3 ? 0 : int('z'));
        QCOMPARE(int(set.GameOptions[132]), 0xAA);
    }

    // Only an imported file makes a run without a NUL; the edit shows at most
    // its limit and OK ends the run with a NUL in its last byte.
    void textRunWithoutNul()
    {
        for (int i = 51; i <= 90; ++i)
            set.GameOptions[i] = 'd';
        for (int i = 91; i <= 131; ++i)
            set.GameOptions[i] = 'i';
        set.GameOptions[132] = 'x';
        set.GameOptions[133] = 1;  // "IBM": the byte after the gap
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QCOMPARE(Shown(dlg, QStringLiteral("DialEB")), QString(39, QLatin1Char('d')));
        QCOMPARE(Shown(dlg, QStringLiteral("InitEB")), QString(40, QLatin1Char('i')));
        Click(dlg, "OKBtn");
        QCOMPARE(int(set.GameOptions[89]), int('d'));
        QCOMPARE(int(set.GameOptions[90]), 0);
        QCOMPARE(int(set.GameOptions[130]), int('i'));
        QCOMPARE(int(set.GameOptions[131]), 0);
        QCOMPARE(int(set.GameOptions[132]), int('x'));
        QCOMPARE(int(set.GameOptions[133]), 1);
    }

    void failureBits_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QList<int>>("clicked");  // boxes clicked, 1..8
        QTest::addColumn<int>("stored");
        QTest::newRow("uncheck Engine Failure") << 255 << QList<int>{4} << 247;
        QTest::newRow("uncheck every box") << 255 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 0;
        QTest::newRow("check Electrical Problems") << 0x05 << QList<int>{8} << 0x85;
        QTest::newRow("unchanged") << 0x5A << QList<int>{} << 0x5A;
    }
    void failureBits()
    {
        QFETCH(int, byte);
        QFETCH(QList<int>, clicked);
        QFETCH(int, stored);
        set.GameOptions[24] = static_cast<std::uint8_t>(byte);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        for (int box = 1; box <= 8; ++box)
            QCOMPARE(Shown(dlg, QStringLiteral("CheckBox%1").arg(box)) == QStringLiteral("checked"),
                     bool(byte >> (box - 1) & 1));
        for (int box : clicked)
            Act(dlg, QStringLiteral("CheckBox%1").arg(box), QString());
        Click(dlg, "OKBtn");
        QCOMPARE(int(set.GameOptions[24]), stored);
    }

    void okWithoutChangesClearsSavedAndKeepsEveryByte()
    {
        // Bytes the dialog does not use hold something recognisable.
        for (int b : {3, 4, 7, 9, 11, 13, 15, 17, 18, 19, 21, 26, 28, 29, 33, 34, 38, 44, 132})
            set.GameOptions[b] = static_cast<std::uint8_t>(b ^ 0x5A);
        const auto before = set.GameOptions;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        Click(dlg, "OKBtn");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(set.GameOptions == before);
        QVERIFY(!set.Saved);
        QVERIFY(prompter.records.empty());
    }

    void cancelTouchesNothing()
    {
        const auto before = set.GameOptions;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        Act(dlg, QStringLiteral("TrackCB"), QStringLiteral("0"));
        Act(dlg, QStringLiteral("Edit8"), QStringLiteral("77"));
        Act(dlg, QStringLiteral("CheckBox3"), QString());
        Act(dlg, QStringLiteral("DialEB"), QStringLiteral("123"));
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("CancelBtn")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(set.GameOptions == before);
        QVERIFY(set.Saved);
    }

    // Restoring the window after minimising it sends a spontaneous show; the
    // player's unconfirmed changes stay in the controls.
    void restoredWindowKeepsWhatWasTyped()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        Act(dlg, QStringLiteral("TrackCB"), QStringLiteral("0"));
        Act(dlg, QStringLiteral("Edit8"), QStringLiteral("42"));
        Act(dlg, QStringLiteral("DialEB"), QStringLiteral("555"));
        QShowEvent restored;
        QSpontaneKeyEvent::setSpontaneous(&restored);
        QApplication::instance()->notify(&dlg, &restored);  // sendEvent would clear the flag
        QCOMPARE(Shown(dlg, QStringLiteral("TrackCB")), QStringLiteral("Brasil"));
        QCOMPARE(Shown(dlg, QStringLiteral("Edit8")), QStringLiteral("42"));
        QCOMPARE(Shown(dlg, QStringLiteral("DialEB")), QStringLiteral("555"));
        Click(dlg, "OKBtn");
        QCOMPARE(int(set.GameOptions[2]), 0);
        QCOMPARE(int(set.GameOptions[5]), 42);
    }

    // OK on "Driving" stores what the other pages were filled with, exactly
    // as OK after a look at every page does.
    void okWithoutTheOtherPagesStoresWhatTheyWereFilledWith()
    {
        SetLaterPages(set);
        vyr::EditSet looked = set;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        QVERIFY(!dlg.findChild<QComboBox*>(QStringLiteral("ShowDistCB")));  // not built yet
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Messages(), QStringList());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const std::pair<int, int> stored[] = {{32, 255}, {35, 2}, {36, 7},  {31, 0},   {25, 20},
                                              {39, 37},  {47, 0}, {135, 3}, {24, 0xA5}};
        for (const auto& [byte, value] : stored)
            QVERIFY2(set.GameOptions[byte] == value, qPrintable(QString::number(byte)));
        QCOMPARE(vyr::OptionsSection::FromSet(set).Text(RowOf("DialEB")), std::string("0161 496 0732"));

        TOptionsDlg seen(looked, prompter);
        seen.show();
        ShowEveryPage(seen);
        Click(seen, "OKBtn");
        QVERIFY(set.GameOptions == looked.GameOptions);
    }

    // A list on a page never shown whose byte is beyond its items stops OK
    // as it does on a page shown.
    void okWithoutTheOtherPagesChecksTheirLists()
    {
        set.GameOptions[46] = 9;  // "Baud rate" has six items
        set.Saved = true;
        const auto before = set.GameOptions;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Range check error")});
        QVERIFY(dlg.isVisible());
        QVERIFY(set.GameOptions == before);
        QVERIFY(set.Saved);
    }

    // What a player types, ticks and scrolls on the later pages, reached by
    // clicks on their tabs, is what OK stores.
    void valuesEnteredOnTheLaterPagesAfterAClickOnTheirTabsAreStored()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        ClickTab(dlg, 2);
        auto* dial = Find<QLineEdit>(dlg, QStringLiteral("DialEB"));
        QVERIFY(dial->isVisible());
        TypeInto(dial, QStringLiteral("5550123"));
        auto* puncture = Find<QCheckBox>(dlg, QStringLiteral("CheckBox3"));
        const bool wasChecked = puncture->isChecked();
        QTest::mouseClick(puncture, Qt::LeftButton, {}, QPoint(4, puncture->height() / 2));
        ClickTab(dlg, 1);
        TypeInto(Find<QLineEdit>(dlg, QStringLiteral("Music1EB")), QStringLiteral("42"));
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Messages(), QStringList());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(vyr::OptionsSection::FromSet(set).Text(RowOf("DialEB")), std::string("5550123"));
        QCOMPARE(bool(set.GameOptions[24] & 4), !wasChecked);
        QCOMPARE(int(set.GameOptions[39]), 42);
    }

    // A bar moved on "Driving" rewrites every paired edit from its bar, also
    // those of a page built after it.
    void aPageBuiltAfterABarMovedShowsItsBarsPositions_data()
    {
        QTest::addColumn<bool>("scroll");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no bar moved") << false << QStringLiteral("50");
        QTest::newRow("a bar moved") << true << QStringLiteral("20");
    }
    void aPageBuiltAfterABarMovedShowsItsBarsPositions()
    {
        QFETCH(bool, scroll);
        QFETCH(QString, shown);
        set.GameOptions[25] = 50;  // menu delay: its bar ends at 20
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (scroll)
            ClickBarPart(Find<QScrollBar>(dlg, QStringLiteral("ScrollBar7")), QStyle::SC_ScrollBarAddLine);
        ClickTab(dlg, 1);
        QCOMPARE(Shown(dlg, QStringLiteral("MenuDelayEB")), shown);
        QCOMPARE(Shown(dlg, QStringLiteral("MenuDelaySB")), QStringLiteral("20"));
    }

    // The dialog and every control have the sizes and places of a dialog
    // whose pages were all built at once: the first of a run, or the first
    // after the font changed.
    void theLaterPagesKeepTheDialogsSizeAndPlaces()
    {
        const QFont font = QApplication::font();
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 3);
        QApplication::setFont(larger);
        TOptionsDlg other(set, prompter);  // sizes for the larger font
        QVERIFY(other.findChild<QComboBox*>(QStringLiteral("ShowDistCB")));
        QApplication::setFont(font);

        TOptionsDlg whole(set, prompter);  // the font changed back: every page built
        QVERIFY(whole.findChild<QComboBox*>(QStringLiteral("ShowDistCB")));
        QVERIFY(other.size() != whole.size());
        TOptionsDlg dlg(set, prompter);
        QVERIFY(!dlg.findChild<QComboBox*>(QStringLiteral("ShowDistCB")));
        QCOMPARE(dlg.size(), whole.size());
        whole.show();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int page : {1, 2, 0}) {
            ClickTab(dlg, page);
            ClickTab(whole, page);
            QCOMPARE(dlg.size(), whole.size());
        }
        for (const QWidget* control : whole.findChildren<QWidget*>()) {
            if (control->objectName().isEmpty())
                continue;
            const QWidget* twin = Find<QWidget>(dlg, control->objectName());
            QVERIFY2(twin->geometry() == control->geometry(), qPrintable(control->objectName()));
        }
    }

    // Ctrl+Tab from a control of one page shows the next with the focus on
    // its first control, and Tab reads a page built later in its own order.
    void ctrlTabShowsTheNextPageWithTheFocusOnItsFirstControl()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        Find<QLineEdit>(dlg, QStringLiteral("Edit2"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"))->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("ShowDistCB")));
        auto* edit = Find<QLineEdit>(dlg, QStringLiteral("Edit6"));
        edit->setFocus(Qt::TabFocusReason);  // the last control of "Advanced, Music"
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("OKBtn")));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("CommPortCB")));
        // Failures read row by row: Suspension, Transmission, Loose Wheel.
        Find<QWidget>(dlg, QStringLiteral("CheckBox1"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("CheckBox5")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("CheckBox2")));
    }

    // With a screen reader running, every page's controls are there at once.
    void aScreenReaderFindsEveryPagesControls()
    {
        const AccessibilityEvents reader;
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        auto* dial = Find<QLineEdit>(dlg, QStringLiteral("DialEB"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dial)->text(QAccessible::Name), QStringLiteral("Dail number"));
        QCOMPARE(Shown(dlg, QStringLiteral("Music1EB")), QStringLiteral("80"));
    }
};

QTEST_MAIN(OptionsDlgTest)
#include "options_dlg_test.moc"
