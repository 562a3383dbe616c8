// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The OK and Cancel buttons the editor's dialogs close with: OK is the
// default button and runs the dialog's OK handler (a member of the dialog,
// or QDialog::accept), Cancel rejects. The dialog places them and may dress
// them (a glyph, a bold font, a size) but never connects them itself.

#include <QDialog>
#include <QPushButton>
#include <utility>

struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};

template <typename Dialog, typename Handler>
OkCancel MakeOkCancel(Dialog* dialog, Handler okHandler, QWidget* parent = nullptr)
{
    QWidget* owner = parent ? parent : dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), owner);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), owner);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, dialog, okHandler);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}
