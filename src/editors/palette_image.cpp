// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/palette_image.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "model/layout/game_palette.h"

// Draws and drives a focusable picture of palette indices, with helpers to fill it, name its
// entries and present it to screen readers. Owners draw into the image from Picture(), and
// paintEvent copies it inside the margin, adding the focus mark. Mouse, keyboard and accessibility
// input all end in the same clicked and doubleClicked signals, so owners need no separate paths.
// Arrow keys pick a sibling through Neighbour and focus it; focusInEvent then moves the grid's
// single Tab stop there, provided MakeGridOneTabStop has run first.
const QList<QRgb>& GameColourTable()
{
    // Built once, on the first call. Order matters: a pixel value is an index into this list, so
    // colours are appended exactly in GamePalette order.
    static const QList<QRgb> table = [] {
        QList<QRgb> colours;
        colours.reserve(vyr::PaletteSize);
        for (const vyr::PaletteEntry e : vyr::GamePalette)
            colours.push_back(qRgb(vyr::RedOf(e), vyr::GreenOf(e), vyr::BlueOf(e)));
        return colours;
    }();
    return table;
}

// Writes one byte per pixel, so the image must be an 8-bit one. A rect wholly outside the image
// gives an empty intersection, whose bottom lies above its top, and the loop does not run.
void FillEntry(QImage& image, const QRect& rect, std::uint8_t index)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uchar* line = image.scanLine(y);
        // right() is the last column inside the rect, hence + 1 for the exclusive end that
        // std::fill expects.
        std::fill(line + inside.left(), line + inside.right() + 1, index);
    }
}

QString PaletteEntryName(int index)
{
    struct Run {
        int first, last;
        const char* name;
    };
    // The runs of shades the palette is made of, dark to light.
    static constexpr Run Runs[] = {
        {1, 31, QT_TRANSLATE_NOOP("PaletteImage", "grey")},
        {32, 47, QT_TRANSLATE_NOOP("PaletteImage", "red")},
        {48, 63, QT_TRANSLATE_NOOP("PaletteImage", "yellow")},
        {64, 83, QT_TRANSLATE_NOOP("PaletteImage", "dull red")},
        {84, 103, QT_TRANSLATE_NOOP("PaletteImage", "beige")},
        {104, 123, QT_TRANSLATE_NOOP("PaletteImage", "green")},
        {124, 143, QT_TRANSLATE_NOOP("PaletteImage", "light blue")},
        {144, 163, QT_TRANSLATE_NOOP("PaletteImage", "dark blue")},
        {194, 213, QT_TRANSLATE_NOOP("PaletteImage", "green")},
        {214, 233, QT_TRANSLATE_NOOP("PaletteImage", "olive")},
    };
    for (const Run& run : Runs)
        if (index >= run.first && index <= run.last)
            //: A palette entry: its run of shades, then its number ("grey 12").
            return QCoreApplication::translate("PaletteImage", "%1 %2")
                .arg(QCoreApplication::translate("PaletteImage", run.name))
                .arg(index);
    // Indexes outside the runs, such as 0 or 164 to 193, get only their number: 170 gives "colour
    // 170".
    return QCoreApplication::translate("PaletteImage", "colour %1").arg(index);
}

namespace {

// To the accessibility layer a picture is a button that can be pressed, as a
// click presses it.
class PaletteImageAccessible : public QAccessibleWidget {
public:
    explicit PaletteImageAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<PaletteImage*>(widget())->clicked();
    }
};

QAccessibleInterface* PaletteImageAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PaletteImage") && object && object->isWidgetType())
        return new PaletteImageAccessible(static_cast<QWidget*>(object));
    // Null tells Qt that this factory does not handle the class, leaving it to other factories or
    // the built-in ones.
    return nullptr;
}

}  // namespace

PaletteImage::PaletteImage(QSize size, QWidget* parent) : QWidget(parent), size_(size)
{
    // The static's initialiser runs only for the first picture built, so the factory is registered
    // once, however many pictures follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PaletteImageAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFixedSize(WidgetSize());
    setFocusPolicy(Qt::StrongFocus);
}

QImage& PaletteImage::Picture()
{
    if (picture_.isNull()) {
        picture_ = QImage(size_, QImage::Format_Indexed8);
        picture_.setColorTable(GameColourTable());
        // A new QImage has uninitialised pixels; without this fill, parts the owner does not draw
        // would show random entries.
        picture_.fill(0);
    }
    return picture_;
}

void PaletteImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(PictureRect().topLeft(), picture_);
    if (!hasFocus())
        return;
    // Two rings of black and white dashes, offset by one dash, in the margin
    // around the picture: whatever the window's theme, half the mark stands
    // out, and every colour of the picture stays in sight.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    // drawRect with a one-pixel pen covers one pixel more than the rect's size. For a 24-pixel
    // picture the widget is 28 wide: the outer ring spans 0 to 27, the inner 1 to 26, and the
    // picture 2 to 25.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({2, 2});
    for (const auto& [ring, offset] : {std::pair{outer, 0}, std::pair{inner, 2}}) {
        // The solid white ring goes first, so that white shows through the gaps of the black
        // dashes drawn over it.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(ring);
        dashes.setDashOffset(offset);
        painter.setPen(dashes);
        painter.drawRect(ring);
    }
}

// Call it once the grid's pictures are all children of the parent: one added later is not flagged
// and keeps its own Tab stop. The flags are set before TakeTabStop because that skips unflagged
// pictures.
void PaletteImage::MakeGridOneTabStop()
{
    for (PaletteImage* other : parentWidget()->findChildren<PaletteImage*>(Qt::FindDirectChildrenOnly))
        other->oneTabStop_ = true;
    TakeTabStop();
}

void PaletteImage::TakeTabStop()
{
    // The others still take the focus from a click and from the arrow keys.
    for (PaletteImage* other : parentWidget()->findChildren<PaletteImage*>(Qt::FindDirectChildrenOnly))
        if (other->oneTabStop_)
            other->setFocusPolicy(other == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void PaletteImage::focusInEvent(QFocusEvent* event)
{
    if (oneTabStop_)
        TakeTabStop();
    update();
    QWidget::focusInEvent(event);
}

void PaletteImage::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

PaletteImage* PaletteImage::Neighbour(int dx, int dy) const
{
    // The nearest picture of the same row (or column) on that side.
    const QPoint here = geometry().center();
    PaletteImage* best = nullptr;
    int bestDistance = INT_MAX;
    for (PaletteImage* other : parentWidget()->findChildren<PaletteImage*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || !other->isVisible() || !other->isEnabled())
            continue;
        const QPoint there = other->geometry().center();
        // Multiplying by the direction makes distances on the wanted side positive: for Left, a
        // picture 34 pixels to the left gives -34 * -1 = 34.
        const int along = dx != 0 ? (there.x() - here.x()) * dx : (there.y() - here.y()) * dy;
        const int across = dx != 0 ? std::abs(there.y() - here.y()) : std::abs(there.x() - here.x());
        // Half this picture's size is the tolerance for sharing a row or column: 14 pixels for a
        // widget 28 high.
        const int slack = dx != 0 ? height() / 2 : width() / 2;
        if (along > 0 && across <= slack && along < bestDistance) {
            best = other;
            bestDistance = along;
        }
    }
    // Null at the edge of the grid, as the search does not wrap round.
    return best;
}

void PaletteImage::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows and Enter carry KeypadModifier, so it alone is let through; other modified
    // keys go to the base class.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: emit clicked(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As a mouse double-click: the click comes first.
        emit clicked();
        emit doubleClicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int key = event->key();
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        if (PaletteImage* next = Neighbour(dx, dy))
            next->setFocus(Qt::OtherFocusReason);
        return;
    }
    default: QWidget::keyPressEvent(event);
    }
}

void PaletteImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void PaletteImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click ends inside the picture; the release that ends a double-click
    // is not another click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on a release of any button, so letting go of another button during a left press
    // cancels that click.
    pressed_ = false;
    if (click)
        emit clicked();
    event->accept();
}

// Qt sends press, release, double-click, release. The first release emits clicked, this emits
// doubleClicked, and the last release finds pressed_ false and emits nothing.
void PaletteImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget's own handler would turn this into a second press.
    pressed_ = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    event->accept();
}
