// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Find the Game": the search of exchange/game_finder.h with a window. The
// search runs in steps from the event loop; past a second its progress
// shows, with Cancel, which ends it and offers nothing. Then the window
// lists the folders found for the player to choose one ("Use This Folder");
// nothing is chosen for the player.

#include <QDialog>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "exchange/game_finder.h"

class QLabel;
class QListWidget;
class QPushButton;

// How long the search looks before it stops with what it has.
inline constexpr std::chrono::milliseconds GameSearchTimeLimit = std::chrono::seconds(20);

class TFindGameDlg : public QDialog {
    Q_OBJECT

public:
    struct Times {
        std::chrono::milliseconds limit = GameSearchTimeLimit;
        std::chrono::milliseconds showProgress = std::chrono::seconds(1);
        vyr::GameFinder::Clock clock{};  // the real clock when empty
    };

    TFindGameDlg(const std::vector<vyr::SearchPlace>& places, const Times& times, QWidget* parent = nullptr);

    // Looks through the places; returns once the search is over or Cancel
    // was pressed. Afterwards the window holds the results.
    void Search();
    bool Cancelled() const { return cancelled_; }
    const std::vector<vyr::FoundGame>& Found() const { return finder_.Found(); }
    // The folder chosen by "Use This Folder"; nothing before.
    std::optional<std::string> Chosen() const { return chosen_; }
    // Esc or the window's close while it looks ends the search, as Cancel does.
    void reject() override;

private:
    void ShowProgress();
    void ShowResults();
    void UseBtnClick();
    void CancelBtnClick();

    vyr::GameFinder finder_;
    std::vector<vyr::FoundGame> shown_;  // as the list shows them
    Times times_;
    QLabel* headLabel_ = nullptr;    // what is going on, or what was found
    QLabel* folderLabel_ = nullptr;  // the folder being looked into
    QListWidget* foundList_ = nullptr;
    QPushButton* useButton_ = nullptr;     // OKBtn
    QPushButton* cancelButton_ = nullptr;  // CancelBtn
    bool searching_ = false;
    bool cancelled_ = false;
    std::optional<std::string> chosen_;
};
