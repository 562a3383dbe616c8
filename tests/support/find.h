#pragma once
// Finds a window's control by its name; a missing control ends the test run
// at once with its name, rather than a null pointer deep inside a check.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename W>
W* Find(const QObject& parent, const QString& name)
{
    W* widget = parent.findChild<W*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

template <typename W>
W* Find(const QObject& parent, const char* name)
{
    return Find<W>(parent, QString::fromLatin1(name));
}
