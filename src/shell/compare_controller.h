// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's comparisons: with a set file, with the game's files, and
// what a game that ran changed. Each shows a compare window whose taking is
// one step of the history.

#include <QCoreApplication>

#include "shell/command_context.h"

class TCompareWindow;
class TPlayController;

class TCompareController {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    // `play` is told when the player has looked at what the game changed.
    TCompareController(const CommandContext& context, TPlayController& play);

    void CompareSet1Click();
    void CompareGame1Click();
    // Game › Import What the Game Changed.
    void ImportChanged1Click();

private:
    // Lets a compare window take fields into the set, as one step.
    void EnableTaking(TCompareWindow& window);

    CommandContext context_;
    TPlayController& play_;
};
