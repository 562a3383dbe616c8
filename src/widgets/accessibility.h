// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells a screen reader where Qt's own accessible
// interfaces say it wrongly or not at all.

class QStatusBar;
class QString;
class QWidget;

// Installs the program's own accessible interfaces (a list box is named by
// its label, its current text is its value and its read-only text; a
// ToolStrip is a tool bar; a message note is a notification). Called once at
// start-up, after the application object is made and before the first
// window; a second call does nothing.
void InstallAccessibleInterfaces();

// A message the status bar shows is said by a screen reader: it is announced
// (see Announce) as it appears, and while it shows, the bar's accessible name
// is the message (the name it has when idle comes back with an empty bar).
// The last message stays in the bar's accessible description ("Last message:
// ...") after it has gone.
void AnnounceMessages(QStatusBar* bar);

// Has a screen reader say `text` at once, wherever the focus is: a note of
// the notification role that takes no room, a child of the window that
// `from` stands on at the root (the main window), is shown with it ("Take Race
// laps, Monza from season97.vye, checked").
void Announce(QWidget* from, const QString& text);
