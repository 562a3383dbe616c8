// SPDX-License-Identifier: GPL-3.0-or-later
// The vyrjam.exe run against a fake converter: a shell script in a temporary
// game folder that records its working directory and arguments, writes the
// texture file it is asked for, and can instead fail, be killed, write
// nothing or keep running, one way for each texture.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_runner.h"
#include "bitmaps/jam_running_dlg.h"
#include "widgets/command.h"
#include "shell/main_form.h"
#include "widgets/text.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"

namespace {

using Kind = FakePrompter::Kind;

using namespace std::chrono_literals;

// What the fake converter does after it has recorded its call.
struct Behaviour {
    bool hold = false;     // keeps running until the record folder holds "release"
    bool writeJam = true;  // writes the texture file named after -j
    int exitCode = 0;
    // The signal comes after the texture file is written, so a converter can leave a good file and
    // still end badly.
    const char* signal = nullptr;  // ends itself with this signal, e.g. "KILL"
    bool ignoreTerm = false;       // a plain request to end does not end it
};

// Quick to notice an ended converter; a limit no converter here comes near
// unless it is held.
const JamWatchTimes FastWatch{20s, 20ms};

// The first line of the report on failed converters; the expected texts append one line for each
// team to it, parted by \r\n with none at the end.
const QString Header = QStringLiteral("vyrjam.exe did not convert the bitmaps of these teams:\r\n");
const QString Readme = QStringLiteral("README \u203a The texture converter on Linux");

// The first bytes of a Windows program: "MZ", the offset of "PE\0\0", and
// the optional header's magic (0x10B 32-bit, 0x20B 64-bit).
QByteArray WindowsProgram(int magic)
{
    // The buffer starts as zeros, so setting the one byte at 0x3C makes the four-byte offset there
    // read as 0x80.
    QByteArray bytes(0x200, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = char(0x80);
    // The length is given because the signature holds NUL bytes; taken as a plain C string it
    // would end after "PE".
    bytes.replace(0x80, 4, QByteArray("PE\0\0", 4));
    // The optional header follows the 4-byte signature and the 20-byte file header: 0x80 + 4 + 20
    // = 0x98. The magic is stored low byte first, so 0x20B becomes 0x0B, 0x02.
    bytes[0x98] = char(magic & 0xFF);
    bytes[0x99] = char(magic >> 8);
    return bytes;
}

// binfmt_misc hands every "MZ" file to Wine where its handler is on, so a
// Windows program then starts whatever this test gives it.
bool WineHandlerOn()
{
    // The first line of this file is "enabled" or "disabled". Where no such handler is registered
    // the file does not exist, open fails and the answer is false.
    QFile handler(QStringLiteral("/proc/sys/fs/binfmt_misc/wine"));
    return handler.open(QIODevice::ReadOnly) && handler.readLine().startsWith("enabled");
}

// One start of the fake converter, read back from its record file: the first line is the tag, the
// second the folder and each further line one argument.
struct Call {
    QString tag;        // which converter ran
    QString directory;  // its working directory
    QStringList arguments;
};

// The script reports its folder with pwd -P, which has symbolic links resolved. A temporary folder
// reached through a link would otherwise compare unequal although it is the same place. A path
// that does not exist gives an empty string.
QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// An existing file is replaced. A failure ends the whole test program, since a helper cannot
// return from the test that called it, and a half-made folder would make later results
// meaningless.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

class JamRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Kept before the first init changes the working folder and PATH; cleanup puts both back
        // after each test.
        originalDir = QDir::currentPath();
        originalPath = qgetenv("PATH");
    }

    void init()
    {
        // Runs before each data row as well, so no record, texture or release file of one row is
        // seen by the next.
        root = std::make_unique<QTemporaryDir>();
        QDir top(root->path());
        // A blank in the game folder's name must not matter either.
        QVERIFY(top.mkpath(QStringLiteral("vyr game/gamejams")));
        QVERIFY(top.mkpath(QStringLiteral("records")));
        QVERIFY(top.mkpath(QStringLiteral("bin")));
        QVERIFY(top.mkpath(QStringLiteral("start")));
        // The game folder ends with a slash, and the texture folder's path is made by appending to
        // it.
        gameFolder = top.filePath(QStringLiteral("vyr game")) + QLatin1Char('/');
        textureFolder = gameFolder + QStringLiteral("gamejams");
        recordFolder = top.filePath(QStringLiteral("records"));
        binFolder = top.filePath(QStringLiteral("bin"));
        startFolder = top.filePath(QStringLiteral("start"));
        // Only the test's own folder is searched for the converter.
        qputenv("PATH", binFolder.toLocal8Bit());

        MakeFactorySampleSet(set);  // the rows are written against the factory tables
        set.GamePath().Assign(ToBytes(gameFolder));
        set.StartDir = startFolder.toStdString();
        // The editor's own working folder, which the run must leave alone.
        QDir::setCurrent(recordFolder);
        // A new prompter has no records, so the tests can compare the number of messages with
        // fixed counts.
        prompter = FakePrompter{};
        // No Wine of this machine's own: the rows say which loaders there are.
        wine = WineLayout{top.filePath(QStringLiteral("wine/wine")).toStdString(),
                          top.filePath(QStringLiteral("wine/wine64")).toStdString(),
                          {}};
        gauge.clear();
        progressWindow.clear();
    }

    void cleanup()
    {
        // Converters a test left running are stopped and collected here,
        // after their watcher is gone (a collected one's id may be reused).
        for (const QPointer<JamWatcher>& watcher : watchers) {
            if (!watcher)
                continue;
            // The ids are copied first because the watcher cannot be asked once it is deleted.
            // Deleting it leaves its converters running, so they have to be ended one by one
            // below.
            const std::vector<pid_t> running = watcher->Running();
            delete watcher.data();
            for (pid_t pid : running) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        watchers.clear();
        // The working folder usually lies inside the temporary one, so it is left before root
        // removes that folder.
        QDir::setCurrent(originalDir);
        qputenv("PATH", originalPath);
        root.reset();
    }

    void noBitmapsStartsNothing()
    {
        InstallConverter(textureFolder, "folder");
        // Folders only: Wine takes a backslash as a separator too.
        set.BitmapName[3].Assign("/home/player/pics/");
        set.BitmapName[4].Assign("C:\\my dir\\");
        set.BitmapName[5].Assign("/home/player/pics\\");
        QDir::setCurrent(recordFolder);
        const JamRunOutcome outcome = Run();

        QVERIFY(outcome.started.empty());
        QVERIFY(outcome.notStarted.empty());
        QVERIFY(gauge.isEmpty());
        QVERIFY(windowWasShown);
        QVERIFY(!progressWindow);
        QVERIFY(prompter.records.empty());
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        // Every converter a run starts is watched, so no watcher means none.
        QVERIFY(outcome.processes.empty());
        QVERIFY(!outcome.watcher);
        QVERIFY(Calls().isEmpty());
    }

    void teamsSixAndFourteenOnly()
    {
        InstallConverter(textureFolder, "folder");
        set.BitmapName[3].Assign("/home/player/pics/");
        set.BitmapName[6].Assign("/home/player/pics/lotus gray.bmp");
        set.BitmapName[14].Assign("pacifica.bmp");
        const JamRunOutcome outcome = Run();

        QCOMPARE(outcome.started, (std::vector<int>{6, 14}));
        QCOMPARE(gauge, (QList<int>{42, 43, 44, 45, 100}));
        QVERIFY(prompter.records.empty());
        QVERIFY(!progressWindow);
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));

        const QList<Call> calls = WaitForCalls(2);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].arguments, (QStringList{QStringLiteral("-b/home/player/pics/lotus gray.bmp"),
                                                  QStringLiteral("-jlotus.jam"), QStringLiteral("/y")}));
        QCOMPARE(calls[1].arguments, (QStringList{QStringLiteral("-bpacifica.bmp"), QStringLiteral("-jpacific.jam"),
                                                  QStringLiteral("/y")}));
        for (const Call& call : calls) {
            QCOMPARE(call.tag, QStringLiteral("folder"));
            QCOMPARE(call.directory, Canonical(textureFolder));
        }
        // Once both have ended no third one comes.
        QCOMPARE(outcome.processes.size(), std::size_t(2));
        QVERIFY(WaitForReport(outcome));
        QCOMPARE(Calls().size(), 2);
    }

    void everyTeamGetsItsTextureAndTheWholeGauge()
    {
        InstallConverter(textureFolder, "folder");
        for (int t = 1; t <= 14; ++t)
            set.BitmapName[t].Assign("/pics/car" + std::to_string(t) + ".bmp");
        const JamRunOutcome outcome = Run();

        QCOMPARE(outcome.started.size(), std::size_t(14));
        // The values, like those with two teams, pass through 42, 43, 44 and 45 and end at 100.
        // Repeated values leave no entry, so this list shows steps of the bar and not calls to it.
        const QList<int> expected{7,  8,  9,  14, 15, 16, 21, 22, 23, 28, 29, 30, 35, 36, 37, 42, 43, 44, 45, 50, 51,
                                  52, 57, 58, 59, 64, 65, 66, 71, 72, 73, 78, 79, 80, 85, 86, 87, 92, 93, 94, 95, 100};
        QCOMPARE(gauge, expected);

        const char* const textures[14] = {"williams.jam", "tyrrell.jam", "benetton.jam", "mclaren.jam", "footwork.jam",
                                          "lotus.jam",    "jordan.jam",  "larrous.jam",  "minardi.jam", "ligier.jam",
                                          "ferrari.jam",  "sauber.jam",  "simtek.jam",   "pacific.jam"};
        QStringList wanted, got;
        for (int t = 1; t <= 14; ++t)
            wanted << QStringLiteral("-b/pics/car%1.bmp -j%2 /y").arg(t).arg(QLatin1String(textures[t - 1]));
        for (const Call& call : WaitForCalls(14))
            got << call.arguments.join(QLatin1Char(' '));
        // The expected lines need the order Calls uses, which compares text: car1 is followed by
        // car10 to car14, and car2 comes after those.
        std::sort(wanted.begin(), wanted.end());
        QCOMPARE(got, wanted);
    }

    void bitmapNameWithBlanksAndShellCharactersStaysOneArgument()
    {
        InstallConverter(textureFolder, "folder");
        // Should a shell ever read this name, one of its touch commands would leave a PWNED file
        // behind. The three folders searched at the end include the converter's own working
        // folder, where such a file would most likely land.
        const std::string name = "/pics/my car; touch PWNED $(touch PWNED2) `touch PWNED3` 'a' \"b\" &|<>*.bmp";
        set.BitmapName[2].Assign(name);
        // Makes sure the set kept the whole name; a name cut on storing would lose some of the
        // characters this test is about.
        QVERIFY(set.BitmapName[2].Str() == name);
        Run();

        const QList<Call> calls = WaitForCalls(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments, (QStringList{QStringLiteral("-b") + FromBytes(name),
                                                  QStringLiteral("-jtyrrell.jam"), QStringLiteral("/y")}));
        for (const QString& folder : {textureFolder, startFolder, recordFolder})
            QVERIFY(QDir(folder).entryList({QStringLiteral("PWNED*")}).isEmpty());
    }

    void converterIsLookedForInTheTextureFolderFirst_data()
    {
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<bool>("blockedBefore");  // one that cannot run earlier on the PATH
        QTest::addColumn<QString>("tag");
        QTest::newRow("texture folder") << true << false << false << "folder";
        QTest::newRow("search path") << false << true << false << "path";
        QTest::newRow("both") << true << true << false << "folder";
        QTest::newRow("one that cannot run, then one that can") << false << true << true << "path";
    }

    void converterIsLookedForInTheTextureFolderFirst()
    {
        QFETCH(bool, inFolder);
        QFETCH(bool, onPath);
        QFETCH(bool, blockedBefore);
        QFETCH(QString, tag);
        if (inFolder)
            InstallConverter(textureFolder, "folder");
        if (onPath)
            InstallConverter(binFolder, "path");
        // This folder stands before the good one on the PATH and holds a converter without the
        // execute bit. The search has to go on past it, so the tag must be "path" and not
        // "blocked".
        if (blockedBefore) {
            const QString blocked = root->filePath(QStringLiteral("blocked"));
            QVERIFY(QDir().mkpath(blocked));
            InstallConverter(blocked, "blocked");
            QFile(blocked + QStringLiteral("/vyrjam.exe")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            qputenv("PATH", (blocked + QLatin1Char(':') + binFolder).toLocal8Bit());
        }
        set.BitmapName[1].Assign("/pics/car.bmp");
        Run();
        const QList<Call> calls = WaitForCalls(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].tag, tag);
        QCOMPARE(calls[0].directory, Canonical(textureFolder));
        QVERIFY(prompter.records.empty());
    }

    // Said once for the run, in the player's words: the converter's whole
    // path, what is wrong, and where the README tells how to mend it.
    // %T is the texture folder, %B the folder on the PATH.
    void converterThatCannotStartIsReported_data()
    {
        // The texts hold %T and %B because Qt Test calls this function before init has made the
        // row's folders. The test function puts the real paths in.
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nowhere") << "none"
                                 << "vyrjam.exe is neither in %T nor on the PATH";
        const QString notExecutable = QStringLiteral(
            "/vyrjam.exe is not marked as a program that may be started: make it one with chmod +x, as described in ");
        QTest::newRow("not executable") << "not executable" << QStringLiteral("%T") + notExecutable + Readme;
        QTest::newRow("not executable, on the PATH")
            << "not executable on PATH" << QStringLiteral("%B") + notExecutable + Readme;
        QTest::newRow("no known format") << "garbage"
                                         << "%T/vyrjam.exe is not a program this system can start";
        QTest::newRow("its interpreter missing")
            << "no interpreter"
            << "%T/vyrjam.exe names a program to start it (on its first line) that is missing";
        QTest::newRow("Windows program, no handler")
            << "windows"
            << QStringLiteral("%T/vyrjam.exe is a Windows program and this system has no handler for it: set up Wine "
                              "as described in ") +
                   Readme;
        QTest::newRow("32-bit Windows program, only the 64-bit Wine")
            << "windows32"
            << QStringLiteral("%T/vyrjam.exe is a 32-bit Windows program and this system has only the 64-bit Wine: "
                              "install wine32:i386 as described in ") +
                   Readme;
    }

    void converterThatCannotStartIsReported()
    {
        QFETCH(QString, converter);
        QFETCH(QString, reason);
        const QString inFolder = textureFolder + QStringLiteral("/vyrjam.exe");
        const auto noExecuteBit = [](const QString& path) {
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        };
        const auto executable = [](const QString& path) {
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        if (converter == QLatin1String("not executable")) {
            InstallConverter(textureFolder, "folder");
            noExecuteBit(inFolder);
        } else if (converter == QLatin1String("not executable on PATH")) {
            InstallConverter(binFolder, "path");
            noExecuteBit(binFolder + QStringLiteral("/vyrjam.exe"));
        } else if (converter == QLatin1String("garbage")) {
            WriteText(inFolder, QByteArray("\x7f\x01\x02 no program this system knows\n"));
            executable(inFolder);
        } else if (converter == QLatin1String("no interpreter")) {
            WriteText(inFolder, "#!" + QFile::encodeName(root->filePath(QStringLiteral("no-such-shell"))) + "\n");
            executable(inFolder);
        } else if (converter == QLatin1String("windows")) {
            if (WineHandlerOn())
                QSKIP("binfmt_misc hands Windows programs to Wine on this system");
            WriteText(inFolder, WindowsProgram(0x20B));
            executable(inFolder);
        } else if (converter == QLatin1String("windows32")) {
            // Wine's 64-bit loader is there and its 32-bit one is not.
            QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(wine.loader64)).path()));
            WriteText(QString::fromStdString(wine.loader64), "#!/bin/sh\n");
            WriteText(inFolder, WindowsProgram(0x10B));
            executable(inFolder);
        }
        reason.replace(QStringLiteral("%T"), Canonical(textureFolder)).replace(QStringLiteral("%B"), binFolder);
        set.BitmapName[6].Assign("/pics/lotus.bmp");
        set.BitmapName[14].Assign("/pics/pacific.bmp");
        vyr::StoreText(set.TeamName[14], "");
        const JamRunOutcome outcome = Run();

        QVERIFY(outcome.started.empty());
        QCOMPARE(outcome.notStarted, (std::vector<int>{6, 14}));
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QCOMPARE(prompter.records[0].text,
                 QStringLiteral("vyrjam.exe could not be started for these teams:\r\nLotus Gray, Team 14: ") + reason);
        QCOMPARE(gauge, (QList<int>{42, 43, 44, 45, 100}));
        QVERIFY(!progressWindow);
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
    }

    void programKindFromTheFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("32-bit PE") << WindowsProgram(0x10B) << int(ProgramKind::Windows32);
        QTest::newRow("64-bit PE") << WindowsProgram(0x20B) << int(ProgramKind::Windows64);
        QTest::newRow("DOS program, no PE header")
            << QByteArray("MZ").leftJustified(0x200, '\0') << int(ProgramKind::Dos);
        QByteArray farOffset = WindowsProgram(0x10B);
        farOffset[0x3E] = char(0x7F);  // "PE" said to be far beyond the file's end
        QTest::newRow("PE offset past the end") << farOffset << int(ProgramKind::Dos);
        QByteArray extended = WindowsProgram(0x10B);
        extended[0x80] = 'L';  // a DOS extender's "LE" header where "PE" was
        QTest::newRow("DOS-extended LE") << extended << int(ProgramKind::Dos);
        QByteArray sixteenBit = WindowsProgram(0x10B);
        sixteenBit[0x80] = 'N';
        QTest::newRow("16-bit Windows NE") << sixteenBit << int(ProgramKind::Windows);
        QTest::newRow("PE file cut short") << WindowsProgram(0x10B).left(0x90) << int(ProgramKind::Windows);
        QTest::newRow("script") << QByteArray("#!/bin/sh\nexit 0\n") << int(ProgramKind::Other);
        QTest::newRow("\"MZ\" alone") << QByteArray("MZ") << int(ProgramKind::Dos);
        QTest::newRow("\"M\" alone") << QByteArray("M") << int(ProgramKind::Other);
        QTest::newRow("empty") << QByteArray() << int(ProgramKind::Other);
    }

    void programKindFromTheFirstBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        const QString path = root->filePath(QStringLiteral("program"));
        WriteText(path, bytes);
        QCOMPARE(int(ProgramKindOf(QFile::encodeName(path).toStdString())), kind);
    }

    // A Windows converter that crashes under Wine ends with the low 8 bits
    // of its exception code: 0xC0000005 arrives as status 5.
    void endReasonSaysHowTheConverterEnded_data()
    {
        // W_EXITCODE puts the exit code in the second byte and the signal in the lowest: (3, 0)
        // gives 0x0300, and (0, SIGSEGV) gives 0x000B. No process is needed to test the texts.
        QTest::addColumn<int>("status");  // as waitpid gives it
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("clean exit") << W_EXITCODE(0, 0) << QStringList();
        QTest::newRow("exit status") << W_EXITCODE(3, 0)
                                     << QStringList{QStringLiteral("vyrjam.exe exited with status 3")};
        QTest::newRow("access violation under Wine")
            << W_EXITCODE(5, 0) << QStringList{QStringLiteral("vyrjam.exe exited with status 5")};
        QTest::newRow("signal") << W_EXITCODE(0, SIGSEGV)
                                << QStringList{QStringLiteral("vyrjam.exe was killed by signal 11 (SIGSEGV)")};
    }

    void endReasonSaysHowTheConverterEnded()
    {
        QFETCH(int, status);
        QFETCH(QStringList, reasons);
        QStringList got;
        for (const vyr::msg::Text& reason : jam_process::EndReasons(status))
            got << QString::fromStdString(reason);
        QCOMPARE(got, reasons);
    }

    void missingTextureFolderStartsNothing_data()
    {
        QTest::addColumn<bool>("fileInstead");
        QTest::newRow("no folder") << false;
        QTest::newRow("a file of that name") << true;
    }

    void missingTextureFolderStartsNothing()
    {
        QFETCH(bool, fileInstead);
        QVERIFY(QDir(textureFolder).removeRecursively());
        if (fileInstead)
            WriteText(textureFolder, "not a folder");
        // A converter on the search path would record any start.
        InstallConverter(binFolder, "path");
        set.BitmapName[1].Assign("/pics/car.bmp");
        QDir::setCurrent(recordFolder);

        JamRunOutcome outcome;
        const bool completed = RunCommand(prompter, [&] { outcome = Run(); });
        QVERIFY(!completed);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Path not found")});
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QVERIFY(windowWasShown);
        QVERIFY(!progressWindow);
        QVERIFY(gauge.isEmpty());
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        QVERIFY(outcome.processes.empty());
        QVERIFY(!outcome.watcher);
        QVERIFY(Calls().isEmpty());
    }

    void runNeedsNoStartFolder()
    {
        // The run never leaves the editor's working folder, so a start
        // folder that is gone does not matter.
        InstallConverter(textureFolder, "folder");
        set.BitmapName[1].Assign("/pics/car.bmp");
        set.StartDir = (root->path() + QStringLiteral("/gone")).toStdString();
        const bool completed = RunCommand(prompter, [&] { Run(); });

        QVERIFY(completed);
        QVERIFY(prompter.records.empty());
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        QCOMPARE(WaitForCalls(1).size(), 1);
    }

    // The bitmap name and the game folder reach the converter as the set's
    // bytes, whether they are UTF-8 or not.
    void converterGetsTheStoredBytes_data()
    {
        QTest::addColumn<QByteArray>("folder");  // the game folder's own name
        QTest::addColumn<QByteArray>("bitmap");
        QTest::newRow("ASCII") << QByteArray("plain") << QByteArray("/pics/car.bmp");
        QTest::newRow("Latin-1 bytes") << QByteArray("sp\xE9l") << QByteArray("/pics/j\xF6rg.bmp");
        // The literal is split because "d" is a hexadecimal digit: written together, \xB3d would
        // be read as one escape.
        QTest::newRow("UTF-8") << QByteArray("\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA")
                               << QByteArray("/pics/\xE2\x82\xAC car.bmp");
        // 0xC3 opens a two-byte UTF-8 character whose second byte is missing, so decoding the name
        // to a QString and back would not return the same bytes.
        QTest::newRow("cut UTF-8") << QByteArray("a\xC3") << QByteArray("/pics/a\xC3");
    }

    void converterGetsTheStoredBytes()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, bitmap);
        // The names stay byte strings and the folders are made with mkdir, since a QString could
        // not carry names that are not UTF-8 without change.
        const std::string game = QFile::encodeName(root->path()).toStdString() + "/" + folder.toStdString();
        const std::string textures = game + "/gamejams";
        QVERIFY(::mkdir(game.c_str(), 0700) == 0);
        QVERIFY(::mkdir(textures.c_str(), 0700) == 0);
        InstallConverter(binFolder, "path");
        set.GamePath().Assign(game + "/");
        set.BitmapName[11].Assign(bitmap.toStdString());
        const JamRunOutcome outcome = Run();

        QCOMPARE(outcome.started, std::vector<int>{11});
        QCOMPARE(outcome.processes.size(), std::size_t(1));
        QVERIFY(prompter.records.empty());
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        QVERIFY(WaitForCalls(1).size() == 1);
        // Read as bytes, because Calls decodes the lines and would replace the very bytes that
        // matter here. The five lines are the tag, the folder and the three arguments.
        const QList<QByteArray> lines = RawCalls().value(0);
        QCOMPARE(lines.size(), 5);
        // The converter reports a path with links resolved. Just the temporary folder's part is
        // replaced by its resolved form, so the row's own bytes are compared as they are.
        QCOMPARE(lines[1], QByteArray(textures.c_str())
                               .replace(QFile::encodeName(root->path()), QFile::encodeName(Canonical(root->path()))));
        QCOMPARE(lines[2], "-b" + bitmap);
        QCOMPARE(lines[3], QByteArray("-jferrari.jam"));
        QCOMPARE(lines[4], QByteArray("/y"));
        // The texture file is written under those bytes too.
        QVERIFY(WaitForReport(outcome));
        QVERIFY(prompter.records.empty());
        // The temporary folder cannot remove names that are not UTF-8.
        QCOMPARE(::unlink((textures + "/ferrari.jam").c_str()), 0);
        // rmdir removes empty folders, so the order is the texture file, then its folder, then the
        // game folder. A zero from unlink also proves that the file was written under that name.
        QCOMPARE(::rmdir(textures.c_str()), 0);
        QCOMPARE(::rmdir(game.c_str()), 0);
    }

    void converterRunsOnItsOwn()
    {
        // This converter keeps running until the test lets it go; the run
        // must be over long before that.
        InstallConverter(textureFolder, "folder", {.hold = true});
        set.BitmapName[4].Assign("/pics/mclaren.bmp");
        const JamRunOutcome outcome = Run();
        QCOMPARE(outcome.started, std::vector<int>{4});
        // The script makes its record before it starts to hold. One record without a "*.done" file
        // therefore means that the converter is running and that Run did not wait for it.
        QCOMPARE(WaitForCalls(1).size(), 1);
        QVERIFY(QDir(recordFolder).entryList({QStringLiteral("*.done")}).isEmpty());

        WriteText(recordFolder + QStringLiteral("/release"), "");
        QTRY_COMPARE_WITH_TIMEOUT(QDir(recordFolder).entryList({QStringLiteral("*.done")}).size(), 1, 20000);
    }

    void progressWindowCannotBeClosedByThePlayer()
    {
        set.BitmapName[1].Assign("/pics/car.bmp");
        InstallConverter(textureFolder, "folder");
        bool checked = false;
        // The checks run inside the callback because the window is gone once RunVyrjam returns. A
        // failed QVERIFY leaves just this lambda, so checked stays false and the test function
        // stops at it afterwards.
        const JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, [&](TJamProgressDlg& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("Converting Progress"));
            QCOMPARE(window.size(), QSize(259, 90));
            QVERIFY(window.isVisible());
            QVERIFY(!window.isModal());
            const Qt::WindowFlags flags = window.windowFlags();
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QProgressBar* bar = Find<QProgressBar>(window, "Gauge1");
            QCOMPARE(bar, window.Gauge());
            QCOMPARE(bar->geometry(), QRect(15, 40, 227, 27));
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            QVERIFY(!bar->isTextVisible());

            // Escape would close an ordinary QDialog, and close() would return true if the window
            // agreed. Both have to leave it visible.
            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(!window.close());
            QVERIFY(window.isVisible());
            window.SetProgress(101);
            window.SetProgress(-1);
            QCOMPARE(bar->value(), 0);
            checked = true;
        });
        // This test calls RunVyrjam itself, so it has to hand the watcher to cleanup as Run does
        // for the others.
        watchers << outcome.watcher;
        QVERIFY(checked);
        WaitForCalls(1);
    }

    void runButtonOfTheMainWindowStartsTheConverters()
    {
        InstallConverter(textureFolder, "folder");
        // The form is given a settings file in a folder of its own, so the test neither reads nor
        // changes the settings of whoever runs it.
        QTemporaryDir config;
        TMainForm form(set, prompter, config.filePath(QStringLiteral("zazir.ini")).toStdString());
        // Set once the form exists, so the path holds whatever the form's construction does to the
        // set.
        set.GamePath().Assign(ToBytes(gameFolder));
        set.BitmapName[11].Assign("/pics/westmark.bmp");
        QTest::mouseClick(Find<QPushButton>(form, "vyrjam1"), Qt::LeftButton);
        const QList<Call> calls = WaitForCalls(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments.value(1), QStringLiteral("-jferrari.jam"));
        QVERIFY(prompter.records.empty());
        // Once that run is over, the next one may start.
        QTRY_VERIFY_WITH_TIMEOUT(!form.findChild<JamWatcher*>(), 20000);

        // A game folder without textures ends the command with the error box.
        set.GamePath().Assign(ToBytes(root->path() + QStringLiteral("/elsewhere/")));
        // The first run's watcher has gone by now. Were it still there, this click would bring the
        // notice about a running converter instead of the error about the path.
        QTest::mouseClick(Find<QPushButton>(form, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Path not found")});
    }

    // One message once the last converter has ended, naming in team order
    // each team whose converter failed or left no new texture file, with
    // every reason; the teams that went well are not in it.
    void failuresAreReportedInOneMessage()
    {
        InstallConverter(textureFolder, "folder", {},
                         {{"tyrrell.jam", {.writeJam = false, .exitCode = 1}},
                          {"benetton.jam", {.exitCode = 3}},
                          {"mclaren.jam", {.writeJam = false, .signal = "KILL"}},
                          {"footwork.jam", {.signal = "TERM"}},
                          {"lotus.jam", {.writeJam = false}},
                          {"jordan.jam", {.writeJam = false}},
                          {"larrous.jam", {.hold = true}}});
        // An old texture file the converter leaves alone, and one it renews.
        MakeOldTexture(QStringLiteral("jordan.jam"));
        MakeOldTexture(QStringLiteral("minardi.jam"));
        for (int t = 1; t <= 9; ++t)
            set.BitmapName[t].Assign("/pics/car" + std::to_string(t) + ".bmp");
        const JamRunOutcome outcome = Run(FastWatch);
        QCOMPARE(outcome.started.size(), std::size_t(9));
        QVERIFY(outcome.watcher);

        // Nothing is said while one converter still runs: the watcher has
        // seen the other eight end.
        QCOMPARE(WaitForCalls(9).size(), 9);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.watcher ? outcome.watcher->Running().size() : 0, std::size_t(1), 20000);
        QVERIFY(prompter.records.empty());
        QVERIFY(outcome.watcher && !outcome.watcher->Reported());

        WriteText(recordFolder + QStringLiteral("/release"), "");
        QVERIFY(WaitForReport(outcome));
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QCOMPARE(prompter.records[0].text,
                 Header +
                     QStringLiteral("Tessaro: vyrjam.exe exited with status 1; tyrrell.jam is missing\r\n"
                                    "Brume: vyrjam.exe exited with status 3\r\n"
                                    "Velloza: vyrjam.exe was killed by signal 9 (SIGKILL); mclaren.jam is missing\r\n"
                                    "Ardent: vyrjam.exe was killed by signal 15 (SIGTERM)\r\n"
                                    "Lotus Gray: lotus.jam is missing\r\n"
                                    "Pradera: jordan.jam is older than the run"));
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        // Every converter is collected, and the watcher is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.watcher, 5000);
        for (pid_t pid : outcome.processes)
            QCOMPARE(::waitpid(pid, nullptr, WNOHANG), pid_t(-1));
    }

    void nothingIsSaidWhenEveryConverterWroteItsTexture_data()
    {
        QTest::addColumn<bool>("oldTexture");
        QTest::newRow("new texture files") << false;
        QTest::newRow("old texture files renewed") << true;
    }

    void nothingIsSaidWhenEveryConverterWroteItsTexture()
    {
        QFETCH(bool, oldTexture);
        InstallConverter(textureFolder, "folder");
        for (int t : {2, 11, 14}) {
            set.BitmapName[t].Assign("/pics/car" + std::to_string(t) + ".bmp");
            if (oldTexture)
                MakeOldTexture(QLatin1String(TextureName[t].data(), qsizetype(TextureName[t].size())));
        }
        const JamRunOutcome outcome = Run(FastWatch);
        QCOMPARE(outcome.processes.size(), std::size_t(3));
        // The event loop does not run between Run and this line, so a report made from it cannot
        // come before the spy listens.
        QSignalSpy settled(outcome.watcher.data(), &JamWatcher::settled);
        QVERIFY(settled.wait(20000));
        QVERIFY(prompter.records.empty());
        // The script writes "texture", 7 bytes, and the old file holds "old", 3 bytes, so the size
        // shows whose file this is.
        QCOMPARE(QFile(textureFolder + QStringLiteral("/ferrari.jam")).size(), qint64(7));
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.watcher, 5000);
        QVERIFY(prompter.records.empty());
    }

    // A converter that outlives the time limit is reported as still
    // running, with what the others did; it is still collected afterwards,
    // and no second message follows.
    void converterStillRunningAtTheLimitIsReportedAsSuch()
    {
        // Team 11 takes the default and succeeds, so the report leaves it out while it names the
        // other two.
        InstallConverter(textureFolder, "folder", {},
                         {{"lotus.jam", {.hold = true}}, {"williams.jam", {.writeJam = false, .exitCode = 2}}});
        set.BitmapName[1].Assign("/pics/car1.bmp");
        set.BitmapName[6].Assign("/pics/car6.bmp");
        set.BitmapName[11].Assign("/pics/car11.bmp");
        QElapsedTimer clock;
        clock.start();
        // The limit is short enough to wait for, yet well below the 30 seconds or so after which a
        // held converter lets itself go.
        const JamRunOutcome outcome = Run({3s, 20ms});
        QVERIFY(WaitForReport(outcome));
        QVERIFY(clock.elapsed() >= 3000);
        QCOMPARE(
            prompter.Messages(),
            QStringList{Header + QStringLiteral("Halcyon: vyrjam.exe exited with status 2; williams.jam is missing\r\n"
                                                "Lotus Gray: vyrjam.exe was still running after 3 seconds"
                                                " (no longer watched)")});
        // Reporting and collecting are separate steps: after the message the watcher stays for as
        // long as a converter is still to be collected.
        QVERIFY(outcome.watcher);
        // The processes follow the order of the started teams 1, 6 and 11, so index 1 belongs to
        // Lotus Gray, the held one.
        const pid_t held = outcome.processes[1];
        QCOMPARE(outcome.watcher->Running(), std::vector<pid_t>{held});
        QVERIFY(QDir(recordFolder).entryList({QStringLiteral("*.done")}).isEmpty());

        WriteText(recordFolder + QStringLiteral("/release"), "");
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.watcher, 20000);
        const pid_t collected = ::waitpid(held, nullptr, WNOHANG);
        // errno is kept at once, since the comparison below may call functions that change it.
        const int error = errno;
        QCOMPARE(collected, pid_t(-1));
        QCOMPARE(error, ECHILD);  // collected by the watcher
        // The count is still one after the late converter has ended, so its end brought no second
        // message.
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
    }

    // While the converters run, the window goes on: a timer keeps firing
    // and a button can be clicked.
    void watchingNeverBlocksTheWindow()
    {
        InstallConverter(textureFolder, "folder", {.hold = true});
        set.BitmapName[3].Assign("/pics/brume.bmp");
        set.BitmapName[9].Assign("/pics/sarrat.bmp");
        // Stands in for the editor's window: it and the timer can react only while the event loop
        // is free.
        QPushButton button;
        button.show();
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] { ++clicks; });
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(10);

        const JamRunOutcome outcome = Run(FastWatch);
        QCOMPARE(outcome.processes.size(), std::size_t(2));
        QCOMPARE(WaitForCalls(2).size(), 2);
        // Counting starts after both converters have made their records, so the ten further ticks
        // fall in the time they are being watched.
        const int before = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= before + 10, 10000);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // All of that while both converters are still running.
        QVERIFY(QDir(recordFolder).entryList({QStringLiteral("*.done")}).isEmpty());
        QVERIFY(outcome.watcher && !outcome.watcher->Reported());
        QCOMPARE(outcome.watcher->Running().size(), std::size_t(2));

        WriteText(recordFolder + QStringLiteral("/release"), "");
        QVERIFY(WaitForReport(outcome));
        QVERIFY(prompter.records.empty());
        // Both converters went on to their end after the release and wrote their textures, which
        // is why the report stayed silent.
        QCOMPARE(QDir(recordFolder).entryList({QStringLiteral("*.done")}).size(), 2);
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
    }

    // Closing the editor drops the watcher at once: the converters are
    // neither waited for nor stopped, and finish their work.
    void closingTheEditorLeavesTheConvertersRunning()
    {
        InstallConverter(textureFolder, "folder", {.hold = true});
        QTemporaryDir config;
        auto form =
            std::make_unique<TMainForm>(set, prompter, config.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.GamePath().Assign(ToBytes(gameFolder));
        set.BitmapName[12].Assign("/pics/dunmore.bmp");
        QTest::mouseClick(Find<QPushButton>(*form, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(WaitForCalls(1).size(), 1);
        QPointer<JamWatcher> watcher = form->findChild<JamWatcher*>();
        QVERIFY(watcher);
        // The id has to be taken before the form goes, because the watcher is the form's child and
        // is destroyed with it.
        const std::vector<pid_t> running = watcher->Running();
        QCOMPARE(running.size(), std::size_t(1));

        QElapsedTimer clock;
        clock.start();
        form.reset();
        QVERIFY(clock.elapsed() < 10000);  // a wait would last until the release below, or 30 s
        QVERIFY(!watcher);
        // Signal 0 sends nothing and just asks whether the process exists. One that has ended but
        // is not yet collected would answer too, so the missing "*.done" file is needed as well to
        // show that it still runs.
        QCOMPARE(::kill(running[0], 0), 0);
        QVERIFY(QDir(recordFolder).entryList({QStringLiteral("*.done")}).isEmpty());

        WriteText(recordFolder + QStringLiteral("/release"), "");
        QTRY_COMPARE_WITH_TIMEOUT(QDir(recordFolder).entryList({QStringLiteral("*.done")}).size(), 1, 20000);
        // Nobody watches it now; the test collects it itself.
        int status = -1;
        // This watcher is not in the list cleanup goes through, so the test collects the converter
        // here and reads its exit status at the same time.
        QVERIFY(QTest::qWaitFor([&] { return ::waitpid(running[0], &status, WNOHANG) == running[0]; }, 20000));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFileInfo::exists(textureFolder + QStringLiteral("/sauber.jam")));
        QVERIFY(prompter.records.empty());
    }

    // While converters run, a window names each team still converting and
    // how long it has run; its Stop ends this run's converters by their ids
    // (one that ignores the request to end is ended outright), and the
    // report names them as stopped. A converter of the same name that this
    // run did not start goes on.
    void stopEndsTheConvertersOfThisRunOnly()
    {
        // The three teams end in three ways: Williams by itself with status 1, Lotus on a plain
        // request, and Pacific, which ignores that request, by force.
        InstallConverter(textureFolder, "folder", {.hold = true},
                         {{"williams.jam", {.writeJam = false, .exitCode = 1}},
                          {"pacific.jam", {.hold = true, .ignoreTerm = true}}});
        QProcess outsider;
        // It starts in the test's own working folder, the record folder, and its -j name is
        // relative. Its lotus.jam therefore lands there and cannot pass for the texture of team 6.
        outsider.start(textureFolder + QStringLiteral("/vyrjam.exe"),
                       {QStringLiteral("-b/pics/other.bmp"), QStringLiteral("-jlotus.jam"), QStringLiteral("/y")});
        QVERIFY(outsider.waitForStarted(10000));
        // Waiting for this record first makes the later count of four plain: this one and the
        // three of the run.
        QCOMPARE(WaitForCalls(1).size(), 1);

        set.BitmapName[1].Assign("/pics/car1.bmp");
        set.BitmapName[6].Assign("/pics/car6.bmp");
        set.BitmapName[14].Assign("/pics/car14.bmp");
        // The third time is how long a run goes on before the window appears: 0 ms here, against
        // the 5 s used for the quick run.
        const JamRunOutcome outcome = Run({20s, 20ms, 0ms, 300ms});
        QCOMPARE(outcome.processes.size(), std::size_t(3));
        QCOMPARE(WaitForCalls(4).size(), 4);

        QTRY_VERIFY_WITH_TIMEOUT(outcome.watcher && outcome.watcher->RunningWindow() &&
                                     outcome.watcher->RunningWindow()->isVisible(),
                                 10000);
        QPointer<TJamRunningDlg> window = outcome.watcher->RunningWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Converting Bitmaps"));
        auto* list = Find<QTreeWidget>(*window, "RunningList");
        // Read anew on each call, because the window drops a team from the list as its converter
        // ends and the comparison below is repeated until the list fits.
        const auto teams = [list] {
            QStringList names;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                names << list->topLevelItem(i)->text(0);
            return names;
        };
        // Halcyon's converter has ended by itself; the two held ones run.
        QTRY_COMPARE_WITH_TIMEOUT(teams(), (QStringList{QStringLiteral("Lotus Gray"), QStringLiteral("Pacifica")}),
                                  10000);
        // The second column is minutes and seconds. This pattern fits the first ten seconds of a
        // run, such as 0:03.
        QVERIFY(QRegularExpression(QStringLiteral("^0:0\\d$")).match(list->topLevelItem(0)->text(1)).hasMatch());
        QVERIFY(prompter.records.empty());

        QTest::mouseClick(Find<QPushButton>(*window, "StopBtn"), Qt::LeftButton);
        QVERIFY(WaitForReport(outcome));
        // A stopped converter is named as stopped and nothing more: neither the signal that ended
        // it nor its missing texture is added, though both held converters ended before writing
        // one. Williams failed before Stop was pressed and keeps its own reasons.
        QCOMPARE(
            prompter.Messages(),
            QStringList{Header + QStringLiteral("Halcyon: vyrjam.exe exited with status 1; williams.jam is missing\r\n"
                                                "Lotus Gray: vyrjam.exe was stopped\r\n"
                                                "Pacifica: vyrjam.exe was stopped")});
        QVERIFY(!window);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.watcher, 5000);
        for (pid_t pid : outcome.processes)
            QCOMPARE(::waitpid(pid, nullptr, WNOHANG), pid_t(-1));
        // Neither held converter got as far as its end.
        QVERIFY(QDir(recordFolder).entryList({QStringLiteral("*.done")}).isEmpty());
        // Same program, same folder and same arguments but another process: had Stop looked for
        // the converter by name, this one would have ended too.
        QCOMPARE(outsider.state(), QProcess::Running);
        WriteText(recordFolder + QStringLiteral("/release"), "");
        QVERIFY(outsider.waitForFinished(20000));
        QCOMPARE(outsider.exitStatus(), QProcess::NormalExit);
        QCOMPARE(outsider.exitCode(), 0);
    }

    // A converter that ends quickly never shows the running window.
    void quickRunShowsNoRunningWindow()
    {
        InstallConverter(textureFolder, "folder");
        set.BitmapName[2].Assign("/pics/car2.bmp");
        // The window waits 5 seconds before it appears, while this converter writes its file and
        // exits at once.
        const JamRunOutcome outcome = Run({20s, 20ms, 5s, 300ms});
        QSignalSpy settled(outcome.watcher.data(), &JamWatcher::settled);
        QVERIFY(settled.wait(20000));
        QVERIFY(prompter.records.empty());
        QVERIFY(QApplication::topLevelWidgets().end() ==
                std::find_if(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<TJamRunningDlg*>(w) != nullptr; }));
    }

    // "Run vyrjam.exe" while the converters of the last run still run says
    // so, starts nothing and brings the running window up; once they have
    // ended, it runs again. Through the button and the menu alike.
    void secondRunIsRefusedWhileOneRuns_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }

    void secondRunIsRefusedWhileOneRuns()
    {
        QFETCH(bool, byMenu);
        InstallConverter(textureFolder, "folder", {.hold = true});
        QTemporaryDir config;
        TMainForm form(set, prompter, config.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.GamePath().Assign(ToBytes(gameFolder));
        set.BitmapName[11].Assign("/pics/westmark.bmp");
        QTest::mouseClick(Find<QPushButton>(form, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(WaitForCalls(1).size(), 1);
        QPointer<JamWatcher> first = form.findChild<JamWatcher*>();
        QVERIFY(first);

        if (byMenu)
            Find<QAction>(form, "vyrjam2")->trigger();
        else
            QTest::mouseClick(Find<QPushButton>(form, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Information);
        QCOMPARE(prompter.records[0].text,
                 QStringLiteral("vyrjam.exe is still converting the bitmaps of the last run. Wait until it has ended, "
                                "or press Stop in the window \"Converting Bitmaps\", then run it again."));
        QVERIFY(first && first->RunningWindow() && first->RunningWindow()->isVisible());
        QCOMPARE(form.findChildren<JamWatcher*>().size(), 1);
        QCOMPARE(first->Running().size(), std::size_t(1));

        // The first run's converter has ended and was the only one.
        WriteText(recordFolder + QStringLiteral("/release"), "");
        QTRY_VERIFY_WITH_TIMEOUT(!first, 20000);
        QCOMPARE(Calls().size(), 1);
        QVERIFY(QFile::remove(recordFolder + QStringLiteral("/release")));
        QTest::mouseClick(Find<QPushButton>(form, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(WaitForCalls(2).size(), 2);
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QPointer<JamWatcher> second = form.findChild<JamWatcher*>();
        QVERIFY(second);
        WriteText(recordFolder + QStringLiteral("/release"), "");
        QTRY_VERIFY_WITH_TIMEOUT(!second, 20000);
        QCOMPARE(prompter.records.size(), std::size_t(1));
    }

    // A Windows converter gets the bitmap names changed where they are not
    // UTF-8: the player is asked first, with the teams named, and No
    // starts nothing.
    void bitmapNamesNotUtf8AreAskedAboutForAWindowsConverter()
    {
        // The file has the head of a Windows program and nothing that could run. The question
        // comes before any start, so it does not matter whether this system has a handler for such
        // files.
        WriteText(textureFolder + QStringLiteral("/vyrjam.exe"), WindowsProgram(0x20B));
        QFile(textureFolder + QStringLiteral("/vyrjam.exe"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // This name is beyond ASCII but valid UTF-8, so team 2 must not appear in the question.
        // The names of teams 6 and 9 are not valid: a lone 0xF6, and a 0xC3 with no byte after it.
        set.BitmapName[2].Assign("/pics/\xE2\x82\xAC car.bmp");  // UTF-8
        set.BitmapName[6].Assign("/pics/j\xF6rg.bmp");
        set.BitmapName[9].Assign("/pics/a\xC3");
        const JamRunOutcome outcome = Run();

        // A run refused by the player is told apart from one with nothing to do: both start no
        // team, and refused marks this one.
        QVERIFY(outcome.refused);
        QVERIFY(outcome.started.empty());
        QVERIFY(!outcome.watcher);
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Question);
        QCOMPARE(prompter.records[0].text,
                 QStringLiteral("The bitmap names of these teams are not UTF-8, so vyrjam.exe, a Windows program, gets "
                                "them with the sign \"\uFFFD\" in place of each byte that is not, and will not find "
                                "those files:\r\n") +
                     QStringLiteral("Lotus Gray: ") + FromPath("/pics/j\xF6rg.bmp") + QStringLiteral("\r\n") +
                     QStringLiteral("Sarrat: ") + FromPath("/pics/a\xC3") +
                     QStringLiteral("\r\nRun vyrjam.exe all the same?"));
        QVERIFY(!progressWindow);
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
    }

private:
    // A converter that writes its tag, working directory and arguments, one
    // a line, to a file of its own in the record folder, then does what
    // `behaviour` says: `byTexture` for the texture it is asked for,
    // `otherwise` for the rest.
    void InstallConverter(const QString& folder, const char* tag, Behaviour otherwise = {},
                          const QMap<QByteArray, Behaviour>& byTexture = {})
    {
        const QByteArray records = QFile::encodeName(recordFolder);
        // The script sets its own PATH because the one it inherits may hold just the test's
        // folder, where mv and sleep are not found. The shell's process id, $$, names the record,
        // so converters running side by side write to different files.
        QByteArray script = "#!/bin/sh\nPATH=/usr/bin:/bin\nrec='" + records + "'/$$\n";
        // The record is written as "*.part" and then renamed. Renaming within a folder is one
        // step, so a reader that looks for "*.call" finds a whole record or none. The quoted "$@"
        // keeps an argument with blanks on one line.
        script += "{ printf '%s\\n' '" + QByteArray(tag) +
                  "'; pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
                  " > \"$rec.part\"\nmv \"$rec.part\" \"$rec.call\"\n";
        // The texture's name is what follows -j, and it selects the branch to run. Without such an
        // argument it stays empty and the default branch is taken.
        script += "jam=\nfor a in \"$@\"; do case \"$a\" in -j*) jam=${a#-j};; esac; done\ncase \"$jam\" in\n";
        // The order of the steps gives them their meaning: ignore TERM, hold, write the texture,
        // send the signal, exit. A converter stopped while it holds has therefore written no
        // texture.
        const auto steps = [&](const Behaviour& b) {
            QByteArray s;
            // An ignored signal stays ignored in the programs the shell starts, so the sleep
            // commands of the hold do not end on it either.
            if (b.ignoreTerm)
                s += "trap '' TERM; ";
            // Looks for the release file every 0.1 seconds, at most 300 times, so a forgotten
            // converter ends by itself after about 30 seconds. The "*.done" file is made by held
            // converters alone; one that does not hold leaves none.
            if (b.hold)
                s += "i=0; while [ ! -e '" + records +
                     "/release' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done;"
                     " : > \"$rec.done\"; ";
            // The name is relative, so the file lands in whatever working folder the converter was
            // given, which the tests then check.
            if (b.writeJam)
                s += "printf texture > \"$jam\"; ";
            // The sleep keeps the shell from reaching its exit line should the signal not take
            // effect at once; the status would then show an exit and not a signal.
            if (b.signal)
                s += "kill -s " + QByteArray(b.signal) + " $$; sleep 5; ";
            s += "exit " + QByteArray::number(b.exitCode);
            return s;
        };
        // An entry for benetton.jam with exit code 3 becomes a branch that writes the texture and
        // then runs "exit 3". The default branch must come last, as the shell takes the first
        // pattern that fits.
        for (auto it = byTexture.begin(); it != byTexture.end(); ++it)
            script += "  '" + it.key() + "') " + steps(it.value()) + ";;\n";
        script += "  *) " + steps(otherwise) + ";;\nesac\n";
        const QString path = folder + QStringLiteral("/vyrjam.exe");
        WriteText(path, script);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A texture file from an hour ago in the texture folder.
    void MakeOldTexture(const QString& name)
    {
        const QString path = textureFolder + QLatin1Char('/') + name;
        WriteText(path, "old");
        QFile file(path);
        // Opened for reading and writing, since opening for writing alone would empty the file.
        // The time is set after the content is written, because writing would bring it up to the
        // present again.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    // Waits until the run's watcher has made its report (or said nothing);
    // false when it did not within the time.
    bool WaitForReport(const JamRunOutcome& outcome)
    {
        // A missing watcher counts as done, for it is deleted some time after its report and may
        // be gone before this looks. The wait keeps the event loop running, which the watcher
        // needs to make progress.
        return QTest::qWaitFor([&] { return !outcome.watcher || outcome.watcher->Reported(); }, 20000);
    }

    JamRunOutcome Run(const JamWatchTimes& times = FastWatch)
    {
        windowWasShown = false;
        progressWindow.clear();
        // The callback gets the window before the first step, so the connection to the gauge
        // catches each change. The gauge list is cleared in init and not here, so a second Run in
        // one test would add to it.
        JamRunOutcome outcome = RunVyrjam(
            set, prompter, nullptr,
            [this](TJamProgressDlg& window) {
                windowWasShown = window.isVisible();
                progressWindow = &window;
                connect(window.Gauge(), &QProgressBar::valueChanged, this, [this](int v) { gauge << v; });
            },
            times, wine);
        // Handed to cleanup, which ends whatever is still running when the test leaves early. If
        // RunVyrjam throws, this line is not reached and there is no outcome to keep.
        watchers << outcome.watcher;
        return outcome;
    }

    // Every finished call, ordered by its arguments. Callers compare the
    // count: a wait that runs out leaves fewer calls than wanted.
    QList<Call> Calls() const
    {
        QList<Call> calls;
        const QDir dir(recordFolder);
        for (const QString& name : dir.entryList({QStringLiteral("*.call")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Each line ends with a newline, so the split leaves one empty piece at the end. Just
            // that one is dropped, and an argument that is itself empty is kept.
            QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            Call call;
            call.tag = lines.value(0);
            call.directory = lines.value(1);
            call.arguments = lines.mid(2);
            calls << call;
        }
        // The files are named after process ids, which say nothing about the teams. Sorting by the
        // arguments gives the tests a fixed order to compare with.
        std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) {
            return a.arguments.join(QLatin1Char(' ')) < b.arguments.join(QLatin1Char(' '));
        });
        return calls;
    }

    // Every finished call's lines as bytes.
    QList<QList<QByteArray>> RawCalls() const
    {
        // Unlike Calls this does not sort, so with several records the order is that of the file
        // names. It suits a test with a single call.
        QList<QList<QByteArray>> calls;
        const QDir dir(recordFolder);
        for (const QString& name : dir.entryList({QStringLiteral("*.call")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QList<QByteArray> lines = file.readAll().split('\n');
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            calls << lines;
        }
        return calls;
    }

    QList<Call> WaitForCalls(int count)
    {
        // A wait that runs out gives a warning and not a failure, because the caller's comparison
        // reports the wrong count. The folder is read again for the result, which can hold more
        // calls than were asked for.
        if (!QTest::qWaitFor([&] { return Calls().size() >= count; }, 20000))
            qWarning("waited in vain for %d converter calls", count);
        return Calls();
    }

    // Owns the folder that holds the five below; removing it in cleanup deletes the records, the
    // textures and the converters.
    std::unique_ptr<QTemporaryDir> root;
    QString gameFolder, textureFolder, recordFolder, binFolder, startFolder;
    QString originalDir;
    QByteArray originalPath;
    vyr::EditSet set;
    FakePrompter prompter;
    QList<int> gauge;
    // Becomes null by itself when the window is destroyed, which is how the tests see that no
    // progress window is left after a run.
    QPointer<TJamProgressDlg> progressWindow;
    QList<QPointer<JamWatcher>> watchers;  // of this test's runs
    // The places where the run looks for Wine's loaders. They point into the temporary folder and
    // are empty unless a test puts a file there, so the Wine of this machine has no say.
    WineLayout wine;
    // Set inside the callback, so it stays false if the run ends before the window is made.
    bool windowWasShown = false;
};

QTEST_MAIN(JamRunnerTest)
#include "jam_runner_test.moc"
