// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

class CenterOnShow : public QObject {
public:
    explicit CenterOnShow(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous show comes from the window system, such as a restore after minimising, and
        // must not move the window.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            CenterOnScreen(window);
            window->removeEventFilter(this);
            // The filter is still running its own handler here, so it is deleted later, from the
            // event loop.
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void CenterOnScreenWhenShown(QWidget* window)
{
    // Parented to the window, the filter goes with it even when no show ever comes.
    window->installEventFilter(new CenterOnShow(window));
}

void CenterOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
