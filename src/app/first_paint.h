// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark: ends the process once `window` has been
// painted for the first time. It ends at once: what a program does when it
// closes (the editor writes its settings file) is not start-up.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

class FirstPaintQuitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Let the paint finish and reach the backing store first.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

inline void QuitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintQuitter(&window));
}
