#pragma once
// What a window shows cut, for tests that look at it as a player would.

#include <QStringList>
#include <QWidget>

// A one-line label narrower than its text or not wholly in sight, a list
// entry narrower than its text, a column of a tree beyond the right edge of
// its view or narrower than a text in it; one line for each.
QStringList CutTexts(QWidget* window);
