#include "editors/palette_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "model/game_palette.h"

const QList<QRgb>& GameColourTable()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> colours;
        colours.reserve(vyr::PaletteSize);
        for (const vyr::PaletteEntry e : vyr::GamePalette)
            colours.push_back(qRgb(vyr::RedOf(e), vyr::GreenOf(e), vyr::BlueOf(e)));
        return colours;
    }();
    return table;
}

void FillEntry(QImage& image, const QRect& rect, std::uint8_t index)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uchar* line = image.scanLine(y);
        std::fill(line + inside.left(), line + inside.right() + 1, index);
    }
}

PaletteImage::PaletteImage(QSize size, QWidget* parent) : QWidget(parent), size_(size)
{
    setFixedSize(size);
}

QImage& PaletteImage::Picture()
{
    if (picture_.isNull()) {
        picture_ = QImage(size_, QImage::Format_Indexed8);
        picture_.setColorTable(GameColourTable());
        picture_.fill(0);
    }
    return picture_;
}

void PaletteImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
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
    pressed_ = false;
    if (click)
        emit clicked();
    event->accept();
}

void PaletteImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget's own handler would turn this into a second press.
    pressed_ = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    event->accept();
}
