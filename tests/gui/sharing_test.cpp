// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing sets in the window: the compare window's check boxes and "Take into
// my set", and File › Export Table and Import Table, each one undoable step.

#include <QDir>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "editors/cockpit_dlg.h"
#include "editors/perform_dlg.h"
#include "editors/pit_line_dlg.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/sharing/set_compare.h"
#include "model/sharing/set_tables.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "exchange/sav_exchange.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/accessibility.h"
#include "widgets/changes_dlg.h"

namespace {

// The row of a field, by the label it starts with.
QTreeWidgetItem* FieldRow(QTreeWidget* tree, const QString& label)
{
    // The label is matched as a prefix because a row may carry an addition such as "(taken with
    // Car number)". The first match wins, so a short label is risky: "Driver 1" would also match
    // "Driver 14 name". No match gives null, which callers must check.
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
            if (tree->topLevelItem(g)->child(c)->text(0).startsWith(label))
                return tree->topLevelItem(g)->child(c);
    return nullptr;
}

QTreeWidgetItem* GroupRow(QTreeWidget* tree, const QString& name)
{
    // A group's text ends in its count, as in "Names and Car Numbers (1)", hence the prefix match.
    // Null means that the group isn't in the tree, and one test uses this to see that a group has
    // gone.
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        if (tree->topLevelItem(g)->text(0).startsWith(name))
            return tree->topLevelItem(g);
    return nullptr;
}

// Space on the current row toggles its check box, as a player does it.
void ToggleWithSpace(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->setFocus();
    // Space acts on the current item, so the row has to be made current first. On a group row the
    // same key also sets the boxes of its fields.
    tree->setCurrentItem(item);
    QTest::keyClick(tree->viewport(), Qt::Key_Space);
}

std::vector<vyr::FieldDifference> Without(std::vector<vyr::FieldDifference> list, const std::string& group)
{
    // The list is taken by value, so the caller's copy stays whole. remove_if keeps the order of
    // what remains, which lets two filtered lists be compared with ==.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& d) { return d.group == group; }), list.end());
    return list;
}

}  // namespace

class SharingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    FakePrompter prompter_;
    // The player's own set, the one the form edits and the undo steps act on.
    vyr::EditSet set_;
    // The friend's set. The window reads it from the saved file, while the tests compare against
    // this copy in memory, so a change made after init() has saved it would not reach the window.
    vyr::EditSet other_;
    std::unique_ptr<TMainForm> form_;

    // Named as the program names a chosen file: with the system's separators.
    std::string File(const char* name) const
    {
        return QDir::toNativeSeparators(dir_.filePath(QLatin1String(name))).toStdString();
    }

    // What the player does in the window the next command opens.
    void Act(std::function<void(QDialog&)> act)
    {
        // The action is moved into the runner and stays there until the next call of Act. It often
        // captures locals of a test by reference, so the command must be triggered within that
        // test. A failed check inside the action returns only from the action; the code after the
        // trigger still runs.
        form_->SetDialogRunner([act = std::move(act)](QDialog& dialog) {
            act(dialog);
            return 0;
        });
    }

private slots:
    void initTestCase() { InstallAccessibleInterfaces(); }

    void init()
    {
        prompter_ = FakePrompter{};
        set_ = vyr::EditSet{};
        QFile::remove(dir_.filePath(QStringLiteral("zazir.ini")));  // each test starts on no settings
        form_ = std::make_unique<TMainForm>(set_, prompter_, File("zazir.ini"));
        set_.RaceLaps[5] = 40;
        // The friend's set: a season of names, other laps and another description.
        MakeSampleSet(other_);
        other_.RaceLaps[5] = 20;
        other_.RaceLaps[6] = 200;  // a damaged value: the laps dialog refuses it
        other_.SlotFlag[3] = 1;
        other_.GamePath().Assign("/games/friend/");  // listed, and never taken
        vyr::SaveEditorFile(other_, File("season97.vye"));
        prompter_.files.push_back(QString::fromStdString(File("season97.vye")));
    }

    void takingTheNamesGroupIsOneStepAndChangesNothingElse()
    {
        const vyr::EditSet before = set_;
        const auto differencesBefore = vyr::CompareSets(set_, other_);
        Act([&](QDialog& dialog) {
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            auto* take = Find<QPushButton>(dialog, "TakeBtn");
            QVERIFY(!take->isHidden());
            QVERIFY(!take->isEnabled());
            QTreeWidgetItem* names = GroupRow(tree, QStringLiteral("Names and Car Numbers"));
            QVERIFY(names);
            QVERIFY(names->flags() & Qt::ItemIsUserCheckable);
            // The game folder is the set's own: no box.
            QTreeWidgetItem* folder = FieldRow(tree, QStringLiteral("Game folder"));
            QVERIFY(folder);
            QVERIFY(!folder->data(0, Qt::CheckStateRole).isValid());
            ToggleWithSpace(tree, names);
            QCOMPARE(names->child(0)->checkState(0), Qt::Checked);
            QVERIFY(take->isEnabled());
            QTest::mouseClick(take, Qt::LeftButton);
            QVERIFY(!GroupRow(tree, QStringLiteral("Names and Car Numbers")));
        });
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(prompter_.Messages(), QStringList{});
        const auto after = vyr::CompareSets(set_, other_);
        for (const auto& d : after)
            QVERIFY2(d.group != vyr::compare_group::Names, d.key.c_str());
        QVERIFY(Without(after, vyr::compare_group::Names) == Without(differencesBefore, vyr::compare_group::Names));
        QCOMPARE(form_->History().Stack().count(), 1);
        QCOMPARE(form_->History().Stack().undoText(), QStringLiteral("Take Names and Car Numbers from season97.vye"));
        QCOMPARE(form_->statusBar()->currentMessage(),
                 QStringLiteral("Take Names and Car Numbers from season97.vye: done (Edit \u203a Undo takes it back)"));
        QVERIFY(!set_.Saved);
        form_->History().Stack().undo();
        QVERIFY(vyr::CompareSets(set_, before).empty());
    }

    // Through the accessibility layer every check box says which field or
    // group it takes and from which set (no two alike), a box of shared bytes says so in its
    // description, and a box checked with Space reads as checked.
    void checkBoxesAreNamedByTheirFieldAndTheOtherSet()
    {
        bool looked = false;
        Act([&](QDialog& dialog) {
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
            const auto boxes = [view] {
                std::vector<QAccessibleInterface*> cells;
                for (int i = 0; i < view->childCount(); ++i)
                    if (QAccessibleInterface* cell = view->child(i); cell && cell->state().checkable)
                        cells.push_back(cell);
                return cells;
            };
            const auto named = [&](const QString& name) -> QAccessibleInterface* {
                for (QAccessibleInterface* cell : boxes())
                    if (cell->text(QAccessible::Name) == name)
                        return cell;
                return nullptr;
            };
            QStringList names;
            for (QAccessibleInterface* cell : boxes())
                names << cell->text(QAccessible::Name);
            QVERIFY(names.size() > 10);
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
            for (const QString& name : names)
                QVERIFY2(name.startsWith(QStringLiteral("Take ")) &&
                             name.endsWith(QStringLiteral(" from season97.vye, not checked")),
                         qPrintable(name));
            QVERIFY(named(QStringLiteral("Take all of Names and Car Numbers from season97.vye, not checked")));
            QVERIFY(named(QStringLiteral("Take all of Description from season97.vye, not checked")));
            QVERIFY(named(QStringLiteral("Take Description from season97.vye, not checked")));
            QAccessibleInterface* mark =
                named(QStringLiteral("Take Select driver, team 2 1st driver from season97.vye, not checked"));
            QVERIFY(mark);
            QVERIFY(mark->text(QAccessible::Description).contains(QStringLiteral("Car number, team 2 1st driver")));

            QAccessibleInterface* laps =
                named(QStringLiteral("Take Race laps, Barcelona from season97.vye, not checked"));
            QVERIFY2(laps, qPrintable(names.join(QLatin1Char('\n'))));
            QVERIFY(!laps->state().checked);
            // A field's row has nothing to open.
            QVERIFY(!laps->state().expanded);
            QVERIFY(!laps->state().expandable);
            QTreeWidgetItem* row = FieldRow(tree, QStringLiteral("Race laps, Barcelona"));
            ToggleWithSpace(tree, row);
            QAccessibleInterface* checked =
                named(QStringLiteral("Take Race laps, Barcelona from season97.vye, checked"));
            QVERIFY(checked);
            QVERIFY(checked->state().checked);
            // The turn is told at once, and the group the field is in says it is partly taken.
            auto* note = dialog.parentWidget()->window()->findChild<QWidget*>(QStringLiteral("MessageNote"));
            QVERIFY(note && !note->isHidden());
            QCOMPARE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::Notification);
            QCOMPARE(note->findChild<QLabel*>()->text(), checked->text(QAccessible::Name));
            QVERIFY(
                named(QStringLiteral("Take all of Number of laps in 100% races from season97.vye, partly checked")));
            ToggleWithSpace(tree, row);
            QCOMPARE(note->findChild<QLabel*>()->text(),
                     QStringLiteral("Take Race laps, Barcelona from season97.vye, not checked"));
            // Each value says whose it is.
            QCOMPARE(row->data(1, Qt::AccessibleTextRole).toString(), QStringLiteral("This set ") + row->text(1));
            QCOMPARE(row->data(2, Qt::AccessibleTextRole).toString(), QStringLiteral("season97.vye ") + row->text(2));
            looked = true;
        });
        set_.SlotCarNumber[3] = 9;  // the seat's car number differs too, and shares the byte of Select driver
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QVERIFY(looked);
    }

    void fieldsSharingAByteAreCheckedTogetherAndSaySo()
    {
        Act([&](QDialog& dialog) {
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            QTreeWidgetItem* mark = FieldRow(tree, QStringLiteral("Select driver, team 2 1st driver"));
            QTreeWidgetItem* number = FieldRow(tree, QStringLiteral("Car number, team 2 1st driver"));
            QVERIFY(mark && number);
            QVERIFY(mark->text(0).endsWith(QStringLiteral("(taken with Car number)")));
            QVERIFY(mark->toolTip(0).contains(QStringLiteral("Car number, team 2 1st driver")));
            ToggleWithSpace(tree, mark);
            QCOMPARE(number->checkState(0), Qt::Checked);
            QTest::mouseClick(Find<QPushButton>(dialog, "TakeBtn"), Qt::LeftButton);
        });
        // These values are set after Act but before the trigger. The action runs only when the
        // window opens, so it sees both fields differing: number 9 against the friend's, and mark
        // 0 against 1. Seat 3 is the 1st driver of team 2, since seats 1 and 2 belong to team 1.
        set_.SlotCarNumber[3] = 9;  // my seat 3 holds another number than the friend's
        set_.SlotFlag[3] = 0;
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(set_.SlotFlag[3], 1);
        QCOMPARE(set_.SlotCarNumber[3], other_.SlotCarNumber[3]);
        // Only the mark's box was toggled, yet the step counts 2 fields, because the car number
        // came along with it.
        QCOMPARE(form_->History().Stack().undoText(), QStringLiteral("Take 2 fields from season97.vye"));
    }

    // Car 1's qualifying grip and team 20's car failure share a byte: each
    // names the other whole, number and all, and in words, not field names.
    void partnersOfAnotherCarOrTeamAreNamedWhole()
    {
        other_.CarPerfA[1] = 0x1234;  // its high byte is team 20's car failure's low byte in the file
        vyr::SaveEditorFile(other_, File("season97.vye"));
        bool looked = false;
        Act([&](QDialog& dialog) {
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            QTreeWidgetItem* grip = FieldRow(tree, QStringLiteral("Grip in qualifying, car 1"));
            QTreeWidgetItem* failure = FieldRow(tree, QStringLiteral("Car failure, team 20"));
            QVERIFY(grip && failure);
            QCOMPARE(grip->text(0), QStringLiteral("Grip in qualifying, car 1 (taken with Car failure, team 20)"));
            QCOMPARE(failure->text(0), QStringLiteral("Car failure, team 20 (taken with Grip in qualifying, car 1)"));
            QCOMPARE(grip->toolTip(0), QStringLiteral("One byte of the set file holds this field and Car failure, "
                                                      "team 20, so they are taken together"));
            QVERIFY(!grip->toolTip(0).contains(QLatin1Char('[')));
            looked = true;
        });
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QVERIFY(looked);
    }

    // A take leaves fewer rows; the window keeps the width the player saw,
    // with the game files too, where the take compares again from the files.
    void theWindowKeepsItsWidthAfterATake()
    {
        QVERIFY(QDir().mkpath(QString::fromStdString(File("game"))));
        vyr::EditSet game = other_;
        game.GamePath().Assign(File("game") + "/");
        vyr::ExportStateFile(game);
        set_.GamePath().Assign(File("game") + "/");
        vyr::SaveEditorFile(other_, File("season97.vye"));
        int looked = 0;
        Act([&](QDialog& dialog) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const int before = dialog.width();
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            ToggleWithSpace(tree, GroupRow(tree, QStringLiteral("Names and Car Numbers")));
            QTest::mouseClick(Find<QPushButton>(dialog, "TakeBtn"), Qt::LeftButton);
            QVERIFY(!GroupRow(tree, QStringLiteral("Names and Car Numbers")));
            QCOMPARE(dialog.width(), before);
            dialog.hide();
            ++looked;
        });
        Find<QAction>(*form_, "CompareGame1")->trigger();
        set_.GamePath().Assign("");
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(looked, 2);
    }

    // After an export the set's saved-state checksum differs from the file's:
    // the header counts fields and bytes as the list shows them, and says
    // that this is no change of the set.
    void theHeaderCountsWhatIsListedAndExplainsTheChecksum()
    {
        QVERIFY(QDir().mkpath(QString::fromStdString(File("game"))));
        other_.GamePath().Assign(File("game") + "/");
        vyr::SaveEditorFile(other_, File("season97.vye"));
        set_ = other_;
        set_.RaceLaps[2] = 33;
        vyr::ExportStateFile(set_);
        QStringList summaries;
        Act([&](QDialog& dialog) {
            auto* summary = Find<QLabel>(dialog, "SummaryLabel");
            auto* note = Find<QLabel>(dialog, "NoteLabel");
            summaries << summary->text() << note->text();
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            QTreeWidgetItem* other = GroupRow(tree, QStringLiteral("Other bytes"));
            QVERIFY(other);
            summaries << QString::number(other->childCount());
        });
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(summaries.size(), 3);
        const int bytes = summaries[2].toInt();
        QVERIFY(bytes >= 1 && bytes <= 4);
        const QString listed =
            bytes == 1 ? QStringLiteral("1 other byte") : QStringLiteral("%1 other bytes").arg(bytes);
        QCOMPARE(summaries[0], QStringLiteral("1 field and %1 differ between this set and season97.vye.").arg(listed));
        QVERIFY2(summaries[1].contains(QStringLiteral("without counting that as a change of the set")),
                 qPrintable(summaries[1]));

        // One field alone: its verb in the singular.
        set_ = other_;
        set_.RaceLaps[2] = 34;
        prompter_.files.push_back(QString::fromStdString(File("season97.vye")));
        Act([&](QDialog& dialog) { summaries = {Find<QLabel>(dialog, "SummaryLabel")->text()}; });
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(summaries, QStringList{QStringLiteral("1 field differs between this set and season97.vye.")});
    }

    void aValueTheWindowRefusesTakesNothing()
    {
        const vyr::EditSet before = set_;
        Act([&](QDialog& dialog) {
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            ToggleWithSpace(tree, GroupRow(tree, QStringLiteral("Number of laps in 100% races")));
            QTest::mouseClick(Find<QPushButton>(dialog, "TakeBtn"), Qt::LeftButton);
        });
        Find<QAction>(*form_, "CompareSet1")->trigger();
        QCOMPARE(prompter_.Messages(), QStringList{QStringLiteral("Race laps, Montreal: ") +
                                                   QString::fromStdString(vyr::msg::RaceLapsRange)});
        QVERIFY(vyr::CompareSets(set_, before).empty());
        QCOMPARE(form_->History().Stack().count(), 0);
    }

    void aTableGoesOutAndComesBackAsOneStep()
    {
        prompter_.files.clear();
        prompter_.files.push_back(QString::fromStdString(File("laps.csv")));
        Find<QAction>(*form_, "ExportTable_laps")->trigger();
        const std::string written = ReadText(File("laps.csv"));
        QCOMPARE(QString::fromStdString(written),
                 QString::fromStdString(vyr::TableCsv(set_, vyr::SetTable::Laps, true)));

        std::string edited = written;
        edited.replace(edited.find("Monza,53"), 8, "Monza,60");
        edited.replace(edited.find("Imola,61"), 8, "Imola,62");
        WriteText(File("laps.csv"), edited);

        // First the question, with what would change; Cancel leaves the set as it was.
        prompter_.files.push_back(QString::fromStdString(File("laps.csv")));
        prompter_.answers = {Prompter::Answer::No};
        Find<QAction>(*form_, "ImportTable_laps")->trigger();
        QCOMPARE(prompter_.records.back().kind, FakePrompter::Kind::Question);
        QCOMPARE(prompter_.records.back().text,
                 QString::fromStdString(vyr::msg::TableImportQuestion("Race laps", File("laps.csv"), 2)));
        const auto& changes = prompter_.records.back().changes;
        QCOMPARE(changes.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(vyr::DescribeDifference(changes[0])),
                 QStringLiteral("Race laps, Imola: 61 \u2192 62"));
        QCOMPARE(QString::fromStdString(vyr::DescribeDifference(changes[1])),
                 QStringLiteral("Race laps, Monza: 53 \u2192 60"));
        QCOMPARE(set_.RaceLaps[12], 53);
        QCOMPARE(form_->History().Stack().count(), 0);

        prompter_.files.push_back(QString::fromStdString(File("laps.csv")));
        prompter_.answers = {Prompter::Answer::Yes};
        Find<QAction>(*form_, "ImportTable_laps")->trigger();
        QCOMPARE(set_.RaceLaps[12], 60);
        QCOMPARE(set_.RaceLaps[3], 62);
        QCOMPARE(form_->History().Stack().count(), 1);
        QCOMPARE(form_->History().Stack().undoText(), QStringLiteral("Import Race laps from laps.csv"));

        // The same table again changes nothing: said, and no step.
        prompter_.Clear();
        prompter_.files.push_back(QString::fromStdString(File("laps.csv")));
        Find<QAction>(*form_, "ImportTable_laps")->trigger();
        QCOMPARE(prompter_.Messages(),
                 QStringList{QString::fromStdString(vyr::msg::TableUnchanged("Race laps", File("laps.csv")))});
        QCOMPARE(form_->History().Stack().count(), 1);
        prompter_.Clear();

        // A bad cell: the window's message with its row and column, and no step.
        edited.replace(edited.find("Monza,60"), 8, "Monza,1");
        WriteText(File("bad.csv"), edited);
        prompter_.files.push_back(QString::fromStdString(File("bad.csv")));
        Find<QAction>(*form_, "ImportTable_laps")->trigger();
        QCOMPARE(prompter_.Messages(),
                 QStringList{QString::fromStdString(vyr::msg::TableCell(13, "Laps", vyr::msg::RaceLapsRange))});
        QCOMPARE(set_.RaceLaps[12], 60);
        QCOMPARE(form_->History().Stack().count(), 1);

        // A NUL byte, which once ended the row and stored what stood before it.
        prompter_.Clear();
        using namespace std::string_literals;
        edited.replace(edited.find("Monza,1"), 7, "Monza,6\0 1"s);
        WriteText(File("nul-byte.csv"), edited);
        prompter_.files.push_back(QString::fromStdString(File("nul-byte.csv")));
        Find<QAction>(*form_, "ImportTable_laps")->trigger();
        QCOMPARE(prompter_.Messages(),
                 QStringList{QString::fromStdString(vyr::msg::TableCell(13, "Laps", vyr::msg::TableNul))});
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Error), 1);
        QCOMPARE(set_.RaceLaps[12], 60);
        QCOMPARE(form_->History().Stack().count(), 1);

        form_->History().Stack().undo();
        QCOMPARE(set_.RaceLaps[12], 53);
        QCOMPARE(set_.RaceLaps[3], 61);
    }

    // The save dialog offers the three separators as file types, starting on
    // the one the player chose last, or where nothing was chosen yet on the
    // one the locale's spreadsheets expect; the choice outlives the run.
    void exportTableOffersTheSeparatorsAndKeepsTheLastChoice()
    {
        prompter_.files.clear();
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString commas = QStringLiteral("CSV, cells separated by commas (*.csv)");
        const QString semicolons = QStringLiteral("CSV, cells separated by semicolons (*.csv)");
        const QString tabs = QStringLiteral("CSV, cells separated by tabs (*.csv)");

        prompter_.files.push_back(QString::fromStdString(File("de.csv")));
        Find<QAction>(*form_, "ExportTable_laps")->trigger();
        QCOMPARE(prompter_.records.back().request.filter,
                 commas + QStringLiteral(";;") + semicolons + QStringLiteral(";;") + tabs);
        QCOMPARE(prompter_.records.back().request.selectedFilter, semicolons);
        QCOMPARE(ReadText(File("de.csv")), vyr::TableCsv(set_, vyr::SetTable::Laps, true, ';'));

        prompter_.files.push_back(QString::fromStdString(File("tab.csv")));
        prompter_.filters.push_back(tabs);
        Find<QAction>(*form_, "ExportTable_names")->trigger();
        QCOMPARE(ReadText(File("tab.csv")), vyr::TableCsv(set_, vyr::SetTable::Names, true, '\t'));
        QLocale::setDefault(before);

        prompter_.files.push_back(QString::fromStdString(File("again.csv")));
        Find<QAction>(*form_, "ExportTable_laps")->trigger();
        QCOMPARE(prompter_.records.back().request.selectedFilter, tabs);
        QCOMPARE(ReadText(File("again.csv")), vyr::TableCsv(set_, vyr::SetTable::Laps, true, '\t'));

        // Through the settings file into the next run.
        form_->FormClose();
        form_ = std::make_unique<TMainForm>(set_, prompter_, File("zazir.ini"));
        prompter_.files.push_back(QString::fromStdString(File("next.csv")));
        Find<QAction>(*form_, "ExportTable_laps")->trigger();
        QCOMPARE(prompter_.records.back().request.selectedFilter, tabs);

        // The table comes back from any of them.
        prompter_.files.push_back(QString::fromStdString(File("tab.csv")));
        Find<QAction>(*form_, "ImportTable_names")->trigger();
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Error), 0);
        QCOMPARE(prompter_.Messages().size(), 1);  // nothing to change
    }

    // File › Export Table and Import Table, chosen with the keys, say in the
    // status bar what they did; a refused import says nothing there.
    void tablesConfirmInTheStatusBar()
    {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        auto* status = Find<QStatusBar>(*form_, "StatusBar1");
        const auto chooseLastTable = [&](Qt::Key submenuKey) {
            QMenu* fileMenu = Find<QMenu>(*form_, "FileMenu");
            fileMenu->popup(form_->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
            QTest::keyClick(fileMenu, submenuKey);  // &Export Table, &Import Table
            QMenu* tables = Find<QMenu>(*form_, submenuKey == Qt::Key_E ? "ExportTable1" : "ImportTable1");
            QVERIFY(QTest::qWaitForWindowExposed(tables));
            QTest::keyClick(tables, Qt::Key_Up);  // from the first item round to Race laps...
            QTest::keyClick(tables, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!fileMenu->isVisible(), 5000);
        };
        const QString file = QString::fromStdString(File("laps.csv"));
        prompter_.files = {file};
        chooseLastTable(Qt::Key_E);
        QCOMPARE(status->currentMessage(), QStringLiteral("Race laps exported to ") + file);
        QVERIFY(QFile::exists(file));

        status->clearMessage();
        std::string edited = ReadText(File("laps.csv"));
        edited.replace(edited.find("Monza,53"), 8, "Monza,60");
        WriteText(File("laps.csv"), edited);
        prompter_.files = {file};
        prompter_.answers = {Prompter::Answer::Yes};
        chooseLastTable(Qt::Key_I);
        QCOMPARE(status->currentMessage(), QStringLiteral("Race laps imported from ") + file);
        QCOMPARE(set_.RaceLaps[12], 60);
        QCOMPARE(form_->History().Stack().undoText(), QStringLiteral("Import Race laps from laps.csv"));

        status->clearMessage();
        WriteText(File("laps.csv"), "Track,Laps\r\nMonza,1\r\n");
        prompter_.files = {file};
        chooseLastTable(Qt::Key_I);
        QCOMPARE(prompter_.Messages().size(), 1);
        QVERIFY(status->currentMessage().isEmpty());
    }

    // A new set has no names: rows named by a team or a driver show a
    // placeholder in the lighter style, and what is stored stays empty.
    void emptyNamesShowPlaceholdersWhereTheyNameARow()
    {
        vyr::EditSet set;
        vyr::SetDefaults(set);
        // One named team among unnamed ones puts both cases, the stored name and the placeholder,
        // into the same dialogs.
        vyr::StoreText(set.TeamName[2], "Halcyon");
        const vyr::EditSet before = set;
        const auto placeholder = [](const QLabel* label, const QString& text) {
            return label->text() == text && label->font().italic() &&
                   label->foregroundRole() == QPalette::PlaceholderText;
        };

        TCockpitDlg cockpit(set, prompter_);
        // FormShow() is called directly to fill the labels, so the dialog needn't appear on
        // screen.
        cockpit.FormShow();
        QVERIFY(placeholder(Find<QLabel>(cockpit, "Label3"), QStringLiteral("Team 3")));
        // This holds as soon as one of the three signs is missing, a wrong text included, so the
        // next line checks the text by itself.
        QVERIFY(!placeholder(Find<QLabel>(cockpit, "Label2"), QStringLiteral("Halcyon")));
        QCOMPARE(Find<QLabel>(cockpit, "Label2")->text(), QStringLiteral("Halcyon"));

        TPerformDlg perform(set, prompter_);
        perform.FormShow();
        QVERIFY(placeholder(Find<QLabel>(perform, "Label1"), QStringLiteral("Team 1")));
        // The 1st driver of team 1 holds car 1 in the factory season.
        QVERIFY(placeholder(Find<QLabel>(perform, "Label15"), QStringLiteral("Driver 1")));

        TPitLineDlg pit(set, prompter_);
        pit.FormShow();
        auto* list = Find<QListWidget>(pit, "PitLineLB");
        for (int i = 0; i < list->count(); ++i) {
            // PitOrder is counted from 1 and the list from 0: row 0 shows the team in PitOrder[1].
            // Only team 2 has a name, so every other row must be an italic placeholder.
            const int team = set.PitOrder[i + 1];
            QListWidgetItem* item = list->item(i);
            QCOMPARE(item->font().italic(), team != 2);
            QCOMPARE(item->text(), team == 2 ? QStringLiteral("Halcyon") : QStringLiteral("Team %1").arg(team));
        }
        // The cockpit dialog puts colour 148 for 146 and 147 when it opens; the names stay as stored.
        for (const auto& d : vyr::CompareSets(set, before))
            QVERIFY2(d.group != vyr::compare_group::Names, d.key.c_str());
    }

    // The question before an import: a row a field, its old and new value,
    // "(empty)" for an empty one; Enter goes on, Esc leaves it.
    void theChangesDialogListsEachFieldAndAnswersToTheKeys()
    {
        vyr::EditSet imported = set_;
        imported.RaceLaps[3] = 90;
        vyr::StoreText(imported.DriverName[14], "Mara Quell");
        const auto changes = vyr::CompareSets(set_, imported);
        for (const bool enter : {true, false}) {
            TChangesDlg dialog(QStringLiteral("Import it?"), changes);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto* list = Find<QTreeWidget>(dialog, "ChangesList");
            QCOMPARE(list->topLevelItemCount(), 2);
            const auto row = [&](int i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                return QStringList{item->text(0), item->text(1), item->text(2)};
            };
            QCOMPARE(row(0), (QStringList{QStringLiteral("Driver 14 name"), QStringLiteral("(empty)"),
                                          QStringLiteral("Mara Quell")}));
            QCOMPARE(row(1),
                     (QStringList{QStringLiteral("Race laps, Imola"), QStringLiteral("61"), QStringLiteral("90")}));
            QTest::keyClick(&dialog, enter ? Qt::Key_Return : Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
            QCOMPARE(dialog.result(), enter ? QDialog::Accepted : QDialog::Rejected);
        }
    }

    void theTableMenusNameEveryTable()
    {
        auto* exportMenu = Find<QMenu>(*form_, "ExportTable1");
        QStringList captions;
        for (QAction* action : exportMenu->actions())
            captions << action->text();
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("&Names and car numbers..."), QStringLiteral("&Team performance..."),
                              QStringLiteral("&Driver performance..."), QStringLiteral("&Race laps...")}));
        // Each item has a letter of its own, in both menus.
        auto* importMenu = Find<QMenu>(*form_, "ImportTable1");
        QStringList importCaptions;
        for (QAction* action : importMenu->actions())
            importCaptions << action->text();
        QCOMPARE(importCaptions, captions);
    }
};

QTEST_MAIN(SharingTest)
#include "sharing_test.moc"
