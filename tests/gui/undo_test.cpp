// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: every change the set takes is one step, undone and
// redone byte for byte, with Saved following the state last saved or opened.

#include <QDir>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QListWidget>
#include <functional>
#include <stdexcept>

#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "model/layout/defaults.h"
#include "model/layout/editor_file.h"
#include "model/files/file_io.h"
#include "editors/cockpit_dlg.h"
#include "editors/palette_dlg.h"
#include "editors/palette_image.h"
#include "model/files/settings_file.h"
#include "shell/history_window.h"
#include "shell/game_controller.h"
#include "shell/main_form.h"
#include "support/editors.h"
#include "support/fake_prompter.h"
#include "support/click.h"
#include "support/find.h"
#include "support/sample_set.h"
#include "widgets/text.h"

namespace {

vyr::EditorFileBytes Encode(const vyr::EditSet& set)
{
    return vyr::EncodeEditorFile(set);
}

void Toggle(QDialog& dialog, const char* box)
{
    auto* check = Find<QCheckBox>(dialog, box);
    check->setChecked(!check->isChecked());
}

// A number edit moved by one, staying in its range.
void Nudge(QDialog& dialog, const char* edit)
{
    auto* line = Find<QLineEdit>(dialog, edit);
    const int value = line->text().toInt();
    line->setText(QString::number(value > 10 ? value - 1 : value + 1));
}

// What a row of the table does: the command, and what the player does in its dialog.
// Saved after the command, after its undo and after the redo.
struct SavedAt {
    bool command;
    bool undo;
    bool redo;
};
constexpr SavedAt Changes{false, true, false};
// New and Open leave a set that counts as saved; undoing them leaves one that does not.
constexpr SavedAt Replaces{true, false, true};

struct StepCase {
    const char* name;  // the step as Edit › Undo names it
    std::function<void(TMainForm&)> command;
    std::function<void(QDialog&)> act;  // empty for commands without a dialog
    SavedAt saved = Changes;
    // What opening the command's dialog does to the set outside its step.
    std::function<void(vyr::EditSet&)> opening = {};
};

// Opens an editor as its button in the main window does.
std::function<void(TMainForm&)> Editor(EditorId editor)
{
    return [editor](TMainForm& form) { form.ShowEditor(editor); };
}

QString UndoText(TMainForm& form)
{
    return Find<QAction>(form, "Undo1")->text().remove(QLatin1Char('&'));
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<GameFolder> game_;
    vyr::EditSet set_;
    FakePrompter prompter_;
    std::unique_ptr<TMainForm> form_;
    std::function<void(QDialog&)> act_;

    // Named as the program names a chosen file: with the system's separators.
    std::string Path(const char* name) const
    {
        return QDir::toNativeSeparators(dir_->path() + QLatin1Char('/')).toStdString() + name;
    }

    static const std::vector<StepCase>& Cases()
    {
        static const std::vector<StepCase> cases = {
            {"Names and car numbers", Editor(EditorId::Names),
             [](QDialog& d) {
                 ShowEveryPage(d);  // the Drivers page is built when first shown
                 Toggle(d, "CheckBox1");
             }},
            {"Teams and drivers performance", Editor(EditorId::Performance), [](QDialog& d) { Nudge(d, "Edit1"); }},
            {"Standard options", Editor(EditorId::Options),
             [](QDialog& d) {
                 auto* box = d.findChild<QCheckBox*>();
                 QVERIFY(box);
                 box->setChecked(!box->isChecked());
             }},
            {"Speed limit and car damage", Editor(EditorId::SpeedDamage), [](QDialog& d) { Toggle(d, "CheckBox1"); }},
            {"Race laps", Editor(EditorId::RaceLaps), [](QDialog& d) { Nudge(d, "Edit1"); }},
            // The start file holds a pit order that is not the original one.
            {"Pitlane order", Editor(EditorId::PitOrder), [](QDialog& d) { Click(d, "OrigBtn"); }},
            {"Driving aids", Editor(EditorId::DrivingAids), [](QDialog& d) { Toggle(d, "CheckBox1"); }},
            {"Bitmaps", Editor(EditorId::Bitmaps),
             [](QDialog& d) { Find<QLineEdit>(d, "Edit1")->setText(QStringLiteral("/home/player/team1.bmp")); }},
            {"Game folder", &TMainForm::Configure1Click,
             [](QDialog& d) { Find<QLineEdit>(d, "VyrPathEB")->setText(QStringLiteral("/elsewhere/vyr/")); }},
            {"Import from qelstate.sav", [](TMainForm& form) { form.Game().ImportSAVClick(); }, {}},
            {"Import from vyr.exe", [](TMainForm& form) { form.Game().ImportEXEClick(); }, {}},
            {"Description",
             [](TMainForm& form) {
                 auto* memo = Find<QPlainTextEdit>(form, "Memo1");
                 memo->setFocus();
                 memo->moveCursor(QTextCursor::End);
                 QTest::keyClicks(memo, QStringLiteral(" and more"));
             },
             {}},
            // A swatch clicked and choice 5 picked in the picker, which the
            // window's runner opens too (and then presses its OK).
            {"Cockpit colours", Editor(EditorId::Cockpit),
             [](QDialog& d) {
                 if (qobject_cast<TPaletteDlg*>(&d)) {
                     QTest::mouseClick(Find<PaletteImage>(d, "Image5"), Qt::LeftButton);
                     return;
                 }
                 QVERIFY(d.findChild<TPaletteDlg*>());
                 QTest::mouseClick(Find<PaletteImage>(d, "Image1"), Qt::LeftButton);
             },
             Changes, &vyr::NormaliseCockpitColours},
            {"New", &TMainForm::New1Click, {}, Replaces},
            {"Open other.vye", &TMainForm::Open1Click, {}, Replaces},
        };
        return cases;
    }

    void MakeForm()
    {
        form_ = std::make_unique<TMainForm>(set_, prompter_, Path("zazir.ini"));
        form_->SetDialogRunner([this](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            if (act_)
                act_(dialog);
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"), Qt::FindDirectChildrenOnly);
            if (!ok)
                ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
            if (ok && dialog.isVisible())
                QTest::mouseClick(ok, Qt::LeftButton);
            const int result = dialog.result();
            dialog.close();
            return result;
        });
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        game_ = std::make_unique<GameFolder>();
        WriteAllBytes(game_->File("qelstate.sav"), SyntheticStateFile());
        WriteAllBytes(game_->File("vyr.exe"), SyntheticExecutable());

        vyr::EditSet start;
        MakeSampleSet(start);  // its pit order is not the original one
        start.GamePath() = game_->set.GamePath();
        vyr::SaveEditorFile(start, Path("start.vye"));
        vyr::EditSet other;
        vyr::SetDefaults(other);
        other.RaceLaps[3] = 99;
        vyr::SaveEditorFile(other, Path("other.vye"));
        vyr::WriteSettings(Path("zazir.ini"), {Path("start.vye"), ""});

        set_ = vyr::EditSet{};
        prompter_ = FakePrompter{};
        act_ = {};
        MakeForm();
        QVERIFY(set_.Saved);
        QCOMPARE(set_.CurrentFileName, Path("start.vye"));
    }

    void cleanup() { form_.reset(); }

    void everyStepUndoesAndRedoesByteForByte_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }

    void everyStepUndoesAndRedoesByteForByte()
    {
        QFETCH(int, row);
        const StepCase& c = Cases()[static_cast<std::size_t>(row)];
        act_ = c.act;
        prompter_.files.push_back(QString::fromStdString(Path("other.vye")));
        QUndoStack& stack = form_->History().Stack();
        auto* undo = Find<QAction>(*form_, "Undo1");
        auto* redo = Find<QAction>(*form_, "Redo1");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(UndoText(*form_), QStringLiteral("Undo"));

        vyr::EditSet opened = set_;
        if (c.opening)
            c.opening(opened);
        const auto before = Encode(opened);
        const std::string fileBefore = set_.CurrentFileName;
        c.command(*form_);
        QVERIFY2(prompter_.Messages().isEmpty(), qPrintable(prompter_.Messages().join(QLatin1Char('|'))));
        const auto after = Encode(set_);
        const std::string fileAfter = set_.CurrentFileName;
        QVERIFY(after != before);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(UndoText(*form_), QStringLiteral("Undo ") + QLatin1String(c.name));
        QCOMPARE(set_.Saved, c.saved.command);

        undo->trigger();
        QVERIFY(Encode(set_) == before);
        QCOMPARE(set_.CurrentFileName, fileBefore);
        // Back where the start-up opened the set: saved again, unless the
        // step itself opened another set.
        QCOMPARE(set_.Saved, c.saved.undo);
        QCOMPARE(redo->text().remove(QLatin1Char('&')), QStringLiteral("Redo ") + QLatin1String(c.name));
        QCOMPARE(Find<QPlainTextEdit>(*form_, "Memo1")->toPlainText(),
                 DescriptionForDisplay(vyr::TextOf(set_.Description)));

        redo->trigger();
        QVERIFY(Encode(set_) == after);
        QCOMPARE(set_.CurrentFileName, fileAfter);
        QCOMPARE(set_.Saved, c.saved.redo);

        undo->trigger();
        QVERIFY(Encode(set_) == before);
    }

    // Opening the cockpit colours on a set with colour 146 rewrites it to 148
    // as part of opening: Cancel leaves no step, the set still counts as
    // saved and closing asks nothing; a step taken before it undoes and
    // redoes with the saved state where it was.
    void cockpitColoursCancelLeavesNoStep()
    {
        QCOMPARE(set_.CockpitColour[37], 146);  // team 13's cockpit
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        act_ = [](QDialog& d) { Click(d, "CancelBtn"); };
        QTest::mouseClick(Find<QPushButton>(*form_, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(set_.CockpitColour[37], 148);
        QCOMPARE(form_->History().Stack().count(), 0);
        QVERIFY(!Find<QAction>(*form_, "Undo1")->isEnabled());
        QVERIFY(set_.Saved);

        act_ = [](QDialog& d) { Nudge(d, "Edit1"); };
        QTest::mouseClick(Find<QPushButton>(*form_, "RaceLaps1"), Qt::LeftButton);
        act_ = [](QDialog& d) { Click(d, "CancelBtn"); };
        QTest::mouseClick(Find<QPushButton>(*form_, "Cockpit1"), Qt::LeftButton);
        QCOMPARE(form_->History().Stack().count(), 1);
        QCOMPARE(UndoText(*form_), QStringLiteral("Undo Race laps"));
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(set_.Saved);
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!set_.Saved);
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(set_.Saved);
        prompter_.Clear();
        QVERIFY(form_->FormCloseQuery());
        QCOMPARE(prompter_.Count(FakePrompter::Kind::Question), 0);
    }

    // New after "save changes? Yes" through the save dialog, then Undo: the
    // set is the one just saved, under the name it was saved as.
    void undoingNewGivesBackTheNameJustSaved()
    {
        vyr::WriteSettings(Path("zazir.ini"), {"", ""});
        MakeForm();
        QVERIFY(set_.CurrentFileName.empty());
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        act_ = [](QDialog& d) { Nudge(d, "Edit1"); };
        QTest::mouseClick(Find<QPushButton>(*form_, "RaceLaps1"), Qt::LeftButton);
        QVERIFY(!set_.Saved);
        const auto edited = Encode(set_);
        prompter_.answers.push_back(Prompter::Answer::Yes);
        prompter_.files.push_back(QString::fromStdString(Path("Kept.vye")));
        QTest::mouseClick(Find<QToolButton>(*form_, "SpeedButton1"), Qt::LeftButton);  // New
        QCOMPARE(Find<QLabel>(*form_, "FNameEB")->text(), QStringLiteral("[no file name]"));
        QVERIFY(set_.CurrentFileName.empty());

        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Encode(set_) == edited);
        QCOMPARE(set_.CurrentFileName, Path("Kept.vye"));
        QCOMPARE(Find<QLabel>(*form_, "FNameEB")->text(), QStringLiteral("kept.vye"));
        QVERIFY(vyr::FileExists(Path("Kept.vye")));
    }

    void aCommandThatChangesNothingLeavesNoStep()
    {
        act_ = [](QDialog& d) { Click(d, "CancelBtn"); };
        form_->ShowEditor(EditorId::RaceLaps);
        act_ = {};
        form_->ShowEditor(EditorId::DrivingAids);  // OK without a change
        form_->Game().ExportSAVClick();
        form_->Game().ExportEXEClick();
        QCOMPARE(form_->History().Stack().count(), 0);
        QVERIFY(!Find<QAction>(*form_, "Undo1")->isEnabled());
        QVERIFY(!Find<QToolButton>(*form_, "UndoBtn")->isEnabled());
    }

    void theShortcutsUndoAndRedo()
    {
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        const auto start = Encode(set_);
        act_ = [](QDialog& d) { Nudge(d, "Edit1"); };
        form_->ShowEditor(EditorId::RaceLaps);
        const auto laps = Encode(set_);
        QVERIFY(laps != start);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Encode(set_) == start);
        QVERIFY(set_.Saved);
        QTest::keyClick(form_.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Encode(set_) == laps);
        QVERIFY(!set_.Saved);
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Encode(set_) == laps);

        // In the memo too the keys belong to the set's history.
        auto* memo = Find<QPlainTextEdit>(*form_, "Memo1");
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xy"));
        QCOMPARE(UndoText(*form_), QStringLiteral("Undo Description"));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Encode(set_) == laps);
        QVERIFY(!memo->toPlainText().contains(QStringLiteral("xy")));

        // The toolbar button does the same.
        QTest::mouseClick(Find<QToolButton>(*form_, "UndoBtn"), Qt::LeftButton);
        QVERIFY(Encode(set_) == start);
    }

    void typingMergesUntilTheMemoLosesFocusOrAnotherCommandRuns()
    {
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* memo = Find<QPlainTextEdit>(*form_, "Memo1");
        const QString original = memo->toPlainText();
        QUndoStack& stack = form_->History().Stack();

        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QCOMPARE(stack.count(), 1);
        Find<QPushButton>(*form_, "Names1")->setFocus();  // the memo loses focus
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("de"));
        QCOMPARE(stack.count(), 2);
        form_->Game().ExportSAVClick();  // another command, even one that is no step
        QTest::keyClicks(memo, QStringLiteral("f"));
        QCOMPARE(stack.count(), 3);

        stack.undo();
        QCOMPARE(memo->toPlainText(), original + QStringLiteral("abcde"));
        stack.undo();
        QCOMPARE(memo->toPlainText(), original + QStringLiteral("abc"));
        stack.undo();
        QCOMPARE(memo->toPlainText(), original);
        QVERIFY(set_.Saved);

        // Typing that takes itself back leaves no step.
        stack.redo();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_X);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(stack.count(), 1);
    }

    void savingMovesTheSavedState()
    {
        act_ = [](QDialog& d) { Nudge(d, "Edit1"); };
        form_->ShowEditor(EditorId::RaceLaps);
        act_ = [](QDialog& d) { Toggle(d, "CheckBox1"); };
        form_->ShowEditor(EditorId::DrivingAids);
        QVERIFY(!set_.Saved);
        form_->Save1Click();
        QVERIFY(set_.Saved);
        const std::vector<std::uint8_t> saved = ReadAllBytes(Path("start.vye"));
        QUndoStack& stack = form_->History().Stack();

        stack.undo();
        QVERIFY(!set_.Saved);
        stack.undo();
        QVERIFY(!set_.Saved);  // the state opened at start-up is no longer the one on disk
        stack.redo();
        stack.redo();
        QVERIFY(set_.Saved);
        const auto now = Encode(set_);
        QVERIFY(std::vector<std::uint8_t>(now.begin(), now.end()) == saved);

        // A new step after an undo replaces the saved state's future.
        stack.undo();
        act_ = [](QDialog& d) { Toggle(d, "CheckBox2"); };
        form_->ShowEditor(EditorId::DrivingAids);
        QCOMPARE(stack.count(), 2);
        QCOMPARE(stack.cleanIndex(), -1);
        stack.undo();
        QVERIFY(!set_.Saved);
    }

    void theHistoryKeepsTheLastHundredSteps()
    {
        SetHistory& history = form_->History();
        for (int i = 1; i <= 130; ++i)
            history.Record(QStringLiteral("Step %1").arg(i), [&] { set_.SpeedLimit = static_cast<std::uint16_t>(i); });
        QUndoStack& stack = history.Stack();
        QCOMPARE(stack.count(), vyr::HistoryLimit);
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(set_.SpeedLimit, std::uint16_t{30});  // the state after step 30, the oldest kept
        QVERIFY(!set_.Saved);                          // the saved state was forgotten with step 1
        QCOMPARE(stack.text(0), QStringLiteral("Step 31"));
        stack.setIndex(stack.count());
        QCOMPARE(set_.SpeedLimit, std::uint16_t{130});
    }

    // A command that fails part way (a read error after some fields were
    // taken) keeps what it changed as its step, and the error goes on; the
    // history records the next command as a step of its own. The same for a
    // command outside the set: the set it leaves is the base of the next step.
    void aCommandThatThrowsKeepsItsChangeAndTheHistoryGoesOn()
    {
        SetHistory& history = form_->History();
        QUndoStack& stack = history.Stack();
        const std::uint16_t speedBefore = set_.SpeedLimit;
        const std::uint8_t lapsBefore = set_.RaceLaps[3], otherLapsBefore = set_.RaceLaps[4];
        const auto failing = [&] {
            set_.SpeedLimit = static_cast<std::uint16_t>(speedBefore + 7);
            throw std::runtime_error("read error");
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, history.Record(QStringLiteral("Failing"), failing));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Failing"));

        history.Record(QStringLiteral("Laps"), [&] { set_.RaceLaps[3] = static_cast<std::uint8_t>(lapsBefore + 1); });
        QCOMPARE(stack.count(), 2);
        QCOMPARE(stack.text(1), QStringLiteral("Laps"));

        const auto failingOutside = [&] {
            set_.RaceLaps[4] = static_cast<std::uint8_t>(otherLapsBefore + 1);
            throw std::runtime_error("write error");
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, history.RunOutside(failingOutside));
        QCOMPARE(stack.count(), 2);
        // The next step starts from the set the failed command left: undoing
        // it takes back its own change alone.
        history.Record(QStringLiteral("Speed"), [&] { set_.SpeedLimit = static_cast<std::uint16_t>(speedBefore + 9); });
        QCOMPARE(stack.count(), 3);
        stack.undo();
        QCOMPARE(set_.SpeedLimit, static_cast<std::uint16_t>(speedBefore + 7));
        QCOMPARE(set_.RaceLaps[4], static_cast<std::uint8_t>(otherLapsBefore + 1));
        stack.undo();
        QCOMPARE(set_.RaceLaps[3], lapsBefore);
        stack.undo();
        QCOMPARE(set_.SpeedLimit, speedBefore);
    }

    void exportsAndTheConverterSayTheyCannotBeUndone()
    {
        QStringList texts;
        for (QAction* menu : form_->menuBar()->actions())
            if (menu->text() == QStringLiteral("&Game"))
                for (QAction* item : menu->menu()->actions())
                    texts << item->text().remove(QLatin1Char('&'));
        QVERIFY(texts.contains(QStringLiteral("Export to qelstate.sav (cannot be undone)")));
        QVERIFY(texts.contains(QStringLiteral("Export to vyr.exe (cannot be undone)")));
        QVERIFY(texts.contains(QStringLiteral("Run vyrjam.exe (cannot be undone)")));
        QVERIFY(texts.contains(QStringLiteral("Import from qelstate.sav")));
        QVERIFY(Find<QPushButton>(*form_, "ExportSAV")->toolTip().contains(QStringLiteral("Undo cannot")));
    }

    void theHistoryWindowListsTheStepsAndGoesBackOnAClickOrEnter()
    {
        const auto start = Encode(set_);
        act_ = [](QDialog& d) { Nudge(d, "Edit1"); };
        form_->ShowEditor(EditorId::RaceLaps);
        form_->Game().ImportSAVClick();
        const auto imported = Encode(set_);
        Find<QAction>(*form_, "History1")->trigger();
        auto* window = Find<THistoryWindow>(*form_, "HistoryWindow");
        QVERIFY(window->isVisible());
        auto* view = Find<QListWidget>(*window, "HistoryView");
        QCOMPARE(view->count(), 3);
        // The state last saved or opened says so in words.
        QCOMPARE(view->item(0)->text(), QStringLiteral("Start (last saved)"));
        QCOMPARE(view->item(1)->text(), QStringLiteral("Race laps"));
        QCOMPARE(view->item(2)->text(), QStringLiteral("Import from qelstate.sav"));
        QCOMPARE(view->currentRow(), 2);

        // The keys work in the history's window as well.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->History().Stack().index(), 1);
        QCOMPARE(view->currentRow(), 1);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Encode(set_) == imported);

        // The arrow keys browse without changing the set; Enter takes it there.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->currentRow(), 0);
        QVERIFY(Encode(set_) == imported);
        QCOMPARE(form_->History().Stack().index(), 2);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(Encode(set_) == start);
        QVERIFY(set_.Saved);

        const QRect last = view->visualItemRect(view->item(2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, last.center());
        QVERIFY(Encode(set_) == imported);
        QVERIFY(!set_.Saved);
        const QRect first = view->visualItemRect(view->item(0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center());
        QVERIFY(Encode(set_) == start);
        QVERIFY(set_.Saved);
        // Saving moves the mark to the state saved.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
        form_->History().MarkSaved();
        QCOMPARE(view->item(0)->text(), QStringLiteral("Start"));
        QCOMPARE(view->item(1)->text(), QStringLiteral("Race laps (last saved)"));
        QVERIFY(!set_.Saved);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
