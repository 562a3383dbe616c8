// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controllers stand on their CommandContext alone: given a
// set, a prompter and a history on a bare window, with no TMainForm, they do
// what the window's commands do.
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "exchange/sav_exchange.h"
#include "model/layout/defaults.h"
#include "model/layout/state_image.h"
#include "shell/command_context.h"
#include "shell/game_controller.h"
#include "shell/set_history.h"
#include "shell/table_controller.h"
#include "support/core/game_folder.h"
#include "support/core/test_util.h"
#include "support/fake_prompter.h"

namespace {

// A context on a bare window that counts what the controllers ask of it.
struct Bench {
    GameFolder game;
    QWidget window;
    SetHistory history{game.set, &window};
    FakePrompter prompter;
    int shown = 0;
    std::vector<std::string> said;

    CommandContext Context()
    {
        return {game.set,
                prompter,
                history,
                &window,
                [](QDialog&) { return 0; },
                [this] { ++shown; },
                [this](const std::string& text, bool) { said.push_back(text); }};
    }
};

}  // namespace

class ControllersTest : public QObject {
    Q_OBJECT

private slots:
    void theGameControllerImportsAsAStepAndExportsAsNone()
    {
        Bench bench;
        const auto file = SyntheticStateFile();
        WriteAllBytes(bench.game.File(vyr::StateFileName), file);
        TGameController game(bench.Context());

        game.ImportSAVClick();
        QVERIFY(bench.prompter.records.empty());
        QCOMPARE(bench.history.Stack().count(), 1);
        QVERIFY(std::equal(file.begin(), file.end(), bench.game.set.StateImage.begin()));

        vyr::StoreText(bench.game.set.TeamName[3], "Brume");
        game.ExportSAVClick();
        QVERIFY(bench.prompter.records.empty());
        // The game's file changed, the set's history did not; the status line says so.
        QCOMPARE(bench.history.Stack().count(), 1);
        QCOMPARE(bench.said.size(), std::size_t{1});
        const auto written = ReadAllBytes(bench.game.File(vyr::StateFileName));
        QCOMPARE(written.size(), vyr::StateImageSize);
        QVERIFY(std::equal(written.begin(), written.end(), bench.game.set.StateImage.begin()));
        QVERIFY(written != file);
    }

    void theTableControllerExportsATableAndTakesItBackAsOneStep()
    {
        Bench bench;
        const std::string path = bench.game.File("laps.csv");
        TTableController tables(bench.Context());
        bench.prompter.files.push_back(QString::fromStdString(path));
        tables.ExportTableClick(vyr::SetTable::Laps);
        QVERIFY(bench.prompter.records.size() == 1);  // the save dialog, and no error
        QCOMPARE(bench.said.size(), std::size_t{1});
        QVERIFY(!ReadAllBytes(path).empty());

        const vyr::EditSet exported = bench.game.set;
        bench.game.set.RaceLaps[3] = static_cast<std::uint8_t>(exported.RaceLaps[3] + 1);
        bench.prompter.files.push_back(QString::fromStdString(path));
        bench.prompter.answers.push_back(Prompter::Answer::Yes);
        tables.ImportTableClick(vyr::SetTable::Laps);
        QCOMPARE(bench.game.set.RaceLaps, exported.RaceLaps);
        QCOMPARE(bench.history.Stack().count(), 1);
        QCOMPARE(bench.shown, 1);
        QCOMPARE(bench.said.size(), std::size_t{2});
    }
};

QTEST_MAIN(ControllersTest)
#include "controllers_test.moc"
