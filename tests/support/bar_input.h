// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar moved as a player moves it: a click on one of its parts, a drag
// of its handle, the mouse wheel, a key, or an item of its right-click menu.

#include <QPoint>
#include <QString>
#include <QStyle>

class QScrollBar;

// Left click on the centre of a part of the bar (arrows, page areas, handle).
void ClickBarPart(QScrollBar* bar, QStyle::SubControl part);
// Drags the handle by `dx` pixels.
void DragBarHandle(QScrollBar* bar, int dx);
// One notch of the mouse wheel (positive: away from the player).
void WheelBar(QScrollBar* bar, int notches);
// Opens the bar's right-click menu at `at` and picks the item `item`
// ("Scroll here", "Left edge", ...). Returns false when there was no such item.
bool ChooseFromBarMenu(QScrollBar* bar, QPoint at, const QString& item);
