// The vyrjam.exe run against a fake converter: a shell script in a temporary
// game folder that records its working directory and arguments.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "bitmaps/jam_progress_dlg.h"
#include "bitmaps/jam_runner.h"
#include "widgets/command.h"
#include "shell/main_form.h"
#include "widgets/text.h"
#include "support/fake_prompter.h"
#include "support/sample_set.h"

namespace {

using Kind = FakePrompter::Kind;

struct Call {
    QString tag;         // which converter ran
    QString directory;   // its working directory
    QStringList arguments;
};

QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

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
        originalDir = QDir::currentPath();
        originalPath = qgetenv("PATH");
    }

    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QDir top(root->path());
        // A blank in the game folder's name must not matter either.
        QVERIFY(top.mkpath(QStringLiteral("vyr game/gamejams")));
        QVERIFY(top.mkpath(QStringLiteral("records")));
        QVERIFY(top.mkpath(QStringLiteral("bin")));
        QVERIFY(top.mkpath(QStringLiteral("start")));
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
        prompter = FakePrompter{};
        gauge.clear();
        progressWindow.clear();
    }

    void cleanup()
    {
        QDir::setCurrent(originalDir);
        qputenv("PATH", originalPath);
        root.reset();
    }

    void noBitmapsStartsNothing()
    {
        InstallConverter(textureFolder, "folder");
        set.BitmapName[3].Assign("/home/player/pics/");  // a folder only
        QDir::setCurrent(recordFolder);
        const JamRunOutcome outcome = Run();

        QVERIFY(outcome.started.empty());
        QVERIFY(outcome.notStarted.empty());
        QVERIFY(gauge.isEmpty());
        QVERIFY(windowWasShown);
        QVERIFY(!progressWindow);
        QVERIFY(prompter.records.empty());
        QCOMPARE(QDir::currentPath(), Canonical(startFolder));
        QTest::qWait(300);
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
        QCOMPARE(QDir::currentPath(), Canonical(startFolder));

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
        QTest::qWait(200);
        QCOMPARE(Calls().size(), 2);
    }

    void everyTeamGetsItsTextureAndTheWholeGauge()
    {
        InstallConverter(textureFolder, "folder");
        for (int t = 1; t <= 14; ++t)
            set.BitmapName[t].Assign("/pics/car" + std::to_string(t) + ".bmp");
        const JamRunOutcome outcome = Run();

        QCOMPARE(outcome.started.size(), std::size_t(14));
        const QList<int> expected{7,  8,  9,  14, 15, 16, 21, 22, 23, 28, 29, 30, 35, 36, 37, 42, 43, 44, 45,
                                  50, 51, 52, 57, 58, 59, 64, 65, 66, 71, 72, 73, 78, 79, 80, 85, 86, 87, 92,
                                  93, 94, 95, 100};
        QCOMPARE(gauge, expected);

        const char* const textures[14] = {"williams.jam", "tyrrell.jam", "benetton.jam", "mclaren.jam",
                                          "footwork.jam", "lotus.jam",   "jordan.jam",   "larrous.jam",
                                          "minardi.jam",  "ligier.jam",  "ferrari.jam",  "sauber.jam",
                                          "simtek.jam",   "pacific.jam"};
        QStringList wanted, got;
        for (int t = 1; t <= 14; ++t)
            wanted << QStringLiteral("-b/pics/car%1.bmp -j%2 /y").arg(t).arg(QLatin1String(textures[t - 1]));
        for (const Call& call : WaitForCalls(14))
            got << call.arguments.join(QLatin1Char(' '));
        std::sort(wanted.begin(), wanted.end());
        QCOMPARE(got, wanted);
    }

    void bitmapNameWithBlanksAndShellCharactersStaysOneArgument()
    {
        InstallConverter(textureFolder, "folder");
        const std::string name = "/pics/my car; touch PWNED $(touch PWNED2) `touch PWNED3` 'a' \"b\" &|<>*.bmp";
        set.BitmapName[2].Assign(name);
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
        QTest::addColumn<QString>("tag");
        QTest::newRow("texture folder") << true << false << "folder";
        QTest::newRow("search path") << false << true << "path";
        QTest::newRow("both") << true << true << "folder";
    }

    void converterIsLookedForInTheTextureFolderFirst()
    {
        QFETCH(bool, inFolder);
        QFETCH(bool, onPath);
        QFETCH(QString, tag);
        if (inFolder)
            InstallConverter(textureFolder, "folder");
        if (onPath)
            InstallConverter(binFolder, "path");
        set.BitmapName[1].Assign("/pics/car.bmp");
        Run();
        const QList<Call> calls = WaitForCalls(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].tag, tag);
        QCOMPARE(calls[0].directory, Canonical(textureFolder));
    }

    void converterThatCannotStartIsReported_data()
    {
        QTest::addColumn<int>("converter");  // 0 none, 1 not executable
        QTest::addColumn<QString>("reason");
        QTest::newRow("nowhere") << 0 << QString();
        QTest::newRow("not executable") << 1 << "execv: Permission denied";
    }

    void converterThatCannotStartIsReported()
    {
        QFETCH(int, converter);
        QFETCH(QString, reason);
        if (converter == 1) {
            InstallConverter(textureFolder, "folder");
            QFile(textureFolder + QStringLiteral("/vyrjam.exe")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        if (reason.isEmpty())
            reason = QStringLiteral("vyrjam.exe is neither in %1 nor on the PATH").arg(Canonical(textureFolder));
        set.BitmapName[6].Assign("/pics/lotus.bmp");
        set.BitmapName[14].Assign("/pics/pacific.bmp");
        vyr::StoreText(set.TeamName[14], "");
        const JamRunOutcome outcome = Run();

        QVERIFY(outcome.started.empty());
        QCOMPARE(outcome.notStarted, (std::vector<int>{6, 14}));
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QCOMPARE(prompter.records[0].text,
                 QStringLiteral("vyrjam.exe could not be started for these teams:\r\nLotus Gray, team 14: ") + reason);
        QCOMPARE(gauge, (QList<int>{42, 43, 44, 45, 100}));
        QVERIFY(!progressWindow);
        QCOMPARE(QDir::currentPath(), Canonical(startFolder));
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

        const bool completed = RunCommand(prompter, [&] { Run(); });
        QVERIFY(!completed);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Path not found")});
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QVERIFY(windowWasShown);
        QVERIFY(!progressWindow);
        QVERIFY(gauge.isEmpty());
        QCOMPARE(QDir::currentPath(), Canonical(recordFolder));
        QTest::qWait(300);
        QVERIFY(Calls().isEmpty());
    }

    void startDirThatIsGoneIsReportedAfterTheConverters()
    {
        InstallConverter(textureFolder, "folder");
        set.BitmapName[1].Assign("/pics/car.bmp");
        set.StartDir = (root->path() + QStringLiteral("/gone")).toStdString();
        const bool completed = RunCommand(prompter, [&] { Run(); });

        QVERIFY(!completed);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Path not found")});
        QVERIFY(!progressWindow);
        QCOMPARE(WaitForCalls(1).size(), 1);
    }

    void converterRunsOnItsOwn()
    {
        // This converter keeps running until the test lets it go; the run
        // must be over long before that.
        InstallConverter(textureFolder, "folder", true);
        set.BitmapName[4].Assign("/pics/mclaren.bmp");
        const JamRunOutcome outcome = Run();
        QCOMPARE(outcome.started, std::vector<int>{4});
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
        RunVyrjam(set, prompter, nullptr, [&](TJamProgressDlg& window) {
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
            QProgressBar* bar = window.findChild<QProgressBar*>(QStringLiteral("Gauge1"));
            QCOMPARE(bar, window.Gauge());
            QCOMPARE(bar->geometry(), QRect(15, 40, 227, 27));
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            QVERIFY(!bar->isTextVisible());

            QTest::keyClick(&window, Qt::Key_Escape);
            QVERIFY(!window.close());
            QVERIFY(window.isVisible());
            window.SetProgress(101);
            window.SetProgress(-1);
            QCOMPARE(bar->value(), 0);
            checked = true;
        });
        QVERIFY(checked);
        WaitForCalls(1);
    }

    void runButtonOfTheMainWindowStartsTheConverters()
    {
        InstallConverter(textureFolder, "folder");
        QTemporaryDir config;
        TMainForm form(set, prompter, config.filePath(QStringLiteral("zazir.ini")).toStdString());
        set.GamePath().Assign(ToBytes(gameFolder));
        set.BitmapName[11].Assign("/pics/westmark.bmp");
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("vyrjam1")), Qt::LeftButton);
        const QList<Call> calls = WaitForCalls(1);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments.value(1), QStringLiteral("-jferrari.jam"));
        QVERIFY(prompter.records.empty());

        // A game folder without textures ends the command with the error box.
        set.GamePath().Assign(ToBytes(root->path() + QStringLiteral("/elsewhere/")));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("vyrjam1")), Qt::LeftButton);
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("Path not found")});
    }

private:
    // A converter that writes its tag, working directory and arguments, one
    // a line, to a file of its own in the record folder. `hold` keeps it
    // running until the record folder holds "release".
    void InstallConverter(const QString& folder, const char* tag, bool hold = false)
    {
        QByteArray script = "#!/bin/sh\nPATH=/usr/bin:/bin\nrec='" + QFile::encodeName(recordFolder) + "'/$$\n";
        script += "{ printf '%s\\n' '" + QByteArray(tag) + "'; pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
                  " > \"$rec.part\"\nmv \"$rec.part\" \"$rec.call\"\n";
        if (hold)
            script += "i=0\nwhile [ ! -e '" + QFile::encodeName(recordFolder) +
                      "/release' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n: > \"$rec.done\"\n";
        const QString path = folder + QStringLiteral("/vyrjam.exe");
        WriteText(path, script);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    JamRunOutcome Run()
    {
        windowWasShown = false;
        return RunVyrjam(set, prompter, nullptr, [this](TJamProgressDlg& window) {
            windowWasShown = window.isVisible();
            progressWindow = &window;
            connect(window.Gauge(), &QProgressBar::valueChanged, this, [this](int v) { gauge << v; });
        });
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
            QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            Call call;
            call.tag = lines.value(0);
            call.directory = lines.value(1);
            call.arguments = lines.mid(2);
            calls << call;
        }
        std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) {
            return a.arguments.join(QLatin1Char(' ')) < b.arguments.join(QLatin1Char(' '));
        });
        return calls;
    }

    QList<Call> WaitForCalls(int count)
    {
        if (!QTest::qWaitFor([&] { return Calls().size() >= count; }, 20000))
            qWarning("waited in vain for %d converter calls", count);
        return Calls();
    }

    std::unique_ptr<QTemporaryDir> root;
    QString gameFolder, textureFolder, recordFolder, binFolder, startFolder;
    QString originalDir;
    QByteArray originalPath;
    vyr::EditSet set;
    FakePrompter prompter;
    QList<int> gauge;
    QPointer<TJamProgressDlg> progressWindow;
    bool windowWasShown = false;
};

QTEST_MAIN(JamRunnerTest)
#include "jam_runner_test.moc"
