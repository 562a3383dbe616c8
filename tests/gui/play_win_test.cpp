// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play on Windows, against a real Windows program in vyr.exe's place:
// the stand-in test_vyr.exe (tools/wine-check/vyr_check.c), padded to the
// game's length, which records its working folder, its arguments and the
// bytes of the two files it finds, writes the qelstate.sav the test gives
// it, and exits with the status the test asks for.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "exchange/exe_exchange.h"
#include "model/layout/checksum.h"
#include "model/layout/state_image.h"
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

// Reads a recorded file as lines. A file that can't be opened gives one line with its path, so the
// comparison that fails names it. The split leaves an empty last piece after a final line break,
// and that is dropped: "a\r\nb\r\n" gives a and b, and an empty file gives an empty list.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no file %1)").arg(path)};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // The file is opened without text translation, so the carriage returns of Windows line ends
    // are still there.
    for (QString& line : lines)
        line.remove(QLatin1Char('\r'));
    return lines;
}

}  // namespace

// Plays the game from a fresh folder, form and set for each test. A test leaves its orders as
// files in the record folder, starts the game, waits for its end and then reads what the program
// recorded there.
class PlayWinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    QString record_, game_;
    FakePrompter prompter_;
    vyr::EditSet set_;
    std::unique_ptr<TMainForm> form_;
    Bytes program_;

    std::string Game(const char* name) const
    {
        return QDir::toNativeSeparators(game_ + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }
    QString Record(const char* name) const { return record_ + QLatin1Char('/') + QLatin1String(name); }
    bool WaitUntilEnded() const
    {
        // Waiting this way keeps the event loop running; gives false if the game still runs after
        // a minute.
        return QTest::qWaitFor([this] { return !form_->Play().Running(); }, 60000);
    }

private slots:
    void initTestCase()
    {
        program_ = ReadAllBytes(
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/test_vyr.exe"))
                .toStdString());
        QVERIFY(!program_.empty());
        QVERIFY(program_.size() < 596955);  // the first place of the patch table lies in the padding
        // Zeros go behind the program's own bytes, so what the export patches lies past the code
        // that runs. Done once; init() writes a copy for each test.
        program_.resize(vyr::ExeMinimumSize + 100, 0);
    }

    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QDir dir(root_->path());
        dir.mkpath(QStringLiteral("record"));
        // The space in the name shows whether the path stays in one piece on a command line.
        dir.mkpath(QStringLiteral("VYR Game"));
        record_ = dir.filePath(QStringLiteral("record"));
        game_ = dir.filePath(QStringLiteral("VYR Game"));
        // The started program inherits this, so it has to be set before any test plays.
        qputenv("VYR_PLAY_RECORD", QDir::toNativeSeparators(record_).toLocal8Bit());
        WriteAllBytes(Game("vyr.exe"), program_);
        WriteAllBytes(Game("qelstate.sav"), SyntheticStateFile());
        prompter_ = FakePrompter{};
        set_ = vyr::EditSet{};
        form_ = std::make_unique<TMainForm>(set_, prompter_, dir.filePath(QStringLiteral("zazir.ini")).toStdString());
        MakeSampleSet(set_);
        set_.GamePath().Assign(QDir::toNativeSeparators(game_).toStdString() + "\\");
        set_.Saved = true;
        form_->Play().SetPollInterval(std::chrono::milliseconds(50));
        // From here on, the records hold only what the test itself causes.
        prompter_.Clear();
    }
    void cleanup()
    {
        WriteText(Record("go").toStdString(), "");
        // The game has to end before its folder goes, as Windows doesn't delete the file of a
        // running program.
        if (form_ && form_->Play().Running())
            QVERIFY(WaitUntilEnded());
        form_.reset();
        qunsetenv("VYR_PLAY_RECORD");
        root_.reset();
    }

    void playExportsBothThenStartsTheGameInItsFolder()
    {
        WriteText(Record("status").toStdString(), "3");
        vyr::EditSet played = set_;
        // Changed in a copy, so the set keeps its own name. The order matters: the image is packed
        // from the fields, and the checksum is then renewed over the packed image.
        vyr::StoreText(played.DriverName[1], "Game Champion");
        vyr::PackStateImage(played);
        vyr::RenewStateImageChecksum(played.StateImage);
        WriteAllBytes(Record("changed.sav").toStdString(), Bytes(played.StateImage.begin(), played.StateImage.end()));

        QTest::mouseClick(Find<QToolButton>(*form_, "PlayButton"), Qt::LeftButton);
        // Checked before the wait, since the question about the changed state comes only once the
        // game has ended.
        QVERIFY2(prompter_.records.empty(), qPrintable(prompter_.Messages().join(QLatin1Char('\n'))));
        QVERIFY(WaitUntilEnded());

        QCOMPARE(Lines(Record("cwd")), QStringList{QDir::toNativeSeparators(QDir(game_).absolutePath())});
        // An empty list means the file was written without arguments; a missing file would give
        // one line.
        QCOMPARE(Lines(Record("args")), QStringList{});
        QVERIFY(ReadAllBytes(Record("seen.sav").toStdString()) ==
                Bytes(set_.StateImage.begin(), set_.StateImage.end()));
        QCOMPARE(form_->statusBar()->currentMessage(), QStringLiteral("VYR has ended: it exited with status 3."));
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Question), 1);
        QVERIFY(Find<QAction>(*form_, "ImportChanged1")->isEnabled());
    }

    void ownCommandGetsTheGameFolderForPercentGame()
    {
        // Both paths contain a space, so each is quoted; the program should then get exactly three
        // arguments.
        form_->Play().SetOwnCommand("\"" + Game("vyr.exe") + "\" --folder \"%GAME%\" \"two words\"");
        form_->Game().Play1Click();
        QVERIFY2(prompter_.records.empty(), qPrintable(prompter_.Messages().join(QLatin1Char('\n'))));
        QVERIFY(WaitUntilEnded());
        const QString folder = QDir::toNativeSeparators(QDir(game_).absolutePath());
        QCOMPARE(Lines(Record("args")), (QStringList{QStringLiteral("--folder"), folder, QStringLiteral("two words")}));
        // No status was ordered here, so the message names none.
        QCOMPARE(form_->statusBar()->currentMessage(), QStringLiteral("VYR has ended."));
    }
};

QTEST_MAIN(PlayWinTest)
#include "play_win_test.moc"
