// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a window's control by its object name; a missing control ends the
// test run at once with its name, rather than a null pointer deep inside a
// check. Every window suite looks its controls up through here; a test that
// checks a control is absent asks findChild itself.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename W>
W* Find(const QObject& parent, const QString& name, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    W* widget = parent.findChild<W*>(name, options);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

template <typename W>
W* Find(const QObject& parent, const char* name, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    return Find<W>(parent, QString::fromLatin1(name), options);
}
