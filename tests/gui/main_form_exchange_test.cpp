// SPDX-License-Identifier: GPL-3.0-or-later
// The four exchange commands of the main window, end to end on a temporary
// game folder, with every message checked through the fake prompter.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "model/layout/checksum.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "shell/game_controller.h"
#include "shell/main_form.h"
#include "support/accessibility_events.h"
#include "support/core/game_folder.h"
#include "support/fake_prompter.h"
#include "support/core/test_util.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/accessibility.h"
#include "support/test_converter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const QString SavMissing = QStringLiteral("Qelstate.sav don't exist.\r\nCheck VYR path in File/Config.");
const QString ExeMissing = QStringLiteral("vyr.exe don't exist.\r\nCheck VYR path in File/Config.");

// Binary mode keeps bytes that look like line ends as they are, and trunc drops the old content.
// The stream closes on return, so a command run next finds the whole file.
void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that is missing or cannot be opened gives an empty vector, not an error, so comparing
// with expected bytes then fails as it should.
Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An executable of the known length with the switch sites as shipped.
Bytes ShippedExecutable()
{
    // The length is the least the exe commands accept, as the refusal in
    // exeCommandsRefuseAShortFile states. One byte less and both would refuse the file. 0xCC fills
    // everything outside the sites set below.
    Bytes bytes(1954115, 0xCC);
    const Bytes speedCheck{0x66, 0x2B, 0x46, 0x16};
    std::copy(speedCheck.begin(), speedCheck.end(), bytes.begin() + 596955);
    bytes[1029530] = 0x72;
    bytes[1029531] = 0x38;
    bytes[1078954] = 0x72;
    bytes[1078955] = 0x5C;
    return bytes;
}

}  // namespace

// Every test starts from its own folders, form and sample set. A command is run through
// form_->Game() or a button, works on files in game_ and on set_, and reports to prompter_. The
// tests then compare the files, the set, the messages and set_.Saved, which tells whether a
// command left the set marked as changed.
class MainFormExchangeTest : public QObject {
    Q_OBJECT

private slots:
    // Done once before the first form exists, since it serves the whole process. The status bar
    // test reads names and roles through these interfaces.
    void initTestCase() { InstallAccessibleInterfaces(); }

    void init()
    {
        settings_ = std::make_unique<QTemporaryDir>();
        game_ = std::make_unique<QTemporaryDir>();
        // set_ and prompter_ are overwritten in place and not made anew, because the form works on
        // these very objects. The form of the test before must be gone by now, which cleanup()
        // sees to.
        set_ = vyr::EditSet{};
        prompter_ = FakePrompter{};
        form_ = std::make_unique<TMainForm>(set_, prompter_, Path(*settings_, "zazir.ini"));
        MakeSampleSet(set_);
        // The path ends in a slash because file names are joined straight onto it, as the messages
        // below show with "%1gamejams" and "/gone/".
        set_.GamePath().Assign(game_->path().toStdString() + "/");
        // Set after the sample data is in, so that a later false can come from the command under
        // test. Clearing the prompter last likewise drops whatever was recorded while the form was
        // set up.
        set_.Saved = true;
        prompter_.Clear();
    }
    void cleanup() { form_.reset(); }

    void importSavMissingFileShowsTheTwoLineMessage()
    {
        form_->Game().ImportSAVClick();
        QCOMPARE(prompter_.Messages(), QStringList{SavMissing});
        QCOMPARE(prompter_.records.front().kind, FakePrompter::Kind::Error);
        QVERIFY(set_.Saved);
    }

    void importSavTakesAGoodFileSilently()
    {
        vyr::EditSet other;
        MakeSampleSet(other);
        vyr::StoreText(other.TeamName[2], "Imported");
        // The order matters: packing carries the new team name into the image, and the checksum is
        // renewed over the packed bytes. The other way round the file would be refused as damaged.
        vyr::PackStateImage(other);
        vyr::RenewStateImageChecksum(other.StateImage);
        WriteBytes(Sav(), Bytes(other.StateImage.begin(), other.StateImage.end()));
        // Kept to show that the import leaves the set's description alone while it replaces the
        // team names.
        const auto description = set_.Description;

        form_->Game().ImportSAVClick();

        QVERIFY(prompter_.records.empty());
        QCOMPARE(QByteArray(vyr::TextOf(set_.TeamName[2]).c_str()), QByteArray("Imported"));
        QCOMPARE(set_.Description, description);
        QVERIFY(!set_.Saved);
    }

    void importSavRefusesABadChecksumAndClearsSaved()
    {
        Bytes damaged(set_.StateImage.begin(), set_.StateImage.end());
        // The checksum is made right first and a bit is flipped afterwards, so the damage is the
        // one reason for the refusal. XOR changes the byte whatever it held.
        vyr::StoreChecksum(damaged.data(), vyr::StateChecksumOffset);
        damaged[15422] ^= 0x20;
        WriteBytes(Sav(), damaged);
        const auto image = set_.StateImage;
        const auto teams = set_.TeamName;

        form_->Game().ImportSAVClick();

        QCOMPARE(prompter_.Messages(), QStringList{QStringLiteral("Error in qelstate.sav file!")});
        QCOMPARE(prompter_.records.front().kind, FakePrompter::Kind::Error);
        QVERIFY(set_.StateImage == image);
        QVERIFY(set_.TeamName == teams);
        // Saved is cleared here although image and names stayed as they were. A file that is
        // missing or too short leaves it set, as the tests around this one check.
        QVERIFY(!set_.Saved);
    }

    void importSavReportsAShortFile()
    {
        // One block of zeros a little too short for the image: the read fails before any checksum
        // is looked at, so the message is about the end of the file.
        WriteBytes(Sav(), Bytes(15945, 0));
        const auto image = set_.StateImage;
        form_->Game().ImportSAVClick();
        QCOMPARE(prompter_.Messages(), QStringList{QStringLiteral("Read beyond end of file")});
        QVERIFY(set_.StateImage == image);
        QVERIFY(set_.Saved);
    }

    void exportSavWritesSilentlyAndKeepsSaved()
    {
        // Cleared by hand so that an export that wrongly marked the set as saved would show:
        // writing the game's file does not save the set's own file.
        set_.Saved = false;
        form_->Game().ExportSAVClick();
        QVERIFY(prompter_.records.empty());
        // The file is compared with the set's image as it stands after the export, and the next
        // check shows that this image itself carries a valid checksum.
        QVERIFY(ReadBytes(Sav()) == Bytes(set_.StateImage.begin(), set_.StateImage.end()));
        QVERIFY(vyr::ChecksumHolds(set_.StateImage.data(), vyr::StateChecksumOffset));
        QVERIFY(!set_.Saved);
    }

    void exportSavReportsAMissingFolder()
    {
        set_.GamePath().Assign(game_->path().toStdString() + "/gone/");
        form_->Game().ExportSAVClick();
        // The editor's words, and the file with the system's reason on a line of their own.
        QCOMPARE(prompter_.Messages(),
                 QStringList{QStringLiteral("Path not found\r\n%1/gone/qelstate.sav: %2")
                                 .arg(game_->path(), QString::fromLocal8Bit(std::strerror(ENOENT)))});
        QVERIFY(set_.Saved);
    }

    void exeCommandsWithoutTheFileShowTheTwoLineMessage()
    {
        form_->Game().ImportEXEClick();
        form_->Game().ExportEXEClick();
        QCOMPARE(prompter_.Messages(), (QStringList{ExeMissing, ExeMissing}));
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Error), 2);
        QVERIFY(set_.Saved);
        // The export patches an executable that is there and must not create one.
        QVERIFY(!QFile::exists(QString::fromStdString(Exe())));
    }

    void exeCommandsRefuseAShortFile()
    {
        const Bytes shortExe(1000, 0xCC);
        WriteBytes(Exe(), shortExe);
        const QString refusal = QStringLiteral("The file ") + QString::fromStdString(Exe()) +
                                QStringLiteral(" is only 1000 bytes long, shorter than the game's vyr.exe (at least "
                                               "1954115 bytes), so neither the file nor the set was changed.");
        // Import would change the laps and export the file, so both are compared with their state
        // before the two commands.
        const auto laps = set_.RaceLaps;

        form_->Game().ImportEXEClick();
        form_->Game().ExportEXEClick();

        QCOMPARE(prompter_.Messages(), (QStringList{refusal, refusal}));
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Error), 2);
        QVERIFY(ReadBytes(Exe()) == shortExe);
        QVERIFY(set_.RaceLaps == laps);
        QVERIFY(set_.Saved);
    }

    void exeExportThenImportRoundTripsSilently()
    {
        WriteBytes(Exe(), ShippedExecutable());
        set_.NoSpeedLimit = 1;
        set_.RaceLaps[16] = 90;

        form_->Game().ExportEXEClick();
        QVERIFY(prompter_.records.empty());
        // Saved is still true after the export, since it changes the game's file and not the set.
        QVERIFY(set_.Saved);
        const Bytes exe = ReadBytes(Exe());
        // The switch shows in the file as 0x90 where ShippedExecutable() had 0x66, and the 90 laps
        // of race 16 stand as one byte at 1951863.
        QCOMPARE(exe[596955], std::uint8_t{0x90});
        QCOMPARE(exe[1951863], std::uint8_t{90});
        // The backup holds the file as it was before the patch, byte for byte.
        QVERIFY(ReadBytes(Exe() + ".bak") == ShippedExecutable());

        // Both values are changed away from what was exported, so finding 1 and 90 again proves
        // that the import read them from the file. These direct assignments leave Saved alone, so
        // its false at the end comes from the import.
        set_.NoSpeedLimit = 0;
        set_.RaceLaps[16] = 3;
        form_->Game().ImportEXEClick();
        QVERIFY(prompter_.records.empty());
        QCOMPARE(set_.NoSpeedLimit, std::uint8_t{1});
        QCOMPARE(set_.RaceLaps[16], std::uint8_t{90});
        QVERIFY(!set_.Saved);
    }

    // A backup name held by a named pipe (on Linux) or a folder is no
    // backup: both exports, clicked as the player clicks them, say so and
    // leave the game's files as they were.
    void exportsWhereTheBackupNameIsNoFileChangeNothing_data()
    {
        // The column is used twice: it picks what is put under the backup name, and it is the
        // wording expected in the message.
        QTest::addColumn<QString>("kind");
        if (HasNamedPipes)
            QTest::newRow("named pipe") << QStringLiteral("a named pipe");
        QTest::newRow("folder") << QStringLiteral("a folder");
    }
    void exportsWhereTheBackupNameIsNoFileChangeNothing()
    {
        QFETCH(QString, kind);
        const Bytes sav = SyntheticStateFile();
        // Both game files must exist beforehand, or there would be nothing to back up and the
        // blocked name would not matter.
        WriteBytes(Sav(), sav);
        WriteBytes(Exe(), ShippedExecutable());
        for (const char* backup : {"qelstate.sav.bak", "vyr.exe.bak"})
            QVERIFY(kind == QLatin1String("a folder") ? QDir().mkdir(QString::fromStdString(Path(*game_, backup)))
                                                      : MakeNamedPipe(Path(*game_, backup)));
        // The set now differs from the files, so an export that went ahead in spite of the refusal
        // would change them and fail the comparisons below.
        vyr::StoreText(set_.TeamName[1], "Changed");
        set_.RaceLaps[1] = 99;
        QTest::mouseClick(Find<QPushButton>(*form_, QStringLiteral("ExportSAV")), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(*form_, QStringLiteral("ExportEXE")), Qt::LeftButton);
        // The expected text is two messages in one: the reason, naming the kind of thing found,
        // goes into the sentence about the failed backup.
        const auto refused = [&kind](const char* name) {
            return QString::fromStdString(
                vyr::msg::BackupFailed(name, vyr::msg::NotRegularFile(name, kind.toStdString())));
        };
        QCOMPARE(prompter_.Messages(), (QStringList{refused("qelstate.sav.bak"), refused("vyr.exe.bak")}));
        QVERIFY(ReadBytes(Sav()) == sav);
        QVERIFY(ReadBytes(Exe()) == ShippedExecutable());
    }

    void buttonsRunTheCommands()
    {
        // The order decides the messages: ImportSAV finds no file, ExportSAV writes it without a
        // word, and both exe commands miss theirs. Four clicks thus give three messages. With
        // ExportSAV first, the missing file would not be reported.
        const char* const names[] = {"ImportSAV", "ExportSAV", "ImportEXE", "ExportEXE"};
        for (const char* name : names) {
            auto* button = Find<QPushButton>(*form_, QLatin1String(name));
            QVERIFY2(button, name);
            button->click();
        }
        // The export created qelstate.sav, which nothing else wrote.
        QCOMPARE(prompter_.Messages(), (QStringList{SavMissing, ExeMissing, ExeMissing}));
        QVERIFY(QFile::exists(QString::fromStdString(Sav())));
    }

    // The exports and the converter say in the status bar what they did,
    // for some seconds and without a box to click; a failure says nothing
    // there and shows its error box.
    void exportsAndTheConverterConfirmInTheStatusBar()
    {
        WriteBytes(Exe(), ShippedExecutable());
        const QString folder = QString::fromStdString(set_.GamePath().Str());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        auto* status = Find<QStatusBar>(*form_, "StatusBar1");
        QVERIFY(status->isVisible());
        QVERIFY(status->currentMessage().isEmpty());

        // Starts listening once the window is up, so events from showing it are not counted. The
        // counts run on through the whole test and are not reset between the steps.
        AccessibilityEvents heard;
        QTest::mouseClick(Find<QPushButton>(*form_, "ExportSAV"), Qt::LeftButton);
        const QString exported =
            QStringLiteral("qelstate.sav exported to %1 (the original is kept as qelstate.sav.bak)").arg(folder);
        QCOMPARE(status->currentMessage(), exported);
        // A screen reader hears it: the bar's name is the line, and it goes out as an alert.
        QCOMPARE(heard.NamesOf(QAccessible::Alert, status), QStringList{exported});
        QVERIFY(heard.NamesOf(QAccessible::NameChanged, status).contains(exported));
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), exported);
        // What Orca says on AT-SPI (which the alert does not reach): a note of
        // the notification role that is shown with the line as its label.
        auto* note = form_->findChild<QWidget*>(QStringLiteral("MessageNote"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::Notification);
        QCOMPARE(note->findChild<QLabel*>()->text(), exported);
        QCOMPARE(heard.NamesOf(QAccessible::ObjectShow, note).size(), 1);
        // The note counts as visible yet has no area, so it reaches the screen reader without
        // taking room in the window.
        QVERIFY(note->size().isEmpty());
        QTest::mouseClick(Find<QPushButton>(*form_, "ExportEXE"), Qt::LeftButton);
        const QString patched =
            QStringLiteral("vyr.exe exported to %1 (the original is kept as vyr.exe.bak)").arg(folder);
        QCOMPARE(status->currentMessage(), patched);
        QCOMPARE(note->findChild<QLabel*>()->text(), patched);
        // The same note has to be shown afresh for the second line. A new label text alone would
        // not raise the show event that is counted here.
        QCOMPARE(heard.NamesOf(QAccessible::ObjectShow, note).size(), 2);
        // The last line stays readable after it has gone from the bar.
        status->clearMessage();
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Description),
                 QStringLiteral("Last message: ") + patched);
        QVERIFY(prompter_.records.empty());

        // A converter that writes its texture file, for the one team with a bitmap.
        QVERIFY(QDir(game_->path()).mkpath(QStringLiteral("gamejams")));
        QVERIFY(InstallTextureWriter(game_->path() + QStringLiteral("/gamejams/vyrjam.exe")));
        // Teams count from 1 and the last index is TeamCount itself. Emptying 2 and up leaves team
        // 1 as the one with a bitmap, hence "for 1 team" in the line below.
        for (int t = 2; t <= vyr::TeamCount; ++t)
            set_.BitmapName[t].Assign("");
        QTest::mouseClick(Find<QPushButton>(*form_, "vyrjam1"), Qt::LeftButton);
        QCOMPARE(status->currentMessage(), QStringLiteral("vyrjam.exe started for 1 team in %1gamejams").arg(folder));

        set_.GamePath().Assign(game_->path().toStdString() + "/gone/");
        // Cleared before the failing export, so that the empty bar checked afterwards cannot be a
        // matter of the converter's line still standing or having timed out.
        status->clearMessage();
        QTest::mouseClick(Find<QPushButton>(*form_, "ExportSAV"), Qt::LeftButton);
        QCOMPARE(prompter_.Messages().size(), 1);
        QVERIFY2(prompter_.Messages()[0].startsWith(QStringLiteral("Path not found\r\n")),
                 qPrintable(prompter_.Messages()[0]));
        QVERIFY(status->currentMessage().isEmpty());
        // Once the line is gone the bar is named as before, and no alert went out for the error.
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), QStringLiteral("Status"));
        // The three alerts are those for qelstate.sav, vyr.exe and the converter. The failed
        // export added none.
        QCOMPARE(heard.NamesOf(QAccessible::Alert, status).size(), 3);
    }

private:
    static std::string Path(const QTemporaryDir& dir, const char* name)
    {
        return dir.filePath(QLatin1String(name)).toStdString();
    }
    std::string Sav() const { return Path(*game_, "qelstate.sav"); }
    std::string Exe() const { return Path(*game_, "vyr.exe"); }

    // Members are destroyed from the last to the first, so form_ must stay below the set and the
    // prompter it works on, and below the folders that hold its files.
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<QTemporaryDir> game_;
    vyr::EditSet set_;
    FakePrompter prompter_;
    std::unique_ptr<TMainForm> form_;
};

QTEST_MAIN(MainFormExchangeTest)
#include "main_form_exchange_test.moc"
