// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's windows open in the middle of the screen rather than over
// their owner; later moves by the player are kept.

class QWidget;

// Centres `window` on its screen the first time it is shown.
void CenterOnScreenWhenShown(QWidget* window);
// Centres `window` on its screen now, at its present size.
void CenterOnScreen(QWidget* window);
