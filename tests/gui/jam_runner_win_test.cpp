// SPDX-License-Identifier: GPL-3.0-or-later
// "Run vyrjam.exe" on Windows, against a real Windows converter: the
// stand-in test_vyrjam.exe (tools/wine-check/vyrjam_check.c), put in the
// texture folder, which logs in TEXTURE.log the command line it got, its
// arguments as CommandLineToArgvW splits them, its working folder and what
// its standard input gives, and writes its texture file; a bitmap name with
// "crash" in it makes it end with an access violation, one with "hang" in it
// keeps it running until it is ended.

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "bitmaps/jam_runner.h"
#include "bitmaps/jam_running_dlg.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "support/test_converter.h"

namespace {

using namespace std::chrono_literals;

const QString Header = QStringLiteral("vyrjam.exe did not convert the bitmaps of these teams:\r\n");

// The lines of a converter's log, "key hex" each: the keys in order with
// their texts (a key that comes more than once, "arg", keeps each).
std::vector<std::pair<QByteArray, QByteArray>> ReadLog(const QString& path)
{
    std::vector<std::pair<QByteArray, QByteArray>> lines;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const auto blank = line.indexOf(' ');
        if (blank > 0)
            lines.emplace_back(line.left(blank), QByteArray::fromHex(line.mid(blank + 1)));
    }
    return lines;
}

QByteArrayList ValuesOf(const std::vector<std::pair<QByteArray, QByteArray>>& log, const QByteArray& key)
{
    QByteArrayList values;
    for (const auto& [k, v] : log)
        if (k == key)
            values << v;
    return values;
}

}  // namespace

class JamRunnerWinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    QString textureFolder;
    vyr::EditSet set;
    FakePrompter prompter;
    std::vector<QPointer<JamWatcher>> watchers;

    JamRunOutcome Run(const JamWatchTimes& times)
    {
        JamRunOutcome outcome = RunVyrjam(set, prompter, nullptr, {}, times);
        watchers.push_back(outcome.watcher);
        return outcome;
    }
    static bool WaitForReport(const JamRunOutcome& outcome)
    {
        return QTest::qWaitFor([&] { return !outcome.watcher || outcome.watcher->Reported(); }, 30000);
    }
    QString Texture(int team) const
    {
        return textureFolder + QLatin1Char('/') + QString::fromLatin1(TextureName[team].data());
    }

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        // A blank in the game folder's name must not matter either.
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("vyr game/gamejams")));
        textureFolder = root->path() + QStringLiteral("/vyr game/gamejams");
        QVERIFY(InstallTextureWriter(textureFolder + QStringLiteral("/vyrjam.exe")));
        MakeFactorySampleSet(set);
        for (int t = 1; t <= vyr::TeamCount; ++t)
            set.BitmapName[t].Assign("");
        set.GamePath().Assign(QDir::toNativeSeparators(root->path() + QStringLiteral("/vyr game/")).toStdString());
        prompter = FakePrompter{};
    }

    void cleanup()
    {
        // A converter a failed test left running is ended here.
        for (const QPointer<JamWatcher>& watcher : watchers) {
            if (!watcher)
                continue;
            for (pid_t pid : watcher->Running())
                jam_process::End(pid, true);
            delete watcher.data();
        }
        watchers.clear();
        root.reset();
    }

    // Each stored bitmap name reaches the converter as one argument, byte for
    // byte, however the command line had to quote it: nothing is expanded,
    // as no shell reads it. It runs in the texture folder, reading nothing.
    void theConverterGetsTheStoredArgumentsExactly_data()
    {
        QTest::addColumn<QByteArray>("bitmap");
        QTest::newRow("blanks") << QByteArray("C:\\my pics\\car one.bmp");
        QTest::newRow("quotes") << QByteArray("C:\\pics\\say \"hi\".bmp");
        QTest::newRow("backslashes before a quote") << QByteArray("C:\\pics\\a\\\\\"b\\\"c.bmp");
        QTest::newRow("a tab") << QByteArray("C:\\pics\\a\tb.bmp");
        QTest::newRow("shell characters") << QByteArray("C:\\pics\\%PATH% ^x & y | <z> !w!.bmp");
        QTest::newRow("quotes round the name") << QByteArray("\"C:\\pics\\car.bmp\"");
        QTest::newRow("non-ASCII") << QByteArray("C:\\Bilder\\W\xC3\xBCrfel \xE2\x82\xAC.bmp");
    }
    void theConverterGetsTheStoredArgumentsExactly()
    {
        QFETCH(QByteArray, bitmap);
        set.BitmapName[1].Assign(bitmap.toStdString());
        const JamRunOutcome outcome = Run({20s, 20ms});
        QCOMPARE(outcome.started, std::vector<int>{1});
        QVERIFY(WaitForReport(outcome));
        QVERIFY2(prompter.records.empty(), qPrintable(prompter.Messages().join(QLatin1Char('\n'))));
        QVERIFY(QFile::exists(Texture(1)));

        const auto log = ReadLog(Texture(1) + QStringLiteral(".log"));
        const QByteArrayList arguments = ValuesOf(log, "arg");
        QCOMPARE(arguments, (QByteArrayList{"-b" + bitmap, "-j" + QByteArray(TextureName[1].data()), "/y"}));
        QCOMPARE(ValuesOf(log, "cwd"), QByteArrayList{QDir::toNativeSeparators(textureFolder).toUtf8()});
        QCOMPARE(ValuesOf(log, "stdin"), QByteArrayList{"end"});
    }

    // A bitmap name that is not UTF-8 is one in code page 1252, as the game's
    // own tools wrote it: the converter gets its characters, the file's name,
    // so there is nothing to ask (under Wine on Linux there is).
    void aCodePage1252NameReachesTheConverterUnasked()
    {
        set.BitmapName[1].Assign("C:\\Spiele\\caf\xE9 \x80.bmp");
        const JamRunOutcome outcome = Run({20s, 20ms});
        QVERIFY2(prompter.records.empty(), qPrintable(prompter.Messages().join(QLatin1Char('\n'))));
        QCOMPARE(outcome.started, std::vector<int>{1});
        QVERIFY(WaitForReport(outcome));
        QVERIFY2(prompter.records.empty(), qPrintable(prompter.Messages().join(QLatin1Char('\n'))));
        const auto log = ReadLog(Texture(1) + QStringLiteral(".log"));
        QCOMPARE(ValuesOf(log, "arg").value(0), QByteArray("-bC:\\Spiele\\caf\xC3\xA9 \xE2\x82\xAC.bmp"));
    }

    // A converter that crashes is reported with its exception code, as
    // Windows names it, never as a small exit status.
    void aCrashIsReportedByItsExceptionCode()
    {
        set.BitmapName[1].Assign("C:\\pics\\crash.bmp");
        const JamRunOutcome outcome = Run({20s, 20ms});
        QCOMPARE(outcome.started, std::vector<int>{1});
        QVERIFY(WaitForReport(outcome));
        QCOMPARE(prompter.Messages(),
                 QStringList{Header + QStringLiteral("Halcyon: vyrjam.exe crashed with exception 0xC0000005; ") +
                             QString::fromLatin1(TextureName[1].data()) + QStringLiteral(" is missing")});
    }

    // Stop in the running window ends a converter that hangs; the report
    // says it was stopped, and it wrote nothing.
    void stopEndsAConverterThatHangs()
    {
        set.BitmapName[1].Assign("C:\\pics\\hang.bmp");
        set.BitmapName[2].Assign("C:\\pics\\car2.bmp");
        const JamRunOutcome outcome = Run({20s, 20ms, 0ms, 300ms});
        QCOMPARE(outcome.started, (std::vector<int>{1, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Texture(1) + QStringLiteral(".log")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.watcher && outcome.watcher->RunningWindow() &&
                                     outcome.watcher->RunningWindow()->isVisible(),
                                 10000);
        QPointer<TJamRunningDlg> window = outcome.watcher->RunningWindow();
        QTRY_COMPARE_WITH_TIMEOUT(outcome.watcher->Running().size(), std::size_t(1), 10000);
        QTest::mouseClick(Find<QPushButton>(*window, "StopBtn"), Qt::LeftButton);
        QVERIFY(WaitForReport(outcome));
        QCOMPARE(prompter.Messages(), QStringList{Header + QStringLiteral("Halcyon: vyrjam.exe was stopped")});
        QVERIFY(!window);
        QVERIFY(!QFile::exists(Texture(1)));
        QVERIFY(QFile::exists(Texture(2)));
    }
};

QTEST_MAIN(JamRunnerWinTest)
#include "jam_runner_win_test.moc"
