// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play and Find the Game: the finder's choice, the question while
// the game runs, and the offer once it has changed its qelstate.sav.
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <vector>

#include "exchange/exe_exchange.h"
#include "exchange/game_finder.h"
#include "model/layout/checksum.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "registry.h"
#include "shell/config_dlg.h"
#include "shell/find_game_dlg.h"
#include "support/core/game_folder.h"
#include "widgets/text.h"

namespace {

// Lays out a folder with the two files of a game: a vyr.exe of zero bytes, just as long as the
// minimum size, and a synthetic state file.
void PutGame(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    // The stream and the zero-filled buffer are temporaries that last to the end of the statement,
    // so the file is closed before the next one is written.
    std::ofstream(folder / "vyr.exe", std::ios::binary)
        .write(std::vector<char>(vyr::ExeMinimumSize).data(), static_cast<std::streamsize>(vyr::ExeMinimumSize));
    const auto state = SyntheticStateFile();
    std::ofstream(folder / "qelstate.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(state.data()), static_cast<std::streamsize>(state.size()));
}

// A question as the editor's prompter asks it.
std::unique_ptr<QWidget> QuestionShot(const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Confirm"), text,
                                             QMessageBox::Yes | QMessageBox::No);
    // The box has its focus on No, and the picture shows that button as the default.
    box->setDefaultButton(QMessageBox::No);
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace

// Two copies of the game in a player's Wine prefixes, one in a folder too long for a set.
REGISTER_SHOT("find_game_dialog", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    // The one-letter folder adds as little as it can to the paths below, of which just the third
    // is meant to be too long.
    const std::filesystem::path home = std::filesystem::path(c.scratchDir) / "h";
    PutGame(home / ".wine/drive_c/GOG Games/VYR");
    PutGame(home / ".local/share/wineprefixes/vyr/drive_c/VYR");
    PutGame(home / "backups/an old installation kept in a folder whose name is far too long/VYR");
    auto finder =
        std::make_unique<TFindGameDlg>(std::vector<vyr::SearchPlace>{{home.string(), 7}}, TFindGameDlg::Times{});
    // Started from here because nobody presses a button in the window; the copies must be on disk
    // by now.
    finder->Search();
    return finder;
});

// The scratch folder is shared by the whole run, so the copies of the shot above may already lie
// in it, some levels down under "h". A shot that put a game nearer to its top could change this
// picture.
REGISTER_SHOT("find_game_nothing", [](ShotContext& c) -> std::unique_ptr<QWidget> {
    auto finder =
        std::make_unique<TFindGameDlg>(std::vector<vyr::SearchPlace>{{c.scratchDir, 1}}, TFindGameDlg::Times{});
    finder->Search();
    return finder;
});

REGISTER_SHOT("play_while_running", [](ShotContext&) -> std::unique_ptr<QWidget> {
    return QuestionShot(ShownText(vyr::msg::GameRunningPlay));
});

REGISTER_SHOT("play_game_changed", [](ShotContext&) -> std::unique_ptr<QWidget> {
    // The carriage returns are taken out, so the box gets single line feeds.
    return QuestionShot(ShownText(vyr::msg::GameChangedState).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
});

REGISTER_SHOT("play_no_wine", [](ShotContext&) -> std::unique_ptr<QWidget> {
    // Built by hand because QuestionShot gives a question with Yes and No, while this is an error
    // with OK alone. The path is only text for the message and need not exist.
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QStringLiteral("Error"),
        ShownText(vyr::msg::GameNeedsWine("/home/player/.wine/drive_c/GOG Games/VYR/vyr.exe")), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    return box;
});
