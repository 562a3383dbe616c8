// SPDX-License-Identifier: GPL-3.0-or-later
// A second floor: the bare window with one multi-line text box, the least
// a window that edits a description pays (its first text document loads the
// font machinery).

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "app/first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(484, 403);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QPlainTextEdit(&window));
    QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
