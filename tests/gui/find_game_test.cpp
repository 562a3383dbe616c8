// SPDX-License-Identifier: GPL-3.0-or-later
// "Find the Game" in Configure and at the first start: what it found is
// offered, the player chooses, Cancel ends the search and offers nothing,
// and nothing changes before the player says so.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "exchange/exe_exchange.h"
#include "model/files/file_io.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "shell/main_form.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"
#include "support/find.h"

namespace {

// Lets the real search walk a temporary folder holding two made-up games and checks where the
// result ends up: in the edit box, the set and the undo history. The dialogs are given a runner
// for the finder, so a lambda can show it, pick a row, click OK and return its result. A counter
// in such a runner tells whether anything was offered at all. Where the progress window matters, a
// zero-interval timer watches it while the search runs.
std::string Sep()
{
    return std::string(1, vyr::PathSeparator());
}

// A game here is a vyr.exe of exactly the minimum size beside a state file; the executable's bytes
// are filler.
void PutGame(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    WriteAllBytes(folder + Sep() + "vyr.exe", std::vector<std::uint8_t>(vyr::ExeMinimumSize, 0x90));
    WriteAllBytes(folder + Sep() + "qelstate.sav", SyntheticStateFile());
}

}  // namespace

class FindGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> home_;
    // Ends in the separator because the found entries and the stored path are compared as exact
    // text.
    std::string First() const { return home_->File("a game") + Sep(); }
    std::string Second() const { return home_->File("b game") + Sep(); }

private slots:
    void init()
    {
        home_ = std::make_unique<TempDir>();
        PutGame(home_->File("a game"));
        PutGame(home_->File("b game"));
    }
    void cleanup() { home_.reset(); }

    void chosenFolderGoesIntoTheBoxAndOnlyOKStoresIt()
    {
        vyr::EditSet set;
        set.GamePath().Assign("old" + Sep());
        // Starts as saved, so that the flag turning false shows that OK changed the set.
        set.Saved = true;
        TConfigDlg dialog(set);
        dialog.SetSearchPlaces({{home_->Path(), 2}});
        int offered = 0;
        QStringList shown;
        dialog.SetDialogRunner([&](QDialog& finder) -> int {
            ++offered;
            finder.show();
            auto* list = Find<QListWidget>(finder, "FoundList");
            for (int row = 0; row < list->count(); ++row)
                shown << list->item(row)->text();
            const auto second = list->findItems(QString::fromStdString(Second()), Qt::MatchExactly);
            // Rejecting keeps front() off an empty list, and the comparisons after the click then
            // report the missing folder.
            if (second.isEmpty())
                return QDialog::Rejected;
            list->setCurrentItem(second.front());
            QTest::mouseClick(Find<QPushButton>(finder, "OKBtn"), Qt::LeftButton);
            return finder.result();
        });
        dialog.show();
        QTest::mouseClick(Find<QPushButton>(dialog, "FindGameBtn"), Qt::LeftButton);
        QCOMPARE(offered, 1);
        // The order of finding is not part of the test; sorted, "a game" comes first.
        shown.sort();
        QCOMPARE(shown, (QStringList{QString::fromStdString(First()), QString::fromStdString(Second())}));
        QCOMPARE(Find<QLineEdit>(dialog, "VyrPathEB")->text(), QString::fromStdString(Second()));
        // Not yet in the set: the player may still cancel.
        QCOMPARE(set.GamePath().Str(), "old" + Sep());
        QVERIFY(set.Saved);
        QTest::mouseClick(Find<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(set.GamePath().Str(), Second());
        QVERIFY(!set.Saved);
    }

    void cancelWhileItLooksOffersNothing()
    {
        // Enough folders that the search is still going when Cancel comes.
        for (int i = 0; i < 400; ++i)
            std::filesystem::create_directories(home_->File("tree" + Sep() + std::to_string(i) + Sep() + "x"));
        vyr::EditSet set;
        TConfigDlg dialog(set);
        dialog.SetSearchPlaces({{home_->Path(), 3}});
        // The second time is the delay before the progress window shows; 0 brings it up at once,
        // which the watcher below needs to click Cancel.
        dialog.SetSearchTimes({std::chrono::hours(1), std::chrono::milliseconds(0), {}});
        int offered = 0;
        dialog.SetDialogRunner([&](QDialog& finder) -> int {
            ++offered;
            return finder.result();
        });
        bool cancelled = false;
        QTimer watch;
        watch.setInterval(0);
        // The click on FindGameBtn returns after the search has ended, so Cancel has to come from
        // this timer while the search handles events. The flag is set before the click, so that a
        // tick during the click does nothing more.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<TFindGameDlg*>(QApplication::activeModalWidget());
            if (!progress || !progress->isVisible() || cancelled)
                return;
            cancelled = true;
            QTest::mouseClick(Find<QPushButton>(*progress, "CancelBtn"), Qt::LeftButton);
        });
        watch.start();
        dialog.show();
        QTest::mouseClick(Find<QPushButton>(dialog, "FindGameBtn"), Qt::LeftButton);
        watch.stop();
        // Makes sure the empty result comes from Cancel and not from a search that never showed
        // its window.
        QVERIFY(cancelled);
        QCOMPARE(offered, 0);
        QCOMPARE(Find<QLineEdit>(dialog, "VyrPathEB")->text(), QString());
    }

    void quickSearchShowsNoProgress()
    {
        for (int i = 0; i < 200; ++i)
            std::filesystem::create_directories(home_->File("tree" + Sep() + std::to_string(i)));
        // Past the delay the progress would show; this search ends before it.
        TFindGameDlg finder({{home_->Path(), 2}}, {std::chrono::hours(1), std::chrono::hours(1), {}});
        bool everShown = false;
        QTimer watch;
        watch.setInterval(0);
        // Once a tick has seen the window, everShown stays true even if it is hidden again before
        // Search returns.
        connect(&watch, &QTimer::timeout, this, [&] { everShown = everShown || finder.isVisible(); });
        watch.start();
        finder.Search();
        watch.stop();
        QVERIFY(!everShown);
        // Two hits show that the search did its work, so the missing window is not due to a search
        // that never ran.
        QCOMPARE(finder.Found().size(), std::size_t{2});
    }

    void firstStartOffersWhatItFoundAsOneStep()
    {
        FakePrompter prompter;
        vyr::EditSet set;
        TMainForm form(set, prompter, home_->File("zazir.ini"));
        // The empty path is the starting point that undo must bring back below.
        QVERIFY(set.GamePath().Empty());
        form.SetSearchPlaces({{home_->Path(), 1}});
        form.SetDialogRunner([](QDialog& finder) -> int {
            finder.show();
            Find<QListWidget>(finder, "FoundList")->setCurrentRow(0);
            QTest::mouseClick(Find<QPushButton>(finder, "OKBtn"), Qt::LeftButton);
            return finder.result();
        });
        form.OfferToFindTheGame();
        const std::string folder = set.GamePath().Str();
        // Row 0 is whichever game the list names first, so either is accepted.
        QVERIFY(folder == First() || folder == Second());
        QVERIFY(!set.Saved);
        QCOMPARE(form.History().Stack().count(), 1);
        form.History().Stack().undo();
        QVERIFY(set.GamePath().Empty());
        QVERIFY(prompter.records.empty());
    }

    void firstStartThatFindsNothingSaysNothing()
    {
        FakePrompter prompter;
        vyr::EditSet set;
        TMainForm form(set, prompter, home_->File("zazir.ini"));
        // This folder is never created, and the two games beside it are outside the search.
        form.SetSearchPlaces({{home_->File("nothing here"), 3}});
        int offered = 0;
        form.SetDialogRunner([&](QDialog& dialog) -> int {
            ++offered;
            return dialog.result();
        });
        form.OfferToFindTheGame();
        QCOMPARE(offered, 0);
        QVERIFY(prompter.records.empty());
        QVERIFY(set.GamePath().Empty());
    }
};

QTEST_MAIN(FindGameTest)
#include "find_game_test.moc"
