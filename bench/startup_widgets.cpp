// SPDX-License-Identifier: GPL-3.0-or-later
// A third floor, for explaining what remains rather than for a goal: the
// editor's main window made of the same Qt widgets with the same texts
// (menu bar and menus, seven tool buttons, the file and description fields,
// fourteen captioned buttons, fixed to the same size), and nothing else: no
// set, no settings, no undo history, no images read (the tool buttons show a
// blank pixmap of the glyphs' size). What the editor costs beyond it is the
// editor's own work; what it costs beyond the one-text-box window and up to
// it is what Qt charges for showing those widgets and their text.

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/first_paint.h"

namespace {

void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        if (*item == '-')
            menu->addSeparator();
        else if (*item == '>')
            menu->addMenu(QString::fromLatin1(item + 1));
        else
            menu->addAction(QString::fromLatin1(item));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VYR Editor"));

    QMenuBar* bar = window.menuBar();
    AddMenu(bar, "&File",
            {"&New", "&Open...", ">Open &Recent", "&Save", "Save &As...", "-", "&Compare with set file...",
             "Compare with &game files...", "&Restore game files...", "-", "E&xit"});
    AddMenu(bar, "&Edit", {"&Undo", "&Redo", "-", "&History"});
    AddMenu(bar, "&Game",
            {"Import from &qelstate.sav", "Import from &vyr.exe", "-", "&Export to qelstate.sav (cannot be undone)",
             "Export to vyr.e&xe (cannot be undone)", "&Run vyrjam.exe (cannot be undone)"});
    AddMenu(bar, "&Help", {"&About"});

    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 8);
    auto* panel = new QFrame(central);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout(panel);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    QPixmap blank(20, 20);
    blank.fill(Qt::transparent);
    for (const char* hint : {"New", "Open file", "Save file", "Undo", "Redo", "Configure", "Exit"}) {
        auto* button = new QToolButton(panel);
        button->setToolTip(QString::fromLatin1(hint));
        button->setIcon(QIcon(blank));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        strip->addWidget(button);
    }
    strip->addStretch();
    column->addWidget(panel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 4, 12, 0);
    body->setSpacing(8);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    auto* fileName = new QLabel(QStringLiteral("[no file name]"), central);
    fileName->setFrameShape(QFrame::StyledPanel);
    fileName->setMinimumWidth(331);
    fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* description = new QPlainTextEdit(QStringLiteral("[no description]"), central);
    description->setMinimumSize(331, 61);
    description->setMaximumHeight(72);
    fields->addWidget(new QLabel(QStringLiteral("File:"), central), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(fileName, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Description:"), central), 1, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(description, 1, 1);
    body->addLayout(fields);

    // The editor's captions, so that the same glyphs are shaped and drawn.
    const char* captions[7][2] = {
        {"Names and Car Numbers", "Number of laps in 100% races"},
        {"Bitmaps", "Pitlane Teams Order"},
        {"Standard VYR Options", "Driving Aids"},
        {"Cockpit Colors", "Teams and Drivers Performance"},
        {"Speed Limit and Car Damage", "Run vyrjam.exe"},
        {"Import from qelstate.sav", "Export to qelstate.sav"},
        {"Import from vyr.exe", "Export to vyr.exe"},
    };
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(16);
    buttons->setVerticalSpacing(6);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* button = new QPushButton(QString::fromLatin1(captions[row][col]), central);
            button->setMinimumSize(210, 25);
            button->setAutoDefault(false);
            buttons->addWidget(button, row, col);
        }
    }
    body->addSpacing(4);
    body->addLayout(buttons);
    column->addLayout(body);
    column->addStretch();
    window.setCentralWidget(central);
    window.setFixedSize(window.sizeHint().expandedTo(QSize(484, 403)));

    QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
