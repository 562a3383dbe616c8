// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/window_place.h"

// Builds the whole dialog in its constructor: a sunken panel with the program icon beside three
// labels, and below it an OK button that closes the dialog through accept(). The widgets are held
// only in local pointers; each has the dialog or the panel as its parent, which deletes it.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    CenterOnScreenWhenShown(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    // QIcon::pixmap may give a smaller picture than asked for, or none for an empty icon; the
    // fixed size keeps the text in the same place either way.
    icon->setFixedSize(48, 48);

    auto* product = new QLabel(QStringLiteral("VYR Editor v2.1"), panel);
    product->setObjectName(QStringLiteral("ProductName"));
    // A widget's font can't be changed in place, so a copy is made bold and set back.
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);

    auto* credits = new QLabel(tr("Settings editor for the racing game VYR.\n"
                                  "Written by the VYR Editor developers,\n"
                                  "with thanks to the players who mapped\n"
                                  "the game's files."),
                               panel);
    credits->setObjectName(QStringLiteral("Comments"));

    // The notice a free program's interactive window owes its user.
    auto* licence = new QLabel(tr("Free software under the GNU General Public\n"
                                  "License, version 3 or later. It comes with\n"
                                  "no warranty."),
                               panel);
    licence->setObjectName(QStringLiteral("Licence"));

    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addSpacing(6);
    text->addWidget(credits);
    text->addSpacing(6);
    text->addWidget(licence);
    // Takes up spare height, so the labels stay together at the top, level with the icon.
    text->addStretch();
    auto* inner = new QHBoxLayout(panel);
    inner->addWidget(icon, 0, Qt::AlignTop);
    inner->addSpacing(8);
    inner->addLayout(text, 1);

    auto* ok = new QPushButton(QCoreApplication::translate("Buttons", "OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(panel);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // Comes last because the hint counts only what the layout already holds.
    setFixedSize(sizeHint());
}
