// SPDX-License-Identifier: GPL-3.0-or-later
// Team Bitmaps dialog and its viewer, driven like a player would.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <fstream>

#include "bitmaps/bitmap_dlg.h"
#include "bitmaps/jams_dlg.h"
#include "model/files/file_io.h"
#include "support/core/test_util.h"
#include "support/click.h"
#include "support/find.h"
#include "widgets/text.h"
#include "support/fake_prompter.h"
#include "support/sample_set.h"

namespace {

using Kind = FakePrompter::Kind;

// Rows are numbered from 1 to 14 like the teams, and a row's widgets are found by object name, so
// renaming one in the dialog breaks these helpers.
QLineEdit* Edit(QWidget& dlg, int t)
{
    return Find<QLineEdit>(dlg, QStringLiteral("Edit%1").arg(t));
}

QToolButton* OpenButton(QWidget& dlg, int t)
{
    return Find<QToolButton>(dlg, QStringLiteral("SpeedButton%1").arg(t));
}

QToolButton* ViewButton(QWidget& dlg, int t)
{
    // The view buttons continue the numbering of the open buttons: row 1 has SpeedButton15 and row
    // 14 has SpeedButton28.
    return Find<QToolButton>(dlg, QStringLiteral("SpeedButton%1").arg(14 + t));
}

void PutLE16(QByteArray& out, std::uint16_t v)
{
    // Low byte first, whatever the byte order of the machine running the test.
    out.append(char(v & 0xff)).append(char(v >> 8));
}

void PutLE32(QByteArray& out, std::uint32_t v)
{
    // The low half goes first, so 1078 (0x00000436) is written as 36 04 00 00.
    PutLE16(out, std::uint16_t(v & 0xffff));
    PutLE16(out, std::uint16_t(v >> 16));
}

// Red alone already tells the 256 entries apart, so a pixel with a wrong index cannot pass by
// chance. Entry 7 is red 7, green 248, blue 3, as 7 * 37 = 259 wraps to 3.
QRgb PaletteEntry(int i)
{
    return qRgb(i, 255 - i, (i * 37) & 0xff);
}

// The index changes with each step in x and in y, so a picture that is shifted, mirrored or upside
// down gives other colours. At (300, 169) it is 900 + 845 = 1745, which wraps to 209.
int PixelIndex(int x, int y)
{
    return (x * 3 + y * 5) & 0xff;
}

// An uncompressed bottom-up 8-bit bitmap with a 256-colour palette, written
// byte by byte as a paint program writes one.
QByteArray EightBitBmp(int width, int height)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 301 gives 304, while 40 stays
    // 40.
    const int stride = (width + 3) & ~3;
    // The pixels follow the 14-byte file header, the 40-byte info header and a palette of four
    // bytes per colour, so they start at byte 1078.
    const std::uint32_t dataOffset = 14 + 40 + 256 * 4;
    const std::uint32_t imageSize = std::uint32_t(stride * height);
    QByteArray bmp("BM");
    // The size of the whole file; for 301 x 170 it is 1078 + 304 * 170 = 52758.
    PutLE32(bmp, dataOffset + imageSize);
    PutLE32(bmp, 0);
    PutLE32(bmp, dataOffset);
    PutLE32(bmp, 40);
    PutLE32(bmp, std::uint32_t(width));
    // A positive height declares the rows as stored bottom-up, so the pixel loop below has to
    // start with the last row.
    PutLE32(bmp, std::uint32_t(height));
    PutLE16(bmp, 1);
    PutLE16(bmp, 8);
    // Zero means no compression, which is why the rows can be written as plain index bytes.
    PutLE32(bmp, 0);
    PutLE32(bmp, imageSize);
    PutLE32(bmp, 2835);
    PutLE32(bmp, 2835);
    PutLE32(bmp, 256);
    PutLE32(bmp, 0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = PaletteEntry(i);
        // A palette entry is stored as blue, green, red and a zero byte, the reverse of the order
        // qRgb takes.
        bmp.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        // Runs to the stride and not to the width, so the padding is written too; without it each
        // row after the first would be read from the wrong place.
        for (int x = 0; x < stride; ++x)
            bmp.append(x < width ? char(PixelIndex(x, y)) : '\0');
    }
    return bmp;
}

// Returns the full path, ready to be typed into a row. The file is closed when the function
// returns, so its bytes are on disk before a viewer opens it.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure as well. qFatal ends the program here, as a half-written
    // picture would otherwise look like a fault of the viewer.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace

// Each test builds a dialog on the shared set and prompter, works its widgets, and then reads the
// result from the dialog, the set or the prompter's records. Answers to file requests have to be
// queued in the prompter before the click that asks for them, because the click returns only when
// the request is over.
class JamsDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so changes to the set and
    // leftover prompter records do not reach the next one.
    void init()
    {
        // The sample set starts as saved, which gives the later checks that Saved was cleared
        // their meaning.
        MakeSampleSet(set);
        prompter = FakePrompter{};
    }

    void showsTeamNamesAndStoredNamesAsTheyAre()
    {
        set.BitmapName[1].Assign("/home/Player/Liveries/Halcyon.BMP");
        set.BitmapName[2].bytes.fill('x');  // a damaged length byte of 120
        vyr::StoreText(set.TeamName[3], "");
        set.TeamName[4].fill('Q');  // no NUL at all
        TJamsDlg dlg(set, prompter);
        dlg.show();

        QCOMPARE(dlg.windowTitle(), QStringLiteral("Team Bitmaps"));
        // Thirteen Q's widen the caption column (see the text rules test); the height stays.
        QCOMPARE(dlg.height(), 413);
        // Only a lower bound, as the width needed for the wide caption depends on the font.
        QVERIFY(dlg.width() >= 481);
        QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label1"))->text(), QStringLiteral("Halcyon"));
        QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label14"))->text(), QStringLiteral("Pacifica"));
        // An empty name shows its team's number as a placeholder, slanted and lighter.
        QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label3"))->text(), QStringLiteral("Team 3"));
        QVERIFY(Find<QLabel>(dlg, QStringLiteral("Label3"))->font().italic());
        QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label3"))->foregroundRole(), QPalette::PlaceholderText);
        QVERIFY(!Find<QLabel>(dlg, QStringLiteral("Label1"))->font().italic());
        // With no NUL to end it, the name has to stop at the end of its array.
        QCOMPARE(Find<QLabel>(dlg, QStringLiteral("Label4"))->text(), QString(13, QLatin1Char('Q')));
        // Names are file names: letter case matters and stays.
        QCOMPARE(Edit(dlg, 1)->text(), QStringLiteral("/home/Player/Liveries/Halcyon.BMP"));
        // The length byte claims 120 characters, but a stored name holds at most 79, so the text
        // is limited to that.
        QCOMPARE(Edit(dlg, 2)->text(), QString(79, QLatin1Char('x')));
        QCOMPARE(Edit(dlg, 5)->text(), QString());
        // The set has bitmap entries beyond the fourteen teams, but they get no row; the last
        // button is SpeedButton28.
        QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("Edit15")));
        QVERIFY(!dlg.findChild<QToolButton*>(QStringLiteral("SpeedButton29")));

        QCOMPARE(Edit(dlg, 7)->toolTip(), QStringLiteral("Write here bitmap file name with full path to it."));
        QCOMPARE(OpenButton(dlg, 14)->toolTip(), QStringLiteral("Click here to select bitmap file."));
        QCOMPARE(ViewButton(dlg, 1)->toolTip(), QStringLiteral("Click here to see bitmap."));
        QCOMPARE(dlg.focusWidget(), Find<QPushButton>(dlg, QStringLiteral("OKBtn")));
        QVERIFY(Find<QPushButton>(dlg, QStringLiteral("OKBtn"))->isDefault());
        QVERIFY(dlg.font().bold());
        // The edits do not take over the dialog's bold font.
        QVERIFY(!Edit(dlg, 1)->font().bold());

        // The viewer exists as soon as the dialog is shown, but stays hidden until a view button
        // is used.
        QVERIFY(dlg.Viewer());
        QVERIFY(!dlg.Viewer()->isVisible());
        QCOMPARE(dlg.Viewer()->windowTitle(), QStringLiteral("Bitmap Viewer"));
        QCOMPARE(dlg.Viewer()->size(), QSize(276, 222));
    }

    void okWithoutChangeKeepsSaved_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("unsaved") << false;
    }

    void okWithoutChangeKeepsSaved()
    {
        QFETCH(bool, saved);
        set.BitmapName[6].Assign("/pics/Lotus Gray.bmp");
        set.Saved = saved;
        // A full copy, as the dialog writes into the set itself and the old state would otherwise
        // be lost.
        const vyr::EditSet before = set;
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Click(dlg, "OKBtn");

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Both rows are needed: one catches an OK that always clears the flag, the other an OK
        // that sets it.
        QCOMPARE(set.Saved, saved);
        QVERIFY(set.BitmapName == before.BitmapName);
        QVERIFY(!dlg.Viewer());
        QVERIFY(prompter.records.empty());
    }

    void okStoresTypedNamesCutTo79AndKeepsTheHiddenEntries()
    {
        // Entries 15..20 belong to no team: whatever they hold, even bytes
        // behind their length, comes back untouched.
        for (int t = 15; t <= 20; ++t) {
            // The fill covers the whole entry, then the first byte becomes its length: entry 15
            // has length 15 with 165 in all the bytes after it. Entry 20 gets 255, a length no
            // name can have, so a dialog that tidied up entries on OK would be noticed.
            set.BitmapName[t].bytes.fill(std::uint8_t(t * 11));
            set.BitmapName[t].bytes[0] = std::uint8_t(t == 20 ? 255 : t);
        }
        set.BitmapName[2].Assign("/pics/old.bmp");
        const vyr::EditSet before = set;
        TJamsDlg dlg(set, prompter);
        dlg.show();

        // 1 + 99 + 4 = 104 characters; the cut to 79 leaves the slash and 78 letters, and the
        // extension is lost.
        const QString longName = QStringLiteral("/") + QString(99, QLatin1Char('a')) + QStringLiteral(".bmp");
        Edit(dlg, 1)->setText(longName);
        Edit(dlg, 2)->clear();
        Edit(dlg, 14)->setText(QStringLiteral("/Home/Player/PACIFICA.bmp"));
        Click(dlg, "OKBtn");

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!set.Saved);
        QCOMPARE(FromBytes(set.BitmapName[1].Str()), longName.left(79));
        // The length byte has to match the cut text and not the 104 characters typed.
        QCOMPARE(set.BitmapName[1].bytes[0], std::uint8_t(79));
        QVERIFY(set.BitmapName[2].Empty());
        QCOMPARE(FromBytes(set.BitmapName[14].Str()), QStringLiteral("/Home/Player/PACIFICA.bmp"));
        for (int t = 3; t <= 13; ++t)
            QVERIFY(set.BitmapName[t] == before.BitmapName[t]);
        for (int t = 15; t <= 20; ++t)
            QVERIFY2(set.BitmapName[t] == before.BitmapName[t], qPrintable(QString::number(t)));
    }

    void okClearsSavedForAChangeOfLetterCaseOnly()
    {
        set.BitmapName[9].Assign("/pics/car.bmp");
        TJamsDlg dlg(set, prompter);
        dlg.show();
        // Only one letter differs in case; a comparison that ignored case would see no change and
        // keep the old name.
        Edit(dlg, 9)->setText(QStringLiteral("/pics/Car.bmp"));
        Click(dlg, "OKBtn");
        QVERIFY(!set.Saved);
        QCOMPARE(FromBytes(set.BitmapName[9].Str()), QStringLiteral("/pics/Car.bmp"));
    }

    void openButtonAsksFromTheRowsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("full path") << "/home/player/pics/car 1.bmp"
                                   << "/home/player/pics"
                                   << "car 1.bmp";
        // The root keeps its slash, as an empty folder would say that the row names none.
        QTest::newRow("in the root") << "/car.bmp"
                                     << "/"
                                     << "car.bmp";
        QTest::newRow("no folder") << "car.bmp"
                                   << ""
                                   << "car.bmp";
        // With a separator at the end, the whole text is the folder and no file name is left.
        QTest::newRow("folder only") << "/home/player/pics/"
                                     << "/home/player/pics"
                                     << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("beyond Latin-1") << QStringLiteral("/home/p/\u0141\u00f3d\u017a/auto.bmp")
                                        << QStringLiteral("/home/p/\u0141\u00f3d\u017a") << "auto.bmp";
        // A separator on Windows, a letter of the name on Linux.
        const QString windowsName = QStringLiteral("C:\\Spiele\\VYR\\\u00e9quipe 1.bmp");
        // The expected split follows the system the test runs on: a folder and a name where the
        // backslash separates, else one long file name.
        const bool backslashSeparates = vyr::PathSeparator() == '\\';
        QTest::newRow("backslashes") << windowsName
                                     << (backslashSeparates ? QStringLiteral("C:\\Spiele\\VYR") : QString())
                                     << (backslashSeparates ? QStringLiteral("\u00e9quipe 1.bmp") : windowsName);
    }

    void openButtonAsksFromTheRowsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Edit(dlg, 5)->setText(text);
        // An empty answer stands for a cancelled pick.
        prompter.files.push_back(std::nullopt);
        QTest::mouseClick(OpenButton(dlg, 5), Qt::LeftButton);

        QCOMPARE(prompter.records.size(), std::size_t(1));
        const FileRequest& request = prompter.records[0].request;
        QCOMPARE(prompter.records[0].kind, Kind::OpenFile);
        QCOMPARE(request.folder, folder);
        QCOMPARE(request.fileName, fileName);
        QCOMPARE(request.filter, QStringLiteral("Bitmap (*.bmp)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("bmp"));
        // A cancelled pick changes nothing.
        QCOMPARE(Edit(dlg, 5)->text(), text);
    }

    void pickedFileGoesIntoItsRowAndCancelKeepsTheSet()
    {
        set.BitmapName[3].Assign("/pics/old.bmp");
        const vyr::EditSet before = set;
        TJamsDlg dlg(set, prompter);
        dlg.show();
        prompter.files.push_back(QStringLiteral("/home/player/New Liveries/brume.bmp"));
        QTest::mouseClick(OpenButton(dlg, 3), Qt::LeftButton);
        // Named with the system's separators, as the file dialog gives '/' on Windows too.
        QCOMPARE(Edit(dlg, 3)->text(), QDir::toNativeSeparators(QStringLiteral("/home/player/New Liveries/brume.bmp")));
        // The rows on both sides stay empty, which would show a pick that landed one row off.
        QCOMPARE(Edit(dlg, 2)->text(), QString());
        QCOMPARE(Edit(dlg, 4)->text(), QString());

        Click(dlg, "CancelBtn");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The picked name was only in the row; nothing reaches the set before OK.
        QVERIFY(set.BitmapName == before.BitmapName);
        QVERIFY(set.Saved);
        QVERIFY(!dlg.Viewer());
    }

    // A row with no folder in its name opens the picker where the player's
    // bitmaps are likely to be, never in the working folder (the program's
    // own on Windows): the folder last picked in, else the nearest row's
    // folder, else the game folder; a folder that is not there is passed over.
    void anEmptyRowStartsThePickerInAFolderOfTheSet()
    {
        QTemporaryDir dir;
        const QString game = QDir::toNativeSeparators(dir.filePath(QStringLiteral("vyr game"))) + QDir::separator();
        const QString pics = QDir::toNativeSeparators(dir.filePath(QStringLiteral("pics")));
        const QString more = QDir::toNativeSeparators(dir.filePath(QStringLiteral("more pics")));
        // The folders have to exist on disk, since the dialog passes over missing ones.
        for (const QString& folder : {game, pics, more})
            QVERIFY(QDir().mkpath(folder));
        // Clears the sample names, so that only the folders set up here can be offered.
        for (int t = 1; t <= vyr::TeamCount; ++t)
            set.BitmapName[t].Assign("");
        set.GamePath().Assign(ToPath(game));
        // Row 1 is the only row with a folder, and that folder does not exist, so the first
        // request has to fall back to the game folder.
        set.BitmapName[1].Assign(ToPath(QDir::toNativeSeparators(QStringLiteral("/nowhere/car.bmp"))));
        const auto folderAsked = [&](TJamsDlg& dlg, int team, const std::optional<QString>& answer = std::nullopt) {
            prompter.Clear();
            prompter.files = {answer};
            QTest::mouseClick(OpenButton(dlg, team), Qt::LeftButton);
            return prompter.records.size() == 1 ? prompter.records[0].request.folder : QStringLiteral("<none>");
        };
        {
            TJamsDlg dlg(set, prompter);
            dlg.show();
            QCOMPARE(folderAsked(dlg, 5), game);
            // The folder is recorded before the answer is given, so this request still starts in
            // the game folder; its pick counts from the next click on.
            QCOMPARE(folderAsked(dlg, 9, pics + QStringLiteral("/brume.bmp")), game);
            QCOMPARE(folderAsked(dlg, 5), pics);
            QCOMPARE(folderAsked(dlg, 6, more + QStringLiteral("/lotus.bmp")), pics);
            // Row 9 is the nearest and names the other folder, so this shows that the last pick
            // goes before the nearest row.
            QCOMPARE(folderAsked(dlg, 10), more);
            // OK stores the names of rows 6 and 9, which the second dialog needs.
            Click(dlg, "OKBtn");
        }
        // Opened again, the nearest row that names a folder gives it.
        TJamsDlg dlg(set, prompter);
        dlg.show();
        // Row 9 is one row away and row 6 is two, so row 9 decides. The last pick of the closed
        // dialog is not remembered, or the answer would be the folder of row 6.
        QCOMPARE(folderAsked(dlg, 8), pics);
        // Here row 6 is one row away and row 9 is two. The cancelled request before this one left
        // no last folder behind.
        QCOMPARE(folderAsked(dlg, 7), more);
    }

    void viewButtonOfAnEmptyRowDoesNothing()
    {
        TJamsDlg dlg(set, prompter);
        dlg.show();
        QTest::mouseClick(ViewButton(dlg, 8), Qt::LeftButton);
        QVERIFY(prompter.records.empty());
        QVERIFY(!dlg.Viewer()->isVisible());
        // The row is skipped before anything is loaded, and without an error message.
        QVERIFY(dlg.Viewer()->Picture().isNull());
    }

    void viewerShowsAnEightBitBitmapAtItsOwnSize()
    {
        QTemporaryDir dir;
        // Wider and taller than the picture box; an odd width pads every row.
        const QString file = WriteFile(dir, QStringLiteral("pacifica.bmp"), EightBitBmp(301, 170));
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Edit(dlg, 14)->setText(file);
        QTest::mouseClick(ViewButton(dlg, 14), Qt::LeftButton);

        TBitmapDlg* viewer = dlg.Viewer();
        QVERIFY(prompter.records.empty());
        QVERIFY(viewer->isVisible());
        const QImage& picture = viewer->Picture();
        QCOMPARE(picture.size(), QSize(301, 170));
        // The four corners show a flipped or shifted picture, and the inner point a wrong stride.
        // For example, (300, 0) has index 900, wrapped to 132, and (0, 169) has 845, wrapped to
        // 77.
        for (const QPoint p : {QPoint(0, 0), QPoint(300, 0), QPoint(0, 169), QPoint(300, 169), QPoint(123, 45)})
            QCOMPARE(picture.pixel(p), PaletteEntry(PixelIndex(p.x(), p.y())));
        auto* image1 = Find<QLabel>(*viewer, QStringLiteral("Image1"));
        // The box keeps its size while the pixmap is larger, so the picture is clipped and not
        // scaled; aligned to the top left, it loses its right and bottom edges.
        QCOMPARE(image1->size(), QSize(256, 164));
        QCOMPARE(image1->pixmap().size(), QSize(301, 170));
        QCOMPARE(image1->alignment(), Qt::AlignLeft | Qt::AlignTop);

        // Close hides it, the view button brings it back, Esc hides it again.
        Click(*viewer, "OKBtn");
        QVERIFY(!viewer->isVisible());
        QTest::mouseClick(ViewButton(dlg, 14), Qt::LeftButton);
        QVERIFY(viewer->isVisible());
        // Esc is sent to the viewer and must close that window only, not reject the dialog behind
        // it.
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        QVERIFY(dlg.isVisible());
        // Hiding and showing again reuses the same viewer object.
        QCOMPARE(dlg.Viewer(), viewer);

        // Closing the dialog takes the viewer with it; showing it again makes a fresh one.
        Click(dlg, "CancelBtn");
        QVERIFY(!dlg.Viewer());
        // Not only is the pointer cleared: no viewer is left among the dialog's children either.
        QVERIFY(!dlg.findChild<TBitmapDlg*>());
        dlg.show();
        QVERIFY(dlg.Viewer());
        QVERIFY(dlg.Viewer()->Picture().isNull());
    }

    void viewerRefusesWhatItCannotLoad_data()
    {
        // The words "fifo", "device" and "folder" are markers that choose what the test creates;
        // other content is written to the file as it is.
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("message");
        QByteArray truncated = EightBitBmp(40, 30);
        // Leaves 154 bytes: both headers complete, but only 100 of the palette's 1024 bytes. The
        // file is still recognised as a bitmap, so the error differs from the one for plain text.
        truncated.truncate(14 + 40 + 100);
        QTest::newRow("broken bitmap") << truncated << "Unable to read image data";
        QTest::newRow("not a picture") << QByteArray("just some text\n") << "Unsupported image format";
        QTest::newRow("missing file") << QByteArray() << "File not found";
        // Refused unopened, so the window never waits on a pipe.
        if (HasNamedPipes)
            QTest::newRow("named pipe") << QByteArray("fifo") << "bad.bmp is not a regular file (it is a named pipe).";
        else
            QTest::newRow("device name") << QByteArray("device") << "NUL.bmp is not a regular file (it is a device).";
        QTest::newRow("folder") << QByteArray("folder") << "bad.bmp is not a regular file (it is a folder).";
    }

    void viewerRefusesWhatItCannotLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // A good picture is loaded first, so the test can tell whether a refused one replaces it.
        const QString good = WriteFile(dir, QStringLiteral("good.bmp"), EightBitBmp(16, 8));
        QString bad = dir.filePath(QStringLiteral("bad.bmp"));
        if (content.isEmpty())
            bad = dir.filePath(QStringLiteral("none.bmp"));
        else if (content == "fifo")
            QVERIFY(MakeNamedPipe(QFile::encodeName(bad).toStdString()));
        else if (content == "device")
            bad = dir.filePath(QStringLiteral("NUL.bmp"));
        else if (content == "folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bad.bmp")));
        else
            WriteFile(dir, QStringLiteral("bad.bmp"), content);
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Edit(dlg, 1)->setText(good);
        Edit(dlg, 2)->setText(bad);
        QTest::mouseClick(ViewButton(dlg, 1), Qt::LeftButton);
        // Closes the viewer again; otherwise it would still be visible after the refusal and the
        // check below could not hold.
        Click(*dlg.Viewer(), "OKBtn");

        QTest::mouseClick(ViewButton(dlg, 2), Qt::LeftButton);
        // One record in all, so the good picture raised no message.
        QCOMPARE(prompter.records.size(), std::size_t(1));
        QCOMPARE(prompter.records[0].kind, Kind::Error);
        QCOMPARE(prompter.records[0].text, message);
        QVERIFY(!dlg.Viewer()->isVisible());
        // The picture is replaced only by a load that succeeds; the 16 x 8 one is still there.
        QCOMPARE(dlg.Viewer()->Picture().size(), QSize(16, 8));
        QVERIFY(dlg.isVisible());
    }

    // The viewer opens the file the set names by its bytes, even where they are not UTF-8.
    void viewerFindsANameWhoseBytesAreNotUtf8()
    {
        QTemporaryDir dir;
        // The escape ends before the l, which is no hex digit, so the name holds the single byte
        // E9. Followed by a plain letter, that byte is not valid UTF-8.
        const std::string name = QFile::encodeName(dir.path()).toStdString() + "/sp\xE9l.bmp";
        const QByteArray picture = EightBitBmp(7, 3);
        // Written through a byte string, as a QString could not be relied on to keep the E9. The
        // temporary stream closes at the end of the statement, before the viewer reads the file.
        std::ofstream(name, std::ios::binary).write(picture.constData(), picture.size());
        // Put into the set directly, because typing into the row would pass the name through a
        // QString.
        set.BitmapName[1].Assign(name);
        TJamsDlg dlg(set, prompter);
        dlg.show();
        QTest::mouseClick(ViewButton(dlg, 1), Qt::LeftButton);
        // The message may be built even when the check holds, so it must not touch the first
        // record of an empty list.
        QVERIFY2(prompter.records.empty(), qPrintable(prompter.records.empty() ? QString() : prompter.records[0].text));
        QCOMPARE(dlg.Viewer()->Picture().size(), QSize(7, 3));
    }

    void relativeNameIsTakenFromTheCurrentDirectory()
    {
        QTemporaryDir dir;
        WriteFile(dir, QStringLiteral("Car.bmp"), EightBitBmp(5, 4));
        // The current directory belongs to the whole process, so the old one is kept for the tests
        // that follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Edit(dlg, 1)->setText(QStringLiteral("Car.bmp"));
        QTest::mouseClick(ViewButton(dlg, 1), Qt::LeftButton);
        // Restored before the checks, because a failing check returns from the function at once,
        // and before the temporary folder is removed.
        QDir::setCurrent(before);
        QVERIFY(prompter.records.empty());
        QCOMPARE(dlg.Viewer()->Picture().size(), QSize(5, 4));
    }

private:
    // Declared in the class and not in the tests, so the set and the prompter outlive each dialog
    // that works on them.
    vyr::EditSet set;
    FakePrompter prompter;
};

// Supplies main with the application object widgets need and runs the private slots as tests. The
// moc file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(JamsDlgTest)
#include "jams_dlg_test.moc"
