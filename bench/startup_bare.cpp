// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a Qt Widgets program that shows one empty window,
// waits for its first paint, and quits.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(484, 403);
    QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
