// SPDX-License-Identifier: GPL-3.0-or-later
// The restore window and the compare window, driven as a player drives them,
// and the main window's menu items that open them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/sharing/set_compare.h"
#include "support/core/sets.h"
#include "shell/compare_window.h"
#include "shell/main_form.h"
#include "shell/restore_dlg.h"
#include "support/test_languages.h"
#include "support/cut_texts.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

using Kind = FakePrompter::Kind;
using Answer = Prompter::Answer;

namespace {

// The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
// the tree itself. The row counts top-level items, and the tree should be on screen first.
void ClickRow(QTreeWidget* tree, int row)
{
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// The Spa entry comes after Driving Aids on purpose of the grouping check: it has to join the lap
// group that was opened earlier. Monaco and Monza share the letters "mon", which Spa lacks, so one
// filter splits the group.
std::vector<vyr::FieldDifference> KnownDifferences()
{
    return {
        {"Names and Car Numbers", "Driver 14 name", "DriverName[14]", "Ana Ruiz", "Ana Ruiz-Ortega"},
        {"Number of laps in 100% races", "Race laps, Monaco", "RaceLaps[3]", "78", "70"},
        {"Number of laps in 100% races", "Race laps, Monza", "RaceLaps[13]", "53", "60"},
        {"Driving Aids", "Driving aids, level 2: auto brakes", "DrivingAids[2][3]", "on", "off"},
        {"Number of laps in 100% races", "Race laps, Spa", "RaceLaps[11]", "44", "40"},
    };
}

// A German translation of the rules' words and the compare window's labels,
// as a .qm file would give them.
class GermanFields : public QTranslator {
public:
    // A translator that has loaded no file counts as empty, and installTranslator returns false
    // for an empty one. The words here come from a table, so this has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // The key is context and source together, compared by content and not by pointer.
        const auto found = words_.find({QByteArray(context), QByteArray(source)});
        // A null string means "no translation", and Qt then falls back to the source text. That is
        // why captions absent from the table stay English in the expected lines.
        return found == words_.end() ? QString() : found->second;
    }

private:
    // The placeholders stay in the translations, since the numbers and names are filled in after
    // the lookup.
    const std::map<std::pair<QByteArray, QByteArray>, QString> words_{
        {{"Messages", "%1: %2 (%3)"}, QStringLiteral("%1: %2 (%3)")},
        {{"Messages", "Race laps, %1"}, QStringLiteral("Rundenzahl, %1")},
        {{"Messages", "must be %1-%2"}, QStringLiteral("muss %1 bis %2 sein")},
        {{"Messages", "Car number, %1"}, QStringLiteral("Startnummer, %1")},
        {{"Messages", "team %1 2nd driver"}, QStringLiteral("Team %1, 2. Fahrer")},
        {{"Messages", "Driver %1 name"}, QStringLiteral("Name von Fahrer %1")},
        {{"Messages", "Standard options, %1"}, QStringLiteral("Standardoptionen, %1")},
        {{"Options", "Opposition standard"}, QStringLiteral("Gegnerstärke")},
        {{"Messages", "must be 0 or 255"}, QStringLiteral("muss 0 oder 255 sein")},
        {{"Messages", "Cockpit colour, team %1"}, QStringLiteral("Cockpitfarbe, Team %1")},
        {{"Messages", "team %1 at no position"}, QStringLiteral("Team %1 an keiner Position")},
    };
};

}  // namespace

// Each test gets its own game folder and prompter, writes the files it needs there, and then works
// the real windows. Answers and file names are queued in the prompter before the click that asks
// for them, and its records are checked afterwards.
class RestoreCompareTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFolder> game_;
    FakePrompter prompter_;

    std::string GamePath() const { return game_->set.GamePath().Str(); }

private slots:
    // A new folder starts without game files or backups, and a new prompter also drops answers
    // that an earlier test left unused.
    void init()
    {
        game_ = std::make_unique<GameFolder>();
        prompter_ = FakePrompter{};
    }
    // The injector is global. A check that fails while it is set leaves the test early, and later
    // tests would then fail on their own writes.
    void cleanup() { vyr::SetFaultInjector(nullptr); }

    void restoreListsTheBackupsAndAsksFirst()
    {
        const auto original = SyntheticStateFile();
        auto changed = original;
        // Flipping one bit keeps the size the same, so only a comparison of the bytes can tell the
        // restored file from the changed one.
        changed[100] ^= 1;
        WriteAllBytes(game_->File("qelstate.sav.bak"), original);
        WriteAllBytes(game_->File("qelstate.sav"), changed);

        TRestoreDlg dialog(GamePath(), prompter_);
        dialog.show();
        QTreeWidget* list = Find<QTreeWidget>(dialog, "BackupList");
        // Both game files have a row whether or not a backup exists: the state file is row 0 and
        // the executable row 1.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("qelstate.sav.bak"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("qelstate.sav"));
        // Only the two ends of the size are compared, so the thousands separator between them does
        // not matter.
        QVERIFY(list->topLevelItem(0)->text(3).startsWith(QStringLiteral("15")));
        QVERIFY(list->topLevelItem(0)->text(3).endsWith(QStringLiteral(" bytes")));
        QVERIFY(!list->topLevelItem(0)->text(2).isEmpty());
        // No vyr.exe.bak was written, so this row has no date and cannot be chosen.
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("none"));
        QVERIFY(list->topLevelItem(1)->isDisabled());

        // No: nothing happens.
        ClickRow(list, 0);
        // The question is answered inside the click, so the answer has to be queued before it.
        prompter_.answers = {Answer::No};
        QTest::mouseClick(Find<QPushButton>(dialog, "RestoreBtn"), Qt::LeftButton);
        QCOMPARE(prompter_.Count(Kind::Question), 1);
        QVERIFY(prompter_.records[0].text.startsWith(QStringLiteral("Put qelstate.sav.bak back as qelstate.sav?")));
        QCOMPARE(ReadAllBytes(game_->File("qelstate.sav")), changed);

        // Yes: restored and reported.
        prompter_.answers = {Answer::Yes};
        // The row is still selected after the No, so the button can be pressed again without
        // another click in the list.
        QTest::mouseClick(Find<QPushButton>(dialog, "RestoreBtn"), Qt::LeftButton);
        QCOMPARE(ReadAllBytes(game_->File("qelstate.sav")), original);
        // Restoring copies the backup and does not move it, so the same bytes must now be in both
        // places.
        QCOMPARE(ReadAllBytes(game_->File("qelstate.sav.bak")), original);
        QCOMPARE(prompter_.Count(Kind::Information), 1);
        QVERIFY(prompter_.Messages().last().endsWith(QStringLiteral("The backup is kept.")));
    }

    // In an empty folder the button is off from the start, the note says why, and the folder label
    // names the place that was searched.
    void restoreWithoutBackupsSaysSo()
    {
        TRestoreDlg dialog(GamePath(), prompter_);
        QVERIFY(!Find<QPushButton>(dialog, "RestoreBtn")->isEnabled());
        QVERIFY(Find<QLabel>(dialog, "NoteLabel")->text().startsWith(QStringLiteral("There are no backups here yet")));
        QVERIFY(Find<QLabel>(dialog, "FolderLabel")->text().contains(QString::fromStdString(GamePath())));
    }

    void aFailedRestoreIsReportedAndChangesNothing()
    {
        const auto exe = SyntheticExecutable();
        auto patched = exe;
        // One different byte is enough to tell afterwards which of the two files is in place.
        patched[596955] = 0x90;
        WriteAllBytes(game_->File("vyr.exe.bak"), exe);
        WriteAllBytes(game_->File("vyr.exe"), patched);
        TRestoreDlg dialog(GamePath(), prompter_);
        dialog.show();
        // The executable is row 1; the state file above it has no backup here.
        ClickRow(Find<QTreeWidget>(dialog, "BackupList"), 1);
        QVERIFY(Find<QPushButton>(dialog, "RestoreBtn")->isEnabled());
        prompter_.answers = {Answer::Yes};
        // The injector is asked before a file operation, and a value other than 0 becomes that
        // operation's error. Writes fail as on a full disk while the others go ahead, so the
        // backup can still be read.
        vyr::SetFaultInjector([](vyr::FileOp op) { return op == vyr::FileOp::Write ? ENOSPC : 0; });
        QTest::mouseClick(Find<QPushButton>(dialog, "RestoreBtn"), Qt::LeftButton);
        vyr::SetFaultInjector(nullptr);
        QCOMPARE(prompter_.Count(Kind::Error), 1);
        // The system's words for the error differ between platforms, so the expected text is built
        // from strerror too.
        QCOMPARE(prompter_.Messages().last(),
                 QStringLiteral("vyr.exe was not restored: Disk full (%1). It is as it was; the backup is kept.")
                     .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
        // The file still holds the patched bytes and not a half-written copy, as the message
        // promises.
        QCOMPARE(ReadAllBytes(game_->File("vyr.exe")), patched);
    }

    // The rules' findings and the compare window's labels reach the windows
    // translated; vyr-set's English stays as it is.
    void findingsAndLabelsShowTranslated()
    {
        GermanFields german;
        // Installed before the windows are built, so they take their texts from it from the start.
        QVERIFY(QCoreApplication::installTranslator(&german));
        QTemporaryDir dir;
        // Declared outside the block because the comparison further down starts from this same
        // set.
        vyr::EditSet set;
        {
            TMainForm form(set, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
            // The damage is done after the form was built: the form works on the caller's set, so
            // the check sees the new values.
            DamageValues(set);
            // Drops earlier records, so the count below covers the check alone.
            prompter_.Clear();
            form.CheckSet1Click();
            QCOMPARE(prompter_.Count(Kind::Information), 1);
            const QString shown = prompter_.Messages().front();
            // Each finding is put together from translated parts. "team %1 2nd driver" becomes
            // "Team 3, 2. Fahrer", that goes into "Startnummer, %1", and the result is joined with
            // the value and the rule. The track name has no entry in the table and stays as it is.
            QVERIFY2(shown.endsWith(QStringLiteral("\nStartnummer, Team 3, 2. Fahrer: 0 (muss 1 bis 40 sein)"
                                                   "\nRundenzahl, Monte Carlo: 200 (muss 3 bis 127 sein)")),
                     qPrintable(shown));
        }
        {
            vyr::EditSet options;
            TMainForm form(options, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
            // 9 is above the row's limit of 4, and the 7 below is neither 0 nor 255, so both kinds
            // of rule are broken once.
            options.GameOptions[8] = 9;
            options.GameOptions[23] = 7;
            // Copying position 1 over position 2 lists one team twice and leaves the team that
            // stood second, 4 here, with no position.
            options.PitOrder[2] = options.PitOrder[1];
            prompter_.Clear();
            form.CheckSet1Click();
            QCOMPARE(prompter_.Count(Kind::Information), 1);
            const QString shown = prompter_.Messages().front();
            // The options' findings name the row's caption as the window
            // shows it, on one line; a value in words is translated too.
            QVERIFY2(shown.contains(QStringLiteral("\nStandardoptionen, Gegnerstärke: 9 (muss 0 bis 4 sein)\n")),
                     qPrintable(shown));
            // This caption has no entry in the table, so it stays English inside a line that is
            // otherwise translated.
            QVERIFY2(shown.contains(QStringLiteral(
                         "\nStandardoptionen, Decide pitstop strategy at race start: 7 (muss 0 oder 255 sein)\n")),
                     qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("\nPit lane order: Team 4 an keiner Position (")),
                     qPrintable(shown));
        }

        // A copy carries the damaged values as well. They are equal on both sides, so the one
        // changed byte of a name is the only difference.
        vyr::EditSet other = set;
        other.DriverName[14][0] = 0x41;
        const auto differences = vyr::CompareSets(set, other);
        TCompareWindow window;
        window.ShowDifferences(differences, QStringLiteral("This set"), QStringLiteral("other.vye"),
                               QStringLiteral("1 field differs."));
        window.show();
        QTreeWidget* tree = Find<QTreeWidget>(window, "DifferenceTree");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Name von Fahrer 14"));
        // The difference itself keeps its English label, and the window translates it for display.
        // "Driver 14 name: " is 16 characters long, so the cut leaves out the values.
        QCOMPARE(vyr::DescribeDifference(differences.front()).substr(0, 16), std::string("Driver 14 name: "));

        // An option's label is its row's caption as the options dialog shows
        // it; the cockpit colours name their team; the filter finds a label
        // by the words shown as well as by the English.
        vyr::EditSet changed = set;
        // Takes 2 if the option is 1 and otherwise 1, so the value is sure to differ and stays
        // within the option's 0 to 4.
        changed.GameOptions[8] = static_cast<std::uint8_t>(set.GameOptions[8] == 1 ? 2 : 1);
        // 255 would wrap to 0 here, which is still a different value.
        changed.CockpitColour[4] = static_cast<std::uint8_t>(set.CockpitColour[4] + 1);
        const auto more = vyr::CompareSets(set, changed);
        // The same window is filled a second time, and the tree pointer from above stays valid
        // because the items are replaced and not the widget.
        window.ShowDifferences(more, QStringLiteral("This set"), QStringLiteral("other.vye"),
                               QStringLiteral("2 fields differ."));
        QStringList labels;
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
                labels << tree->topLevelItem(g)->child(c)->text(0);
        QVERIFY2(labels.contains(QStringLiteral("Gegnerstärke")), qPrintable(labels.join(QLatin1Char('|'))));
        QVERIFY2(labels.contains(QStringLiteral("Cockpitfarbe, Team 2")), qPrintable(labels.join(QLatin1Char('|'))));
        std::vector<std::string> english;
        english.reserve(more.size());
        // A description begins with the English label, so cutting it to the label's length leaves
        // exactly that.
        for (const auto& d : more)
            english.push_back(vyr::DescribeDifference(d).substr(0, d.label.size()));
        QVERIFY(std::find(english.begin(), english.end(), "Opposition standard") != english.end());
        QVERIFY(std::find(english.begin(), english.end(), "Cockpit colour, team 2") != english.end());
        // Counts the difference rows that are not hidden themselves. The group rows are left out,
        // so one match gives 1 whatever becomes of its heading.
        const auto shownCount = [tree] {
            int shown = 0;
            for (int g = 0; g < tree->topLevelItemCount(); ++g)
                for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
                    shown += tree->topLevelItem(g)->child(c)->isHidden() ? 0 : 1;
            return shown;
        };
        auto* filter = Find<QLineEdit>(window, "FilterEB");
        // The lower-case text has to find "Gegnerstärke", so the filter ignores case.
        QTest::keyClicks(filter, QStringLiteral("gegner"));
        QCOMPARE(shownCount(), 1);
        // keyClicks adds to what is in the box, so without clearing it the next word would be
        // joined to this one.
        filter->clear();
        QTest::keyClicks(filter, QStringLiteral("cockpitfarbe"));
        QCOMPARE(shownCount(), 1);
        filter->clear();
        // The row now reads "Gegnerstärke", so this match comes from the English label behind it.
        QTest::keyClicks(filter, QStringLiteral("opposition"));
        QCOMPARE(shownCount(), 1);
        filter->clear();
        // The application object is shared by the tests, so the German words must be gone before
        // the next one runs.
        QVERIFY(QCoreApplication::removeTranslator(&german));
    }

    void compareListsGroupsWithCountsFiltersAndCopies()
    {
        TCompareWindow window;
        window.ShowDifferences(KnownDifferences(), QStringLiteral("This set"), QStringLiteral("other.vye"),
                               QStringLiteral("5 fields differ between this set and other.vye."));
        window.show();
        QTreeWidget* tree = Find<QTreeWidget>(window, "DifferenceTree");
        // Five differences make three groups, in the order in which each group first appears.
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Names and Car Numbers (1)"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Number of laps in 100% races (3)"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("Driving Aids (1)"));
        QTreeWidgetItem* laps = tree->topLevelItem(1);
        // Spa is third in its group although it came last in the input, after the Driving Aids
        // entry.
        QCOMPARE(laps->child(2)->text(0), QStringLiteral("Race laps, Spa"));
        QCOMPARE(laps->child(0)->text(1), QStringLiteral("78"));
        QCOMPARE(laps->child(0)->text(2), QStringLiteral("70"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("other.vye"));

        // Typed as a player would, so the filter has to follow the box's changes without a button.
        QTest::keyClicks(Find<QLineEdit>(window, "FilterEB"), QStringLiteral("mon"));
        QVERIFY(tree->topLevelItem(0)->isHidden());
        QVERIFY(tree->topLevelItem(2)->isHidden());
        // The heading shows matches and total while a filter hides some of its rows. The item
        // pointer is still used after filtering, so rows are hidden and not rebuilt.
        QCOMPARE(laps->text(0), QStringLiteral("Number of laps in 100% races (2 of 3)"));
        QVERIFY(laps->child(2)->isHidden());

        // The copy holds what the filter leaves visible, with the reduced count in the heading.
        QTest::mouseClick(Find<QPushButton>(window, "CopyBtn"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("Number of laps in 100% races (2 of 3)\n")));
        QVERIFY(copied.contains(QStringLiteral("Values: This set \u2192 other.vye")));
        QVERIFY(!copied.contains(QStringLiteral("Spa")));
        QVERIFY(!copied.contains(QStringLiteral("Driver 14")));
        // Each difference line is indented by two spaces, so a line break followed by two spaces
        // occurs once for each of the two rows left.
        QCOMPARE(copied.count(QStringLiteral("\n  ")), 2);

        // Clearing the filter must bring back the hidden groups and the plain count.
        Find<QLineEdit>(window, "FilterEB")->clear();
        QCOMPARE(laps->text(0), QStringLiteral("Number of laps in 100% races (3)"));
        QVERIFY(!tree->topLevelItem(0)->isHidden());
    }

    void compareWithAnEmptyGameFolderSaysSo()
    {
        vyr::EditSet set = game_->set;
        TCompareWindow window;
        window.CompareWithGameFiles(set);
        QVERIFY(Find<QLabel>(window, "SummaryLabel")
                    ->text()
                    .contains(QStringLiteral("holds neither a readable qelstate.sav nor vyr.exe")));
        // Each file that is not there gets a sentence of its own in the note, apart from the
        // summary.
        QVERIFY(Find<QLabel>(window, "NoteLabel")->text().contains(QStringLiteral("There is no qelstate.sav in")));
        QVERIFY(Find<QLabel>(window, "NoteLabel")->text().contains(QStringLiteral("There is no vyr.exe in")));
        QCOMPARE(Find<QTreeWidget>(window, "DifferenceTree")->topLevelItemCount(), 0);
        // With no differences listed there is nothing to copy.
        QVERIFY(!Find<QPushButton>(window, "CopyBtn")->isEnabled());
        QVERIFY(set == game_->set);  // nothing imported into the set itself
    }

    void compareWithGameFilesShowsWhatAnExportWouldChange()
    {
        // The game holds this set's own export, but for one race's laps.
        vyr::EditSet set = game_->set;
        MakeSampleSet(set);
        // Set after the sample values, so that both the exports and the comparison use the
        // temporary folder.
        set.GamePath() = game_->set.GamePath();
        // The executable has to be there before the export, which writes the set's values into it.
        // The state file needs no such start.
        WriteAllBytes(game_->File("vyr.exe"), SyntheticExecutable());
        // The exports work on a copy, so whatever they do to their set cannot affect the one
        // compared below.
        vyr::EditSet exported = set;
        vyr::ExportExecutable(exported);
        vyr::ExportStateFile(exported);
        TCompareWindow window;
        window.CompareWithGameFiles(set);
        QCOMPARE(Find<QTreeWidget>(window, "DifferenceTree")->topLevelItemCount(), 0);
        QVERIFY(
            Find<QLabel>(window, "SummaryLabel")->text().contains(QStringLiteral("an export would change nothing")));

        // Changes this set alone after the export, so the game still holds the old number of laps.
        set.RaceLaps[3] = static_cast<std::uint8_t>(set.RaceLaps[3] + 1);
        window.CompareWithGameFiles(set);
        // The count is of groups: one changed field gives one heading.
        QCOMPARE(Find<QTreeWidget>(window, "DifferenceTree")->topLevelItemCount(), 1);
        QVERIFY(
            Find<QLabel>(window, "SummaryLabel")->text().startsWith(QStringLiteral("An export would change 1 field")));
        // The first value column is the game's, so a row reads from what is there now to what an
        // export would write.
        QCOMPARE(Find<QTreeWidget>(window, "DifferenceTree")->headerItem()->text(1), QStringLiteral("In the game"));
        // Both files could be read, so there is nothing for the note to say.
        QVERIFY(Find<QLabel>(window, "NoteLabel")->isHidden());
    }

    void compareWithASetFileReportsABadFileAndListsADifference()
    {
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("other.vye")).toStdString();
        vyr::EditSet set;
        MakeSampleSet(set);
        vyr::SaveEditorFile(set, file);
        TCompareWindow window;
        // True means the file could be read, whether or not it differs; here the set is equal to
        // what was just saved.
        QVERIFY(window.CompareWithSetFile(set, file, prompter_));
        QCOMPARE(Find<QTreeWidget>(window, "DifferenceTree")->topLevelItemCount(), 0);
        QCOMPARE(Find<QLabel>(window, "SummaryLabel")->text(),
                 QStringLiteral("This set and other.vye hold the same values."));

        // This set, against the file: two tracks' laps and a driver's name.
        vyr::EditSet changed = set;
        changed.RaceLaps[3] = 70;
        changed.RaceLaps[4] = 71;
        // Putting a name beside the two laps gives two groups, so the order of the groups is
        // checked along with the counts.
        vyr::StoreText(changed.DriverName[14], "Zef");
        QVERIFY(window.CompareWithSetFile(changed, file, prompter_));
        QTreeWidget* tree = Find<QTreeWidget>(window, "DifferenceTree");
        QCOMPARE(Find<QLabel>(window, "SummaryLabel")->text(),
                 QStringLiteral("3 fields differ between this set and other.vye."));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Names and Car Numbers (1)"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Number of laps in 100% races (2)"));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Driver 14 name"));
        // This set's value is in column 1 and the file's in column 2.
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(1), QStringLiteral("Zef"));
        // Row 1 of the lap group is track 4. Its last column must be the saved number, which the
        // unchanged set still holds.
        QCOMPARE(tree->topLevelItem(1)->child(1)->text(2), QString::number(set.RaceLaps[4]));
        // The copy says what vyr-set diff says, line for line.
        const auto lines = vyr::CompareSets(vyr::EncodeEditorFile(changed), vyr::EncodeEditorFile(set));
        // Text gives the comparison as plain text. Each difference in it must be the description
        // from vyr-set with two spaces in front.
        const QString text = window.Text();
        for (const auto& d : lines)
            QVERIFY(text.contains(QStringLiteral("  ") + QString::fromStdString(vyr::DescribeDifference(d))));

        // No file has this name, so the call returns false and reports it by its bare name without
        // the folder.
        QVERIFY(!window.CompareWithSetFile(set, file + "x", prompter_));
        // The list is compared whole, so it also shows that the two successful comparisons above
        // raised no message.
        QCOMPARE(prompter_.Messages(), QStringList{QStringLiteral("other.vyex don't exist.")});
    }

    void theMenuItemsOpenTheWindows()
    {
        QTemporaryDir dir;
        vyr::EditSet set;
        TMainForm form(set, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.GamePath() = game_->set.GamePath();
        QStringList opened;
        // The runner stands in for running the dialog modally. It notes the name and title and
        // returns at once, so the test does not wait for someone to close a window.
        form.SetDialogRunner([&](QDialog& dialog) {
            opened << dialog.objectName() + QLatin1Char(':') + dialog.windowTitle();
            return 0;
        });
        Find<QAction>(form, "Restore1")->trigger();
        Find<QAction>(form, "CompareGame1")->trigger();
        const std::string other = dir.filePath(QStringLiteral("other.vye")).toStdString();
        vyr::SaveEditorFile(set, other);
        // The menu item asks for a file through the prompter, so the path has to be queued before
        // the trigger.
        prompter_.files.push_back(QString::fromStdString(other));
        Find<QAction>(form, "CompareSet1")->trigger();
        // The title names the chosen file without its folder. The extra parentheses keep the macro
        // from splitting the list at its commas.
        QCOMPARE(opened, (QStringList{QStringLiteral("RestoreDlg:Restore Game Files"),
                                      QStringLiteral("CompareWindow:Compare with Game Files"),
                                      QStringLiteral("CompareWindow:Compare with other.vye")}));
        // Looking at backups and differences leaves no step on the undo stack.
        QCOMPARE(form.History().Stack().count(), 0);
    }

    // On a desktop whose font is larger than the window was drawn for,
    // File › Restore game files (by keyboard) still shows every column
    // whole, "15,946 bytes" included, in every language the editor ships.
    void restoreShowsEveryColumnWhole_data() { AddLanguageRows(); }
    void restoreShowsEveryColumnWhole()
    {
        QFETCH(QString, language);
        // Needs a name: an unnamed object would be destroyed at the end of this line, before a
        // window is built.
        const LanguageScope speaking(language);
        // Both files get a backup, so both rows fill their date and size columns instead of
        // showing "none".
        WriteAllBytes(game_->File("qelstate.sav.bak"), SyntheticStateFile());
        WriteAllBytes(game_->File("vyr.exe.bak"), SyntheticExecutable());
        const QFont before = QApplication::font();
        QFont large = before;
        // The factor is relative to the desktop's own font, so 10 points become 16.
        large.setPointSizeF(before.pointSizeF() * 1.6);
        QApplication::setFont(large);
        QTemporaryDir dir;
        vyr::EditSet set;
        TMainForm form(set, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.GamePath() = game_->set.GamePath();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList cut;
        int runs = 0;
        // The dialog exists only while the runner has it, so the texts are measured in here and
        // kept in a list outside.
        form.SetDialogRunner([&](QDialog& dialog) {
            ++runs;
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog))
                cut = CutTexts(&dialog);
            // Closes the dialog again, so the runner can hand back a finished result as a modal
            // run would.
            dialog.reject();
            return dialog.result();
        });
        QMenu* fileMenu = Find<QMenu>(form, "FileMenu");
        // popup returns at once, where exec would block until the menu closed and the key below
        // would never be sent.
        fileMenu->popup(form.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
        // Res&tore game files has a letter of its own: T runs it at once.
        PressMnemonic(fileMenu, Find<QAction>(form, "Restore1")->text());
        // Allows up to 5 seconds for the dialog to be run, then requires that the one key press
        // ran it exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
        // The font belongs to the whole application, so it is put back before the verdict below
        // can end the test.
        QApplication::setFont(before);
        // Prints each cut text first, so a failure names all of them and not just the first.
        for (const QString& text : cut)
            qWarning("%s", qPrintable(text));
        QVERIFY2(cut.isEmpty(), "see the warnings above");
    }

    // An empty value reads "(empty)", in italics, as vyr-set diff prints it,
    // not as a blank cell.
    void emptyValuesReadAsEmpty()
    {
        vyr::EditSet set, other;
        MakeSampleSet(set);
        MakeSampleSet(other);
        // Both sets start from the same sample, so the emptied name is the one difference.
        vyr::StoreText(other.DriverName[14], "");
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("other.vye")).toStdString();
        vyr::SaveEditorFile(other, file);
        TCompareWindow window;
        QVERIFY(window.CompareWithSetFile(set, file, prompter_));
        window.show();
        auto* tree = Find<QTreeWidget>(window, "DifferenceTree");
        QCOMPARE(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = tree->topLevelItem(0)->child(0);
        // The first value column holds this set's name for driver 14, converted from its stored
        // Latin-1 bytes.
        QCOMPARE(row->text(1), QString::fromLatin1(vyr::TextOf(set.DriverName[14]).c_str()));
        QCOMPARE(row->text(2), QStringLiteral("(empty)"));
        // The italics are on the empty value's cell alone; the real name beside it stays upright.
        QVERIFY(row->font(2).italic());
        QVERIFY(!row->font(1).italic());
        // The plain text has no italics, so there the word in brackets has to be enough.
        QVERIFY(window.Text().contains(QStringLiteral(" \u2192 (empty)")));
    }
};

QTEST_MAIN(RestoreCompareTest)
#include "restore_compare_test.moc"
