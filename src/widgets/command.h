// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command (menu item, button, change handler) runs through RunCommand:
// an I/O, conversion or range failure ends the command with an error box and
// never reaches the event loop.

#include <functional>

class Prompter;

// Returns false when the command ended with an error.
bool RunCommand(Prompter& prompter, const std::function<void()>& command);
