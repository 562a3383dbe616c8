// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/form_dialog.h"

#include "widgets/window_place.h"

TFormDialog::TFormDialog(const DialogLook& look, QWidget* parent) : QDialog(parent)
{
    setObjectName(QLatin1String(look.objectName));
    setWindowTitle(QString::fromLatin1(look.title));
    if (look.centredEachTime)
        CenterOnScreenEachTimeShown(this);
    else if (look.centred)
        CenterOnScreenWhenShown(this);
    if (look.bold) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}
