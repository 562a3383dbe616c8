// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The OK and Cancel buttons the editor's dialogs close with: OK is the
// default button and runs the dialog's OK handler (a member of the dialog,
// or QDialog::accept), Cancel rejects. The dialog places them and may dress
// them (a glyph, a bold font, a size) but never connects them itself.
// Most dialogs place them in one row at their foot, built by OkCancelRow.
//
// The words many windows' buttons share ("OK", "Cancel", "Close") are
// translated in one context, Buttons, so a translator writes them once.

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QList>
#include <QMargins>
#include <QPushButton>
#include <optional>
#include <utility>

// Texts shared by the buttons of many windows.
struct DialogButtons {
    static QString OkText() { return QCoreApplication::translate("Buttons", "OK"); }
    static QString CancelText() { return QCoreApplication::translate("Buttons", "Cancel"); }
    static QString CloseText() { return QCoreApplication::translate("Buttons", "Close"); }
};

struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};

template <typename Dialog, typename Handler>
OkCancel MakeOkCancel(Dialog* dialog, Handler okHandler, QWidget* parent = nullptr)
{
    QWidget* owner = parent ? parent : dialog;
    auto* ok = new QPushButton(DialogButtons::OkText(), owner);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(DialogButtons::CancelText(), owner);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, dialog, okHandler);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

// How a dialog's foot row stands: from the left, `left` (an "Original"
// button, a box), a stretch, `right` (what stands just before OK), then OK
// and Cancel; with `centred`, a second stretch after Cancel puts OK and
// Cancel in the middle. The widgets right of the first stretch take
// `alignment` in the row.
struct OkCancelRowLook {
    QList<QWidget*> left = {};
    QList<QWidget*> right = {};
    bool centred = false;
    int spacing = -1;  // between the row's widgets; -1: the style's
    int gap = -1;      // between OK and Cancel; -1: the row's spacing
    Qt::Alignment alignment = {};
    std::optional<QMargins> margins = std::nullopt;  // none: a row's own (none)
};

inline QHBoxLayout* OkCancelRow(const OkCancel& buttons, const OkCancelRowLook& look = {})
{
    auto* row = new QHBoxLayout;
    if (look.margins)
        row->setContentsMargins(*look.margins);
    if (look.spacing >= 0)
        row->setSpacing(look.spacing);
    for (QWidget* widget : look.left)
        row->addWidget(widget);
    row->addStretch();
    for (QWidget* widget : look.right)
        row->addWidget(widget, 0, look.alignment);
    row->addWidget(buttons.ok, 0, look.alignment);
    if (look.gap >= 0)
        row->addSpacing(look.gap);
    row->addWidget(buttons.cancel, 0, look.alignment);
    if (look.centred)
        row->addStretch();
    return row;
}
