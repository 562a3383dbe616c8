// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's own start-up, exactly as main() runs it, ending after the
// main window's first paint.

#include "app/editor_app.h"

int main(int argc, char** argv)
{
    return RunEditor(argc, argv, {.quitAfterFirstPaint = true});
}
