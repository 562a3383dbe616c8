// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, the file commands, the unsaved-changes question,
// the description memo, the configuration dialog and the settings file.

#include <QAccessible>
#include <QSet>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <iterator>
#include <optional>

#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "model/text/messages.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "shell/about_box.h"
#include "shell/config_dlg.h"
#include "shell/game_controller.h"
#include "shell/main_form.h"
#include "support/core/sets.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

using Kind = FakePrompter::Kind;
using Answer = Prompter::Answer;

namespace {

// Opens a menu of the menu bar and clicks one of its items, as a player does.
void ChooseMenuItem(QMainWindow& form, const QString& menuTitle, const QString& item)
{
    // Captions are compared with their ampersand, so callers pass "&File", not "File". Each lookup
    // that finds nothing ends the whole test program through qFatal, because a free function
    // cannot fail just the running test slot and return from it.
    QMenuBar* bar = form.menuBar();
    QMenu* menu = nullptr;
    for (QAction* top : bar->actions())
        if (top->text() == menuTitle)
            menu = top->menu();
    if (!menu)
        qFatal("no menu %s", qPrintable(menuTitle));
    // The click is aimed at the middle of the title's rectangle in the bar, so the window must
    // already be shown and laid out. The tests that come through here wait for the window to be
    // exposed first.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // An item's rectangle is of use only in a menu that has popped up. Without this check a title
    // click that did nothing would show up later as a command that had no effect.
    if (!menu->isVisible())
        qFatal("menu %s did not open", qPrintable(menuTitle));
    for (QAction* action : menu->actions())
        if (action->text() == item) {
            // The item's command runs inside this click and may even close the window, so the
            // helper returns at once and doesn't go on walking the menu. The qFatal below is
            // reached only when no caption matched.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    qFatal("no item %s", qPrintable(item));
}

// A menu's items as text, a separator as "-".
QStringList ItemsOf(const QMenu* menu)
{
    // A submenu such as "Open &Recent" gives one entry, its own caption; the walk does not go down
    // into it.
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

}  // namespace

// Drives a real TMainForm with a FakePrompter in place of the message boxes and file dialogs. A
// test usually writes the settings file first, since the form's constructor reads it, then builds
// set, prompter and form, queues the prompter's answers and issues the command. Answers must be
// queued before the command that asks for them. What happened is read back from the set, the
// prompter's records, the widgets and the files in a temporary folder.
class MainFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // Named as the program names a chosen file: with the system's separators.
    std::string Path(const char* name) const
    {
        // Only the folder part is converted; the name is appended as it stands. An empty name
        // therefore gives the folder with its separator at the end, which the failed-write test
        // uses as a game folder.
        return QDir::toNativeSeparators(dir_->path() + QLatin1Char('/')).toStdString() + name;
    }
    std::string Ini() const { return Path("zazir.ini"); }
    // The settings file's text, its lines ended by "\n" where they end as the system ends them.
    std::string IniText() const { return Lines(ReadText(Ini())); }
    static std::string Lines(std::string text)
    {
        // The search goes on one character after the "\n" just put in. With "\r\n" as the line
        // end, "a\r\nb" becomes "a\nb" and the next search starts at the "b". Where the line end
        // already is "\n" it is replaced by itself, and the step forward is what ends the loop.
        const std::string end = vyr::SettingsLineEnd;
        for (auto at = text.find(end); at != std::string::npos; at = text.find(end, at + 1))
            text.replace(at, end.size(), "\n");
        return text;
    }
    // A folder as the configuration dialog stores it: with the system's separator at its end.
    static std::string Folder(const std::string& name) { return name + vyr::PathSeparator(); }

    // A sample set saved under `name` with the game folder /games/vyr/.
    std::string SaveSample(const char* name)
    {
        // The game folder is assigned after the sample is filled in, so it is the one that reaches
        // the file whatever the sample holds. Callers can then tell a folder that came from the
        // set file from one that came from the settings file.
        vyr::EditSet set;
        MakeSampleSet(set);
        set.GamePath().Assign("/games/vyr/");
        vyr::SaveEditorFile(set, Path(name));
        return Path(name);
    }

    // The window shows the bare file name in lower case, while CurrentFileName keeps the full path
    // as it was chosen. Tests compare the two separately for that reason.
    static QString Label(TMainForm& form) { return Find<QLabel>(form, QStringLiteral("FNameEB"))->text(); }
    static QPlainTextEdit* Memo(TMainForm& form) { return Find<QPlainTextEdit>(form, QStringLiteral("Memo1")); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no settings
    // file or set carries over. The new folder is made first; the assignment then destroys the
    // previous QTemporaryDir, which removes its folder.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // The set's file name is a Tab stop between the tool strip and the
    // description, read with its label.
    void theFileNameIsReachedByTab()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        // QApplication::focusWidget() reports a widget only while a window of the program is
        // active, so the focus checks would see null if the test did not activate the window and
        // wait for it.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The Exit tool button stands last before the label in the Tab order, so one Tab from it
        // must land on the file name and a second one in the description.
        auto* exit = Find<QWidget>(form, QStringLiteral("SpeedButton4"));
        exit->setFocus();
        QTest::keyClick(exit, Qt::Key_Tab);
        auto* name = Find<QLabel>(form, QStringLiteral("FNameEB"));
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Memo(form));
        // The text a screen reader gets joins the caption "File:" with the label's current
        // content, so a label reached by Tab is not read as a bare name.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(name);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("File: [no file name]"));
    }

    void firstStartInstallsDefaults()
    {
        // The folder is fresh and holds no settings file, which is what makes this a first start:
        // nothing to load, no message, and the defaults in place with Saved set.
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QCOMPARE(form.windowTitle(), QStringLiteral("VYR Editor"));
        QCOMPARE(Label(form), QStringLiteral("[no file name]"));
        QCOMPARE(Memo(form)->toPlainText(), QStringLiteral("[no description]"));
        QVERIFY(set.Saved);
        QVERIFY(set.GamePath().Empty());
        QCOMPARE(set.SpeedLimit, vyr::DefaultSpeedLimit);
        QVERIFY(prompter.records.empty());

        // The settings are written on closing, so the file can be read only after this call. Saved
        // is still true, so no answer has to be queued for the prompter.
        QVERIFY(form.close());
        const std::string ini = IniText();
        QVERIFY(ini.find("[Configuration]") != std::string::npos);
        // The line end belongs to the searched text: "LastFile=" alone would also match a line
        // that names a file, and only with "\n" right behind it is the value shown to be empty.
        QVERIFY(ini.find("LastFile=\n") != std::string::npos);
        QVERIFY(ini.find("Vyr path=\n") != std::string::npos);
    }

    void startLoadsTheLastFile()
    {
        // The capital S and the capital extension are there for the label check below: the name is
        // shown in lower case, while CurrentFileName must equal this path letter for letter.
        const std::string file = SaveSample("Season-1996.VYE");
        // The settings name another game folder than the "/games/vyr/" stored in the set file, so
        // the check of GamePath can tell which of the two was taken.
        vyr::WriteSettings(Ini(), {file, "/other/"});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QVERIFY(prompter.records.empty());
        QCOMPARE(Label(form), QStringLiteral("season-1996.vye"));
        QVERIFY(Memo(form)->toPlainText().startsWith(QStringLiteral("Season 1996")));
        // The set keeps line breaks as "\r\n", the memo as "\n" alone. A '\r' left in the memo
        // would mean the description was copied without converting its line ends.
        QVERIFY(Memo(form)->toPlainText().contains(QLatin1Char('\n')));
        QVERIFY(!Memo(form)->toPlainText().contains(QLatin1Char('\r')));
        QCOMPARE(set.GamePath().Str(), std::string("/games/vyr/"));  // the file's folder wins
        QCOMPARE(set.CurrentFileName, file);
        QVERIFY(set.Saved);
        // Every table of the sample holds values of its own; they all come back.
        vyr::EditSet sample;
        // The expected values come from a second sample built in memory, so a fault in saving and
        // a fault in loading both show as a difference from it.
        MakeSampleSet(sample);
        QVERIFY(set.PitOrder == sample.PitOrder);
        QVERIFY(set.DrivingAids == sample.DrivingAids);
        QVERIFY(set.RaceLaps == sample.RaceLaps);
        QVERIFY(set.CockpitColour == sample.CockpitColour);
        // (The low byte of TeamPerf[3][20] is the file's high byte of CarPerfA[1].)
        QVERIFY(set.TeamPerf[1] == sample.TeamPerf[1] && set.TeamPerf[2] == sample.TeamPerf[2]);
        for (int team = 1; team <= 19; ++team)
            QCOMPARE(set.TeamPerf[3][team], sample.TeamPerf[3][team]);
        QVERIFY(set.CarPerfA == sample.CarPerfA && set.CarPerfB == sample.CarPerfB);
        QVERIFY(set.GameOptions == sample.GameOptions);
        QCOMPARE(set.SpeedLimit, sample.SpeedLimit);
        QVERIFY(set.DamageValues == sample.DamageValues);
        QCOMPARE(set.SaveRecords, sample.SaveRecords);
        QCOMPARE(set.BitmapName[1].Str(), sample.BitmapName[1].Str());
    }

    void startWithAMissingOrDamagedLastFile_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("message");
        // Both messages name the file without its folder, although the settings hold the full
        // path.
        QTest::newRow("missing") << false << QStringLiteral("gone.vye don't exist.");
        QTest::newRow("damaged") << true << QStringLiteral("Error in gone.vye!");
    }

    void startWithAMissingOrDamagedLastFile()
    {
        QFETCH(bool, damaged);
        QFETCH(QString, message);
        const std::string file = Path("gone.vye");
        if (damaged) {
            SaveSample("gone.vye");
            // Opening for reading and writing together keeps the existing content, where writing
            // alone would empty the file. One byte at offset 20000 is replaced, so the length
            // stays right and only the content is damaged.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(20000);
            f.put('X');
        }
        const std::string before = ReadText(file);
        // Here the folder from the settings does count: no set file is loaded that could bring its
        // own, so "/games/" is expected in the set at the end.
        vyr::WriteSettings(Ini(), {file, "/games/"});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());

        // Comparing with a list of one entry also proves that the failure is reported once and
        // nothing else is said during start-up.
        QCOMPARE(prompter.Messages(), QStringList{message});
        QCOMPARE(prompter.records.front().kind, Kind::Error);
        QVERIFY(set.CurrentFileName.empty());
        QCOMPARE(Label(form), QString());
        QCOMPARE(set.SpeedLimit, vyr::DefaultSpeedLimit);
        // The set's table is counted from 1, the table of defaults from 0, so entry 1 here belongs
        // to entry 0 there.
        QCOMPARE(set.CarPerfA[1], vyr::DefaultCarPerfTable[0].A);
        QVERIFY(set.Saved);
        QCOMPARE(set.GamePath().Str(), std::string("/games/"));

        // Save now asks for a name instead of overwriting the damaged file.
        prompter.files.push_back(std::nullopt);
        // With no current name, Save turns to the file dialog; the queued nullopt stands for
        // cancelling it. Had the name of the damaged file been kept, this call would have written
        // the defaults over it and the comparison of the bytes below would fail.
        form.Save1Click();
        QCOMPARE(prompter.Count(Kind::SaveFile), 1);
        QCOMPARE(ReadText(file), before);

        QVERIFY(form.close());
        QVERIFY(IniText().find("LastFile=\n") != std::string::npos);
    }

    void questionBranches_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("haveName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogGivesName");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("written");
        // Three commands with five cases each give 15 rows. The commands share one question about
        // unsaved changes, so the expected result of a case is the same for each of them.
        for (const QString& command : {QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("close")}) {
            const QByteArray c = command.toLatin1();
            QTest::newRow(c + " no") << command << true << int(Answer::No) << false << true << false;
            QTest::newRow(c + " cancel") << command << true << int(Answer::Cancel) << false << false << false;
            QTest::newRow(c + " yes, named") << command << true << int(Answer::Yes) << false << true << true;
            // Cancelling the name dialog after Yes is not the same as answering Cancel: the
            // command goes on, with nothing written.
            QTest::newRow(c + " yes, dialog cancelled")
                << command << false << int(Answer::Yes) << false << true << false;
            QTest::newRow(c + " yes, dialog named") << command << false << int(Answer::Yes) << true << true << true;
        }
    }

    void questionBranches()
    {
        QFETCH(QString, command);
        QFETCH(bool, haveName);
        QFETCH(int, answer);
        QFETCH(bool, dialogGivesName);
        QFETCH(bool, goesOn);
        QFETCH(bool, written);

        const std::string named = Path("named.vye");
        const std::string chosen = Path("chosen.vye");
        // The form reads the settings while it is built, so the named set and the settings that
        // point to it must be on disk before that. Without them the form starts with defaults and
        // no name.
        if (haveName)
            vyr::WriteSettings(Ini(), {SaveSample("named.vye"), ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        const std::string before = haveName ? ReadText(named) : std::string();

        // Writing to the set directly does not touch Saved, so the test clears the flag itself, as
        // an editor would after a change. The question depends on this flag, not on a comparison
        // of values.
        set.SpeedLimit = 777;  // an unsaved change
        set.Saved = false;
        prompter.answers.push_back(static_cast<Answer>(answer));
        // Save and open dialogs take their answers from the same queue, first in, first out. The
        // name for saving must therefore be queued before the answer for the open dialog that
        // follows it.
        if (!haveName)
            prompter.files.push_back(dialogGivesName ? std::optional<QString>(QString::fromStdString(chosen))
                                                     : std::nullopt);
        // In the row that answers Cancel this entry is never taken, because the command stops
        // before its dialog; the count of open dialogs further down checks exactly that.
        if (command == QLatin1String("open"))
            prompter.files.push_back(std::nullopt);  // the open dialog, cancelled

        const QString labelBefore = Label(form);
        bool closed = false;
        if (command == QLatin1String("new"))
            form.New1Click();
        else if (command == QLatin1String("open"))
            form.Open1Click();
        else
            closed = form.close();

        QCOMPARE(prompter.Count(Kind::Question), 1);
        const std::string target = haveName ? named : chosen;
        // The file is loaded back into a set of its own, which shows that the changed value 777
        // was written and that the file is whole. The form's own set is no witness here, since New
        // has already put the defaults into it.
        if (written) {
            vyr::EditSet back;
            QCOMPARE(vyr::LoadEditorFile(back, target), vyr::LoadOutcome::Loaded);
            QCOMPARE(back.SpeedLimit, std::uint16_t(777));
        } else if (haveName) {
            QCOMPARE(ReadText(named), before);
        } else {
            QVERIFY(!vyr::FileExists(chosen));
        }
        if (command == QLatin1String("new")) {
            // After a Yes the file holds 777 while the set in memory is back at the default, so
            // saving must happen before the reset. After Cancel both the value and the label stay
            // as they were.
            QCOMPARE(set.SpeedLimit, goesOn ? vyr::DefaultSpeedLimit : std::uint16_t(777));
            QCOMPARE(Label(form), goesOn ? QStringLiteral("[no file name]") : labelBefore);
            if (!goesOn)
                QCOMPARE(labelBefore, haveName ? QStringLiteral("named.vye") : QStringLiteral("[no file name]"));
        } else if (command == QLatin1String("open")) {
            QCOMPARE(prompter.Count(Kind::OpenFile), goesOn ? 1 : 0);
        } else {
            QCOMPARE(closed, goesOn);
        }
        // New is left out because after saving it goes on to a set without a name, so the chosen
        // path no longer has to be the current one.
        if (written && !haveName && command != QLatin1String("new"))
            QCOMPARE(set.CurrentFileName, chosen);
    }

    void noQuestionWhenSaved()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QVERIFY(form.close());
        QCOMPARE(prompter.Count(Kind::Question), 0);
    }

    void saveWithoutNameAsksAndCancelKeepsSaved()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        set.Saved = false;
        prompter.files.push_back(std::nullopt);
        form.Save1Click();
        QVERIFY(!set.Saved);
        // This reference points into the prompter's own list, so it is read before the next
        // command, which adds records to that list.
        const auto& request = prompter.records.back().request;
        QCOMPARE(request.filter, QStringLiteral("Zazir save (*.vye)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("vye"));
        // Without a current file there is nothing to propose, so folder and name are handed over
        // empty and the dialog itself decides where it starts.
        QVERIFY(request.folder.isEmpty());
        QVERIFY(request.fileName.isEmpty());

        // The second Save gets a name, and only now does Saved become true. Path and label differ
        // in case on purpose, "Mine.vye" against "mine.vye".
        prompter.files.push_back(QString::fromStdString(Path("Mine.vye")));
        form.Save1Click();
        QVERIFY(set.Saved);
        QCOMPARE(set.CurrentFileName, Path("Mine.vye"));
        QCOMPARE(Label(form), QStringLiteral("mine.vye"));
        QVERIFY(vyr::FileExists(Path("Mine.vye")));
    }

    void saveAsProposesTheCurrentName()
    {
        vyr::WriteSettings(Ini(), {SaveSample("first.vye"), ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        set.Saved = false;
        // A cancelled Save As leaves the set marked as changed, and the request it made is still
        // recorded for the checks that follow.
        prompter.files.push_back(std::nullopt);
        form.SaveAs1Click();
        QVERIFY(!set.Saved);
        // The current path is split for the dialog: the folder without a separator at its end, and
        // the name in its own case rather than as the label shows it.
        QCOMPARE(prompter.records.back().request.folder, QDir::toNativeSeparators(dir_->path()));
        QCOMPARE(prompter.records.back().request.fileName, QStringLiteral("first.vye"));

        // Save As moves the set to the new name: the label changes with it, and later saves go to
        // the second file.
        prompter.files.push_back(QString::fromStdString(Path("second.vye")));
        form.SaveAs1Click();
        QVERIFY(set.Saved);
        QCOMPARE(Label(form), QStringLiteral("second.vye"));
        QVERIFY(vyr::FileExists(Path("second.vye")));
    }

    void dialogNamesReachTheChosenFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // The bytes are spelled as UTF-8, two for each accented letter. A hex escape runs on over
        // every hex digit after it, so "\xa4ison" works only because "i" is not one. The label
        // lowers the S and must leave the accented letter whole.
        QTest::newRow("non-ASCII") << QString::fromUtf8("Caf\xc3\xa9") << QString::fromUtf8("S\xc3\xa4ison.vye")
                                   << QString::fromUtf8("s\xc3\xa4ison.vye");
        // Longer than 255 bytes in all: a name cut short would be another file.
        QTest::newRow("long path") << QString(120, QLatin1Char('a')) + QLatin1Char('/') + QString(120, QLatin1Char('b'))
                                   << QStringLiteral("Long.vye") << QStringLiteral("long.vye");
    }

    void dialogNamesReachTheChosenFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, label);
        const QString chosenFolder = dir_->path() + QLatin1Char('/') + folder;
        // In the long row the part below the temporary folder is 120 + 1 + 120 + 1 + 8 = 250
        // bytes, and the temporary folder's own path lifts the sum over 255. Split over two
        // folders, no single name is longer than 120, so the file system still takes it.
        QVERIFY(QDir().mkpath(chosenFolder));
        const QString chosen = chosenFolder + QLatin1Char('/') + name;
        // A chosen name is kept as UTF-8, the file system's names on Linux and
        // what the file layer gives Windows as UTF-16, with the system's separators.
        const std::string onDisk = QDir::toNativeSeparators(chosen).toUtf8().toStdString();

        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // 4321 goes into the file and is then replaced by 1 in memory, so finding 4321 again after
        // Open proves that the value came from the disk.
        set.SpeedLimit = 4321;
        prompter.files.push_back(chosen);
        form.SaveAs1Click();
        QVERIFY(prompter.Messages().isEmpty());
        QVERIFY(QFile::exists(chosen));
        QCOMPARE(set.CurrentFileName, onDisk);
        QCOMPARE(Label(form), label);

        // The next dialog is pointed at that folder and name, and Open loads the file.
        set.SpeedLimit = 1;
        // Saved is still true from Save As, as the direct write to SpeedLimit does not clear it.
        // Open therefore asks nothing, and only the file dialog needs an answer.
        prompter.files.push_back(chosen);
        form.Open1Click();
        QVERIFY(prompter.Messages().isEmpty());
        QCOMPARE(prompter.records.back().request.folder, QDir::toNativeSeparators(chosenFolder));
        QCOMPARE(prompter.records.back().request.fileName, name);
        QCOMPARE(set.SpeedLimit, std::uint16_t(4321));
        QCOMPARE(set.CurrentFileName, onDisk);

        // The settings file names it for the next start.
        form.FormClose();
        // FormClose writes the settings without closing the window. Reading them back shows that a
        // non-ASCII or very long path is still the same string at the next start.
        QCOMPARE(vyr::ReadSettings(Ini()).LastFile, onDisk);
    }

    void failedSaveReportsAndKeepsTheFile()
    {
        const std::string file = SaveSample("keep.vye");
        vyr::WriteSettings(Ini(), {file, ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        const std::string before = ReadText(file);
        set.SpeedLimit = 1;
        set.Saved = false;
        // The injector holds for the whole program: an error number makes the operation fail with
        // it, 0 lets it pass. It must be taken out before the first check, because a failing
        // QCOMPARE or QVERIFY returns at once and would leave later tests with a full disk. That
        // is why the result of close() is kept in a variable.
        vyr::SetFaultInjector([](vyr::FileOp op) { return op == vyr::FileOp::Write ? ENOSPC : 0; });
        form.Save1Click();
        // Closing with Yes and a failing save keeps the window open.
        prompter.answers.push_back(Answer::Yes);
        const bool closed = form.close();
        vyr::SetFaultInjector(nullptr);

        const QString report = QStringLiteral("Disk full\r\n%1: %2")
                                   .arg(QString::fromStdString(file), QString::fromLocal8Bit(std::strerror(ENOSPC)));
        // Two reports are expected, one from Save and one from the save that Yes sets off during
        // closing. The second one failing is what keeps the window open, or the changes would be
        // lost after the player asked to keep them.
        QCOMPARE(prompter.Messages(), (QStringList{report, report}));
        QVERIFY(!set.Saved);
        QVERIFY(!closed);
        // The old content must survive a write that fails, so the file on disk is compared byte
        // for byte with what it held before.
        QCOMPARE(ReadText(file), before);
    }

    // A failed write keeps the editor's words and says on a line of its own
    // which file it was and the system's reason, so a read-only disk is told
    // from a missing right: the save, the export and the settings at close.
    void failedWritesNameTheFileAndTheSystemsReason_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("words");
        // Three ways to write times three errors give nine rows. EROFS and EACCES share the words
        // "File access denied", so only the system's reason on the second line can tell them
        // apart.
        for (const char* command : {"save", "export", "settings"}) {
            QTest::addRow("%s, read-only disk", command) << command << EROFS << "File access denied";
            QTest::addRow("%s, no right", command) << command << EACCES << "File access denied";
            QTest::addRow("%s, disk full", command) << command << ENOSPC << "Disk full";
        }
    }
    void failedWritesNameTheFileAndTheSystemsReason()
    {
        QFETCH(QString, command);
        QFETCH(int, error);
        QFETCH(QString, words);
        const std::string file = SaveSample("keep.vye");
        vyr::WriteSettings(Ini(), {file, ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // The export writes into the game folder, so that folder is set to the temporary one; its
        // trailing separator lets the file name be joined to it directly.
        set.GamePath().Assign(Path(""));
        vyr::SetFaultInjector([error](vyr::FileOp op) { return op == vyr::FileOp::Write ? error : 0; });
        // Holds the path the message has to name: the set file for a save, and replaced below for
        // the export and for the settings file.
        std::string target = file;
        if (command == QLatin1String("save")) {
            form.Save1Click();
        } else if (command == QLatin1String("export")) {
            target = Path("qelstate.sav");
            form.Game().ExportSAVClick();
        } else {
            target = Ini();
            form.FormClose();
        }
        vyr::SetFaultInjector(nullptr);
        // Giving arg() its three texts in one call fills the places in a single pass, so a percent
        // sign in a path is not taken for another place.
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("%1\r\n%2: %3")
                                                      .arg(words, QString::fromStdString(target),
                                                           QString::fromLocal8Bit(std::strerror(error)))});
    }

    void openLoadsWhateverTheOutcome()
    {
        const std::string good = SaveSample("Good.vye");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());

        // No settings file exists, so the form starts with defaults and Saved true; the queue
        // needs only the file to open, no answer to a question.
        prompter.files.push_back(QString::fromStdString(good));
        form.Open1Click();
        QCOMPARE(Label(form), QStringLiteral("good.vye"));
        QCOMPARE(set.GamePath().Str(), std::string("/games/vyr/"));
        QVERIFY(set.Saved);

        // A damaged file: the message, the set and its name unchanged.
        std::string bytes = ReadText(good);
        // Flipping one bit leaves the length as it was, so the file can be read to its end and is
        // refused for its content.
        bytes[100] ^= 1;
        std::ofstream(Path("bad.vye"), std::ios::binary) << bytes;
        set.SpeedLimit = 4242;
        set.Saved = true;
        prompter.files.push_back(QString::fromStdString(Path("bad.vye")));
        form.Open1Click();
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Error in bad.vye!")});
        // 4242 was put into the set after the good file was loaded. Finding it still there shows
        // that a damaged file is rejected before anything of it is copied into the set.
        QCOMPARE(set.SpeedLimit, std::uint16_t(4242));
        QCOMPARE(set.CurrentFileName, good);
        QCOMPARE(Label(form), QStringLiteral("good.vye"));
        // The open dialog was proposed the current file.
        QCOMPARE(prompter.records[prompter.records.size() - 2].kind, Kind::OpenFile);
        // The error message is the newest record, so the dialog's request is the one before it.
        // The proposed name keeps the capital G, although the label shows "good.vye".
        QCOMPARE(prompter.records[prompter.records.size() - 2].request.fileName, QStringLiteral("Good.vye"));

        // A missing file: the message, the defaults and an empty label.
        prompter.files.push_back(QString::fromStdString(Path("none.vye")));
        // A missing file is treated differently from a damaged one: the current set is given up
        // for the defaults and its name is cleared, so a following Save has to ask for a name.
        form.Open1Click();
        QCOMPARE(prompter.Messages().last(), QStringLiteral("none.vye don't exist."));
        QCOMPARE(Label(form), QString());
        QVERIFY(set.CurrentFileName.empty());
        QCOMPARE(set.SpeedLimit, vyr::DefaultSpeedLimit);

        // A short file: the read error, nothing changed.
        std::ofstream(Path("short.vye"), std::ios::binary) << bytes.substr(0, 1000);
        set.SpeedLimit = 99;
        prompter.files.push_back(QString::fromStdString(Path("short.vye")));
        form.Open1Click();
        // This copy still carries the flipped bit, yet the message is about its length: a file
        // that ends early is reported as a read error, and the set keeps its 99.
        QCOMPARE(prompter.Messages().last(), QStringLiteral("Read beyond end of file"));
        QCOMPARE(set.SpeedLimit, std::uint16_t(99));
    }

    void memoTypingCountsAsAChange()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QPlainTextEdit* memo = Memo(form);
        // Takes away the "[no description]" the memo starts with; the typed text would otherwise
        // be added to it and the comparison of the whole description would fail.
        memo->clear();
        QTest::keyClicks(memo, QStringLiteral("Fast"));
        // Return gives a "\n" in the memo but must reach the set as "\r\n", the form in which the
        // description is stored.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("season"));
        QVERIFY(!set.Saved);
        QCOMPARE(vyr::TextOf(set.Description), std::string("Fast\r\nseason"));

        // The question comes at close, so the typed text is not lost.
        prompter.answers.push_back(Answer::Cancel);
        QVERIFY(!form.close());
        QCOMPARE(prompter.Count(Kind::Question), 1);

        // Filling the memo from a loaded set is not a change.
        prompter.answers.push_back(Answer::No);
        prompter.files.push_back(QString::fromStdString(SaveSample("s.vye")));
        // Loading fills the memo, which changes its text just as typing does. Saved being true
        // afterwards shows that this filling is told apart from the player's typing.
        form.Open1Click();
        QVERIFY(set.Saved);
    }

    void memoKeepsAtMost255Characters()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        Memo(form)->clear();
        // 300 keys are sent and the last 45 have no effect. 255 characters and the closing NUL
        // fill the 256 bytes of the description exactly.
        QTest::keyClicks(Memo(form), QString(300, QLatin1Char('x')));
        QCOMPARE(vyr::TextOf(set.Description), std::string(255, 'x'));
        QCOMPARE(Memo(form)->toPlainText().size(), 255);

        // A description without its NUL (256 bytes) shows what the box keeps,
        // as every text field does; the set keeps its bytes until it is typed in.
        vyr::EditSet sample;
        MakeSampleSet(sample);
        // This overwrites every byte, the place of the closing NUL included, so the text runs to
        // the very end of the array and a reader that relied on the NUL would go past it.
        sample.Description.fill('y');
        vyr::SaveEditorFile(sample, Path("unended.vye"));
        // The typing above marked the set as changed, so Open asks first; without this answer the
        // queue would not match the question.
        prompter.answers.push_back(Answer::No);
        prompter.files.push_back(QString::fromStdString(Path("unended.vye")));
        form.Open1Click();
        QCOMPARE(Memo(form)->toPlainText(), QString(255, QLatin1Char('y')));
        QCOMPARE(vyr::TextOf(set.Description), std::string(256, 'y'));
        QVERIFY(set.Saved);
        // The cursor has to be at the end, since Backspace at the start of the text would delete
        // nothing.
        QTest::keyClick(Memo(form), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Memo(form), Qt::Key_Backspace);
        // The memo held 255 of the 256 characters. Backspace makes that 254, and the set is then
        // rewritten from the memo, so the 256th byte, which was never shown, goes as well.
        QCOMPARE(vyr::TextOf(set.Description), std::string(254, 'y'));
    }

    void bytesOfNamesSurvive()
    {
        // A description with Latin-1 bytes shows and stores them one to one.
        vyr::EditSet sample;
        MakeSampleSet(sample);
        // Three bytes above 127 are used because they tell the encodings apart: read as UTF-8 this
        // text is not valid, and 0x80 stands for another character in Windows-1252. Only Latin-1
        // maps each byte to the character of the same number and back.
        vyr::StoreText(sample.Description, "Caf\xe9 \xff\x80");
        vyr::SaveEditorFile(sample, Path("latin.vye"));
        vyr::WriteSettings(Ini(), {Path("latin.vye"), ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QCOMPARE(Memo(form)->toPlainText(), QString::fromLatin1("Caf\xe9 \xff\x80"));
        QTest::keyClick(Memo(form), Qt::Key_End, Qt::ControlModifier);
        // Typing one more character makes the form write the whole description back from the memo,
        // so the check covers the way back to bytes and not just the display.
        QTest::keyClicks(Memo(form), QStringLiteral("!"));
        QCOMPARE(vyr::TextOf(set.Description), std::string("Caf\xe9 \xff\x80!"));
    }

    void configurationDialogSeparatorRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const QString separator{QLatin1Char(vyr::PathSeparator())};
        QTest::newRow("appended") << QStringLiteral("/games/vyr") << QStringLiteral("/games/vyr") + separator;
        // A "/" at the end counts as a separator even where the system's own is a different one,
        // so nothing is added behind it.
        QTest::newRow("kept") << QStringLiteral("/games/vyr/") << QStringLiteral("/games/vyr/");
        QTest::newRow("empty") << QString() << separator;
        // The stored folder holds at most 79 characters. A text of 79 leaves no room for the
        // separator and stays without one, 78 plus the separator fits exactly, and 90 is cut to 79
        // first and then has no room either.
        QTest::newRow("79 without separator") << QString(79, QLatin1Char('a')) << QString(79, QLatin1Char('a'));
        QTest::newRow("78 gets one") << QString(78, QLatin1Char('a')) << QString(78, QLatin1Char('a')) + separator;
        QTest::newRow("cut to 79") << QString(90, QLatin1Char('b')) << QString(79, QLatin1Char('b'));
    }

    void configurationDialogSeparatorRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // The runner takes the place of running the dialog modally: it gets the dialog the form
        // has built, acts on it and returns its result. Without it the form would wait for a
        // player who is not there.
        form.SetDialogRunner([&](QDialog& dialog) {
            auto* config = qobject_cast<TConfigDlg*>(&dialog);
            if (!config)
                return int(QDialog::Rejected);
            config->show();
            Find<QLineEdit>(*config, QStringLiteral("VyrPathEB"))->setText(typed);
            QTest::mouseClick(Find<QPushButton>(*config, QStringLiteral("OKBtn")), Qt::LeftButton);
            return config->result();
        });
        form.Configure1Click();
        QCOMPARE(QString::fromLatin1(set.GamePath().Str().c_str()), stored);
    }

    void configurationDialogClearsSavedOnlyOnAChange()
    {
        vyr::EditSet set;
        // No main window is built here, so the test installs the defaults itself; they also put
        // Saved at true, which the first check relies on.
        vyr::SetDefaults(set);
        set.GamePath().Assign("/games/");
        TConfigDlg same(set);
        same.show();
        QCOMPARE(Find<QLineEdit>(same, QStringLiteral("VyrPathEB"))->text(), QStringLiteral("/games/"));
        QCOMPARE(Find<QLineEdit>(same, QStringLiteral("VyrPathEB"))->toolTip(),
                 QStringLiteral("Write path to vyr.exe."));
        // The text is accepted as it was shown, so nothing differs and Saved must stay true. A
        // comparison made after rewriting the folder, or none at all, would mark the set as
        // changed by merely pressing OK.
        same.OKBtnClick();
        QVERIFY(set.Saved);

        TConfigDlg changed(set);
        changed.show();
        Find<QLineEdit>(changed, QStringLiteral("VyrPathEB"))->setText(QStringLiteral("/games/vyr"));
        changed.OKBtnClick();
        QVERIFY(!set.Saved);
        QCOMPARE(set.GamePath().Str(), Folder("/games/vyr"));

        // The typed text is compared before the separator is added: a folder
        // typed without its separator differs from the stored one, even though
        // it is stored as the same folder.
        set.Saved = true;
        TConfigDlg noSeparator(set);
        noSeparator.show();
        Find<QLineEdit>(noSeparator, QStringLiteral("VyrPathEB"))->setText(QStringLiteral("/games/vyr"));
        QTest::mouseClick(Find<QPushButton>(noSeparator, QStringLiteral("OKBtn")), Qt::LeftButton);
        QCOMPARE(set.GamePath().Str(), Folder("/games/vyr"));
        QVERIFY(!set.Saved);

        set.Saved = true;
        TConfigDlg cancelled(set);
        cancelled.show();
        Find<QLineEdit>(cancelled, QStringLiteral("VyrPathEB"))->setText(QStringLiteral("/x"));
        // Cancel must leave both the folder and the Saved mark alone, although the field already
        // holds another text.
        QTest::mouseClick(Find<QPushButton>(cancelled, QStringLiteral("CancelBtn")), Qt::LeftButton);
        QCOMPARE(set.GamePath().Str(), Folder("/games/vyr"));
        QVERIFY(set.Saved);
    }

    void closingWritesTheLiteralKeys()
    {
        const std::string file = SaveSample("last.vye");
        vyr::WriteSettings(Ini(), {file, ""});
        {
            // Appends a section the editor does not use. The braces close the stream, so the text
            // is on disk before the form reads the file.
            std::ofstream extra(Ini(), std::ios::app);
            extra << "\n[Window]\nTop=5\n";
        }
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QVERIFY(form.close());
        const std::string ini = IniText();
        QVERIFY(ini.find("LastFile=" + file) != std::string::npos);
        // The settings were written with an empty folder, so this one came from the set file
        // loaded at start and was carried over into the settings at closing.
        QVERIFY(ini.find("Vyr path=/games/vyr/") != std::string::npos);
        // Saving the settings replaces the editor's own keys and must keep the rest of the file,
        // or lines put there by others would vanish at each closing.
        QVERIFY(ini.find("Top=5") != std::string::npos);
    }

    void windowHasEveryCommand()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        const char* const captions[] = {"Names and Car Numbers",
                                        "Number of laps in 100% races",
                                        "Bitmaps",
                                        "Pitlane Teams Order",
                                        "Standard VYR Options",
                                        "Driving Aids",
                                        "Cockpit Colors",
                                        "Teams and Drivers Performance",
                                        "Speed Limit and Car Damage",
                                        "Run vyrjam.exe",
                                        "Import from qelstate.sav",
                                        "Export to qelstate.sav",
                                        "Import from vyr.exe",
                                        "Export to vyr.exe"};
        QStringList found;
        // The search goes through the whole window, including buttons inside panels. It proves
        // that each caption is there; a further button would not make the test fail.
        for (auto* b : form.findChildren<QPushButton*>())
            found << b->text();
        for (const char* caption : captions)
            QVERIFY2(found.contains(QLatin1String(caption)), caption);
        const char* const hints[][2] = {{"SpeedButton1", "New"},
                                        {"SpeedButton2", "Open file"},
                                        {"SpeedButton3", "Save file"},
                                        {"SpeedButton19", "Configure"},
                                        {"SpeedButton4", "Exit"}};
        for (const auto& h : hints) {
            auto* button = Find<QToolButton>(form, QLatin1String(h[0]));
            QVERIFY2(button, h[0]);
            QCOMPARE(button->toolTip(), QLatin1String(h[1]));
        }
        auto* open = Find<QAction>(form, QStringLiteral("Open1"));
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(Find<QAction>(form, QStringLiteral("Save1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // The delay before a tool tip appears is asked from the window's own style, in
        // milliseconds, so a style that replaces it must still answer 2000.
        QCOMPARE(form.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 2000);
    }

    // Open with its file dialog cancelled opens nothing: a set with changes
    // still counts as changed, so closing asks before they are lost.
    void openCancelledKeepsTheSetChanged_data()
    {
        QTest::addColumn<bool>("answerNo");
        QTest::newRow("changes kept unsaved (No), dialog cancelled") << true;
        QTest::newRow("no changes, dialog cancelled") << false;
    }
    void openCancelledKeepsTheSetChanged()
    {
        QFETCH(bool, answerNo);
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // In this row two things come together: the answer No lets Open go on, and the dialog is
        // then cancelled. No alone must not reset Saved, as nothing has been loaded in place of
        // the changed set.
        if (answerNo) {
            set.RaceLaps[2] = 9;
            set.Saved = false;
            prompter.answers.push_back(Answer::No);
        }
        prompter.files.push_back(std::nullopt);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton2"), Qt::LeftButton);
        QCOMPARE(prompter.Count(Kind::OpenFile), 1);
        QCOMPARE(set.Saved, !answerNo);
        // The value tells the two rows apart: 9 is the change made above, 83 the default that the
        // form installed for this entry when it started.
        QCOMPARE(set.RaceLaps[2], std::uint8_t(answerNo ? 9 : 83));
        if (answerNo) {
            // Closing now still asks.
            prompter.answers.push_back(Answer::Cancel);
            // The close query is called directly, so its refusal after Cancel is seen without
            // closing the window. The count of two is made up of the question asked by Open and
            // this one.
            QVERIFY(!form.FormCloseQuery());
            QCOMPARE(prompter.Count(Kind::Question), 2);
        }
    }

    // Edit > Check Set... lists what the editors would refuse, named as they
    // name it, and says so when there is nothing.
    void checkSetListsTheValuesTheEditorsWouldRefuse()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ChooseMenuItem(form, QStringLiteral("&Edit"), QStringLiteral("&Check Set..."));
        QCOMPARE(prompter.Messages(), QStringList{QString::fromStdString(vyr::msg::SetKeepsTheRules)});

        // Empties the records of the first check, so that the count of one and the first message
        // below belong to the second check alone.
        prompter.Clear();
        DamageValues(set);
        ChooseMenuItem(form, QStringLiteral("&Edit"), QStringLiteral("&Check Set..."));
        QCOMPARE(prompter.Count(Kind::Information), 1);
        // The whole text is compared, so the order counts too: car numbers come before race laps,
        // each line with its place, its value and the permitted range.
        QCOMPARE(prompter.Messages().front(), QString::fromStdString(vyr::msg::SetBreaksTheRules) +
                                                  QStringLiteral("\nCar number, team 3 2nd driver: 0 (must be 1-40)"
                                                                 "\nRace laps, Monte Carlo: 200 (must be 3-127)"));
        QCOMPARE(set.RaceLaps[4], std::uint8_t{200});  // a check changes nothing
    }

    // A last file the editor cannot read (too short, empty, a folder, not readable)
    // is reported once; the defaults take its place and no file is named, so a
    // later Save cannot overwrite it.
    void startWithAShortOrUnreadableLastFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << "short"
                               << "Read beyond end of file";
        QTest::newRow("empty") << "empty"
                               << "Read beyond end of file";
        QTest::newRow("a folder") << "folder"
                                  << "last.vye is not a regular file (it is a folder).";
        // Windows has no read permission to take away; a file another
        // program holds without sharing is denied the same way.
        if (HasPermissionBits)
            QTest::newRow("no read permission") << "unreadable"
                                                << "File access denied";
        else
            QTest::newRow("held by another program") << "unreadable"
                                                     << "File access denied";
    }
    void startWithAShortOrUnreadableLastFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const std::string file = Path("last.vye");
        // A folder under the file's name exists and yet cannot be read as a file, so it gets a
        // message of its own and not the one for a missing file.
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(QString::fromStdString(file)));
        } else {
            {
                // The inner braces close the stream before the file is locked or loses its read
                // permission. The 100 bytes are enough to exist and too few for a set; the empty
                // row writes none.
                std::ofstream out(file, std::ios::binary);
                out << std::string(kind == QLatin1String("empty") ? 0 : 100, 'x');
            }
        }
        // Declared out here so that the hold lasts to the end of the test. Inside the branch it
        // would be released before the form tries to open the file.
        std::optional<HeldFile> held;
        if (kind == QLatin1String("unreadable")) {
            if (HasPermissionBits) {
                QVERIFY(::chmod(file.c_str(), S_IWUSR) == 0);
                // A privileged user can read the file in spite of its permissions. The open would
                // then not be denied and the row would test something else, so it is skipped.
                if (::access(file.c_str(), R_OK) == 0)
                    QSKIP("this user reads every file");
            } else {
                held.emplace(file);
                QVERIFY(held->Held());
            }
        }
        vyr::WriteSettings(Ini(), {file, "/games/"});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());

        // A denied open names the file and the system's reason: on Windows
        // that another program holds it.
        const QString reason =
            QString::fromLatin1(HasPermissionBits ? std::strerror(EACCES) : vyr::msg::HeldByAnotherProgram);
        // Only the denied open has a second line with path and reason. The other rows describe the
        // content or kind of the file, where the system gives no error to pass on.
        const QString said = kind == QLatin1String("unreadable")
                                 ? QStringLiteral("%1\r\n%2: %3").arg(message, QString::fromStdString(file), reason)
                                 : message;
        QCOMPARE(prompter.Messages(), QStringList{said});
        QCOMPARE(prompter.records.front().kind, Kind::Error);
        QVERIFY(set.CurrentFileName.empty());
        QCOMPARE(set.SpeedLimit, vyr::DefaultSpeedLimit);
        QCOMPARE(set.PitOrder[1], vyr::DefaultPitOrder[0]);
        QCOMPARE(Memo(form)->toPlainText(), QStringLiteral("[no description]"));
        QVERIFY(set.Saved);

        // Save has to ask for a name because the unreadable file did not become the current one;
        // the dialog is cancelled, so nothing is written anywhere.
        prompter.files.push_back(std::nullopt);
        form.Save1Click();
        QCOMPARE(prompter.Count(Kind::SaveFile), 1);
        QVERIFY(form.close());
        QVERIFY(IniText().find("LastFile=\n") != std::string::npos);
    }

    // The menu bar as the player reads it: captions, shortcuts' letters, the separator before Exit.
    void menuCaptionsAndSeparators()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QMenuBar* bar = Find<QMenuBar>(form, "MainMenu1");
        QStringList titles;
        for (const QAction* top : bar->actions())
            titles << top->text();
        // The titles are checked twice: this line prints the whole list when the first menu is
        // wrong, the next one then demands the exact four in their order.
        QVERIFY2(titles.indexOf(QStringLiteral("&File")) == 0, qPrintable(titles.join(QLatin1Char(','))));
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Game"),
                                      QStringLiteral("&Help")}));
        for (const QAction* top : bar->actions()) {
            if (top->text() == QLatin1String("&File"))
                QCOMPARE(ItemsOf(top->menu()),
                         (QStringList{
                             QStringLiteral("&New"), QStringLiteral("&Open..."), QStringLiteral("Open &Recent"),
                             QStringLiteral("&Save"), QStringLiteral("Save &As..."), QStringLiteral("-"),
                             QStringLiteral("&Compare with set file..."), QStringLiteral("Compare with &game files..."),
                             QStringLiteral("Res&tore game files..."), QStringLiteral("-"),
                             QStringLiteral("&Export Table"), QStringLiteral("&Import Table"), QStringLiteral("-"),
                             QStringLiteral("Con&figure..."), QStringLiteral("E&xit")}));
            // Alt and a letter pick one item: no two items of a menu share it.
            QSet<QChar> letters;
            for (const QString& item : ItemsOf(top->menu())) {
                // The letter behind the ampersand is the one Alt picks: "Con&figure..." gives f,
                // "E&xit" gives x. Separators and captions without an ampersand have no such
                // letter and are passed over.
                const qsizetype mark = item.indexOf(QLatin1Char('&'));
                if (item == QLatin1String("-") || mark < 0)
                    continue;
                // Letters are compared in lower case because the key is the same either way, so
                // "&Save" and an item with "&s" would clash. The collection starts anew for each
                // menu, as the same letter in two menus is no conflict.
                const QChar letter = item.at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(top->text() + QLatin1Char(' ') + item));
                letters.insert(letter);
            }
            if (top->text() == QLatin1String("&Help"))
                QCOMPARE(ItemsOf(top->menu()), QStringList{QStringLiteral("&About")});
        }
    }

    // Configure has a menu item and a key of its own, beside its tool button.
    void configureIsAMenuItemWithAKey()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        auto* configure = Find<QAction>(form, "Configure1");
        QCOMPARE(configure->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
        // The menu must hold this very action and not a copy of it, so that the key tested above
        // and the menu item set off the same command.
        QVERIFY(Find<QMenu>(form, "FileMenu")->actions().contains(configure));
    }

    // Exit from the toolbar and from the menu: the question first when the set
    // has unsaved changes, Cancel keeps the window, No closes it and writes the
    // settings file.
    void exitFromTheToolbarAndTheMenu_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("toolbar, saved") << false << false;
        QTest::newRow("toolbar, unsaved") << false << true;
        QTest::newRow("menu, saved") << true << false;
        QTest::newRow("menu, unsaved") << true << true;
    }
    void exitFromTheToolbarAndTheMenu()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, unsaved);
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both ways out end in the same question and the same closing, so the test body is written
        // once and the row chooses only where the click lands.
        auto exit = [&] {
            if (fromMenu)
                ChooseMenuItem(form, QStringLiteral("&File"), QStringLiteral("E&xit"));
            else
                QTest::mouseClick(Find<QToolButton>(form, "SpeedButton4"), Qt::LeftButton);
        };
        if (unsaved) {
            set.Saved = false;
            prompter.answers.push_back(Answer::Cancel);
            exit();
            QCOMPARE(prompter.Count(Kind::Question), 1);
            QVERIFY(form.isVisible());
            // The settings are written when the window really closes. After Cancel the file must
            // not exist yet, which also makes its existence at the end proof of the second
            // attempt.
            QVERIFY(!QFile::exists(QString::fromStdString(Ini())));
            prompter.answers.push_back(Answer::No);
        }
        exit();
        // An unsaved set is asked about at each attempt, so Cancel and then No add up to two; a
        // saved one closes without a question.
        QCOMPARE(prompter.Count(Kind::Question), unsaved ? 2 : 0);
        QVERIFY(!form.isVisible());
        QVERIFY(IniText().find("[Configuration]") != std::string::npos);
    }

    // A new game folder from the Configure button counts as a change: closing
    // then asks, and the settings file gets the new folder.
    void configurationChangeThenClosingAsks()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        // The runner works by the field's name and the OK button, so the change takes the same way
        // as a player's: from the tool button through the dialog into the set.
        form.SetDialogRunner([](QDialog& dialog) {
            dialog.show();
            Find<QLineEdit>(dialog, "VyrPathEB")->setText(QStringLiteral("/games/new"));
            QTest::mouseClick(Find<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
            return dialog.result();
        });
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton19"), Qt::LeftButton);
        QCOMPARE(set.GamePath().Str(), Folder("/games/new"));
        QVERIFY(!set.Saved);

        prompter.answers.push_back(Answer::No);
        QVERIFY(form.close());
        QCOMPARE(prompter.Count(Kind::Question), 1);
        // Answering No gives up saving the set file, yet the new game folder is kept, because it
        // is written to the settings as well. The search includes the line end, so a longer path
        // would not match.
        QVERIFY(IniText().find("Vyr path=" + Folder("/games/new") + "\n") != std::string::npos);
    }

    // "Cockpit Colors" builds the cockpit dialog and its picker the first time
    // and shows that same pair every time after: a pick made through the
    // picker reaches the set, and the picker still marks it at the next opening.
    void cockpitButtonEndToEnd()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        QVERIFY(!form.findChild<TCockpitDlg*>());
        QVERIFY(!form.findChild<TPaletteDlg*>());

        // Keeps the address of each cockpit dialog that was run. Comparing addresses is sound
        // because the form keeps the dialog between openings and does not delete it.
        std::vector<QDialog*> shown;
        std::vector<QList<int>> markedAtOpening;
        // The runner is installed once and calls these two through references, so each opening can
        // be given other steps by assigning to them before the click.
        std::function<void(TPaletteDlg&)> pickerAction;
        std::function<void(TCockpitDlg&)> cockpitAction;
        // One runner for all: the window's own runs the cockpit dialog and,
        // handed down, the picker the dialog opens.
        form.SetDialogRunner([&](QDialog& dialog) {
            // The picker is handled first and returns from here, so only cockpit dialogs are added
            // to the shown list, whose size is used as the count of openings.
            if (auto* picker = qobject_cast<TPaletteDlg*>(&dialog)) {
                picker->show();
                QList<int> marked;
                // Choices are counted from 1, while their images carry other numbers in their
                // names, hence the conversion. A choice counts as marked when its corner pixel has
                // palette index 1. The marks are read before pickerAction runs, so they show the
                // state at opening and not the one after the pick.
                for (int n = 1; n <= vyr::ChoiceCount; ++n) {
                    const QString name = QStringLiteral("Image%1").arg(ChoiceImageNumber(n));
                    auto* choice = Find<PaletteImage>(*picker, name);
                    if (choice && choice->Picture().pixelIndex(0, 0) == 1)
                        marked.push_back(n);
                }
                markedAtOpening.push_back(marked);
                pickerAction(*picker);
                // If the steps left the dialog open it is rejected here, so that its result is
                // settled before it is handed back.
                if (picker->isVisible())
                    picker->reject();
                return picker->result();
            }
            shown.push_back(&dialog);
            auto* cockpit = qobject_cast<TCockpitDlg*>(&dialog);
            if (!cockpit)
                return int(QDialog::Rejected);
            dialog.show();
            cockpitAction(*cockpit);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
        auto frame = [](TCockpitDlg& c) {
            return Find<QGroupBox>(c, QStringLiteral("GroupBox1"), Qt::FindDirectChildrenOnly);
        };
        auto swatch = [&](TCockpitDlg& c, int team, int part) {
            return frame(c)->findChild<PaletteImage*>(QStringLiteral("Image%1").arg(SwatchNumber(team, part)));
        };
        // The picker has buttons named OKBtn and CancelBtn as well. Looking at direct children
        // only keeps a click meant for the cockpit dialog from landing in a dialog below it.
        auto cockpitButton = [](TCockpitDlg& c, const char* name) {
            return Find<QPushButton>(c, QLatin1String(name), Qt::FindDirectChildrenOnly);
        };

        // First opening: team 7's first part gets choice 3, OK.
        pickerAction = [](TPaletteDlg& p) {
            QTest::mouseClick(Find<PaletteImage>(p, QStringLiteral("Image%1").arg(ChoiceImageNumber(3))),
                              Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(p, QStringLiteral("OKBtn")), Qt::LeftButton);
        };
        cockpitAction = [&](TCockpitDlg& c) {
            // This click runs the picker through the same runner and returns only when the picker
            // is done. The pick is therefore complete when OK is pressed on the next line.
            QTest::mouseClick(swatch(c, 7, 1), Qt::LeftButton);
            QTest::mouseClick(cockpitButton(c, "OKBtn"), Qt::LeftButton);
        };
        QVERIFY(set.Saved);
        QTest::mouseClick(Find<QPushButton>(form, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(shown.size(), std::size_t(1));
        auto* cockpit = qobject_cast<TCockpitDlg*>(shown[0]);
        QVERIFY(cockpit);
        QCOMPARE(cockpit->parent(), &form);
        QCOMPARE(cockpit->result(), int(QDialog::Accepted));
        // The third choice stands for colour 16: the set stores the colour's number, not the
        // number of the choice.
        QCOMPARE(int(set.CockpitColour[vyr::ColourIndex(7, 1)]), 16);
        // The set's colours are counted from 1 and the default table from 0, hence the minus one.
        // If 16 were the default here, the test would pass without any pick having reached the
        // set.
        QVERIFY(set.CockpitColour[vyr::ColourIndex(7, 1)] != vyr::DefaultCockpitColour[vyr::ColourIndex(7, 1) - 1]);
        QVERIFY(!set.Saved);
        QCOMPARE(markedAtOpening.size(), std::size_t(1));

        // Second opening: the same pair, showing the set: the picker opened on
        // team 7's first part marks the colour picked before. Cancel keeps the set.
        pickerAction = [](TPaletteDlg& p) {
            QTest::mouseClick(Find<QPushButton>(p, QStringLiteral("CancelBtn")), Qt::LeftButton);
        };
        cockpitAction = [&](TCockpitDlg& c) {
            QTest::mouseClick(swatch(c, 7, 1), Qt::LeftButton);
            QTest::mouseClick(cockpitButton(c, "CancelBtn"), Qt::LeftButton);
        };
        // A copy of the colours taken before the second opening, to show that Cancel leaves every
        // one of them as it was and not just the one looked at.
        const auto colours = set.CockpitColour;
        QTest::mouseClick(Find<QPushButton>(form, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(form.findChildren<TCockpitDlg*>().size(), 1);
        QCOMPARE(form.findChildren<TPaletteDlg*>().size(), 1);
        QCOMPARE(markedAtOpening.size(), std::size_t(2));
        // Exactly one choice is marked, and it is the one picked last time. The kept picker thus
        // reads the colour of the swatch it is opened on and doesn't show a mark left from being
        // built.
        QCOMPARE(markedAtOpening[1], QList<int>{3});
        QCOMPARE(set.CockpitColour, colours);
        QVERIFY(prompter.records.empty());
    }

    // After the first paint the window builds each editor once, before the
    // player clicks: the kept cockpit pair for the run, every other editor
    // on a scratch copy that is thrown away. The set, its saved mark, the
    // history and the prompter are untouched; the cockpit's own opening
    // (146 and 147 become 148) waits for the player's click.
    void editorsArePreparedAfterTheFirstPaintWithoutTouchingTheSet()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // The sample is filled in after the form is built, because the constructor puts the
        // defaults into the set and would wipe it out.
        MakeSampleSet(set);
        // Colour 146 is planted as a tripwire: opening the cockpit dialog on the real set turns it
        // into 148, so the comparison with the copy fails if the preparation opens the dialog
        // instead of only building it.
        set.CockpitColour[vyr::ColourIndex(3, 2)] = 146;
        set.Saved = true;
        const vyr::EditSet before = set;

        form.PrepareEditorsAfterFirstPaint();
        // Gives the form a chance to start too early. The window has not been shown, so no paint
        // can have happened and nothing may be built yet.
        QApplication::processEvents();
        QVERIFY(!form.EditorsPrepared());  // nothing before the window is painted
        form.show();
        // The editors are built from the event loop, so the test keeps it running until the form
        // reports that it is done, for ten seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(form.EditorsPrepared(), 10000);

        QVERIFY(set == before);
        QCOMPARE(form.History().Stack().count(), 0);
        QVERIFY(prompter.records.empty());
        // Two dialogs remain, the cockpit and its picker. An editor built on the scratch copy and
        // not deleted would raise the count.
        const QList<QDialog*> kept = form.findChildren<QDialog*>();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(form.findChildren<TCockpitDlg*>().size(), 1);
        QCOMPARE(form.findChildren<TPaletteDlg*>().size(), 1);

        // The player's click shows the very dialog prepared, after its opening.
        QDialog* shown = nullptr;
        form.SetDialogRunner([&](QDialog& dialog) {
            shown = &dialog;
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Find<QPushButton>(form, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(shown, static_cast<QDialog*>(form.findChild<TCockpitDlg*>()));
        // The click does what the preparation left undone: 146 has become 148 in the set, even
        // though this runner never shows the dialog itself.
        QCOMPARE(int(set.CockpitColour[vyr::ColourIndex(3, 2)]), 148);
    }

    // A dialog the player opened before the preparation got its turn is not
    // kept waiting by it: nothing is built while it runs, all of it after.
    void noEditorIsPreparedWhileAModalDialogRuns()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // The preparation is asked for before the window is shown, so its turn comes while the
        // modal dialog below is already running its own event loop.
        form.PrepareEditorsAfterFirstPaint();
        form.show();
        QDialog modal(&form);
        bool builtMeanwhile = false;
        // The timer fires inside the modal loop after 400 ms, looks for the cockpit dialog and
        // then ends the loop. The result goes into a variable because a failing check inside the
        // lambda would return only from the lambda.
        QTimer::singleShot(400, &modal, [&] {
            builtMeanwhile = form.findChild<TCockpitDlg*>() != nullptr;
            modal.accept();
        });
        modal.exec();
        QVERIFY(!builtMeanwhile);
        // The preparation has been put off, not dropped: directly after the dialog it is still to
        // be done, and the wait below sees it happen once the normal event loop runs again.
        QVERIFY(!form.EditorsPrepared());
        QTRY_VERIFY_WITH_TIMEOUT(form.EditorsPrepared(), 10000);
        QVERIFY(form.findChild<TCockpitDlg*>() != nullptr);
    }

    void aboutBox()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QString shownProduct, title, licence;
        bool hasOk = false;
        // The texts are copied while the dialog is being run, so the checks below do not depend on
        // it still existing. A label that cannot be found leaves its string empty and the
        // comparison reports it.
        form.SetDialogRunner([&](QDialog& dialog) {
            if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("ProductName")))
                shownProduct = label->text();
            if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("Licence")))
                licence = label->text();
            title = dialog.windowTitle();
            hasOk = dialog.findChild<QPushButton*>(QStringLiteral("OKButton")) != nullptr;
            return int(QDialog::Accepted);
        });
        form.About2Click();
        QCOMPARE(shownProduct, QStringLiteral("VYR Editor v2.1"));
        QCOMPARE(title, QStringLiteral("About"));
        // The licence text may be broken over several lines for display; simplified() turns each
        // run of white space into one blank, so only the words are compared.
        QCOMPARE(licence.simplified(), QStringLiteral("Free software under the GNU General Public License, version 3 "
                                                      "or later. It comes with no warranty."));
        QVERIFY(hasOk);
    }

    // The button Tab reaches is framed clearly in the highlight colour; the
    // one it left is not.
    void theFocusedButtonIsFramedClearly()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* names = Find<QPushButton>(form, "Names1");
        auto* laps = Find<QPushButton>(form, "RaceLaps1");
        // The focus is given with Tab as its reason, so the button is drawn as it is for a player
        // who uses the keyboard.
        names->setFocus(Qt::TabFocusReason);
        // Draws the button into an image and counts the pixels that have exactly the highlight
        // colour. For a button of 100 by 30 the limit is 2 * 130 = 260: a ring one pixel wide has
        // 256 and is not enough, one of two pixels has 504 and may lose some at the corners.
        const auto framed = [](QPushButton* button) {
            const QImage shot = button->grab().toImage();
            const QRgb highlight = button->palette().color(QPalette::Highlight).rgb();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += shot.pixel(x, y) == highlight;
            // Two pixels all round, less the corners the style rounds off.
            return count >= 2 * (shot.width() + shot.height());
        };
        QVERIFY(framed(names));
        QTest::keyClick(names, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(laps));
        QVERIFY(framed(laps));
        // The first button is drawn again after it lost the focus. Without this check a frame
        // painted on every button would pass.
        QVERIFY(!framed(names));
    }
};

// Makes the QApplication these widgets need and runs the private slots one after another, taking
// the rows of a test from the slot with the same name and "_data" behind it. The class is declared
// in a source file, so the moc output has to be included below.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
