#pragma once
// Ends the event loop once `window` has been painted for the first time.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class FirstPaintQuitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Let the paint finish and reach the backing store first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
