// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells a screen reader where Qt's own accessible
// interfaces say it wrongly or not at all.

// Installs the program's own accessible interfaces (a list box is named by
// its label, its current text is its value). Called once at start-up, after
// the application object is made and before the first window; a second call
// does nothing.
void InstallAccessibleInterfaces();
