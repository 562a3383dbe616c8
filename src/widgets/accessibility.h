// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells a screen reader where Qt's own accessible
// interfaces say it wrongly or not at all.

class QStatusBar;

// Installs the program's own accessible interfaces (a list box is named by
// its label, its current text is its value). Called once at start-up, after
// the application object is made and before the first window; a second call
// does nothing.
void InstallAccessibleInterfaces();

// A message the status bar shows is said by a screen reader: while it shows,
// the bar's accessible name is the message (the name it has when idle comes
// back with an empty bar), and each message goes out as an alert as well.
void AnnounceMessages(QStatusBar* bar);
