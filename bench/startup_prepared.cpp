// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's own start-up, exactly as main() runs it, ending once the main
// window has prepared its editors after its first paint: beside
// startup_editor, what that preparation costs.

#include "app/editor_app.h"

int main(int argc, char** argv)
{
    return RunEditor(argc, argv, {.quitAfterPreparing = true});
}
