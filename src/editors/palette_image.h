// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clickable picture that holds an 8-bit image in the game's palette, for the
// colour swatches of the cockpit colours dialog and its picker. It takes
// focus like a button: Space is a click, Enter a click followed by a
// double-click, and the arrow keys move to the next picture of the same
// parent in that direction.

#include <QImage>
#include <QWidget>
#include <cstdint>

// The game palette as a colour table; every picture shares this one list.
const QList<QRgb>& GameColourTable();

// Fills the part of `rect` that lies inside `image` with palette entry `index`.
void FillEntry(QImage& image, const QRect& rect, std::uint8_t index);

// What a screen reader says for palette entry `index`: the run of shades it
// belongs to and its number ("dark blue 148").
QString PaletteEntryName(int index);

class PaletteImage : public QWidget {
    Q_OBJECT

public:
    // A picture of `size` with a margin of FocusMargin around it, where the
    // focus mark is drawn: the mark frames the colours and never covers them.
    PaletteImage(QSize size, QWidget* parent = nullptr);
    static constexpr int FocusMargin = 2;

    // The picture, made (Format_Indexed8, game palette) on first use so that
    // building a dialog costs no pictures until it is shown.
    QImage& Picture();
    bool HasPicture() const { return !picture_.isNull(); }

    QSize sizeHint() const override { return WidgetSize(); }
    QSize minimumSizeHint() const override { return WidgetSize(); }
    // Where the picture lies in the widget.
    QRect PictureRect() const { return QRect(QPoint(FocusMargin, FocusMargin), size_); }

    // Makes the pictures of this one's parent one Tab stop, this picture
    // first: Tab comes to the picture that last had the focus, and the arrow
    // keys move between them (the cockpit colours' grid of 42 swatches).
    void MakeGridOneTabStop();

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PaletteImage* Neighbour(int dx, int dy) const;
    QSize WidgetSize() const { return size_ + QSize(2 * FocusMargin, 2 * FocusMargin); }

    // The one picture of the grid that Tab comes to.
    void TakeTabStop();

    QSize size_;
    QImage picture_;
    bool pressed_ = false;
    bool oneTabStop_ = false;  // part of a grid that is one Tab stop
};
