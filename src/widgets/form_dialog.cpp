// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/form_dialog.h"

#include "widgets/window_place.h"

TFormDialog::TFormDialog(const DialogLook& look, QWidget* parent) : QDialog(parent)
{
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(look.title.text);
    centred_ = look.centred || look.centredEachTime;
    centredEachTime_ = look.centredEachTime;
    if (look.bold) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}

void TFormDialog::showEvent(QShowEvent* event)
{
    // The window system's own show (a restore after a minimise) is no opening.
    if (!event->spontaneous()) {
        FormShow();
        if (centred_ && (centredEachTime_ || !placed_))
            CenterOnScreen(this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}
