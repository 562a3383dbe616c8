// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bar_input.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Moves a scroll bar through synthetic events sent straight to the widget, so the bar's own
// handlers change its value. Clicks and drags first find where a part lies: the bar's current
// range, position and steps go into a style option, and the style returns that part's rectangle in
// the bar's coordinates. The menu helper works the other way round and queues its pick before it
// opens the menu.
QRect PartRect(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

}  // namespace

void ClickBarPart(QScrollBar* bar, QStyle::SubControl part)
{
    const QRect rect = PartRect(bar, part);
    // An empty rectangle has no centre worth clicking, so the whole test run aborts here.
    if (rect.isEmpty())
        qFatal("scroll bar %s has no such part", qPrintable(bar->objectName()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
}

void DragBarHandle(QScrollBar* bar, int dx)
{
    // Measured once before the press, since the handle moves during the drag.
    const QPoint from = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // Move events with the button held, in a few steps, as a hand drags.
    for (int step = 1; step <= 4; ++step) {
        // With dx = 8 the moves land 2, 4, 6 and 8 pixels from the start, so the release adds no
        // further motion.
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

void WheelBar(QScrollBar* bar, int notches)
{
    const QPointF at = QRectF(bar->rect()).center();
    // 120 is Qt's angle delta for one wheel notch, so notches = -2 sends -240.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

bool ChooseFromBarMenu(QScrollBar* bar, QPoint at, const QString& item)
{
    bool found = false;
    // The menu runs its own loop; pick the item from inside it with a click.
    // Whatever happens, the menu is closed, so the test never hangs.
    QTimer timer;  // stopped with the function, so it never fires later on a dead `found`
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, bar, [&found, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                // Set before the click: true means an item with exactly this text was there.
                found = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                break;
            }
        }
        if (menu->isVisible())
            menu->close();
    });
    // Must start before the event is sent, which doesn't return until the menu closes; the timeout
    // then fires inside the menu's loop.
    timer.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    return found;
}
