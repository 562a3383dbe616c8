// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens sets from outside the file dialog: a set named on the
// command line, a set file dropped on the window, and File > Open Recent with
// its list kept in zazir.ini.

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>

#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "model/files/settings_file.h"
#include "model/text/text_codec.h"
#include "shell/main_form.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/text.h"

using Kind = FakePrompter::Kind;
using Answer = Prompter::Answer;

namespace {

// The lines of one section of an ini text, without its header and the blank
// lines after it, each ended by "\n" where it ends as the system ends them.
std::string Section(std::string ini, const std::string& name)
{
    // Where the line end is already "\n" the replacement changes nothing. The search therefore
    // goes on from at + 1, or it would find the same line end for ever.
    const std::string lineEnd = vyr::SettingsLineEnd;
    for (auto at = ini.find(lineEnd); at != std::string::npos; at = ini.find(lineEnd, at + 1))
        ini.replace(at, lineEnd.size(), "\n");
    // The closing "]\n" is part of the search text, so a section whose name only begins with
    // `name` does not match.
    const std::string header = "[" + name + "]\n";
    const auto start = ini.find(header);
    // A text of its own for an absent section, so that a test can tell a section that was removed
    // from one that holds lines.
    if (start == std::string::npos)
        return "<none>";
    const auto body = start + header.size();
    // The match includes the newline before the next header, and end + 1 - body keeps that
    // newline. For "Colour=1\n\n[Recent]" the match is at the second newline and `lines` becomes
    // "Colour=1\n\n", which the loop below trims to "Colour=1". The last section has no match and
    // runs to the end of the text.
    const auto end = ini.find("\n[", body);
    std::string lines = ini.substr(body, end == std::string::npos ? std::string::npos : end + 1 - body);
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    return lines;
}

// The caller owns the result. The events below are given only the pointer, so the data has to live
// until both DragEnter and Drop have returned; the tests hold it in a unique_ptr.
QMimeData* UrlData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// fromLocalFile takes the text as a plain path, so a "#" or "%" in it stays part of the name
// instead of being read as URL syntax. The string is read as UTF-8.
QUrl Local(const std::string& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Drags `urls` over `target` as the desktop does; true when the drag is accepted.
bool DragEnter(QWidget* target, const QMimeData* data)
{
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    // The event starts out refused, so an accepted one afterwards means that a handler accepted
    // it. sendEvent returns only after the handlers have run, which makes the answer ready for the
    // next line.
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// Comes after DragEnter with the same data, in the order a desktop sends them. True says only that
// the drop was taken, not that the set has loaded: the tests wait for the label, the file name or
// a prompt with the QTRY macros.
bool Drop(QWidget* target, const QMimeData* data)
{
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A drop opens its file from a zero timer once the drop is over; a zero timer
// posted after it runs after it, so when this one has run, so has any open
// the drop queued.
void RunWhatIsQueued(QObject& context)
{
    bool ran = false;
    QTimer::singleShot(0, &context, [&ran] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
}

}  // namespace

class OpenAnywhereTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // Named as the program names a chosen or dropped file: with the system's separators.
    std::string Path(const std::string& name) const
    {
        return QDir::toNativeSeparators(dir_->path() + QLatin1Char('/')).toStdString() + name;
    }
    std::string Ini() const { return Path("zazir.ini"); }

    // A sample set with `description` saved under `name`.
    std::string SaveSample(const std::string& name, const char* description = "Sample")
    {
        // A set of its own, filled and written here, so that preparing files leaves the set under
        // test alone.
        vyr::EditSet set;
        MakeSampleSet(set);
        vyr::StoreText(set.Description, description, 255);
        set.GamePath().Assign("/games/vyr/");
        vyr::SaveEditorFile(set, Path(name));
        return Path(name);
    }

    // Reads the widget itself, so a test sees what the user would see and not just what the set
    // holds.
    static QString Label(TMainForm& form) { return Find<QLabel>(form, "FNameEB")->text(); }
    static QString Memo(TMainForm& form) { return Find<QPlainTextEdit>(form, "Memo1")->toPlainText(); }

    // The recent menu as it shows when opened.
    static QMenu* OpenRecentMenu(TMainForm& form)
    {
        // popup() shows the menu and returns at once, where exec() would block until a choice is
        // made. It emits aboutToShow first, so entries refreshed by a handler of that signal are
        // up to date when the caller looks.
        auto* menu = Find<QMenu>(form, "OpenRecent1");
        menu->popup(QPoint(0, 0));
        return menu;
    }
    static QStringList Captions(QMenu* menu)
    {
        // The mark " [grey]" puts the enabled state into the text, so one list comparison checks
        // names, order and greying together. Separators are left out and do not count in the size.
        QStringList captions;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [grey]"));
        return captions;
    }
    static void Click(QMenu* menu, const char* name)
    {
        // The entry is found by its object name, because the caption changes with the file it
        // stands for. The menu must be open, as a click needs the place where the entry is laid
        // out.
        QAction* action = Find<QAction>(*menu, name);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

private slots:
    // Qt Test calls this before every test and every data row, so no row sees files or settings of
    // another. Assigning the new folder destroys the previous QTemporaryDir, which removes its
    // folder.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // ----- The command line -----

    void commandLineFileTakesThePlaceOfTheLastFile_data()
    {
        QTest::addColumn<QString>("state");
        // The expected messages also decide the branch taken in the test: an empty list means that
        // the set must open.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << QStringLiteral("found") << QStringList{};
        QTest::newRow("found by a relative name") << QStringLiteral("relative") << QStringList{};
        QTest::newRow("missing") << QStringLiteral("missing") << QStringList{QStringLiteral("named.vye don't exist.")};
        QTest::newRow("damaged") << QStringLiteral("damaged") << QStringList{QStringLiteral("Error in named.vye!")};
    }

    void commandLineFileTakesThePlaceOfTheLastFile()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, messages);
        const std::string last = SaveSample("last.vye", "The last set");
        vyr::WriteSettings(Ini(), {last, "/games/"});
        const std::string named = Path("named.vye");
        if (state != QLatin1String("missing"))
            SaveSample("named.vye", "The named set");
        if (state == QLatin1String("damaged")) {
            // Opening with both in and out keeps the content; out alone would empty the file. The
            // set is thus a full one with a changed byte, not a truncated one.
            std::fstream f(named, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(20000);
            f.put('X');
        }
        // The working folder belongs to the whole process. It is put back before the first
        // QCOMPARE, because a failed check returns from the test at once and would leave later
        // tests in the wrong folder.
        const QString oldCurrent = QDir::currentPath();
        std::string argument = named;
        if (state == QLatin1String("relative")) {
            QDir::setCurrent(dir_->path());
            argument = "named.vye";
        }

        vyr::EditSet set;
        FakePrompter prompter;
        // The argument is resolved and opened inside the constructor, so the results can be
        // checked without waiting and the relative name needs the changed folder only for this
        // line.
        TMainForm form(set, prompter, Ini(), argument);
        QDir::setCurrent(oldCurrent);

        QCOMPARE(prompter.Messages(), messages);
        // Holds in every row: after a failed open the defaults count as saved too, so closing asks
        // nothing.
        QVERIFY(set.Saved);
        if (messages.isEmpty()) {
            // Kept whole, as the open dialog gives it; a relative name joined
            // to the working folder (on Windows the whole name as the system
            // resolves it, with its own separators).
            const std::string whole = QDir::toNativeSeparators(QString::fromStdString(named)).toStdString();
            QCOMPARE(set.CurrentFileName, whole);
            QCOMPARE(Label(form), QStringLiteral("named.vye"));
            QCOMPARE(Memo(form), QStringLiteral("The named set"));
        } else {
            // When the named set fails, the window does not fall back to the last one. It shows
            // the defaults: no file name, the placeholder description and the default speed limit.
            QCOMPARE(prompter.records.front().kind, Kind::Error);
            QVERIFY(set.CurrentFileName.empty());
            QCOMPARE(Memo(form), QStringLiteral("[no description]"));
            QCOMPARE(set.SpeedLimit, vyr::DefaultSpeedLimit);
        }
        // The last file was not opened; the next start finds the named one,
        // or the last one when the named one did not open.
        QVERIFY(form.close());
        QCOMPARE(vyr::ReadSettings(Ini()).LastFile, messages.isEmpty() ? set.CurrentFileName : last);
    }

    // A dropped set, or one picked from the recent list, that does not open
    // leaves "LastFile" naming the set that was open, even when the defaults
    // now show; New after it ends that.
    void aFailedOpenKeepsTheLastFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("thenNew");
        QTest::newRow("missing file dropped") << QStringLiteral("drop missing") << false;
        QTest::newRow("damaged file dropped") << QStringLiteral("drop damaged") << false;
        QTest::newRow("damaged file from the list") << QStringLiteral("recent damaged") << false;
        QTest::newRow("missing file dropped, then New") << QStringLiteral("drop missing") << true;
    }
    void aFailedOpenKeepsTheLastFile()
    {
        QFETCH(QString, how);
        QFETCH(bool, thenNew);
        const std::string last = SaveSample("last.vye", "The last set");
        const std::string other = Path("other.vye");
        // Only the damaged rows create the file; in the missing rows the path is just a name.
        if (how.endsWith(QLatin1String("damaged"))) {
            SaveSample("other.vye");
            std::fstream f(other, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(20000);
            f.put('X');
        }
        // The list starts with `other` alone. Opening `last` at start puts that in front, giving
        // last, other.
        vyr::WriteSettings(Ini(), {last, "/games/", {other}});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QCOMPARE(set.CurrentFileName, last);
        // The window has to be on screen for the mouse clicks, and the check after Exit that it is
        // no longer visible means something only if it was visible before.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (how.startsWith(QLatin1String("drop"))) {
            std::unique_ptr<QMimeData> data(UrlData({Local(other)}));
            QVERIFY(DragEnter(&form, data.get()));
            QVERIFY(Drop(&form, data.get()));
            // A dropped file may be opened after the drop has returned, so the error is waited
            // for. The menu branch below checks at once, as the click opens the file directly.
            QTRY_COMPARE_WITH_TIMEOUT(prompter.Count(Kind::Error), 1, 5000);
        } else {
            QMenu* menu = OpenRecentMenu(form);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            Click(menu, "Recent2");  // the last set, opened at start, is Recent1
            QCOMPARE(prompter.Count(Kind::Error), 1);
        }
        if (thenNew)
            QTest::mouseClick(Find<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(form, "SpeedButton4"), Qt::LeftButton);  // Exit
        QVERIFY(!form.isVisible());
        // Without New the failed open leaves the name of `last` in the settings. New starts a set
        // without a name, so an empty name is stored instead.
        QCOMPARE(vyr::ReadSettings(Ini()).LastFile, thenNew ? std::string() : last);
    }

    // ----- Dropping a file on the window -----

    void aDroppedSetFileOpens_data()
    {
        // The name is held as bytes because the last row has a lone 0xE9, which is not valid UTF-8
        // and would not survive as text. Its empty label means that the label is not compared.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("upper-case suffix") << QByteArray("Dropped.VYE") << QStringLiteral("dropped.vye");
        QTest::newRow("space and hash") << QByteArray("my set #2.vye") << QStringLiteral("my set #2.vye");
        QTest::newRow("Latin-1 name") << QByteArray("caf\xe9.vye") << QString();
    }

    void aDroppedSetFileOpens()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, label);
        const std::string file = SaveSample(name.toStdString(), "Dropped on the window");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QVERIFY(form.acceptDrops());
        // The address a file manager gives, percent-encoded: on Linux the
        // name's bytes; on Windows the UTF-8 of the name the system knows
        // (the Latin-1 bytes read as code page 1252), after "file:///C:".
        const std::string named = NamesAreBytes ? file : vyr::SystemPathText(file);
        const QByteArray address =
            (named.front() == '/' ? "file://" : "file:///") + QByteArray::fromStdString(named).toPercentEncoding("/:");
        const QUrl url = QUrl::fromEncoded(address);
        QVERIFY2(url.isValid(), address.constData());
        std::unique_ptr<QMimeData> data(UrlData({url}));
        QVERIFY(DragEnter(&form, data.get()));
        QVERIFY(Drop(&form, data.get()));
        QTRY_COMPARE(set.CurrentFileName, named);
        QCOMPARE(Memo(form), QStringLiteral("Dropped on the window"));
        if (!label.isEmpty())
            QCOMPARE(Label(form), label);
        QVERIFY(prompter.records.empty());  // nothing was unsaved: no question
    }

    void aSetFileDroppedOnTheMemoOpensAndLeavesNoText()
    {
        const std::string file = SaveSample("memo.vye", "Dropped on the memo");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // In a scroll area such as QPlainTextEdit the viewport is the widget under the mouse, so
        // drops on the memo arrive there and not at the edit itself.
        QWidget* viewport = Find<QPlainTextEdit>(form, "Memo1")->viewport();
        std::unique_ptr<QMimeData> data(UrlData({Local(file)}));
        // The text is what a plain text edit would insert on a drop. With it present, the
        // comparison of the memo shows that the path was not pasted in.
        data->setText(QString::fromStdString(file));
        QVERIFY(DragEnter(viewport, data.get()));
        // The result is not checked, because a text edit accepts dropped text by itself. The label
        // and the memo show whether the set was opened.
        Drop(viewport, data.get());
        QTRY_COMPARE(Label(form), QStringLiteral("memo.vye"));
        QCOMPARE(Memo(form), QStringLiteral("Dropped on the memo"));
    }

    void anythingElseDroppedIsRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("withText");
        // Each row breaks one condition for a drop: the suffix, a single file, a local address,
        // the dot before "vye", and a URL at all. The text row carries a path that would otherwise
        // qualify.
        QTest::newRow("another kind of file") << QList<QUrl>{QUrl(QStringLiteral("file:///tmp/notes.txt"))} << false;
        QTest::newRow("two set files") << QList<QUrl>{QUrl(QStringLiteral("file:///tmp/a.vye")),
                                                      QUrl(QStringLiteral("file:///tmp/b.vye"))}
                                       << false;
        QTest::newRow("a set on the web") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.vye"))} << false;
        QTest::newRow("a name ending in vye") << QList<QUrl>{QUrl(QStringLiteral("file:///tmp/savye"))} << false;
        QTest::newRow("plain text") << QList<QUrl>{} << true;
    }

    void anythingElseDroppedIsRefused()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, withText);
        const std::string last = SaveSample("last.vye");
        vyr::WriteSettings(Ini(), {last, ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        std::unique_ptr<QMimeData> data(UrlData(urls));
        if (withText)
            data->setText(QStringLiteral("/tmp/a.vye"));
        QVERIFY(!DragEnter(&form, data.get()));
        QVERIFY(!Drop(&form, data.get()));
        RunWhatIsQueued(form);
        QCOMPARE(set.CurrentFileName, last);
        QCOMPARE(Label(form), QStringLiteral("last.vye"));
        QVERIFY(prompter.records.empty());
    }

    void aDropAsksAboutUnsavedChangesFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Cancel") << Answer::Cancel << false;
        QTest::newRow("No") << Answer::No << true;
    }

    void aDropAsksAboutUnsavedChangesFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, opens);
        const std::string last = SaveSample("last.vye", "Last");
        const std::string file = SaveSample("dropped.vye", "Dropped");
        vyr::WriteSettings(Ini(), {last, ""});
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        set.Saved = false;  // an editor's OK
        // The answer has to be in place before the drop, since the question is asked while the
        // drop is being handled.
        prompter.answers = {answer};
        std::unique_ptr<QMimeData> data(UrlData({Local(file)}));
        QVERIFY(DragEnter(&form, data.get()));
        QVERIFY(Drop(&form, data.get()));
        // Once the question is counted, the label and the name are compared without further
        // waiting, so the test relies on the open following the answer in the same step.
        QTRY_COMPARE(prompter.Count(Kind::Question), 1);
        QCOMPARE(Label(form), opens ? QStringLiteral("dropped.vye") : QStringLiteral("last.vye"));
        QCOMPARE(set.CurrentFileName, opens ? file : last);
        // Cancel leaves the changes in place and still unsaved; after No the freshly loaded set
        // counts as saved.
        QCOMPARE(set.Saved, opens);
    }

    // ----- File > Open Recent -----

    void theRecentListKeepsTheLastEightMostRecentFirst()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        QCOMPARE(Captions(OpenRecentMenu(form)), QStringList{QStringLiteral("&Clear list [grey]")});

        std::vector<std::string> files;
        files.reserve(10);
        for (int i = 0; i < 10; ++i)
            files.push_back(SaveSample("set" + std::to_string(i) + ".vye"));
        for (const auto& file : files)
            form.OpenFile(file);
        QCOMPARE(form.RecentFiles(), std::vector<std::string>(files.rbegin(), files.rbegin() + 8));

        // Opening one again moves it to the front; it is not listed twice.
        form.OpenFile(files[5]);
        // Save As lists the new name too.
        prompter.files = {QString::fromStdString(Path("saved & kept.vye"))};
        form.SaveAs1Click();
        const std::vector<std::string> expected{
            Path("saved & kept.vye"), files[5], files[9], files[8], files[7], files[6], files[4], files[3]};
        QCOMPARE(form.RecentFiles(), expected);

        QMenu* menu = OpenRecentMenu(form);
        const QString folder = QDir::toNativeSeparators(dir_->path() + QLatin1Char('/'));
        QStringList captions = Captions(menu);
        QCOMPARE(captions.size(), 9);
        QCOMPARE(captions[0], QStringLiteral("&1 %1saved && kept.vye").arg(folder));
        QCOMPARE(captions[1], QStringLiteral("&2 %1set5.vye").arg(folder));
        QCOMPARE(captions[7], QStringLiteral("&8 %1set3.vye").arg(folder));
        QCOMPARE(captions[8], QStringLiteral("&Clear list"));
        menu->hide();
    }

    void aMissingRecentFileIsGreyedAndAFailedOpenIsNotListed()
    {
        const std::string kept = SaveSample("kept.vye");
        const std::string gone = SaveSample("gone.vye");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.OpenFile(kept);
        form.OpenFile(gone);
        // Removed only after it was listed, so the menu has to notice the loss when it opens.
        std::filesystem::remove(gone);
        QMenu* menu = OpenRecentMenu(form);
        // The braced list holds commas, which the macro would take for further arguments, hence
        // the parentheses around it.
        QCOMPARE(
            Captions(menu),
            (QStringList{QStringLiteral("&1 %1 (missing) [grey]").arg(QString::fromStdString(gone)),
                         QStringLiteral("&2 %1").arg(QString::fromStdString(kept)), QStringLiteral("&Clear list")}));
        menu->hide();
        // A file that does not load is not added.
        form.OpenFile(Path("never.vye"));
        // The missing file keeps its place in the list, greyed in the menu only, while the name
        // that failed to open leaves no trace.
        QCOMPARE(form.RecentFiles(), (std::vector<std::string>{gone, kept}));
    }

    // Sets in folders and files named in other scripts are found where they
    // are (on Windows a name put through the ANSI code page was another file,
    // so every such set, the open one too, was listed as missing).
    void recentSetsWithNamesInOtherScriptsAreListedAndOpen()
    {
        const std::string cafe = "Caf\xC3\xA9 M\xC3\xBCller";
        const std::string lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC";
        vyr::MakeFolders(Path(cafe));
        vyr::MakeFolders(Path(lodz));
        const std::string summer = SaveSample(cafe + "/saison \xC3\xA9t\xC3\xA9.vye", "Summer");
        const std::string season = SaveSample(lodz + "/sezon.vye", "Season");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.OpenFile(summer);
        form.OpenFile(season);
        QMenu* menu = OpenRecentMenu(form);
        QCOMPARE(Captions(menu),
                 (QStringList{QStringLiteral("&1 ") + FromUtf8(season), QStringLiteral("&2 ") + FromUtf8(summer),
                              QStringLiteral("&Clear list")}));
        Click(menu, "Recent2");
        QCOMPARE(Memo(form), QStringLiteral("Summer"));
        QCOMPARE(Label(form), QStringLiteral("saison \u00E9t\u00E9.vye"));
        QVERIFY(prompter.records.empty());
    }

    // A file chosen in a dialog is named with the system's separators wherever
    // the editor keeps or shows it: the set's file name, the recent list and
    // its menu, zazir.ini. (On Windows the dialog gives '/', while "Vyr path"
    // and a name given on the command line have '\\'.)
    void aChosenNameIsKeptWithTheSystemsSeparators()
    {
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("kept")));
        const QString chosen = dir_->path() + QStringLiteral("/kept/saved.vye");
        const QString native = QDir::toNativeSeparators(chosen);
        vyr::EditSet set;
        FakePrompter prompter;
        {
            TMainForm form(set, prompter, Ini());
            prompter.files = {chosen};
            form.SaveAs1Click();
            QCOMPARE(FromUtf8(set.CurrentFileName), native);
            QCOMPARE(form.RecentFiles(), std::vector<std::string>{ToPath(native)});
            QCOMPARE(Captions(OpenRecentMenu(form)),
                     (QStringList{QStringLiteral("&1 ") + native, QStringLiteral("&Clear list")}));
            QVERIFY(form.close());
        }
        const std::string ini = ReadText(Ini());
        QCOMPARE(Section(ini, "Recent"), "File1=" + ToPath(native));
        QVERIFY2(Section(ini, "Configuration").find("LastFile=" + ToPath(native) + "\n") != std::string::npos,
                 ini.c_str());
    }

    void openingFromTheListAsksAboutUnsavedChangesFirst()
    {
        const std::string first = SaveSample("first.vye", "First");
        const std::string second = SaveSample("second.vye", "Second");
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.OpenFile(first);
        form.OpenFile(second);
        set.Saved = false;

        prompter.answers = {Answer::Cancel};
        QMenu* menu = OpenRecentMenu(form);
        // The list is second, first at this point, so Recent2 stands for first.vye.
        Click(menu, "Recent2");
        QCOMPARE(prompter.Count(Kind::Question), 1);
        QCOMPARE(Label(form), QStringLiteral("second.vye"));

        prompter.answers = {Answer::No};
        // The click closed the menu, so it is opened again before the next one.
        menu = OpenRecentMenu(form);
        Click(menu, "Recent2");
        // The count runs over the whole life of the prompter: one question from the cancelled
        // attempt and one from this.
        QCOMPARE(prompter.Count(Kind::Question), 2);
        QCOMPARE(Label(form), QStringLiteral("first.vye"));
        QCOMPARE(Memo(form), QStringLiteral("First"));
        QVERIFY(set.Saved);
        QCOMPARE(form.RecentFiles(), (std::vector<std::string>{first, second}));
    }

    void clearListEmptiesTheMenu()
    {
        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        form.OpenFile(SaveSample("one.vye"));
        form.OpenFile(SaveSample("two.vye"));
        QMenu* menu = OpenRecentMenu(form);
        Click(menu, "ClearRecent1");
        QVERIFY(form.RecentFiles().empty());
        QCOMPARE(Captions(OpenRecentMenu(form)), QStringList{QStringLiteral("&Clear list [grey]")});
        QVERIFY(form.close());
        // Clearing removes the whole section from the file, header included, instead of leaving an
        // empty one.
        QCOMPARE(Section(ReadText(Ini()), "Recent"), std::string("<none>"));
    }

    void theListSurvivesARestartAndConfigurationStaysAsItWas()
    {
        const std::string a = SaveSample("a.vye");
        const std::string b = SaveSample("b.vye");
        const std::string c = SaveSample("c.vye");
        // A file as the game's other tools leave it, with a list of the editor's too.
        WriteText(Ini(), "[Configuration]\nLastFile=" + a +
                             "\nVyr path=/games/vyr/\n\n[Tools]\nColour=1\n\n"
                             "[Recent]\nFile1=" +
                             a + "\nFile2=\nFile3=" + a + "\nFile4=/old/x.vye\n");
        {
            // The inner block destroys the first window and its set before the file is read again,
            // so the second window below starts from the ini file alone.
            vyr::EditSet set;
            FakePrompter prompter;
            TMainForm form(set, prompter, Ini());
            // Empty and repeated entries are dropped on reading.
            QCOMPARE(form.RecentFiles(), (std::vector<std::string>{a, "/old/x.vye"}));
            form.OpenFile(b);
            form.OpenFile(c);
            QVERIFY(form.close());
        }
        const std::string ini = ReadText(Ini());
        // Only LastFile changes. The other key, the order of the keys and the unrelated Tools
        // section are written back as they were read.
        QCOMPARE(Section(ini, "Configuration"), "LastFile=" + c + "\nVyr path=/games/vyr/");
        QCOMPARE(Section(ini, "Tools"), std::string("Colour=1"));
        // The entries are numbered anew from 1 without gaps, so the old File4 keeps its number
        // only because two files were added and two entries dropped.
        QCOMPARE(Section(ini, "Recent"), "File1=" + c + "\nFile2=" + b + "\nFile3=" + a + "\nFile4=/old/x.vye");

        vyr::EditSet set;
        FakePrompter prompter;
        TMainForm form(set, prompter, Ini());
        // The start opens c.vye as the last file. It is already at the front, so the list stays
        // the same.
        QCOMPARE(form.RecentFiles(), (std::vector<std::string>{c, b, a, "/old/x.vye"}));
        QCOMPARE(Label(form), QStringLiteral("c.vye"));
    }
};

// Supplies main() with the QApplication that widgets need and runs the private slots, calling each
// "_data" slot before the test of the same name. The class is declared in this source file, so the
// moc output is included below it.
QTEST_MAIN(OpenAnywhereTest)
#include "open_anywhere_test.moc"
