// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's exchanges with the game: the imports and exports of
// qelstate.sav and vyr.exe, the converter, Game › Play and the restore of
// the game's files from their backups. The imports are steps of the
// history; what changes the game's files only is no step.

#include <QCoreApplication>

#include "shell/command_context.h"

class TPlayController;

class TGameController {
    // The texts keep the main window's context, where they were translated.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // The play controller is a child of the context's window, and goes with this controller.
    explicit TGameController(const CommandContext& context);
    ~TGameController();
    TGameController(const TGameController&) = delete;
    TGameController& operator=(const TGameController&) = delete;

    void ImportSAVClick();
    void ExportSAVClick();
    void ImportEXEClick();
    void ExportEXEClick();
    void vyrjam1Click();
    // Game › Play: both exports, then the game (shell/play_controller.h).
    void Play1Click();
    void Restore1Click();
    TPlayController& Play() { return *play_; }

private:
    // The two exports as their commands run them; false when one failed.
    bool ExportSav();
    bool ExportExe();

    CommandContext context_;
    TPlayController* play_ = nullptr;
};
