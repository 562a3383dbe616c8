// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

class CenterOnShow : public QObject {
public:
    CenterOnShow(QWidget* window, bool eachTime) : QObject(window), eachTime_(eachTime) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen()) {
                QRect frame = window->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                window->move(frame.topLeft());
            }
            if (!eachTime_) {
                window->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    bool eachTime_;
};

}  // namespace

void CenterOnScreenWhenShown(QWidget* window)
{
    window->installEventFilter(new CenterOnShow(window, false));
}

void CenterOnScreenEachTimeShown(QWidget* window)
{
    window->installEventFilter(new CenterOnShow(window, true));
}
