// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A name where it labels a row of a window: a team in the pit lane, the
// cockpit colours, the bitmaps and the performance pages, a driver on the
// driver pages. A new set has no names, so such a row would be blank; it
// shows a placeholder instead ("Team 3"), in the lighter, slanted style of a
// placeholder, as the pit lane shows a team it does not know. What the set
// stores does not change.

#include <QBrush>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QCoreApplication>
#include <QString>

struct RowName {
    QString text;
    bool placeholder = false;
};

inline RowName TeamRowName(const QString& name, int team)
{
    if (name.isEmpty())
        return {QCoreApplication::translate("RowName", "Team %1").arg(team), true};
    return {name, false};
}

// A driver row is named by the driver of its car number.
inline RowName DriverRowName(const QString& name, int car)
{
    if (name.isEmpty())
        return {QCoreApplication::translate("RowName", "Driver %1").arg(car), true};
    return {name, false};
}

inline void ShowRowName(QLabel* label, const RowName& name)
{
    label->setText(name.text);
    QFont font = label->font();
    font.setItalic(name.placeholder);
    label->setFont(font);
    label->setForegroundRole(name.placeholder ? QPalette::PlaceholderText : QPalette::WindowText);
}

// The same style for an item of a list or a tree (QListWidgetItem, QTreeWidgetItem).
template <typename Item>
void StyleRowName(Item* item, const QFont& normal, const QPalette& palette, bool placeholder, int column = -1)
{
    QFont font = normal;
    font.setItalic(placeholder);
    const QBrush brush = placeholder ? palette.brush(QPalette::PlaceholderText) : palette.brush(QPalette::Text);
    if constexpr (requires { item->setFont(0, font); }) {
        item->setFont(column, font);
        item->setForeground(column, brush);
    } else {
        item->setFont(font);
        item->setForeground(brush);
    }
}
