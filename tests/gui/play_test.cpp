// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play on Linux, end to end: both exports, then the game started
// through a stand-in Wine (or DOSBox) on the PATH, a script that records its
// working folder, WINEPREFIX, its arguments and the bytes of the two files
// it finds, writes the qelstate.sav the test gives it, and exits with the
// status the test asks for. Then the status bar, the questions while it runs,
// the offer to import what it changed, and the player's own command.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <signal.h>
#include <sys/wait.h>
#include <vector>

#include "exchange/exe_exchange.h"
#include "model/layout/checksum.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"
#include "shell/config_dlg.h"
#include "shell/game_controller.h"
#include "shell/main_form.h"
#include "shell/play_controller.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stand-in: what it records goes to $VYR_PLAY_RECORD.
constexpr char FakeLauncher[] = R"(#!/bin/sh
PATH=/usr/bin:/bin
rec="$VYR_PLAY_RECORD"
pwd -P > "$rec/cwd"
printf '%s\n' "${WINEPREFIX-(unset)}" > "$rec/prefix"
: > "$rec/args"
for a in "$@"; do printf '%s\n' "$a" >> "$rec/args"; done
cp qelstate.sav "$rec/seen.sav"
cp vyr.exe "$rec/seen.exe"
[ -f "$rec/changed.sav" ] && cp "$rec/changed.sav" qelstate.sav
if [ -f "$rec/wait" ]; then
  n=0
  while [ ! -f "$rec/go" ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done
fi
exit $(cat "$rec/status" 2>/dev/null || echo 0)
)";

// An executable of the known build whose header says what it is: a 64-bit
// Windows program (which every Wine starts), or a DOS one.
Bytes GameExecutable(bool windows)
{
    Bytes bytes = SyntheticExecutable();
    bytes[0] = 'M';
    bytes[1] = 'Z';
    for (std::size_t i = 2; i < 0x40; ++i)
        bytes[i] = 0;
    if (windows) {
        bytes[0x3C] = 0x80;
        const Bytes pe{'P', 'E', 0, 0};
        std::copy(pe.begin(), pe.end(), bytes.begin() + 0x80);
        bytes[0x98] = 0x0B;
        bytes[0x99] = 0x02;
    }
    return bytes;
}

QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no file %1)").arg(path)};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    QString bin_, record_, prefix_, game_;
    QByteArray oldPath_;
    FakePrompter prompter_;
    vyr::EditSet set_;
    std::unique_ptr<TMainForm> form_;

    std::string Game(const char* name) const { return (game_ + QLatin1Char('/') + QLatin1String(name)).toStdString(); }
    QString Record(const char* name) const { return record_ + QLatin1Char('/') + QLatin1String(name); }
    void Touch(const char* name, const QByteArray& text = {}) const
    {
        WriteText(Record(name).toStdString(), text.toStdString());
    }

    void InstallLauncher(const char* name)
    {
        const std::string path = (bin_ + QLatin1Char('/') + QLatin1String(name)).toStdString();
        WriteText(path, FakeLauncher);
        QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void Act(std::function<void(QDialog&)> act)
    {
        form_->SetDialogRunner([act = std::move(act)](QDialog& dialog) {
            // Shown, as exec() shows it: its opening fills it.
            dialog.show();
            act(dialog);
            return dialog.result();
        });
    }
    bool WaitUntilEnded() const
    {
        return QTest::qWaitFor([this] { return !form_->Play().Running(); }, 20000);
    }
    QString StatusLine() const { return form_->statusBar()->currentMessage(); }

private slots:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QDir dir(root_->path());
        dir.mkpath(QStringLiteral("bin"));
        dir.mkpath(QStringLiteral("record"));
        dir.mkpath(QStringLiteral("pfx/drive_c/VYR"));
        bin_ = QDir(dir.filePath(QStringLiteral("bin"))).canonicalPath();
        record_ = dir.filePath(QStringLiteral("record"));
        prefix_ = QDir(dir.filePath(QStringLiteral("pfx"))).canonicalPath();
        game_ = prefix_ + QStringLiteral("/drive_c/VYR");
        oldPath_ = qgetenv("PATH");
        // Only the stand-ins: this system's own Wine is never started.
        qputenv("PATH", bin_.toLocal8Bit());
        qputenv("VYR_PLAY_RECORD", record_.toLocal8Bit());
        qputenv("WINEPREFIX", "/elsewhere/prefix");

        WriteAllBytes(Game("vyr.exe"), GameExecutable(true));
        WriteAllBytes(Game("qelstate.sav"), SyntheticStateFile());
        prompter_ = FakePrompter{};
        set_ = vyr::EditSet{};
        form_ = std::make_unique<TMainForm>(set_, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
        MakeSampleSet(set_);
        set_.GamePath().Assign(game_.toStdString() + "/");
        set_.RaceLaps[3] = 77;
        set_.Saved = true;
        form_->Play().SetPollInterval(std::chrono::milliseconds(20));
        prompter_.Clear();
    }
    void cleanup()
    {
        Touch("go");
        if (form_ && form_->Play().Running())
            QVERIFY(WaitUntilEnded());
        form_.reset();
        qputenv("PATH", oldPath_);
        qunsetenv("VYR_PLAY_RECORD");
        qunsetenv("WINEPREFIX");
        root_.reset();
    }

    void playExportsBothThenStartsTheGameThroughWineInItsPrefix()
    {
        InstallLauncher("wine");
        Touch("status", "3");
        // What the game writes: the state with another name for car 1.
        vyr::EditSet played = set_;
        vyr::StoreText(played.DriverName[1], "Game Champion");
        vyr::PackStateImage(played);
        vyr::RenewStateImageChecksum(played.StateImage);
        WriteAllBytes(Record("changed.sav").toStdString(), Bytes(played.StateImage.begin(), played.StateImage.end()));

        // As a player does: the toolbar's button.
        QTest::mouseClick(Find<QToolButton>(*form_, "PlayButton"), Qt::LeftButton);
        QVERIFY2(prompter_.records.empty(), qPrintable(prompter_.Messages().join(QLatin1Char('\n'))));
        QVERIFY2(StatusLine().startsWith(QStringLiteral("VYR started in ") + game_), qPrintable(StatusLine()));
        QVERIFY(WaitUntilEnded());

        // The game saw the files exactly as the set exports them, in its folder and prefix.
        QCOMPARE(Lines(Record("cwd")), QStringList{game_});
        QCOMPARE(Lines(Record("prefix")), QStringList{prefix_});
        QCOMPARE(Lines(Record("args")), QStringList{game_ + QStringLiteral("/vyr.exe")});
        const Bytes seenState = ReadAllBytes(Record("seen.sav").toStdString());
        QVERIFY(seenState == Bytes(set_.StateImage.begin(), set_.StateImage.end()));
        const Bytes seenExe = ReadAllBytes(Record("seen.exe").toStdString());
        QCOMPARE(int(seenExe.at(1951848 + 2)), 77);
        // The backups the first export makes, as Export makes them.
        QVERIFY(ReadAllBytes(Game("qelstate.sav.bak")) == SyntheticStateFile());
        QVERIFY(ReadAllBytes(Game("vyr.exe.bak")) == GameExecutable(true));

        QCOMPARE(StatusLine(), QStringLiteral("VYR has ended: it exited with status 3."));
        // Asked, and the answer (no) left the offer in the menu.
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Question), 1);
        QVERIFY(prompter_.records.back().text.startsWith(QStringLiteral("VYR has changed qelstate.sav")));
        auto* importChanged = Find<QAction>(*form_, "ImportChanged1");
        QVERIFY(importChanged->isEnabled());
        QVERIFY2(QByteArray(vyr::TextOf(set_.DriverName[1]).c_str()) != "Game Champion", "never taken by itself");

        // Import What the Game Changed: the differences, taken as one step.
        bool shown = false;
        Act([&](QDialog& dialog) {
            shown = true;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("What the Game Changed"));
            auto* tree = Find<QTreeWidget>(dialog, "DifferenceTree");
            const auto rows = tree->findItems(QStringLiteral("Names and Car Numbers"), Qt::MatchStartsWith, 0);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.front()->childCount(), 1);  // the one name the game changed
            rows.front()->setCheckState(0, Qt::Checked);
            QTest::mouseClick(Find<QPushButton>(dialog, "TakeBtn"), Qt::LeftButton);
        });
        const int steps = form_->History().Stack().count();
        importChanged->trigger();
        QVERIFY(shown);
        QCOMPARE(QByteArray(vyr::TextOf(set_.DriverName[1]).c_str()), QByteArray("Game Champion"));
        QCOMPARE(form_->History().Stack().count(), steps + 1);
        QVERIFY(!importChanged->isEnabled());
        form_->History().Stack().undo();
        QVERIFY(QByteArray(vyr::TextOf(set_.DriverName[1]).c_str()) != "Game Champion");
    }

    void answeringYesWhenTheGameChangedItsStateShowsTheChanges()
    {
        InstallLauncher("wine");
        vyr::EditSet played = set_;
        vyr::StoreText(played.TeamName[2], "Renamed");
        vyr::PackStateImage(played);
        vyr::RenewStateImageChecksum(played.StateImage);
        WriteAllBytes(Record("changed.sav").toStdString(), Bytes(played.StateImage.begin(), played.StateImage.end()));
        QString shownTitle;
        Act([&](QDialog& dialog) { shownTitle = dialog.windowTitle(); });
        prompter_.answers = {Prompter::Answer::Yes};
        form_->Game().Play1Click();
        QVERIFY(WaitUntilEnded());
        QCOMPARE(shownTitle, QStringLiteral("What the Game Changed"));
        // Looked at, nothing taken: the set is as it was.
        QVERIFY(QByteArray(vyr::TextOf(set_.TeamName[2]).c_str()) != "Renamed");
    }

    void gameThatEndsWellAndChangesNothingIsSaidSo()
    {
        InstallLauncher("wine");
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F5);
        QVERIFY(form_->Play().Running());
        QVERIFY(WaitUntilEnded());
        QCOMPARE(StatusLine(), QStringLiteral("VYR has ended."));
        QVERIFY(!Find<QAction>(*form_, "ImportChanged1")->isEnabled());
    }

    void failedExportStartsNothing_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("message");
        QTest::newRow("no vyr.exe") << QStringLiteral("vyr.exe")
                                    << QStringLiteral("vyr.exe don't exist.\r\nCheck VYR path in File/Config.");
        QTest::newRow("game folder gone") << QString() << QStringLiteral("Path not found");
    }

    void failedExportStartsNothing()
    {
        QFETCH(QString, remove);
        QFETCH(QString, message);
        InstallLauncher("wine");
        if (remove.isEmpty())
            QDir(game_).removeRecursively();
        else
            QFile::remove(game_ + QLatin1Char('/') + remove);
        form_->Game().Play1Click();
        // The export's own message, and nothing after it.
        QCOMPARE(prompter_.Messages().size(), 1);
        QVERIFY2(prompter_.Messages().front().startsWith(message), qPrintable(prompter_.Messages().front()));
        QVERIFY(!form_->Play().Running());
        QVERIFY(!QFile::exists(Record("cwd")));
    }

    void missingStarterIsNamedWithTheReadme_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("says");
        QTest::newRow("Windows game, no Wine") << true << QStringLiteral("is a Windows program, and Wine");
        QTest::newRow("DOS game, no DOSBox") << false << QStringLiteral("is a DOS program, and DOSBox");
    }

    void missingStarterIsNamedWithTheReadme()
    {
        QFETCH(bool, windows);
        QFETCH(QString, says);
        WriteAllBytes(Game("vyr.exe"), GameExecutable(windows));
        form_->Game().Play1Click();
        QCOMPARE(prompter_.Messages().size(), 1);
        const QString text = prompter_.Messages().front();
        QVERIFY2(text.startsWith(game_ + QStringLiteral("/vyr.exe ") + says), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("README \u203a Playing the game")), qPrintable(text));
        QVERIFY(!form_->Play().Running());
        // The exports were done all the same: the player may start the game by hand.
        QVERIFY(ReadAllBytes(Game("qelstate.sav")) == Bytes(set_.StateImage.begin(), set_.StateImage.end()));
    }

    void dosGameGoesToDosBox()
    {
        InstallLauncher("dosbox");
        InstallLauncher("wine");
        WriteAllBytes(Game("vyr.exe"), GameExecutable(false));
        form_->Game().Play1Click();
        QVERIFY(WaitUntilEnded());
        QCOMPARE(Lines(Record("args")), (QStringList{game_ + QStringLiteral("/vyr.exe"), QStringLiteral("-exit")}));
        QCOMPARE(Lines(Record("cwd")), QStringList{game_});
        // DOSBox gets the editor's environment as it is.
        QCOMPARE(Lines(Record("prefix")), QStringList{QStringLiteral("/elsewhere/prefix")});
    }

    void exportAndPlayWhileTheGameRunsAskFirst()
    {
        InstallLauncher("wine");
        Touch("wait");
        form_->Game().Play1Click();
        QVERIFY(form_->Play().Running());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Record("seen.exe")), 10000);
        const Bytes exported = ReadAllBytes(Game("qelstate.sav"));
        set_.RaceLaps[3] = 55;
        vyr::StoreText(set_.TeamName[1], "Changed");
        prompter_.Clear();

        // No: nothing is written.
        prompter_.answers = {Prompter::Answer::No, Prompter::Answer::No, Prompter::Answer::No};
        Find<QAction>(*form_, "ExportSAV1")->trigger();
        Find<QAction>(*form_, "ExportEXE1")->trigger();
        Find<QAction>(*form_, "Play1")->trigger();
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Question), 3);
        QVERIFY(prompter_.records[0].text.startsWith(QStringLiteral("VYR is still running")));
        QVERIFY(ReadAllBytes(Game("qelstate.sav")) == exported);
        QCOMPARE(int(ReadAllBytes(Game("vyr.exe")).at(1951848 + 2)), 77);

        // Yes: the export goes ahead.
        prompter_.answers = {Prompter::Answer::Yes};
        Find<QAction>(*form_, "ExportEXE1")->trigger();
        QCOMPARE(int(ReadAllBytes(Game("vyr.exe")).at(1951848 + 2)), 55);
        Touch("go");
        QVERIFY(WaitUntilEnded());
    }

    void closingTheEditorLeavesTheGameRunning()
    {
        InstallLauncher("wine");
        Touch("wait");
        form_->Game().Play1Click();
        const pid_t game = form_->Play().Process();
        QVERIFY(game > 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Record("seen.exe")), 10000);
        form_->show();
        QVERIFY(form_->close());
        form_.reset();
        QCOMPARE(::kill(game, 0), 0);
        Touch("go");
        // Collected here, as the system collects it once the editor is gone.
        int status = 0;
        QCOMPARE(::waitpid(game, &status, 0), game);
        QVERIFY(WIFEXITED(status));
    }

    void ownCommandFromConfigureReplacesTheChoice()
    {
        InstallLauncher("my-launcher");
        Act([](QDialog& dialog) {
            auto* command = Find<QLineEdit>(dialog, "PlayCommandEB");
            QVERIFY(command->isVisibleTo(&dialog));
            command->setText(QStringLiteral("my-launcher --run \"%GAME%/vyr.exe\" \"two words\""));
            QTest::mouseClick(Find<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QToolButton>(*form_, "SpeedButton19"), Qt::LeftButton);
        QCOMPARE(form_->Play().OwnCommand(), std::string("my-launcher --run \"%GAME%/vyr.exe\" \"two words\""));
        form_->Game().Play1Click();
        QVERIFY2(prompter_.records.empty(), qPrintable(prompter_.Messages().join(QLatin1Char('\n'))));
        QVERIFY(WaitUntilEnded());
        QCOMPARE(Lines(Record("args")), (QStringList{QStringLiteral("--run"), game_ + QStringLiteral("/vyr.exe"),
                                                     QStringLiteral("two words")}));
        QCOMPARE(Lines(Record("cwd")), QStringList{game_});
        QCOMPARE(Lines(Record("prefix")), QStringList{QStringLiteral("/elsewhere/prefix")});
        // Kept in zazir.ini, not in the set.
        form_->FormClose();
        const std::string ini = ReadText(QDir(root_->path()).filePath(QStringLiteral("zazir.ini")).toStdString());
        QVERIFY2(ini.find("[Play]") != std::string::npos, ini.c_str());
        QVERIFY2(ini.find("Command=my-launcher --run \"%GAME%/vyr.exe\" \"two words\"") != std::string::npos,
                 ini.c_str());
    }

    // Through the real Wine, with the Windows stand-in game (tools/wine-check/vyr_check.c)
    // padded to vyr.exe's length; make wine-check builds it and names it in
    // VYR_WINE_GAME. Wine sees the game folder as C:\VYR only when it runs in
    // the prefix the folder lies in.
    void realWineRunsTheGameInItsOwnPrefix()
    {
        const QByteArray standIn = qgetenv("VYR_WINE_GAME");
        if (standIn.isEmpty())
            QSKIP("VYR_WINE_GAME names no Windows stand-in game (make wine-check builds one)");
        qputenv("PATH", oldPath_);
        Bytes game = ReadAllBytes(standIn.toStdString());
        QVERIFY(!game.empty() && game.size() < 596955);
        game.resize(vyr::ExeMinimumSize + 100, 0);
        WriteAllBytes(Game("vyr.exe"), game);
        Touch("status", "3");
        form_->Game().Play1Click();
        QVERIFY2(prompter_.records.empty(), qPrintable(prompter_.Messages().join(QLatin1Char('\n'))));
        // Wine sets a new prefix up on its first start, for a minute or so.
        QVERIFY(QTest::qWaitFor([this] { return !form_->Play().Running(); }, 180000));
        QCOMPARE(Lines(Record("cwd")), QStringList{QStringLiteral("C:\\VYR")});
        QCOMPARE(Lines(Record("prefix")), QStringList{prefix_});
        QCOMPARE(Lines(Record("args")), QStringList{});
        QVERIFY(ReadAllBytes(Record("seen.sav").toStdString()) ==
                Bytes(set_.StateImage.begin(), set_.StateImage.end()));
        QCOMPARE(StatusLine(), QStringLiteral("VYR has ended: it exited with status 3."));
        // Wine's server of that prefix ends before the prefix is removed.
        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), prefix_);
        server.setProcessEnvironment(environment);
        server.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
        QVERIFY(server.waitForFinished(30000));
    }

    void ownCommandThatIsNotThereIsReported()
    {
        form_->Play().SetOwnCommand("no-such-launcher %GAME%");
        form_->Game().Play1Click();
        QCOMPARE(prompter_.Messages(),
                 QStringList{QStringLiteral("VYR could not be started: no-such-launcher: no such program")});
        QVERIFY(!form_->Play().Running());
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
