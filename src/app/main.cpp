// SPDX-License-Identifier: GPL-3.0-or-later
// VYR Editor: one set of the game's settings, edited in dialogs, kept in .vye
// files and moved into and out of the game's own files.

#include "app/editor_app.h"

int main(int argc, char** argv)
{
    return RunEditor(argc, argv);
}
