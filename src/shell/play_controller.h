// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game › Play: exports both files exactly as the two Export commands do,
// then starts vyr.exe from the game folder (exchange/game_launch.h says
// how), and watches it from the event loop without waiting for it. While it
// runs the editor stays usable; an export or another Play asks first, as the
// game may hold its files. When it ends the status bar says so, with how it
// ended when that was not well, and when its qelstate.sav is no longer what
// Play exported, Game › Import What the Game Changed is offered (and the
// main window asks whether to look). Closing the editor leaves the game running.

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "exchange/game_launch.h"
#include "model/layout/edit_set.h"

class Prompter;
class QTimer;

class TPlayController : public QObject {
    Q_OBJECT

public:
    // `exportBoth` runs the two exports as their commands do, messages
    // included, and says whether both succeeded; `say` puts a line in the
    // status bar (`lasting`: until the next line).
    using ExportBoth = std::function<bool()>;
    using Say = std::function<void(const vyr::msg::Text& text, bool lasting)>;

    TPlayController(vyr::EditSet& set, Prompter& prompter, ExportBoth exportBoth, Say say, QObject* parent = nullptr);

    // The player's own command ([Play] Command in zazir.ini); blank: none.
    void SetOwnCommand(std::string command) { ownCommand_ = std::move(command); }
    const std::string& OwnCommand() const { return ownCommand_; }
    // How often the game is looked at.
    void SetPollInterval(std::chrono::milliseconds interval);

    void Play();
    bool Running() const { return running_; }
    // Asks `question` when the game runs; true when it does not, or the player says yes.
    bool MayChangeGameFiles(const vyr::msg::Text& question);
    // The game has ended and left a qelstate.sav other than the one Play exported.
    bool GameChangedState() const { return changedState_; }
    // Called once the player has looked at what the game changed.
    void ChangesShown()
    {
        changedState_ = false;
        emit changesOffered(false);
    }
    // The last game's process id while it runs.
    pid_t Process() const { return process_; }

signals:
    void runningChanged(bool running);
    // Whether "Import What the Game Changed" has something to show.
    void changesOffered(bool offered);
    // The game has just ended and left a qelstate.sav other than the one exported.
    void gameChangedState();

private:
    void Poll();
    std::optional<std::vector<std::uint8_t>> StateFileBytes() const;

    vyr::EditSet& set_;
    Prompter& prompter_;
    ExportBoth exportBoth_;
    Say say_;
    std::string ownCommand_;
    QTimer* timer_ = nullptr;
    pid_t process_ = 0;
    bool running_ = false;
    bool changedState_ = false;
    std::optional<std::vector<std::uint8_t>> exportedState_;
};
