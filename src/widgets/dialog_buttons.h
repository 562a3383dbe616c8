#pragma once
// The OK and Cancel buttons the editor's dialogs close with: OK is the
// default button and runs the dialog's OK handler, Cancel rejects.

#include <QDialog>
#include <QPushButton>
#include <utility>

struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};

template <typename Dialog>
OkCancel MakeOkCancel(Dialog* dialog, void (Dialog::*okHandler)(), QWidget* parent = nullptr)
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
