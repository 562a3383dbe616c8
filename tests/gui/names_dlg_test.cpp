// SPDX-License-Identifier: GPL-3.0-or-later
// "Team and driver names": showing, validating and storing names and car
// numbers, and moving the per-car values with their seats.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "editors/names_dlg.h"
#include "model/layout/defaults.h"
#include "support/accessibility_events.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/click.h"
#include "support/find.h"
#include "support/sample_set.h"

using Kind = FakePrompter::Kind;
using Edits = std::vector<std::pair<const char*, const char*>>;  // control name, text typed into it

Q_DECLARE_METATYPE(Edits)

namespace {

QLineEdit* Edit(const QWidget& dlg, int n)
{
    return Find<QLineEdit>(dlg, QStringLiteral("Edit%1").arg(n));
}

// Controls of team t's row on the "Drivers" page; k = 0 first car, 1 second.
QLineEdit* NumberEdit(const QWidget& dlg, int t, int k)
{
    return Edit(dlg, 4 * t + 25 + 2 * k);
}
QLineEdit* DriverEdit(const QWidget& dlg, int t, int k)
{
    return Edit(dlg, 4 * t + 26 + 2 * k);
}

void Type(const QWidget& dlg, const Edits& edits)
{
    for (const auto& [name, text] : edits)
        Find<QLineEdit>(dlg, QLatin1String(name))->setText(QLatin1String(text));
}

// Everything this dialog may touch.
bool SameNames(const vyr::EditSet& a, const vyr::EditSet& b)
{
    return a.TeamName == b.TeamName && a.EngineName == b.EngineName && a.SlotCarNumber == b.SlotCarNumber &&
           a.SlotFlag == b.SlotFlag && a.DriverName == b.DriverName && a.CarSeat == b.CarSeat &&
           a.CarPerfA == b.CarPerfA && a.CarPerfB == b.CarPerfB && a.Saved == b.Saved;
}

std::string Name(const vyr::EditSet& set, int car)
{
    return vyr::TextOf(set.DriverName[car]);
}

vyr::NamesRows RowsOf(const vyr::EditSet& set)
{
    return vyr::NamesSection::FromSet(set).Rows;
}

}  // namespace

class NamesDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        prompter.Clear();
    }

    void ShowsTheSetInEveryRow_data();
    void ShowsTheSetInEveryRow();
    void ControlsCarryTheirLimitsAndHints();
    void DriversPageKeepsTheTeamNamesOfOpening();
    void RowLabelsShowNamesAsStored();
    void OkWithoutEditsKeepsSavedAndTidiesTheSet();
    void OkStoresAndMovesValues_data();
    void OkStoresAndMovesValues();
    void OkRefusesBadNumbers_data();
    void OkRefusesBadNumbers();
    void CancelTouchesNothing();
    void NamesRefuseControlCharactersAndTakeSeparateAccents();
    void DamagedSeatShowsItsNumberAndAnEmptyName_data();
    void DamagedSeatShowsItsNumberAndAnEmptyName();
    void StoreNamesWithoutWindow();
    void NamesWithoutNulShowAsTheyWillBeStored();
    void EditsHoldTheWidestNames();
    void TeamsPageNamesItsColumns();
    void DriversPageNamesItsColumns();
    void EverySelectBoxDescribesItself();
    void OpensCentredEachTime();
    void OkWithoutTheDriversPageStoresWhatItWasFilledWith_data();
    void OkWithoutTheDriversPageStoresWhatItWasFilledWith();
    void OkWithoutTheDriversPageChecksItsNumbers();
    void ValuesTypedOnTheDriversPageAfterAClickOnItsTabAreStored();
    void TheDriversPageKeepsTheDialogsSize_data();
    void TheDriversPageKeepsTheDialogsSize();
    void CtrlTabShowsTheDriversPageWithTheFocusOnItsFirstBox();
    void AScreenReaderFindsTheDriversControlsWithoutATabChosen();

private:
    vyr::EditSet set;
    FakePrompter prompter;
};

void NamesDlgTest::ShowsTheSetInEveryRow_data()
{
    QTest::addColumn<int>("team");
    QTest::newRow("team 1") << 1;
    QTest::newRow("team 7") << 7;
    QTest::newRow("team 14") << 14;
}

void NamesDlgTest::ShowsTheSetInEveryRow()
{
    QFETCH(int, team);
    set.SlotFlag[2 * team] = 1;
    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown

    QCOMPARE(Edit(dlg, 2 * team - 1)->text(), QString::fromLatin1(vyr::TextOf(set.TeamName[team])));
    QCOMPARE(Edit(dlg, 2 * team)->text(), QString::fromLatin1(vyr::TextOf(set.EngineName[team])));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label%1").arg(team))->text(), QStringLiteral("Team %1").arg(team));
    for (int k = 0; k < 2; ++k) {
        const int seat = 2 * team - 1 + k;
        QCOMPARE(NumberEdit(dlg, team, k)->text(), QString::number(set.SlotCarNumber[seat]));
        QCOMPARE(DriverEdit(dlg, team, k)->text(), QString::fromLatin1(Name(set, set.SlotCarNumber[seat])));
        QCOMPARE(Find<QCheckBox>(dlg, QStringLiteral("CheckBox%1").arg(seat))->isChecked(), set.SlotFlag[seat] == 1);
    }
}

void NamesDlgTest::ControlsCarryTheirLimitsAndHints()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Team and driver names"));
    auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    QCOMPARE(notebook->count(), 2);
    QCOMPARE(notebook->tabText(0), QStringLiteral("Teams"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("Drivers"));
    QVERIFY(Find<QPushButton>(dlg, QStringLiteral("OKBtn"))->isDefault());
    QVERIFY(Find<QPushButton>(dlg, QStringLiteral("CancelBtn")));

    struct Expected {
        int edit;
        int limit;
        const char* hint;
    };
    const Expected edits[] = {{1, 12, ""},
                              {28, 12, ""},
                              {29, 2, "1st driver number"},
                              {30, 23, "1st driver name"},
                              {31, 2, "2nd driver number"},
                              {32, 23, "2nd driver name"},
                              {81, 2, "1st driver number"},
                              {84, 23, "2nd driver name"}};
    for (const auto& e : edits) {
        QCOMPARE(Edit(dlg, e.edit)->maxLength(), e.limit);
        QCOMPARE(Edit(dlg, e.edit)->toolTip(), QLatin1String(e.hint));
    }
    QCOMPARE(Find<QCheckBox>(dlg, QStringLiteral("CheckBox1"))->toolTip(), QStringLiteral("Select driver"));
    QCOMPARE(Find<QCheckBox>(dlg, QStringLiteral("CheckBox27"))->toolTip(), QStringLiteral("Select driver"));
    QVERIFY(Find<QCheckBox>(dlg, QStringLiteral("CheckBox28"))->toolTip().isEmpty());
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit85")));
}

void NamesDlgTest::DriversPageKeepsTheTeamNamesOfOpening()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label15"))->text(), QStringLiteral("Halcyon"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label28"))->text(), QStringLiteral("Pacifica"));
    Edit(dlg, 1)->setText(QStringLiteral("Renamed"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label15"))->text(), QStringLiteral("Halcyon"));
}

void NamesDlgTest::RowLabelsShowNamesAsStored()
{
    // A name that looks like markup is still shown character by character.
    vyr::StoreText(set.TeamName[3], "<b>X</b>");
    TNamesDlg dlg(set, prompter);
    dlg.show();
    const QLabel* label = Find<QLabel>(dlg, QStringLiteral("Label17"));
    QCOMPARE(label->text(), QStringLiteral("<b>X</b>"));
    QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void NamesDlgTest::OkWithoutEditsKeepsSavedAndTidiesTheSet()
{
    // Leftovers that no shown control holds.
    vyr::StoreText(set.TeamName[15], "Ghost team");
    vyr::StoreText(set.EngineName[20], "Ghost");
    set.SlotCarNumber[29] = 13;
    set.SlotFlag[40] = 1;
    vyr::StoreText(set.DriverName[13], "Nobody");  // 13 is held by no seat
    set.CarSeat[13] = 9;
    set.CarPerfA[25] = 1000;  // car 13
    set.CarPerfA[26] = 1001;
    set.CarPerfB[25] = 1002;
    set.CarPerfB[26] = 1003;  // even entries are never touched
    set.Saved = true;
    const vyr::EditSet before = set;

    TNamesDlg dlg(set, prompter);
    dlg.show();
    Click(dlg, "OKBtn");

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(prompter.records.empty());
    QVERIFY(set.Saved);
    QCOMPARE(vyr::TextOf(set.TeamName[15]), std::string());
    QCOMPARE(set.TeamName[15], vyr::TeamNameText{});
    QCOMPARE(set.EngineName[20], vyr::TeamNameText{});
    QCOMPARE(set.SlotCarNumber[29], 0);
    QCOMPARE(set.SlotFlag[40], 0);
    QCOMPARE(set.DriverName[13], vyr::DriverNameText{});
    QCOMPARE(set.CarSeat[13], 0);
    QCOMPARE(set.CarPerfA[25], 32135);
    QCOMPARE(set.CarPerfA[26], 32135);
    QCOMPARE(set.CarPerfB[25], 938);
    QCOMPARE(set.CarPerfB[26], 1003);
    // What the seats hold stays as it was.
    for (int t = 1; t <= 14; ++t) {
        QCOMPARE(set.TeamName[t], before.TeamName[t]);
        QCOMPARE(set.EngineName[t], before.EngineName[t]);
    }
    for (int s = 1; s <= 28; ++s) {
        const int n = set.SlotCarNumber[s];
        QCOMPARE(n, int(before.SlotCarNumber[s]));
        QCOMPARE(set.SlotFlag[s], before.SlotFlag[s]);
        QCOMPARE(Name(set, n), Name(before, n));
        QCOMPARE(int(set.CarSeat[n]), s - 1);
        QCOMPARE(set.CarPerfA[2 * n - 1], before.CarPerfA[2 * n - 1]);
        QCOMPARE(set.CarPerfA[2 * n], before.CarPerfA[2 * n]);
        QCOMPARE(set.CarPerfB[2 * n - 1], before.CarPerfB[2 * n - 1]);
    }
    for (int n = 1; n <= 40; ++n)
        QCOMPARE(set.CarPerfB[2 * n], before.CarPerfB[2 * n]);
}

// Each case types into the dialog, presses OK and checks a list of
// (what, expected) facts about the set afterwards.
void NamesDlgTest::OkStoresAndMovesValues_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QStringList>("checked");  // check boxes to tick
    QTest::addColumn<bool>("savedAfter");
    QTest::addColumn<QString>("facts");  // "field index value" separated by ';'

    // Cars 1 and 2: grip 31731 and 31608, random grip 1342 and 1465.
    QTest::newRow("swap two numbers") << Edits{{"Edit29", "2"}, {"Edit31", "1"}} << QStringList{} << false
                                      << QStringLiteral("name 2 Aldo Verri;name 1 Jonas Pell;"
                                                        "A 3 31731;A 4 31731;B 3 1342;A 1 31608;A 2 31608;B 1 1465;"
                                                        "seat 2 0;seat 1 1;slot 1 2;slot 2 1");
    // Car 5 holds 1111/2222/333 (set up in the test).
    QTest::newRow("5 to 21") << Edits{{"Edit37", "21"}} << QStringList{} << false
                             << QStringLiteral("A 41 1111;A 42 2222;B 41 333;A 9 32135;A 10 32135;B 9 938;B 10 4444;"
                                               "name 21 Tomas Brink;name 5 ;seat 21 4;seat 5 0;slot 5 21");
    QTest::newRow("shared number, later seat wins")
        << Edits{{"Edit31", "1"}} << QStringList{} << false
        << QStringLiteral("name 1 Jonas Pell;seat 1 1;A 1 31608;A 2 31608;B 1 1465;"
                          "name 2 ;A 3 32135;A 4 32135;B 3 938;slot 1 1;slot 2 1");
    QTest::newRow("CarSeat of team 3") << Edits{{"Edit37", "7"}, {"Edit39", "8"}, {"Edit41", "5"}, {"Edit43", "6"}}
                                       << QStringList{} << false
                                       << QStringLiteral("seat 7 4;seat 8 5;seat 5 6;seat 6 7;"
                                                         "name 7 Tomas Brink;name 5 Hugo Marant;A 13 1111");
    QTest::newRow("case of a team name") << Edits{{"Edit1", "halcyon"}} << QStringList{} << false
                                         << QStringLiteral("team 1 halcyon");
    QTest::newRow("engine name") << Edits{{"Edit28", "Brannock II"}} << QStringList{} << false
                                 << QStringLiteral("engine 14 Brannock II");
    QTest::newRow("driver name") << Edits{{"Edit84", "Leo Castel"}} << QStringList{} << false
                                 << QStringLiteral("name 34 Leo Castel");
    QTest::newRow("select driver") << Edits{} << QStringList{QStringLiteral("CheckBox28")} << false
                                   << QStringLiteral("flag 28 1;flag 1 1;flag 27 0");
    QTest::newRow("same text typed again") << Edits{{"Edit1", "Halcyon"}, {"Edit29", "01"}} << QStringList{} << true
                                           << QStringLiteral("team 1 Halcyon;slot 1 1");
}

void NamesDlgTest::OkStoresAndMovesValues()
{
    QFETCH(Edits, edits);
    QFETCH(QStringList, checked);
    QFETCH(bool, savedAfter);
    QFETCH(QString, facts);
    set.CarPerfA[9] = 1111;
    set.CarPerfA[10] = 2222;
    set.CarPerfB[9] = 333;
    set.CarPerfB[10] = 4444;

    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    Type(dlg, edits);
    for (const QString& box : checked)
        Find<QCheckBox>(dlg, box)->setChecked(true);
    Click(dlg, "OKBtn");

    QCOMPARE(prompter.Messages(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(set.Saved, savedAfter);
    for (const QString& fact : facts.split(QLatin1Char(';'))) {
        const QString field = fact.section(QLatin1Char(' '), 0, 0);
        const int index = fact.section(QLatin1Char(' '), 1, 1).toInt();
        const QString value = fact.section(QLatin1Char(' '), 2);
        QString actual;
        if (field == QLatin1String("name"))
            actual = QString::fromLatin1(Name(set, index));
        else if (field == QLatin1String("team"))
            actual = QString::fromLatin1(vyr::TextOf(set.TeamName[index]));
        else if (field == QLatin1String("engine"))
            actual = QString::fromLatin1(vyr::TextOf(set.EngineName[index]));
        else if (field == QLatin1String("A"))
            actual = QString::number(set.CarPerfA[index]);
        else if (field == QLatin1String("B"))
            actual = QString::number(set.CarPerfB[index]);
        else if (field == QLatin1String("seat"))
            actual = QString::number(set.CarSeat[index]);
        else if (field == QLatin1String("slot"))
            actual = QString::number(set.SlotCarNumber[index]);
        else if (field == QLatin1String("flag"))
            actual = QString::number(set.SlotFlag[index]);
        else
            QFAIL(qPrintable(QStringLiteral("unknown fact ") + fact));
        QVERIFY2(actual == value, qPrintable(fact + QStringLiteral(" but is ") + actual));
    }
}

void NamesDlgTest::OkRefusesBadNumbers_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const QString range = QStringLiteral("Driver numbers must be between 1-40.");
    const int info = int(Kind::Information);
    const int error = int(Kind::Error);
    QTest::newRow("0") << Edits{{"Edit29", "0"}} << info << range;
    QTest::newRow("41") << Edits{{"Edit83", "41"}} << info << range;
    QTest::newRow("-1") << Edits{{"Edit33", "-1"}} << info << range;
    QTest::newRow("empty") << Edits{{"Edit31", ""}} << error << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("letters") << Edits{{"Edit31", "x1"}} << error << QStringLiteral("'x1' is not a valid integer value");
    QTest::newRow("first car before second")
        << Edits{{"Edit29", "ab"}, {"Edit31", "0"}} << error << QStringLiteral("'ab' is not a valid integer value");
    QTest::newRow("team by team") << Edits{{"Edit31", "99"}, {"Edit33", "zz"}} << info << range;
    QTest::newRow("refused after good edits")
        << Edits{{"Edit1", "New name"}, {"Edit29", "3"}, {"Edit84", "Someone"}, {"Edit83", "0"}} << info << range;
}

void NamesDlgTest::OkRefusesBadNumbers()
{
    QFETCH(Edits, edits);
    QFETCH(int, kind);
    QFETCH(QString, message);
    const vyr::EditSet before = set;

    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    Type(dlg, edits);
    Click(dlg, "OKBtn");

    QCOMPARE(prompter.records.size(), std::size_t(1));
    QCOMPARE(int(prompter.records[0].kind), kind);
    QCOMPARE(prompter.records[0].text, message);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SameNames(set, before));
}

void NamesDlgTest::CancelTouchesNothing()
{
    const vyr::EditSet before = set;
    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    Type(dlg, {{"Edit1", "Other"}, {"Edit29", "40"}, {"Edit30", "Someone"}});
    QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("CancelBtn")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
    QVERIFY(SameNames(set, before));
}

// Typed or pasted: a control character is refused as a character outside
// Latin-1 is, and a letter with a separate accent becomes its Latin-1 letter.
void NamesDlgTest::NamesRefuseControlCharactersAndTakeSeparateAccents()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* edit = Find<QLineEdit>(dlg, "Edit1");
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Jose"));
    // The accent as a keyboard's dead key or an input method sends it, on its own.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("\u0301"), Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("Jos\u00E9"));
    for (const QString& pasted :
         {QStringLiteral("A\tB"), QStringLiteral("A\nB"), QStringLiteral("A\u0085B"), QStringLiteral("A\u007FB")}) {
        edit->insert(pasted);
        QCOMPARE(edit->text(), QStringLiteral("Jos\u00E9"));
    }
    QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("OKBtn")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(vyr::TextOf(set.TeamName[1]), std::string("Jos\xE9"));
}

void NamesDlgTest::DamagedSeatShowsItsNumberAndAnEmptyName_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0;
    QTest::newRow("41") << 41;
    QTest::newRow("127") << 127;
    QTest::newRow("255") << 255;
}

void NamesDlgTest::DamagedSeatShowsItsNumberAndAnEmptyName()
{
    QFETCH(int, stored);
    set.SlotCarNumber[3] = static_cast<std::uint8_t>(stored);  // team 2, first car (was car 3)
    set.Saved = true;
    const vyr::EditSet before = set;

    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    QCOMPARE(NumberEdit(dlg, 2, 0)->text(), QString::number(stored));
    QCOMPARE(DriverEdit(dlg, 2, 0)->text(), QString());

    Click(dlg, "OKBtn");
    QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Driver numbers must be between 1-40.")});
    QVERIFY(SameNames(set, before));

    // Fixed by the player: the seat gets a free number and a name.
    NumberEdit(dlg, 2, 0)->setText(QStringLiteral("13"));
    DriverEdit(dlg, 2, 0)->setText(QStringLiteral("New Driver"));
    Click(dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!set.Saved);
    QCOMPARE(Name(set, 13), std::string("New Driver"));
    QCOMPARE(int(set.CarSeat[13]), 2);
    // The seat had no values of its own: number 13 gets those of a free number,
    // and car 3, which no seat holds any more, is reset.
    QCOMPARE(set.CarPerfA[25], 32135);
    QCOMPARE(set.CarPerfB[25], 938);
    QCOMPARE(set.CarPerfA[5], 32135);
    QCOMPARE(Name(set, 3), std::string());
}

void NamesDlgTest::StoreNamesWithoutWindow()
{
    // A number outside 1..40 changes nothing.
    {
        vyr::NamesRows rows = RowsOf(set);
        rows[14].Number[1] = 41;
        const vyr::EditSet before = set;
        QVERIFY_THROWS_EXCEPTION(vyr::RangeError, vyr::StoreNames(set, rows));
        QVERIFY(SameNames(set, before));
    }
    // A seat whose old number is damaged keeps nothing, so it cannot wipe the
    // values of a seat that shares its new number.
    {
        set.SlotCarNumber[28] = 0;
        vyr::NamesRows rows = RowsOf(set);
        rows[14].Number[1] = 1;  // team 14's second car takes car 1 too
        vyr::StoreNames(set, rows);
        QCOMPARE(set.CarPerfA[1], 31731);
        QCOMPARE(set.CarPerfB[1], 1342);
        QCOMPARE(int(set.CarSeat[1]), 27);  // the later seat still wins the index
    }
    // Texts longer than the limits (a name without its NUL) are cut when stored.
    {
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        set.TeamName[2].fill('T');
        set.DriverName[3].fill('D');
        vyr::NamesRows rows = RowsOf(set);
        QCOMPARE(rows[2].TeamName.size(), std::size_t(13));
        QCOMPARE(rows[2].Driver[0].size(), std::size_t(24));
        QVERIFY(!vyr::NamesDiffer(set, rows));
        vyr::StoreNames(set, rows);
        QCOMPARE(vyr::TextOf(set.TeamName[2]), std::string(12, 'T'));
        QCOMPARE(vyr::TextOf(set.DriverName[3]), std::string(23, 'D'));
    }
}

// A name without its NUL (13 or 24 bytes) shows cut to the edit's limit, as OK
// will store it; OK sees the change and marks the set changed, and the full
// edit takes no further character.
void NamesDlgTest::NamesWithoutNulShowAsTheyWillBeStored()
{
    set.TeamName[2].fill('T');
    set.EngineName[5].fill('E');
    set.DriverName[set.SlotCarNumber[7]].fill('D');
    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    QCOMPARE(Edit(dlg, 3)->text(), QString(12, QLatin1Char('T')));
    QCOMPARE(Edit(dlg, 10)->text(), QString(12, QLatin1Char('E')));
    QCOMPARE(DriverEdit(dlg, 4, 0)->text(), QString(23, QLatin1Char('D')));
    QCOMPARE(Edit(dlg, 3)->maxLength(), 12);
    QCOMPARE(DriverEdit(dlg, 4, 0)->maxLength(), 23);
    Edit(dlg, 3)->setFocus();
    Edit(dlg, 3)->end(false);
    QTest::keyClick(Edit(dlg, 3), Qt::Key_X);
    QCOMPARE(Edit(dlg, 3)->text(), QString(12, QLatin1Char('T')));

    QVERIFY(set.Saved);
    QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("OKBtn")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!set.Saved);
    QCOMPARE(vyr::TextOf(set.TeamName[2]), std::string(12, 'T'));
    QCOMPARE(vyr::TextOf(set.EngineName[5]), std::string(12, 'E'));
    QCOMPARE(vyr::TextOf(set.DriverName[set.SlotCarNumber[7]]), std::string(23, 'D'));

    // Opened again, the stored names show as they are and OK changes nothing.
    set.Saved = true;
    TNamesDlg again(set, prompter);
    again.show();
    QTest::mouseClick(Find<QPushButton>(again, QStringLiteral("OKBtn")), Qt::LeftButton);
    QVERIFY(set.Saved);
}

// Every name edit shows its longest name of the widest letters whole, from
// its first letter: nothing scrolls out of sight.
void NamesDlgTest::EditsHoldTheWidestNames()
{
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        vyr::StoreText(set.TeamName[t], std::string(12, 'W'));
        vyr::StoreText(set.EngineName[t], std::string(12, 'M'));
        for (int k = 0; k < 2; ++k)
            vyr::StoreText(set.DriverName[set.SlotCarNumber[2 * t - 1 + k]], std::string(23, k ? 'M' : 'W'));
    }
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    for (int page = 0; page < 2; ++page) {
        notebook->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QLineEdit* edit : notebook->widget(page)->findChildren<QLineEdit*>()) {
            if (edit->maxLength() < 12)
                continue;       // car numbers
            edit->home(false);  // as a player tabs into it
            QStyleOptionFrame option;
            option.initFrom(edit);
            const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 4;  // the edit's own margins
            QVERIFY2(inside.width() >= needed,
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(edit->objectName()).arg(inside.width()).arg(needed)));
        }
    }
    // The row labels of the drivers page hold the team names whole.
    const QLabel* label = Find<QLabel>(dlg, QStringLiteral("Label15"));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

// The Teams page says what each value column holds and starts its rows
// at the page's margin, as the Drivers page does.
void NamesDlgTest::TeamsPageNamesItsColumns()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* tabs = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    const QWidget* page = tabs->currentWidget();
    const auto* team = Find<QLineEdit>(dlg, QStringLiteral("Edit1"));
    const auto* engine = Find<QLineEdit>(dlg, QStringLiteral("Edit2"));
    const auto* teamHeader = Find<QLabel>(dlg, QStringLiteral("TeamNameHeader"));
    const auto* engineHeader = Find<QLabel>(dlg, QStringLiteral("EngineNameHeader"));
    QCOMPARE(teamHeader->text(), QStringLiteral("Team name"));
    QCOMPARE(engineHeader->text(), QStringLiteral("Engine"));
    for (const auto& [header, column] : {std::pair{teamHeader, team}, std::pair{engineHeader, engine}}) {
        QVERIFY(header->isVisible());
        QVERIFY(header->geometry().bottom() < column->geometry().top());
        QVERIFY(qAbs(header->x() - column->x()) <= 2);
    }
    QVERIFY2(Find<QLabel>(dlg, QStringLiteral("Label1"))->mapTo(page, QPoint(0, 0)).x() <= 12,
             "a wide empty margin on the left");
    // A screen reader reads an edit's own name: no row label stands in for
    // it (over AT-SPI a label relation wins, and both edits would say "Team 1").
    for (const auto& [edit, name] :
         {std::pair{team, QStringLiteral("Team 1 name")}, std::pair{engine, QStringLiteral("Team 1 engine name")}}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(edit));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
    }
}

// The Drivers page names its columns as the Teams page does, each heading
// above the column it names.
void NamesDlgTest::DriversPageNamesItsColumns()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    ShowEveryPage(dlg);
    auto* tabs = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    const struct {
        int heading;
        const char* text;
        QWidget* column;
    } columns[] = {
        {1, "Select", Find<QCheckBox>(dlg, QStringLiteral("CheckBox1"))},
        {2, "Number", NumberEdit(dlg, 1, 0)},
        {3, "1st driver", DriverEdit(dlg, 1, 0)},
        {4, "Select", Find<QCheckBox>(dlg, QStringLiteral("CheckBox2"))},
        {5, "Number", NumberEdit(dlg, 1, 1)},
        {6, "2nd driver", DriverEdit(dlg, 1, 1)},
    };
    for (const auto& c : columns) {
        const auto* heading = Find<QLabel>(dlg, QStringLiteral("DriverHeader%1").arg(c.heading));
        QCOMPARE(heading->text(), QLatin1String(c.text));
        QVERIFY(heading->isVisible());
        QVERIFY(heading->geometry().bottom() < c.column->geometry().top());
        // Above its column: the heading and the control overlap sideways.
        QVERIFY2(heading->geometry().left() <= c.column->geometry().right() &&
                     c.column->geometry().left() <= heading->geometry().right(),
                 c.text);
    }
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("DriverHeader1"))->toolTip(), QStringLiteral("Select driver"));
}

// Both "selected" boxes of a team say what they do to a screen reader;
// the first carries the hint as well.
void NamesDlgTest::EverySelectBoxDescribesItself()
{
    TNamesDlg dlg(set, prompter);
    dlg.show();
    ShowEveryPage(dlg);  // the Drivers page is built when first shown
    for (int box = 1; box <= 2 * vyr::TeamCount; ++box) {
        auto* check = Find<QCheckBox>(dlg, QStringLiteral("CheckBox%1").arg(box));
        QCOMPARE(QAccessible::queryAccessibleInterface(check)->text(QAccessible::Description),
                 QStringLiteral("Select driver"));
        QCOMPARE(check->toolTip(), box % 2 ? QStringLiteral("Select driver") : QString());
    }
}

void NamesDlgTest::OpensCentredEachTime()
{
    // Where the player moved it is forgotten: every opening is in the middle
    // of the screen, at the size it opens with.
    TNamesDlg dlg(set, prompter);
    const QPoint middle = dlg.screen()->availableGeometry().center();
    for (int opening = 1; opening <= 2; ++opening) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Within a few pixels: the window's frame comes after the move.
        QVERIFY2((dlg.frameGeometry().center() - middle).manhattanLength() <= 8, QByteArray::number(opening));
        dlg.move(0, 0);
        dlg.reject();
    }
}

namespace {

// The sets of the OK cases below: each differs from the factory set in what
// the Drivers page shows.
void ChangeSeats(vyr::EditSet& set)
{
    set.SlotCarNumber[1] = 21;  // team 1's first car now drives number 21
    set.CarSeat[1] = 0;
    set.CarSeat[21] = 0;
    vyr::StoreText(set.DriverName[21], "Zed Quarry");
    set.CarPerfA[41] = 1234;
    std::swap(set.SlotCarNumber[3], set.SlotCarNumber[4]);
    set.CarSeat[set.SlotCarNumber[3]] = 2;
    set.CarSeat[set.SlotCarNumber[4]] = 3;
    for (const int seat : {1, 2, 9, 27, 28})
        set.SlotFlag[seat] = set.SlotFlag[seat] ? 0 : 1;
    vyr::StoreText(set.DriverName[set.SlotCarNumber[14]], std::string(23, 'W'));
}

void CutADriverName(vyr::EditSet& set)
{
    ChangeSeats(set);
    set.DriverName[set.SlotCarNumber[7]].fill('D');  // no NUL: shown and stored as 23 letters
}

QTabBar* Tabs(const QWidget& dlg)
{
    return Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"))->tabBar();
}

void ClickTab(const QWidget& dlg, int page)
{
    QTest::mouseClick(Tabs(dlg), Qt::LeftButton, {}, Tabs(dlg)->tabRect(page).center());
}

}  // namespace

void NamesDlgTest::OkWithoutTheDriversPageStoresWhatItWasFilledWith_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("savedAfter");
    QTest::newRow("changed seats, flags and names") << 0 << true;
    QTest::newRow("a name without its NUL") << 1 << false;
}

// OK on the Teams page stores the car numbers, names and marks the Drivers
// page was filled with, exactly as OK after a look at that page does.
void NamesDlgTest::OkWithoutTheDriversPageStoresWhatItWasFilledWith()
{
    QFETCH(int, fixture);
    QFETCH(bool, savedAfter);
    (fixture == 0 ? ChangeSeats : CutADriverName)(set);
    set.Saved = true;
    const vyr::EditSet before = set;
    vyr::EditSet looked = set;

    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit29")));  // the page is not built yet
    Click(dlg, "OKBtn");
    QCOMPARE(prompter.Messages(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(set.Saved, savedAfter);
    for (int s = 1; s <= 28; ++s) {
        const int n = before.SlotCarNumber[s];
        QCOMPARE(int(set.SlotCarNumber[s]), n);
        QCOMPARE(set.SlotFlag[s], before.SlotFlag[s]);
        QCOMPARE(Name(set, n), Name(before, n).substr(0, 23));
        QCOMPARE(int(set.CarSeat[n]), s - 1);
        QCOMPARE(set.CarPerfA[2 * n - 1], before.CarPerfA[2 * n - 1]);
    }
    QCOMPARE(Name(set, 21), std::string("Zed Quarry"));
    QCOMPARE(set.CarPerfA[41], 1234);

    TNamesDlg seen(looked, prompter);
    seen.show();
    ClickTab(seen, 1);
    ClickTab(seen, 0);
    Click(seen, "OKBtn");
    QVERIFY(SameNames(set, looked));
}

// A damaged number on the page never shown is refused as it is on the page.
void NamesDlgTest::OkWithoutTheDriversPageChecksItsNumbers()
{
    set.SlotCarNumber[3] = 0;
    set.Saved = true;
    const vyr::EditSet before = set;
    TNamesDlg dlg(set, prompter);
    dlg.show();
    Edit(dlg, 1)->setText(QStringLiteral("Renamed"));
    Click(dlg, "OKBtn");
    QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Driver numbers must be between 1-40.")});
    QVERIFY(dlg.isVisible());
    QVERIFY(SameNames(set, before));
}

// What a player types and ticks on the Drivers page, reached by a click on
// its tab, is what OK stores.
void NamesDlgTest::ValuesTypedOnTheDriversPageAfterAClickOnItsTabAreStored()
{
    ChangeSeats(set);
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    ClickTab(dlg, 1);
    QLineEdit* number = NumberEdit(dlg, 3, 1);
    QLineEdit* name = DriverEdit(dlg, 3, 1);
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QString::fromLatin1(Name(set, set.SlotCarNumber[6])));
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, QStringLiteral("22"));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("Nina Hart"));
    auto* flag = Find<QCheckBox>(dlg, QStringLiteral("CheckBox6"));
    const bool wasChecked = flag->isChecked();
    QTest::mouseClick(flag, Qt::LeftButton);
    Click(dlg, "OKBtn");

    QCOMPARE(prompter.Messages(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!set.Saved);
    QCOMPARE(int(set.SlotCarNumber[6]), 22);
    QCOMPARE(Name(set, 22), std::string("Nina Hart"));
    QCOMPARE(int(set.CarSeat[22]), 5);
    QCOMPARE(set.SlotFlag[6], wasChecked ? 0 : 1);
}

void NamesDlgTest::TheDriversPageKeepsTheDialogsSize_data()
{
    QTest::addColumn<bool>("longNames");
    QTest::newRow("sample names") << false;
    QTest::newRow("longest names") << true;  // team names widen the label column
}

// The dialog's fixed size comes from its wider page, the Drivers page: the
// dialog has the same size before that page is built, after it, and as a
// dialog opened on that page, whose controls were built before it was shown.
void NamesDlgTest::TheDriversPageKeepsTheDialogsSize()
{
    QFETCH(bool, longNames);
    if (longNames)
        MakeLongNameSampleSet(set);
    TNamesDlg opened(set, prompter);
    Find<QTabWidget>(opened, QStringLiteral("TabbedNotebook1"))->setCurrentIndex(1);
    opened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    const QSize built = opened.size();

    TNamesDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.size(), built);
    ClickTab(dlg, 1);
    QCoreApplication::processEvents();
    QCOMPARE(dlg.size(), built);
    // Its controls stand where they stand on the page opened first.
    for (const char* name : {"CheckBox1", "Edit29", "Edit30", "CheckBox28", "Edit84"})
        QCOMPARE(Find<QWidget>(dlg, name)->geometry(), Find<QWidget>(opened, name)->geometry());
}

// Ctrl+Tab from a team name shows the Drivers page with the focus on its
// first box, and Tab goes on through that seat's number and name.
void NamesDlgTest::CtrlTabShowsTheDriversPageWithTheFocusOnItsFirstBox()
{
    ChangeSeats(set);
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::mouseClick(Edit(dlg, 1), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Edit(dlg, 1));
    QTest::keyClick(Edit(dlg, 1), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Tabs(dlg)->currentIndex(), 1);
    auto* first = Find<QCheckBox>(dlg, QStringLiteral("CheckBox1"));
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->isChecked(), set.SlotFlag[1] == 1);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), NumberEdit(dlg, 1, 0));
    QCOMPARE(NumberEdit(dlg, 1, 0)->text(), QStringLiteral("21"));
    QTest::keyClick(NumberEdit(dlg, 1, 0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), DriverEdit(dlg, 1, 0));
    QCOMPARE(DriverEdit(dlg, 1, 0)->text(), QStringLiteral("Zed Quarry"));
    // The last seat's name is followed by OK and Cancel, as on a page built whole.
    DriverEdit(dlg, 14, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(DriverEdit(dlg, 14, 1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("OKBtn")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(dlg, QStringLiteral("CancelBtn")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Tabs(dlg)));
    DriverEdit(dlg, 1, 0)->setFocus(Qt::TabFocusReason);
    // Ctrl+Shift+Tab goes back, and Ctrl+Tab shows the page built before.
    QTest::keyClick(DriverEdit(dlg, 1, 0), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Tabs(dlg)->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Tabs(dlg)->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(dlg, QStringLiteral("Edit30")), DriverEdit(dlg, 1, 0));
    QCOMPARE(dlg.findChildren<QLineEdit*>(QStringLiteral("Edit30")).size(), qsizetype(1));
}

// With a screen reader running, every control is there from the start.
void NamesDlgTest::AScreenReaderFindsTheDriversControlsWithoutATabChosen()
{
    const AccessibilityEvents reader;
    TNamesDlg dlg(set, prompter);
    dlg.show();
    QCOMPARE(Tabs(dlg)->currentIndex(), 0);
    auto* name = Find<QLineEdit>(dlg, QStringLiteral("Edit30"));
    QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name),
             QStringLiteral("Team 1, 1st driver name"));
    QCOMPARE(name->text(), QString::fromLatin1(Name(set, set.SlotCarNumber[1])));
}

QTEST_MAIN(NamesDlgTest)
#include "names_dlg_test.moc"
