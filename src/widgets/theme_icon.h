// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons of the desktop's theme, looked up once for the run. A theme lookup
// that finds nothing searches the theme's folders again at every call (on
// X11 some milliseconds for each), so a dialog built for each opening asks
// here instead. The answers are kept while the application's style and icon
// theme stay the same, and go with the application. (The editor's style
// keeps its own standard icons the same way.)

#include <QIcon>
#include <QStyle>

// The theme's icon `name`, or the style's `fallback` where the theme has none.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);
