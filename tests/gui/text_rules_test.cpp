// SPDX-License-Identifier: GPL-3.0-or-later
// Names, texts and paths through every window that shows them: shown by the
// text rules, kept byte for byte when the player changes nothing, stored by
// the rules when he does; edits that refuse what a name cannot hold; labels
// and messages that show their text as it is.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "bitmaps/jams_dlg.h"
#include "editors/names_dlg.h"
#include "editors/options_dlg.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "support/core/test_util.h"
#include "shell/config_dlg.h"
#include "shell/main_form.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/click.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

using Kind = FakePrompter::Kind;

namespace {

// Types `text` key by key as a keyboard would, characters outside ASCII included.
void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A short string as a file may hold it: `text` behind a length byte.
vyr::ShortString Short(const QByteArray& text, int lengthByte)
{
    vyr::ShortString s;
    std::copy_n(text.constData(), std::min<qsizetype>(text.size(), 79), s.bytes.begin() + 1);
    s.bytes[0] = static_cast<std::uint8_t>(lengthByte < 0 ? text.size() : lengthByte);
    return s;
}

// The path's field in the file a save writes.
std::uint8_t WrittenLength(const vyr::EditSet& set, int offset)
{
    return vyr::EncodeEditorFile(set)[static_cast<std::size_t>(offset)];
}

// The table of stored paths. Game folders end in '/' or fill the field, so
// that the dialog has no separator to add.
void PathTable()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lengthByte");  // -1: the text's own length
    QTest::addColumn<QString>("shown");
    const QByteArray a78(78, 'a');
    const QByteArray b79(79, 'b');
    QTest::newRow("ASCII") << QByteArray("/games/vyr/") << -1 << QStringLiteral("/games/vyr/");
    QTest::newRow("Latin-1 only") << QByteArray("/games/sp\xE9l/") << -1 << QStringLiteral("/games/sp\u00e9l/");
    QTest::newRow("two-byte UTF-8") << QByteArray("/home/\xC5\x81\xC3\xB3"
                                                  "d\xC5\xBA/")
                                    << -1 << QStringLiteral("/home/\u0141\u00f3d\u017a/");
    QTest::newRow("three-byte UTF-8") << QByteArray("/m/\xE2\x82\xAC/") << -1 << QStringLiteral("/m/\u20ac/");
    QTest::newRow("invalid UTF-8") << QByteArray("/m/\xFF\xFE/") << -1 << QStringLiteral("/m/\u00ff\u00fe/");
    // Bytes 0x80..0x9F show as the system reads them: themselves on Linux,
    // code page 1252's characters on Windows.
    QTest::newRow("code page 1252 bytes")
        << QByteArray("/m/\x80\x9F/") << -1
        << (NamesAreBytes ? QStringLiteral("/m/\u0080\u009f/") : QStringLiteral("/m/\u20ac\u0178/"));
    QTest::newRow("character across byte 79") << a78 + "\xC3" << -1 << QString::fromLatin1(a78 + "\xC3");
    QTest::newRow("length byte 80") << b79 << 80 << QString::fromLatin1(b79);
    QTest::newRow("length byte 255") << b79 << 255 << QString::fromLatin1(b79);
}

// Typed texts and what a changed path stores: UTF-8, cut before a
// character that would pass byte 79.
void ChangedPathTable()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    const QString a77(77, QLatin1Char('a'));
    const QString a78(78, QLatin1Char('a'));
    QTest::newRow("UTF-8 typed") << QByteArray("/old/") << QStringLiteral("/home/\u0141\u00f3d\u017a/")
                                 << QByteArray("/home/\xC5\x81\xC3\xB3"
                                               "d\xC5\xBA/");
    QTest::newRow("Latin-1 bytes edited")
        << QByteArray("/sp\xE9l/") << QStringLiteral("/sp\u00e9l2/") << QByteArray("/sp\xC3\xA9l2/");
    QTest::newRow("two-byte character at byte 80")
        << QByteArray("/old/") << a78 + QStringLiteral("\u00e9/") << a78.toLatin1();
    QTest::newRow("three-byte character across 79")
        << QByteArray("/old/") << a77 + QStringLiteral("\u20ac/") << a77.toLatin1();
}

}  // namespace

class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MakeSampleSet(set);
        set.Saved = true;
        prompter.Clear();
    }

    void configDialogKeepsAnUnchangedGameFolder_data() { PathTable(); }
    void configDialogKeepsAnUnchangedGameFolder()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lengthByte);
        QFETCH(QString, shown);
        set.GamePath() = Short(bytes, lengthByte);
        const std::string before = set.GamePath().Str();
        TConfigDlg dlg(set);
        dlg.show();
        QCOMPARE(Find<QLineEdit>(dlg, "VyrPathEB")->text(), shown);
        Click(dlg, "OKBtn");
        QVERIFY(set.Saved);
        QCOMPARE(QByteArray::fromStdString(set.GamePath().Str()), QByteArray::fromStdString(before));
        QCOMPARE(int(WrittenLength(set, vyr::editor_file::PathSlots)), int(before.size()));
    }

    void configDialogStoresAChangedGameFolderAsUtf8_data() { ChangedPathTable(); }
    void configDialogStoresAChangedGameFolderAsUtf8()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        set.GamePath() = Short(before, -1);
        TConfigDlg dlg(set);
        dlg.show();
        Find<QLineEdit>(dlg, "VyrPathEB")->setText(typed);
        Click(dlg, "OKBtn");
        QVERIFY(!set.Saved);
        // A cut folder gets the system's separator back where there is room.
        const QByteArray expected =
            stored.endsWith('/') || stored.size() == 79 ? stored : stored + vyr::PathSeparator();
        QCOMPARE(QByteArray::fromStdString(set.GamePath().Str()), expected);
        // And a second OK with no change keeps it.
        set.Saved = true;
        TConfigDlg again(set);
        again.show();
        Click(again, "OKBtn");
        QVERIFY(set.Saved);
        QCOMPARE(QByteArray::fromStdString(set.GamePath().Str()), expected);
    }

    void bitmapsDialogKeepsUnchangedNames_data() { PathTable(); }
    void bitmapsDialogKeepsUnchangedNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lengthByte);
        QFETCH(QString, shown);
        set.BitmapName[3] = Short(bytes, lengthByte);
        set.BitmapName[9] = Short(QByteArray("/pics/\xE9t\xE9.bmp"), -1);
        const std::string before = set.BitmapName[3].Str();
        TJamsDlg dlg(set, prompter);
        dlg.show();
        QCOMPARE(Find<QLineEdit>(dlg, "Edit3")->text(), shown);
        Click(dlg, "OKBtn");
        QVERIFY(prompter.records.empty());
        QVERIFY(set.Saved);
        QCOMPARE(QByteArray::fromStdString(set.BitmapName[3].Str()), QByteArray::fromStdString(before));
        QCOMPARE(set.BitmapName[9].Str(), std::string("/pics/\xE9t\xE9.bmp"));
        QCOMPARE(int(WrittenLength(set, vyr::editor_file::BitmapNames + 80 * 2)), int(before.size()));
    }

    void bitmapsDialogStoresAChangedNameAsUtf8_data() { ChangedPathTable(); }
    void bitmapsDialogStoresAChangedNameAsUtf8()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        set.BitmapName[5] = Short(before, -1);
        TJamsDlg dlg(set, prompter);
        dlg.show();
        Find<QLineEdit>(dlg, "Edit5")->setText(typed);
        Click(dlg, "OKBtn");
        QVERIFY(!set.Saved);
        QCOMPARE(QByteArray::fromStdString(set.BitmapName[5].Str()), stored);
    }

    // Names are Latin-1, whatever their bytes would be as UTF-8.
    void namesDialogKeepsUnchangedNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("Halcyon") << QStringLiteral("Halcyon");
        QTest::newRow("Latin-1") << QByteArray("Zef\xE9 \xD8") << QStringLiteral("Zef\u00e9 \u00d8");
        QTest::newRow("bytes that read as UTF-8")
            << QByteArray("\xC3\xA9t\xC3\xA9") << QStringLiteral("\u00c3\u00a9t\u00c3\u00a9");
        QTest::newRow("markup and ampersand") << QByteArray("<b>B&R</b>") << QStringLiteral("<b>B&R</b>");
    }

    void namesDialogKeepsUnchangedNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        vyr::StoreText(set.TeamName[2], bytes.toStdString());
        const auto teams = set.TeamName;
        TNamesDlg dlg(set, prompter);
        dlg.show();
        QCOMPARE(Find<QLineEdit>(dlg, "Edit3")->text(), shown);
        Click(dlg, "OKBtn");
        QVERIFY(prompter.records.empty());
        QVERIFY(set.Saved);
        QCOMPARE(QByteArray::fromStdString(vyr::TextOf(set.TeamName[2])), bytes);
        for (int t = 1; t <= 20; ++t)
            QCOMPARE(vyr::TextOf(set.TeamName[t]), vyr::TextOf(teams[t]));  // the dialog rewrites names whole
    }

    void aCharacterOutsideLatin1IsRefusedAsTyped()
    {
        TNamesDlg dlg(set, prompter);
        dlg.show();
        QLineEdit* team = Find<QLineEdit>(dlg, "Edit1");
        team->selectAll();
        TypeKeys(team, QStringLiteral("Ji\u0159\u00ed"));
        QCOMPARE(team->text(), QStringLiteral("Ji\u00ed"));
        Click(dlg, "OKBtn");
        QCOMPARE(vyr::TextOf(set.TeamName[1]), std::string("Ji\xED"));
        QVERIFY(!set.Saved);
    }

    void aCharacterOutsideLatin1IsRefusedAsPasted()
    {
        TNamesDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the Drivers page is built when first shown
        QLineEdit* driver = Find<QLineEdit>(dlg, "Edit30");
        const QString before = driver->text();
        QApplication::clipboard()->setText(QStringLiteral("\u0158ehak"));
        driver->setFocus();
        driver->end(false);
        QTest::keyClick(driver, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver->text(), before);
        QApplication::clipboard()->setText(QStringLiteral("\u00c9"));
        QTest::keyClick(driver, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(driver->text(), before + QStringLiteral("\u00c9"));  // a Latin-1 paste is taken
    }

    // The description is Latin-1 too: the memo refuses what has no byte, where it is typed.
    void theDescriptionRefusesACharacterOutsideLatin1()
    {
        QTemporaryDir dir;
        TMainForm form(set, prompter, (dir.path() + QStringLiteral("/zazir.ini")).toStdString());
        form.show();
        auto* memo = Find<QPlainTextEdit>(form, "Memo1");
        memo->setFocus();
        memo->selectAll();
        TypeKeys(memo, QStringLiteral("Ji\u0159\u00ed"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("Ji\u00ed"));
        QCOMPARE(memo->textCursor().position(), 3);
        QCOMPARE(vyr::TextOf(set.Description), std::string("Ji\xED"));
        memo->moveCursor(QTextCursor::Start);
        QApplication::clipboard()->setText(QStringLiteral("\u0158a"));
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), QStringLiteral("aJi\u00ed"));
        QCOMPARE(vyr::TextOf(set.Description), std::string("aJi\xED"));
    }

    // A text that reaches OK around the validator is refused with a message, never stored as '?'.
    void aNameOutsideLatin1IsRefusedOnOK()
    {
        const auto teams = set.TeamName;
        TNamesDlg dlg(set, prompter);
        dlg.show();
        Find<QLineEdit>(dlg, "Edit1")->setText(QStringLiteral("Ji\u0159\u00ed"));
        Click(dlg, "OKBtn");
        QCOMPARE(prompter.Messages(),
                 QStringList{QStringLiteral("'Ji\u0159\u00ed' holds characters that cannot be stored (only Latin-1)")});
        QVERIFY(set.TeamName == teams);
        QVERIFY(set.Saved);
    }

    void dialNumberAndInitStringAreLatin1()
    {
        std::fill(set.GameOptions.begin(), set.GameOptions.end(), 0);
        const std::string dial = "12\xE9";
        for (std::size_t i = 0; i < dial.size(); ++i)
            set.GameOptions[51 + static_cast<int>(i)] = static_cast<std::uint8_t>(dial[i]);
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        ShowEveryPage(dlg);  // the pages after "Driving" are built when first shown
        QLineEdit* dialEdit = Find<QLineEdit>(dlg, "DialEB");
        QLineEdit* initEdit = Find<QLineEdit>(dlg, "InitEB");
        QCOMPARE(dialEdit->text(), QStringLiteral("12\u00e9"));

        dialEdit->setFocus();
        dialEdit->end(false);
        TypeKeys(dialEdit, QStringLiteral("5\u20ac"));
        QCOMPARE(dialEdit->text(), QStringLiteral("12\u00e95"));
        QApplication::clipboard()->setText(QStringLiteral("AT\u2013Z"));
        initEdit->setFocus();
        QTest::keyClick(initEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(initEdit->text(), QString());
        QVERIFY(prompter.records.empty());
    }

    void aConversionMessageShowsTheTextAsTyped()
    {
        TOptionsDlg dlg(set, prompter);
        dlg.show();
        Find<QLineEdit>(dlg, "Edit7")->setText(QStringLiteral("5\u20ac"));
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("'5\u20ac' is not a valid integer value")});
        prompter.Clear();
        Find<QLineEdit>(dlg, "Edit7")->setText(QStringLiteral("5\u00e9"));
        QCOMPARE(prompter.Messages(), QStringList{QStringLiteral("'5\u00e9' is not a valid integer value")});
    }

    // "B&R" on a label with a buddy: drawn as "B&R", as a label without one draws it.
    void aTeamNameWithAnAmpersandIsNoMnemonic()
    {
        vyr::StoreText(set.TeamName[4], "B&R");
        TJamsDlg dlg(set, prompter);
        dlg.show();
        QLabel* row = Find<QLabel>(dlg, "Label4");
        QVERIFY(row->buddy());
        QCOMPARE(row->textFormat(), Qt::PlainText);

        const auto drawn = [&](const QString& text) {
            QLabel plain;
            plain.setTextFormat(Qt::PlainText);
            plain.setFont(row->font());
            plain.setAlignment(row->alignment());
            plain.setText(text);
            plain.setFixedSize(row->size());
            return plain.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage shown = row->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, drawn(QStringLiteral("B&R")));
        QVERIFY(shown != drawn(QStringLiteral("BR")));
    }

    // The longest team name a set holds is shown whole in the row caption.
    void aLongTeamNameIsNotCut()
    {
        {
            TJamsDlg usual(set, prompter);
            usual.show();
            QCOMPARE(usual.size(), QSize(481, 413));  // names that fit change nothing
        }
        const QString wide = QStringLiteral("WWWWWWWWWWWW");
        vyr::StoreText(set.TeamName[7], wide.toStdString());
        TJamsDlg dlg(set, prompter);
        dlg.show();
        QLabel* row = Find<QLabel>(dlg, "Label7");
        QVERIFY(row->width() >= row->fontMetrics().horizontalAdvance(wide));
        QVERIFY(row->geometry().left() >= 0);
    }

    // A message box shows "<i>race</i>.vye" as it is named, not as markup.
    void aMessageIsPlainText()
    {
        QtPrompter real;
        const QString text = QStringLiteral("<i>race</i>.vye don't exist.");
        QString shownText;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            auto* label = Find<QLabel>(*box, QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            shownText = label->text();
            format = label->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        real.ShowError(text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shownText, text);
    }

    // Messages that hold a path decode it as a path.
    void aMessageShowsItsPathByThePathRule()
    {
        QCOMPARE(FromMessage("The file /home/j\xC3\xB6rg/vyr.exe is only 10 bytes long"),
                 QStringLiteral("The file /home/j\u00f6rg/vyr.exe is only 10 bytes long"));
        QCOMPARE(FromMessage("The file /home/j\xF6rg/vyr.exe is only 10 bytes long"),
                 QStringLiteral("The file /home/j\u00f6rg/vyr.exe is only 10 bytes long"));
    }

private:
    vyr::EditSet set;
    FakePrompter prompter;
};

QTEST_MAIN(TextRulesTest)
#include "text_rules_test.moc"
