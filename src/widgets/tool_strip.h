// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A framed row of tool buttons under the menu bar. It is drawn as the panel
// it has always been, and is a tool bar to a screen reader: the program's
// accessible interfaces (widgets/accessibility.h) give it that role. A
// QToolBar would bring the role but not the look: outside a main window's
// tool bar area it draws no frame, and it keeps the same margin on every
// side.

#include <QFrame>

class ToolStrip : public QFrame {
    Q_OBJECT

public:
    explicit ToolStrip(QWidget* parent = nullptr) : QFrame(parent) { setFrameShape(QFrame::StyledPanel); }
};
