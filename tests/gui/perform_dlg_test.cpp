// SPDX-License-Identifier: GPL-3.0-or-later
// "Teams and drivers performance": the power encoding, the step buttons,
// the original values, change detection and the store.

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScreen>
#include <QImage>
#include <QTest>
#include <utility>
#include <vector>

#include "editors/perform_dlg.h"
#include "model/sections/perform_section.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

using Kind = FakePrompter::Kind;
using vyr::EnginePage;
using vyr::FirstDriverPage;
using vyr::RaceColumn;
using vyr::SecondDriverPage;
using Edits = std::vector<std::pair<int, const char*>>;  // cell number, text typed into it

// Registers the edit list with Qt's meta-type system, which addColumn and QFETCH need to carry it
// from a data row to a test. It must stand at global scope, ahead of the first addColumn of this
// type.
Q_DECLARE_METATYPE(Edits)

namespace {

// Shows a page as a player does, by a click on its tab.
void ShowPage(const QWidget& dlg, int page)
{
    auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    // A click needs a tab bar on screen. Before the dialog is shown the index is set directly,
    // which still goes through the notebook's own page change.
    if (notebook->isVisible())
        QTest::mouseClick(notebook->tabBar(), Qt::LeftButton, {}, notebook->tabBar()->tabRect(page).center());
    else
        notebook->setCurrentIndex(page);
    // A failed compare records the failure and leaves this helper, not the test that called it, so
    // the caller may run on with the wrong page in front.
    QCOMPARE(notebook->currentIndex(), page);
}

// A cell, on the page that holds it: the page is shown first, so its cells are built.
QLineEdit* Cell(const QWidget& dlg, int n)
{
    // The pages split at 42 and 85. The 1st driver's last cell is 71 + 13 = 84, so number 85
    // belongs to no cell and serves here just as a border.
    ShowPage(dlg, n <= 42 ? EnginePage : n <= 85 ? FirstDriverPage : SecondDriverPage);
    return Find<QLineEdit>(dlg, QStringLiteral("Edit%1").arg(n));
}
QString CellText(const QWidget& dlg, int n)
{
    return Cell(dlg, n)->text();
}

// Cell numbers: engine columns from 1, 15, 29; 1st driver from 43, 57, 71;
// 2nd driver from 86, 100, 114; row t adds t - 1.
int CellNumber(int page, int column, int t)
{
    // Page numbers index this table, so it must keep the order of the tabs. The last cell of the
    // 2nd driver page is 86 + 14 * 2 + 14 - 1 = 127.
    constexpr int first[3] = {1, 43, 86};
    return first[page] + 14 * column + t - 1;
}

// Applies the edits in list order with setText, which sends no key events and works on a disabled
// cell too. Each cell's page is brought to the front on the way, so after the call the page of the
// last edit is showing.
void Type(const QWidget& dlg, const Edits& edits)
{
    for (const auto& [cell, text] : edits)
        Cell(dlg, cell)->setText(QLatin1String(text));
}

// Clicks a button on the page that holds it, as a player would.
// As a player clicks: on a window that shows, laid out as it shows.
void Click(QWidget& dlg, const char* name)
{
    // QFAIL ends this helper alone. The test goes on and fails again at its next check of the
    // dialog.
    if (!QTest::qWaitForWindowExposed(&dlg))
        QFAIL("the dialog does not show");
    auto* button = Find<QPushButton>(dlg, QLatin1String(name));
    auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    // Brings the button's page to the front first, because a button on a hidden page cannot take a
    // mouse click. OKBtn and CancelBtn are looked up the same way, and if no page is an ancestor
    // of the button the current page stays.
    for (int i = 0; i < notebook->count(); ++i)
        if (notebook->widget(i)->isAncestorOf(button))
            notebook->setCurrentIndex(i);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Compares the three performance tables and the Saved flag, the parts of the set that OK on this
// dialog is tested for. Names and car numbers are left out, so a test that cares about those must
// compare them itself.
bool SamePerf(const vyr::EditSet& a, const vyr::EditSet& b)
{
    return a.TeamPerf == b.TeamPerf && a.CarPerfA == b.CarPerfA && a.CarPerfB == b.CarPerfB && a.Saved == b.Saved;
}

// Entries that the dialog never shows: teams 15..20, even CarPerfB entries,
// and the values of car numbers no seat holds (13, 16-18, 21, 22, 35-40 in the sample).
void MarkHiddenEntries(vyr::EditSet& set)
{
    // Each entry gets a value of its own, from 115 for i = 1, t = 15 to 320 for i = 3, t = 20, so
    // an entry that is moved shows up as well as one that is cleared.
    for (int i = 1; i <= 3; ++i)
        for (int t = 15; t <= 20; ++t)
            set.TeamPerf[i][t] = static_cast<std::uint16_t>(100 * i + t);
    // Car n's random grip sits in the odd entry 2n - 1 of CarPerfB. The even entry 2n beside it
    // has no cell, and gets 5001 to 5040 here.
    for (int n = 1; n <= 40; ++n)
        set.CarPerfB[2 * n] = static_cast<std::uint16_t>(5000 + n);
    // Of the free numbers from 35 to 40 just the two ends are marked. Car 13, for example, gets
    // 6013 in CarPerfA[25], 7013 in CarPerfA[26] and 8013 in CarPerfB[25].
    for (int n : {13, 16, 17, 18, 21, 22, 35, 40}) {
        set.CarPerfA[2 * n - 1] = static_cast<std::uint16_t>(6000 + n);
        set.CarPerfA[2 * n] = static_cast<std::uint16_t>(7000 + n);
        set.CarPerfB[2 * n - 1] = static_cast<std::uint16_t>(8000 + n);
    }
}

// Checks exactly the entries MarkHiddenEntries fills. The two must change together: an entry
// marked there but not compared here could be lost unnoticed. The sample's car numbers must also
// stay as they are, since a seat given number 13 would make its entries visible ones.
bool HiddenEntriesKept(const vyr::EditSet& a, const vyr::EditSet& b)
{
    for (int i = 1; i <= 3; ++i)
        for (int t = 15; t <= 20; ++t)
            if (a.TeamPerf[i][t] != b.TeamPerf[i][t])
                return false;
    for (int n = 1; n <= 40; ++n)
        if (a.CarPerfB[2 * n] != b.CarPerfB[2 * n])
            return false;
    for (int n : {13, 16, 17, 18, 21, 22, 35, 40})
        if (a.CarPerfA[2 * n - 1] != b.CarPerfA[2 * n - 1] || a.CarPerfA[2 * n] != b.CarPerfA[2 * n] ||
            a.CarPerfB[2 * n - 1] != b.CarPerfB[2 * n - 1])
            return false;
    return true;
}

}  // namespace

// Each test opens the real dialog on the shared set, drives it through its named widgets, and then
// reads back the cells, the prompter's records or the set itself. A slot ending in _data supplies
// the rows for the slot of the same name without that ending, and the test runs once per row.
class PerformDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each test and again before each data row. Both members live as
        // long as the test object, so without this reset the values one row stored through OK
        // would be the next row's starting values.
        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        prompter.Clear();
    }

    void ShowsTheSet();
    void ControlsCarryTheirCaptionsLimitsAndHints();
    void OkWithoutEditsChangesNothing();
    void StepButtons_data();
    void StepButtons();
    void StepStopsAtABadText();
    void DriverStepBoxesMirrorEachOther_data();
    void DriverStepBoxesMirrorEachOther();
    void OriginalThenOkOrCancel_data();
    void OriginalThenOkOrCancel();
    void OriginalGivesASeatItsValueWhateverItsNumber();
    void ChangeDetection_data();
    void ChangeDetection();
    void PowerEncodingAtItsLimits_data();
    void PowerEncodingAtItsLimits();
    void RefusedOkStoresNothing_data();
    void RefusedOkStoresNothing();
    void SharedNumbersLaterSeatWins();
    void DamagedSeatHasNoValues_data();
    void DamagedSeatHasNoValues();
    void HiddenEntriesSurviveEverything();
    void LongestNamesAndHeadersShowWhole();
    void StepBoxHasAVisibleCaption();
    void PagesGetTheirCellsWhenFirstShownAndKeepThem();
    void APageBuiltOnFirstUseLooksAsOneBuiltAtOnce();

private:
    // A dialog fills its texts from this set when it is made and writes back to it on OK. Changes
    // a test wants to see in the cells must therefore be made before the dialog is constructed.
    vyr::EditSet set;
    // Stands in for the message boxes and keeps what would have been shown, so a refused OK can be
    // checked without a modal box stopping the test.
    FakePrompter prompter;
};

void PerformDlgTest::ShowsTheSet()
{
    // Stored power is the shown number plus 32817, so 1234 is kept as 34051. Failure and grip
    // words are kept as they are shown.
    set.TeamPerf[1][14] = vyr::StoredPower(1234);
    // Car n has its qualifying grip at 2n - 1 and its practices and race grip at 2n, so car 34
    // uses entries 67 and 68.
    set.CarPerfA[67] = 11;  // car 34, team 14's second driver: qualifying
    set.CarPerfA[68] = 22;  // practices and race
    set.CarPerfB[67] = 33;
    TPerformDlg dlg(set, prompter);
    dlg.show();

    QCOMPARE(CellText(dlg, 1), QStringLiteral("780"));
    QCOMPARE(CellText(dlg, 14), QStringLiteral("1234"));
    QCOMPARE(CellText(dlg, 15), QStringLiteral("790"));
    QCOMPARE(CellText(dlg, 29), QStringLiteral("2048"));
    QCOMPARE(CellText(dlg, 43), QStringLiteral("31731"));  // car 1
    QCOMPARE(CellText(dlg, 71), QStringLiteral("1342"));
    QCOMPARE(CellText(dlg, 86), QStringLiteral("31608"));  // car 2
    // The columns run the other way round from the entries: race grip comes first, then
    // qualifying. Row 14 of the 2nd driver page is 86 + 13 = 99 for race, 100 + 13 = 113 for
    // qualifying and 114 + 13 = 127 for random grip.
    QCOMPARE(CellText(dlg, 99), QStringLiteral("22"));
    QCOMPARE(CellText(dlg, 113), QStringLiteral("11"));
    QCOMPARE(CellText(dlg, 127), QStringLiteral("33"));
    // Labels 1 to 14 hold the team names, 15 to 28 the 1st drivers and 40 to 53 the 2nd drivers.
    // The checks take the first and last row of each group.
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label1"))->text(), QStringLiteral("Halcyon"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label14"))->text(), QStringLiteral("Pacifica"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label15"))->text(), QStringLiteral("Aldo Verri"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label28"))->text(), QStringLiteral("Ivan Petrak"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label40"))->text(), QStringLiteral("Jonas Pell"));
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label53"))->text(), QStringLiteral("Leo Castell"));
    for (const char* box : {"ValueEB", "Value2EB", "Value3EB"})
        QVERIFY(Find<QLineEdit>(dlg, QLatin1String(box))->text().isEmpty());

    // Names that look like markup are shown character by character.
    vyr::StoreText(set.TeamName[2], "<b>X</b>");
    vyr::StoreText(set.DriverName[4], "<i>Remy</i>");  // team 2's 2nd driver
    TPerformDlg marked(set, prompter);
    marked.show();
    for (const char* name : {"Label2", "Label41"}) {
        const QLabel* label = Find<QLabel>(marked, QLatin1String(name));
        QVERIFY(label->text().startsWith(QLatin1Char('<')));
        // The text alone proves nothing, as a QLabel returns its source text even when it renders
        // it as rich text. The width does: markup read as markup would leave room for the single
        // letter X, while plain text needs room for the tags too.
        QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
    }
}

void PerformDlgTest::ControlsCarryTheirCaptionsLimitsAndHints()
{
    TPerformDlg dlg(set, prompter);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Teams and drivers performance"));
    auto* notebook = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    QCOMPARE(notebook->count(), 3);
    QCOMPARE(notebook->currentIndex(), 0);
    QCOMPARE(notebook->tabText(0), QStringLiteral("Engine"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("1st Driver"));
    QCOMPARE(notebook->tabText(2), QStringLiteral("2nd Driver"));
    QVERIFY(Find<QPushButton>(dlg, QStringLiteral("OKBtn"))->isDefault());

    struct Expected {
        int cell;
        int limit;
        const char* hint;
    };
    // The rows take cells from the first or last row of a column, where a slip in the numbering
    // would show: 28 is the last qualifying power and 29 the first failure value. Power takes four
    // characters, while the other fields need five to reach 65535.
    const Expected cells[] = {
        {1, 4, "Team power in practices and races."},
        {28, 4, "Team power in qualifying."},
        {29, 5, "Car failure probability."},
        {43, 5, "Driver grip in practices and race."},
        {70, 5, "Driver grip in qualifying."},
        {84, 5, "Random range of grip."},
        {86, 5, "Driver grip in practices and race."},
        {113, 5, "Driver grip in qualifying."},
        {127, 5, "Random range of grip."},
    };
    for (const auto& c : cells) {
        QCOMPARE(Cell(dlg, c.cell)->maxLength(), c.limit);
        QCOMPARE(Cell(dlg, c.cell)->toolTip(), QLatin1String(c.hint));
    }
    // Looks with findChild because a missing cell is the expected answer here. 85 is the gap in
    // the numbering between the two driver pages.
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit85")));
    // Three pages of three columns and 14 rows give 126 cells, one less than the 127 numbers
    // tried. The count holds because the loop above has visited a cell on each page; before that
    // the driver pages have no cells.
    int cellCount = 0;
    for (int n = 1; n <= 127; ++n)
        cellCount += dlg.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)) != nullptr;
    QCOMPARE(cellCount, 126);

    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Button buttons[] = {
        {"Power1Btn", "Power +", "Increase power to all teams."},
        {"Power2Btn", "Power -", "Decrease power to all teams."},
        {"Fail1Btn", "Failure +", "Increase failure probability to all teams."},
        {"Fail2Btn", "Failure -", "Decrease failure probability to all teams."},
        {"Orig1Btn", "Original", "Original VYR values."},
        {"Grip1Btn", "Grip +", "Increase grip to all drivers."},
        {"Grip2Btn", "Grip -", "Decrease grip to all drivers."},
        {"Rnd1Btn", "Rnd Grip +", "Increase random grip to all drivers."},
        {"Rnd2Btn", "Rnd Grip -", "Decrease random grip to all drivers."},
        {"Orig2Btn", "Original", "Original VYR values."},
        {"Grip3Btn", "Grip +", "Increase grip to all drivers."},
        {"Grip4Btn", "Grip -", "Decrease grip to all drivers."},
        {"Rnd3Btn", "Rnd Grip +", "Increase random grip to all drivers."},
        {"Rnd4Btn", "Rnd Grip -", "Decrease random grip to all drivers."},
        {"Orig3Btn", "Original", "Original VYR values."},
    };
    for (const auto& b : buttons) {
        auto* button = Find<QPushButton>(dlg, QLatin1String(b.name));
        QCOMPARE(button->text(), QLatin1String(b.caption));
        QCOMPARE(button->toolTip(), QLatin1String(b.hint));
    }
    for (const char* box : {"ValueEB", "Value2EB", "Value3EB"})
        QCOMPARE(Find<QLineEdit>(dlg, QLatin1String(box))->toolTip(), QStringLiteral("Increase and decrease value."));

    // Headers show a single ampersand.
    int raceHeaders = 0;
    // A doubled ampersand is the escape for widgets that read a single one as a shortcut mark. A
    // label without a buddy shows its text as it stands, so the escape would appear on screen as
    // two characters.
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        QVERIFY2(!label->text().contains(QLatin1String("&&")), qPrintable(label->text()));
        raceHeaders += label->text().endsWith(QLatin1String("\nPractices & Race"));
    }
    // One such header per page: the first column of each page is the practices and race value.
    QCOMPARE(raceHeaders, 3);
}

void PerformDlgTest::OkWithoutEditsChangesNothing()
{
    // With distinct values in the entries that have no cell, an OK that rewrote them with zeros or
    // with a neighbour's value would fail the comparison at the end.
    MarkHiddenEntries(set);
    // Starts as saved, so that an OK which takes untouched cells for edits is caught by the flag
    // as well.
    set.Saved = true;
    const vyr::EditSet before = set;
    TPerformDlg dlg(set, prompter);
    dlg.show();
    Click(dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(prompter.records.empty());
    QVERIFY(SamePerf(set, before));
}

void PerformDlgTest::StepButtons_data()
{
    // Column names must match the variable names in the test's QFETCH lines, and the types must
    // match exactly, or the fetch fails at run time.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<Edits>("before");
    QTest::addColumn<Edits>("after");

    struct Case {
        const char* name;
        const char* box;
        const char* step;
        const char* button;
        Edits before;
        Edits after;
    };
    // Cells missing from the first list start from the factory values. In the first row 1500 + 100
    // = 1600 is cut to 1579, while cell 2 goes from 700 to 800. For grip, 65400 + 250 = 65650 is
    // cut to 65535, and 100 - 250 ends at 0. Rows that type into one driver page's step box and
    // press the other page's button also depend on the two boxes holding the same text.
    const Case cases[] = {
        {"power + 100 stops at 1579",
         "ValueEB",
         "100",
         "Power1Btn",
         {{1, "1500"}, {15, "700"}},
         {{1, "1579"}, {15, "800"}, {2, "800"}, {28, "785"}}},
        {"power - 100 stops at 0", "ValueEB", "100", "Power2Btn", {{1, "50"}}, {{1, "0"}, {15, "690"}}},
        {"power - ending at -1 or 0 gives 0",
         "ValueEB",
         "100",
         "Power2Btn",
         {{1, "99"}, {15, "100"}},
         {{1, "0"}, {15, "0"}}},
        {"power + -100 subtracts", "ValueEB", "-100", "Power1Btn", {}, {{1, "680"}, {28, "585"}}},
        {"power - -100 adds", "ValueEB", "-100", "Power2Btn", {}, {{1, "880"}}},
        {"power step 0 cuts old values",
         "ValueEB",
         "0",
         "Power1Btn",
         {{14, "1600"}, {15, "-5"}, {1, "0780"}},
         {{14, "1579"}, {15, "0"}, {1, "780"}}},
        {"power leaves failure", "ValueEB", "100", "Power1Btn", {}, {{29, "2048"}}},
        {"empty step does nothing", "ValueEB", "", "Power1Btn", {{1, "x"}, {15, "1600"}}, {{1, "x"}, {15, "1600"}}},
        {"failure + stops at 65535",
         "ValueEB",
         "100",
         "Fail1Btn",
         {{29, "65500"}},
         {{29, "65535"}, {30, "5220"}, {1, "780"}}},
        {"failure - stops at 0", "ValueEB", "100", "Fail2Btn", {{42, "50"}}, {{42, "0"}, {29, "1948"}}},
        {"grip + from the 1st page",
         "Value2EB",
         "250",
         "Grip1Btn",
         {{86, "65400"}},
         {{43, "31981"}, {57, "31981"}, {86, "65535"}, {100, "31858"}, {71, "1342"}, {114, "1465"}}},
        {"grip - from the 2nd page",
         "Value3EB",
         "250",
         "Grip4Btn",
         {{43, "100"}},
         {{43, "0"}, {57, "31481"}, {113, "29556"}}},
        {"rnd grip + leaves grip",
         "Value2EB",
         "8",
         "Rnd3Btn",
         {{127, "65530"}},
         {{71, "1350"}, {114, "1473"}, {127, "65535"}, {43, "31731"}}},
        {"rnd grip - stops at 0", "Value3EB", "2000", "Rnd2Btn", {}, {{71, "0"}, {84, "1738"}}},
    };
    // The values are streamed in the order the columns were added above; a swap of two columns of
    // the same type would compile and test the wrong thing.
    for (const Case& c : cases)
        QTest::newRow(c.name) << QByteArray(c.box) << QByteArray(c.step) << QByteArray(c.button) << c.before << c.after;
}

void PerformDlgTest::StepButtons()
{
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, button);
    QFETCH(Edits, before);
    QFETCH(Edits, after);

    TPerformDlg dlg(set, prompter);
    dlg.show();
    Type(dlg, before);
    Find<QLineEdit>(dlg, QLatin1String(box))->setText(QString::fromLatin1(step));
    Click(dlg, button.constData());

    // Checked before the cells, so that an unexpected error box is reported by its text. The empty
    // step row relies on this too: its cell holds x, and still no message may come.
    QCOMPARE(prompter.Messages(), QStringList());
    // Reading a cell brings up its page and builds it if need be, so a step that ran while the
    // other driver page had no cells is checked as well.
    for (const auto& [cell, text] : after)
        QCOMPARE(CellText(dlg, cell), QLatin1String(text));
}

void PerformDlgTest::StepStopsAtABadText()
{
    // The cells before the bad one keep their new texts (the rule's own
    // cases are in the core suite); the window shows the error box.
    TPerformDlg dlg(set, prompter);
    dlg.show();
    // The bad text is in row 3, so rows 1 and 2 are stepped before the run stops and row 4 is not
    // reached.
    Type(dlg, {{1, "1500"}, {3, "abc"}});
    Find<QLineEdit>(dlg, QStringLiteral("ValueEB"))->setText(QStringLiteral("100"));
    Click(dlg, "Power1Btn");
    QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("'abc' is not a valid integer value")});
    QCOMPARE(prompter.records[0].kind, Kind::Error);
    // This is the plain sum 1500 + 100. A full run would have cut it to 1579, as the step button
    // rows show, but a run that stops at a bad text leaves the sums uncut.
    QCOMPARE(CellText(dlg, 1), QStringLiteral("1600"));
    QCOMPARE(CellText(dlg, 4), QStringLiteral("720"));
    QVERIFY(dlg.isVisible());

    // A bad step text changes no cell.
    prompter.Clear();
    // The second character is the letter O, not a zero, so the text looks like a number and is not
    // one.
    Find<QLineEdit>(dlg, QStringLiteral("ValueEB"))->setText(QStringLiteral("1O"));
    Click(dlg, "Fail1Btn");
    QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("'1O' is not a valid integer value")});
    QCOMPARE(CellText(dlg, 29), QStringLiteral("2048"));
}

void PerformDlgTest::DriverStepBoxesMirrorEachOther_data()
{
    QTest::addColumn<QByteArray>("typedInto");
    QTest::addColumn<QByteArray>("mirror");
    QTest::newRow("1st to 2nd") << QByteArray("Value2EB") << QByteArray("Value3EB");
    QTest::newRow("2nd to 1st") << QByteArray("Value3EB") << QByteArray("Value2EB");
}

void PerformDlgTest::DriverStepBoxesMirrorEachOther()
{
    QFETCH(QByteArray, typedInto);
    QFETCH(QByteArray, mirror);
    TPerformDlg dlg(set, prompter);
    dlg.show();
    auto* source = Find<QLineEdit>(dlg, QLatin1String(typedInto));
    // Real key presses, so the other box has to follow a player's typing character by character.
    // The step button rows cover text set by the program.
    QTest::keyClicks(source, QStringLiteral("250"));
    QCOMPARE(Find<QLineEdit>(dlg, QLatin1String(mirror))->text(), QStringLiteral("250"));
    // The engine page's box stands apart: its step is for power and failure and must not pick up a
    // grip step.
    QVERIFY(Find<QLineEdit>(dlg, QStringLiteral("ValueEB"))->text().isEmpty());
    source->clear();
    QVERIFY(Find<QLineEdit>(dlg, QLatin1String(mirror))->text().isEmpty());
}

void PerformDlgTest::OriginalThenOkOrCancel_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<bool>("engineRestored");
    QTest::addColumn<bool>("driversRestored");
    // The engine button restores the engine page alone. Either driver button restores both driver
    // pages, which is why Orig2Btn and Orig3Btn share the same expected columns.
    QTest::newRow("engine, OK") << QByteArray("Orig1Btn") << true << true << false;
    QTest::newRow("engine, Cancel") << QByteArray("Orig1Btn") << false << true << false;
    QTest::newRow("1st driver page, OK") << QByteArray("Orig2Btn") << true << false << true;
    QTest::newRow("2nd driver page, OK") << QByteArray("Orig3Btn") << true << false << true;
    QTest::newRow("2nd driver page, Cancel") << QByteArray("Orig3Btn") << false << false << true;
}

void PerformDlgTest::OriginalThenOkOrCancel()
{
    QFETCH(QByteArray, button);
    QFETCH(bool, pressOk);
    QFETCH(bool, engineRestored);
    QFETCH(bool, driversRestored);

    // Everything away from the originals.
    for (int i = 1; i <= 3; ++i)
        for (int t = 1; t <= 14; ++t)
            set.TeamPerf[i][t] = i == 3 ? 1 : vyr::StoredPower(1);
    // After this each cell shows 1 on the engine page, 2 for a grip and 3 for a random grip, so
    // one glance at a cell tells whether "Original" reached it. None of the three is an original
    // value checked below.
    set.CarPerfA.Fill(2);
    for (int n = 1; n <= 40; ++n)
        set.CarPerfB[2 * n - 1] = 3;
    set.Saved = true;
    const vyr::EditSet before = set;

    TPerformDlg dlg(set, prompter);
    dlg.show();
    Click(dlg, button.constData());
    QCOMPARE(CellText(dlg, 1), engineRestored ? QStringLiteral("780") : QStringLiteral("1"));
    QCOMPARE(CellText(dlg, 15), engineRestored ? QStringLiteral("790") : QStringLiteral("1"));
    QCOMPARE(CellText(dlg, 42), engineRestored ? QStringLiteral("2560") : QStringLiteral("1"));
    QCOMPARE(CellText(dlg, 43), driversRestored ? QStringLiteral("31731") : QStringLiteral("2"));
    QCOMPARE(CellText(dlg, 70), driversRestored ? QStringLiteral("29597") : QStringLiteral("2"));
    QCOMPARE(CellText(dlg, 84), driversRestored ? QStringLiteral("3738") : QStringLiteral("3"));
    QCOMPARE(CellText(dlg, 86), driversRestored ? QStringLiteral("31608") : QStringLiteral("2"));
    QCOMPARE(CellText(dlg, 127), driversRestored ? QStringLiteral("3476") : QStringLiteral("3"));
    // "Original" changes the texts in the dialog and leaves the set alone, so that Cancel has
    // nothing to undo.
    QVERIFY(SamePerf(set, before));  // only OK stores

    Click(dlg, pressOk ? "OKBtn" : "CancelBtn");
    QCOMPARE(dlg.result(), int(pressOk ? QDialog::Accepted : QDialog::Rejected));
    if (!pressOk) {
        QVERIFY(SamePerf(set, before));
        return;
    }
    QVERIFY(!set.Saved);
    // The original power 780 is stored as 780 + 32817 = 33597, and the qualifying 790 as 33607.
    // The failure value below has no offset and is stored as 8704.
    QCOMPARE(set.TeamPerf[1][1], engineRestored ? 33597 : before.TeamPerf[1][1]);
    QCOMPARE(set.TeamPerf[2][1], engineRestored ? 33607 : before.TeamPerf[2][1]);
    QCOMPARE(set.TeamPerf[3][8], engineRestored ? 8704 : 1);
    QCOMPARE(set.CarPerfA[1], driversRestored ? 31731 : 2);  // car 1, seat 1
    QCOMPARE(set.CarPerfA[4], driversRestored ? 31608 : 2);  // car 2, seat 2
    QCOMPARE(set.CarPerfB[67], driversRestored ? 3476 : 3);  // car 34, seat 28
}

void PerformDlgTest::OriginalGivesASeatItsValueWhateverItsNumber()
{
    // "Original" gives a seat its value whatever number it holds.
    set.SlotCarNumber[1] = 13;
    // Seat 1 now holds car 13, so its cells read and write car 13's entries: 2 * 13 = 26 for race
    // grip and 25 for qualifying and random grip.
    TPerformDlg dlg(set, prompter);
    dlg.show();
    Click(dlg, "Orig2Btn");
    Click(dlg, "OKBtn");
    // 31731 is the original of seat 1, which the factory set gives to car 1. It follows the seat,
    // not the number.
    QCOMPARE(set.CarPerfA[26], 31731);
    QCOMPARE(set.CarPerfB[25], 1342);
}

void PerformDlgTest::ChangeDetection_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("savedAfter");
    QTest::addColumn<int>("storedWord");  // of the cell's field after OK

    // Power and failure cells count as changed when their number differs, so 0780 keeps the set
    // saved. Grip cells count as changed when their text differs: 0100 over 100 clears Saved
    // although the stored word is the same 100.
    QTest::newRow("no edit") << 1 << QStringLiteral("780") << true << 33597;
    QTest::newRow("power 0780 is 780") << 1 << QStringLiteral("0780") << true << 33597;
    QTest::newRow("power +780 is 780") << 15 << QStringLiteral("+790") << true << 33607;
    QTest::newRow("power 781") << 1 << QStringLiteral("781") << false << 33598;
    QTest::newRow("failure 02048 is 2048") << 29 << QStringLiteral("02048") << true << 2048;
    QTest::newRow("failure 2049") << 29 << QStringLiteral("2049") << false << 2049;
    QTest::newRow("grip 0100 is not 100") << 43 << QStringLiteral("0100") << false << 100;
    QTest::newRow("grip 31732") << 57 << QStringLiteral("31732") << false << 31732;
    QTest::newRow("random grip 01342") << 71 << QStringLiteral("01342") << false << 1342;
    QTest::newRow("2nd driver grip") << 113 << QStringLiteral("5") << false << 5;
}

void PerformDlgTest::ChangeDetection()
{
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(bool, savedAfter);
    QFETCH(int, storedWord);
    // Gives cell 43 the text 100, so that the row typing 0100 differs from it in text but not in
    // value.
    set.CarPerfA[2] = 100;  // car 1, practices and race
    set.Saved = true;

    TPerformDlg dlg(set, prompter);
    dlg.show();
    Cell(dlg, cell)->setText(text);
    Click(dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(set.Saved, savedAfter);

    std::uint16_t stored = 0;
    // Finds the word behind each cell by hand instead of through a formula, so that a mistake in
    // the dialog's own mapping cannot be repeated here. A new row needs its cell added to this
    // switch.
    switch (cell) {
    case 1: stored = set.TeamPerf[1][1]; break;
    case 15: stored = set.TeamPerf[2][1]; break;
    case 29: stored = set.TeamPerf[3][1]; break;
    case 43: stored = set.CarPerfA[2]; break;  // car 1, practices and race
    case 57: stored = set.CarPerfA[1]; break;  // car 1, qualifying
    case 71: stored = set.CarPerfB[1]; break;
    case 113: stored = set.CarPerfA[67]; break;  // car 34, qualifying
    default: QFAIL("no field for this cell");
    }
    QCOMPARE(int(stored), storedWord);
}

void PerformDlgTest::PowerEncodingAtItsLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    // A null text means the cell is left as the dialog filled it. The stored word 0 shows as 65536
    // - 32817 = 32719, and storing that again would need 65536, one more than a 16-bit word holds.
    // OK is therefore refused even with no edit made.
    QTest::newRow("32719 as shown") << QString() << false << 0;
    // The highest power that fits: 32718 + 32817 = 65535. At the other end 0 is stored as 32817.
    QTest::newRow("32718") << QStringLiteral("32718") << true << 65535;
    QTest::newRow("0") << QStringLiteral("0") << true << 32817;
    QTest::newRow("1579") << QStringLiteral("1579") << true << 34396;
    // Below 0 the stored word would show as 32719 or more at the next opening.
    QTest::newRow("-1") << QStringLiteral("-1") << false << 0;
    QTest::newRow("-999") << QStringLiteral("-999") << false << 0;
}

void PerformDlgTest::PowerEncodingAtItsLimits()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    set.TeamPerf[1][5] = 0;
    set.Saved = true;
    const vyr::EditSet before = set;

    TPerformDlg dlg(set, prompter);
    dlg.show();
    QCOMPARE(CellText(dlg, 5), QStringLiteral("32719"));  // shown whole, longer than the limit
    // isNull tells the untouched row from a row with an empty text; isEmpty would treat both
    // alike.
    if (!typed.isNull())
        Cell(dlg, 5)->setText(typed);
    Click(dlg, "OKBtn");

    if (!accepted) {
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Range check error")});
        QVERIFY(dlg.isVisible());
        QVERIFY(SamePerf(set, before));
        return;
    }
    QCOMPARE(prompter.Messages(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(set.TeamPerf[1][5]), stored);
}

void PerformDlgTest::RefusedOkStoresNothing_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Range check error");
    // A text that is a number but does not fit a 16-bit word gets the range message, while a text
    // that is no number is quoted in its own message. An empty cell counts as the second kind.
    QTest::newRow("grip 70000") << Edits{{43, "70000"}} << range;
    QTest::newRow("negative failure") << Edits{{29, "-1"}} << range;
    QTest::newRow("random grip 65536") << Edits{{127, "65536"}} << range;
    QTest::newRow("grip not a number") << Edits{{57, "abc"}} << QStringLiteral("'abc' is not a valid integer value");
    QTest::newRow("empty random grip") << Edits{{84, ""}} << QStringLiteral("'' is not a valid integer value");
    // Power and failure cells are read before any grip cell.
    QTest::newRow("power before grip") << Edits{{43, "y"}, {14, "x"}}
                                       << QStringLiteral("'x' is not a valid integer value");
    // Together with the store order row this shows two rounds. First the engine cells are checked
    // for being numbers, so z is reported before y. Then cells are stored in turn, and there -1, a
    // valid number, meets its range check later than the grip text q.
    QTest::newRow("failure before grip") << Edits{{43, "y"}, {42, "z"}}
                                         << QStringLiteral("'z' is not a valid integer value");
    // Then every cell in store order: the qualifying grips before the failures.
    QTest::newRow("store order") << Edits{{29, "-1"}, {57, "q"}} << QStringLiteral("'q' is not a valid integer value");
}

void PerformDlgTest::RefusedOkStoresNothing()
{
    QFETCH(Edits, edits);
    QFETCH(QString, message);
    set.Saved = true;
    const vyr::EditSet before = set;

    TPerformDlg dlg(set, prompter);
    dlg.show();
    // Two good edits on different pages come first. If OK stored cells as it read them, one of
    // these would be in the set by the time the bad cell is met, and the last comparison would
    // fail.
    Type(dlg, {{1, "800"}, {86, "12345"}});  // good edits stored before the bad cell
    Type(dlg, edits);
    Click(dlg, "OKBtn");

    QCOMPARE(prompter.records.size(), std::size_t(1));
    QCOMPARE(prompter.records[0].kind, Kind::Error);
    QCOMPARE(prompter.records[0].text, message);
    QVERIFY(dlg.isVisible());
    // Rejected is also what QDialog reports before it has been closed, so this says OK did not
    // accept; the visible window says it is still open.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(SamePerf(set, before));
}

void PerformDlgTest::SharedNumbersLaterSeatWins()
{
    // Seats 2t - 1 and 2t belong to team t, so seats 1, 2 and 3 now all point at car 1 and the
    // three cells below show the same value.
    set.SlotCarNumber[2] = 1;  // team 1's second car shares car 1
    set.SlotCarNumber[3] = 1;  // and so does team 2's first
    TPerformDlg dlg(set, prompter);
    dlg.show();
    QCOMPARE(CellText(dlg, 43), QStringLiteral("31731"));
    QCOMPARE(CellText(dlg, 86), QStringLiteral("31731"));
    QCOMPARE(CellText(dlg, 44), QStringLiteral("31731"));

    // Cells 44, 58 and 72, team 2's first driver, are left alone. Being stored after seats 1 and
    // 2, their unchanged 31731, 31731 and 1342 overwrite what is typed here.
    Type(dlg, {{43, "111"}, {86, "222"}, {57, "1"}, {100, "2"}, {71, "7"}, {114, "8"}});
    Click(dlg, "OKBtn");
    // Team 2's first driver is stored last and keeps car 1's values as shown.
    QCOMPARE(set.CarPerfA[2], 31731);
    QCOMPARE(set.CarPerfA[1], 31731);
    QCOMPARE(set.CarPerfB[1], 1342);

    // Without team 2 the 2nd driver of team 1 wins over the 1st.
    MakeFactorySampleSet(set);  // the rows are written against the factory tables
    set.SlotCarNumber[2] = 1;
    // A new dialog is needed, because the first one was filled while seat 3 still shared the
    // number. Seat 2 is now the last to write car 1, so 222, 2 and 8 stay.
    TPerformDlg second(set, prompter);
    second.show();
    Type(second, {{43, "111"}, {86, "222"}, {57, "1"}, {100, "2"}, {71, "7"}, {114, "8"}});
    Click(second, "OKBtn");
    QCOMPARE(set.CarPerfA[2], 222);
    QCOMPARE(set.CarPerfA[1], 2);
    QCOMPARE(set.CarPerfB[1], 8);
}

void PerformDlgTest::DamagedSeatHasNoValues_data()
{
    QTest::addColumn<int>("number");
    // Car numbers run from 1 to 40. The rows take the value just below, the one just above and one
    // far outside, where indexing the tables by 2n would leave the car entries.
    QTest::newRow("0") << 0;
    QTest::newRow("41") << 41;
    QTest::newRow("127") << 127;
}

void PerformDlgTest::DamagedSeatHasNoValues()
{
    QFETCH(int, number);
    set.SlotCarNumber[3] = static_cast<std::uint8_t>(number);  // team 2's 1st driver, was car 3
    // Damages the team's other seat as well, so row 2 is empty on both driver pages and one loop
    // can check the two.
    set.SlotCarNumber[4] = 0;                                  // team 2's 2nd driver, was car 4
    const vyr::EditSet before = set;

    TPerformDlg dlg(set, prompter);
    dlg.show();
    // Covers cells 44, 58 and 72 on the 1st driver page and 87, 101 and 115 on the 2nd.
    for (int column = 0; column < 3; ++column)
        for (int page : {FirstDriverPage, SecondDriverPage}) {
            QCOMPARE(CellText(dlg, CellNumber(page, column, 2)), QString());
            QVERIFY(!Cell(dlg, CellNumber(page, column, 2))->isEnabled());
        }
    QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label16"))->text(), QString());

    // The steps and "Original" below must pass over the empty cells: an empty text is not a valid
    // integer, and reading it would raise an error box.
    Find<QLineEdit>(dlg, QStringLiteral("Value2EB"))->setText(QStringLiteral("1"));
    Click(dlg, "Grip1Btn");
    Click(dlg, "Rnd3Btn");
    Click(dlg, "Orig2Btn");
    QCOMPARE(CellText(dlg, CellNumber(FirstDriverPage, RaceColumn, 2)), QString());
    // setText works on a disabled widget, so the text gets in. OK has to skip the seat by its
    // number, as there is no car entry to store 777 in.
    Cell(dlg, 44)->setText(QStringLiteral("777"));  // a disabled cell a program might still fill
    Click(dlg, "OKBtn");

    QCOMPARE(prompter.Messages(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Cars 3 and 4 are held by no seat now: their values stay as they were.
    for (int entry : {5, 6, 7, 8}) {
        QCOMPARE(set.CarPerfA[entry], before.CarPerfA[entry]);
        QCOMPARE(set.CarPerfB[entry], before.CarPerfB[entry]);
    }
    // The step of 1 made this 31732 for a moment; "Original" was pressed later and set it back.
    QCOMPARE(set.CarPerfA[2], 31731);  // the other seats got their originals
}

void PerformDlgTest::HiddenEntriesSurviveEverything()
{
    MarkHiddenEntries(set);
    const vyr::EditSet before = set;
    TPerformDlg dlg(set, prompter);
    dlg.show();
    // The originals come first and the steps act on them, which gives the two values checked at
    // the end: 780 + 100 = 880 and 1342 + 100 = 1442. Rnd1Btn takes its step from the box that
    // mirrors Value3EB.
    Click(dlg, "Orig1Btn");
    Click(dlg, "Orig3Btn");
    Find<QLineEdit>(dlg, QStringLiteral("ValueEB"))->setText(QStringLiteral("100"));
    Click(dlg, "Power1Btn");
    Click(dlg, "Fail1Btn");
    Find<QLineEdit>(dlg, QStringLiteral("Value3EB"))->setText(QStringLiteral("100"));
    Click(dlg, "Grip3Btn");
    Click(dlg, "Rnd1Btn");
    Click(dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(set.TeamPerf[1][1], vyr::StoredPower(880));
    QCOMPARE(set.CarPerfB[1], 1442);
    QVERIFY(HiddenEntriesKept(set, before));
}

// Names of the greatest length in the widest letters, and the column headers,
// show whole on every page: no label is narrower than its text.
void PerformDlgTest::LongestNamesAndHeadersShowWhole()
{
    for (int t = 1; t <= vyr::TeamCount; ++t) {
        // Letters alternate between W and M because which of the two is wider depends on the font.
        vyr::StoreText(set.TeamName[t], std::string(12, t % 2 ? 'W' : 'M'));
        for (int k = 0; k < 2; ++k)
            vyr::StoreText(set.DriverName[set.SlotCarNumber[2 * t - 1 + k]], std::string(23, k ? 'M' : 'W'));
    }
    TPerformDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* notebook = dlg.findChild<QTabWidget*>();
    QVERIFY(notebook);
    int checked = 0;
    for (int page = 0; page < notebook->count(); ++page) {
        notebook->setCurrentIndex(page);
        // Lets the page just built get its layout before its labels are measured; until then their
        // widths mean nothing.
        QCoreApplication::processEvents();
        for (const QLabel* label : notebook->widget(page)->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            // A header has two lines, so the width it needs is that of its longer line, not of the
            // whole text.
            int needed = 0;
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
            QVERIFY2(label->contentsRect().width() >= needed, qPrintable(QStringLiteral("page %1 \"%2\": %3 < %4")
                                                                             .arg(page)
                                                                             .arg(label->text())
                                                                             .arg(label->contentsRect().width())
                                                                             .arg(needed)));
            ++checked;
        }
    }
    // Empty labels are skipped, so the loop could pass with nothing checked. The floor is 3 pages
    // with 14 row labels and 3 headers each, 51 in all.
    QVERIFY(checked >= 3 * (14 + 3));  // every row label and header was seen
    QVERIFY(dlg.width() <= dlg.screen()->availableGeometry().width());
}

// Each page's step box has a caption in sight just above it, which
// names it to a screen reader too, and Alt+S goes to it.
void PerformDlgTest::StepBoxHasAVisibleCaption()
{
    TPerformDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* tabs = Find<QTabWidget>(dlg, QStringLiteral("TabbedNotebook1"));
    const char* const boxes[3] = {"ValueEB", "Value2EB", "Value3EB"};
    for (int page = 0; page < 3; ++page) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        QCOMPARE(tabs->currentIndex(), page);
        auto* box = Find<QLineEdit>(dlg, QLatin1String(boxes[page]));
        const QLabel* caption = nullptr;
        // Finds the caption through its buddy link, the same link that makes Alt+S move the focus
        // to the box and gives the box its name for a screen reader.
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            if (label->buddy() == box)
                caption = label;
        QVERIFY2(caption, boxes[page]);
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("&Step:"));
        // Both positions are relative to the parent widget, so the comparison needs caption and
        // box to share one parent.
        QVERIFY(caption->geometry().bottom() <= box->geometry().top());
        QVERIFY(box->geometry().top() - caption->geometry().bottom() < 10);
        // Shortcuts and keyboard focus work in the active window, and a window just shown may not
        // be active yet.
        QApplication::setActiveWindow(&dlg);
        // The three pages use the same letter. Qt ignores the shortcut of a hidden label, so the
        // key goes to the box of the page in front.
        QTest::keyClick(&dlg, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 2000);
    }
}

// The cells of a page are made when the page is first shown; until then the
// steps and "Original" work on its texts all the same, and what is built stays.
void PerformDlgTest::PagesGetTheirCellsWhenFirstShownAndKeepThem()
{
    TPerformDlg dlg(set, prompter);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // These checks use findChild, not Cell, because Cell would show the page and so build the very
    // cells that are expected to be missing.
    QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("Edit1")));
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit43")));
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit86")));

    // Grip + on the 1st driver page reaches the 2nd driver page, not yet built.
    Find<QLineEdit>(dlg, QStringLiteral("Value2EB"))->setText(QStringLiteral("10"));
    // Click brings the 1st driver page to the front before it presses the button, which is what
    // builds Edit43.
    Click(dlg, "Grip1Btn");
    QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("Edit43")));
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit86")));
    QCOMPARE(CellText(dlg, 43), QStringLiteral("31741"));
    // The first visit to this page. Its cells must start from the stepped text, 31608 + 10 =
    // 31618, and not from the set, which still holds 31608.
    QLineEdit* second = Cell(dlg, 86);
    QCOMPARE(second->text(), QStringLiteral("31618"));
    QVERIFY(second->isVisible());
    QVERIFY(second->geometry().width() > 0);

    // Typed text stays in the same cell from page to page.
    second->setText(QStringLiteral("123"));
    ShowPage(dlg, EnginePage);
    // Compares pointers: a page built anew on its second visit would give another widget, even if
    // the text were the same.
    QCOMPARE(Cell(dlg, 86), second);
    QCOMPARE(second->text(), QStringLiteral("123"));
    Click(dlg, "OKBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(set.CarPerfA[4], 123);    // car 2, practices and race
    QCOMPARE(set.CarPerfA[1], 31741);  // car 1, qualifying: stepped on the page built last
}

// The player sees a page built on first use as the page built with the dialog:
// the same pixels, the dialog's size from the start, and Tab in the same order.
void PerformDlgTest::APageBuiltOnFirstUseLooksAsOneBuiltAtOnce()
{
    vyr::StoreText(set.DriverName[1], std::string(23, 'W'));  // the widest name sets the dialog's width
    TPerformDlg whole(set, prompter);
    // Must come before show, so that this dialog takes its first size with the cells of every page
    // in place.
    whole.BuildAllPages();
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    TPerformDlg lazy(set, prompter);
    lazy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lazy));
    // Taken before any driver page is visited. If a page built later needed more room, the dialog
    // would grow under the player's hand, which the check in the loop would catch.
    const QSize opened = lazy.size();
    QCOMPARE(opened, whole.size());

    // Visits the last page first, so a page is also built while the one before it in tab order has
    // no cells.
    for (int page : {SecondDriverPage, FirstDriverPage}) {
        ShowPage(whole, page);
        ShowPage(lazy, page);
        QCoreApplication::processEvents();
        QCOMPARE(lazy.size(), opened);
        // grab renders the dialog with its children, and comparing QImages compares pixels, so a
        // shift of one cell by a single pixel is enough to fail.
        const QImage want = whole.grab().toImage();
        const QImage got = lazy.grab().toImage();
        QVERIFY2(got == want, qPrintable(QStringLiteral("page %1 differs").arg(page)));
    }

    // Tab goes through each page's cells row by row, then its buttons.
    QStringList order;
    QWidget* w = Cell(lazy, CellNumber(FirstDriverPage, 0, 1));
    // The focus chain is a ring, so the walk stops at 48 entries, 42 cells and 6 controls, with
    // 500 steps as a limit in case fewer can take focus. Labels are in the chain too and are
    // passed over by their focus policy.
    for (int i = 0; i < 500 && w && order.size() < 48; ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            order << w->objectName();
    QStringList want;
    // Row by row means the numbers jump by 14 within a row: 43, 57, 71, then 44, 58, 72.
    for (int t = 1; t <= vyr::TeamCount; ++t)
        for (int column = 0; column < 3; ++column)
            want << QStringLiteral("Edit%1").arg(CellNumber(FirstDriverPage, column, t));
    want << QStringLiteral("Grip1Btn") << QStringLiteral("Grip2Btn") << QStringLiteral("Value2EB")
         << QStringLiteral("Rnd1Btn") << QStringLiteral("Rnd2Btn") << QStringLiteral("Orig2Btn");
    QCOMPARE(order, want);

    // The "Original" glyph is asked of the style once for all three pages.
    const qint64 glyph = Find<QPushButton>(lazy, QStringLiteral("Orig1Btn"))->icon().cacheKey();
    // Null icons have equal keys as well, so without this check three buttons with no glyph would
    // pass.
    QVERIFY(!Find<QPushButton>(lazy, QStringLiteral("Orig1Btn"))->icon().isNull());
    for (const char* name : {"Orig2Btn", "Orig3Btn"})
        QCOMPARE(Find<QPushButton>(lazy, QLatin1String(name))->icon().cacheKey(), glyph);
}

// Supplies main with a QApplication, which widgets need. The include after it brings in the
// meta-object code for the Q_OBJECT class defined in this source file; without it the test does
// not link.
QTEST_MAIN(PerformDlgTest)
#include "perform_dlg_test.moc"
