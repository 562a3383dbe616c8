// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that fills its controls from the set each time it opens. The
// window system's own show (the window restored after a minimise) is no new
// opening: refilling then would throw away what the player has typed.

#include <QDialog>
#include <QShowEvent>

class TFormDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Fills every control from the set.
    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous())
            FormShow();
        QDialog::showEvent(event);
    }
};
