// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

class CenterOnFirstShow : public QObject {
public:
    explicit CenterOnFirstShow(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen()) {
                QRect frame = window->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                window->move(frame.topLeft());
            }
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void CenterOnScreenWhenShown(QWidget* window)
{
    window->installEventFilter(new CenterOnFirstShow(window));
}
