#pragma once
// A clickable picture that holds an 8-bit image in the game's palette, for the
// colour swatches of the cockpit colours dialog and its picker.

#include <QImage>
#include <QWidget>
#include <cstdint>

// The game palette as a colour table; every picture shares this one list.
const QList<QRgb>& GameColourTable();

// Fills the part of `rect` that lies inside `image` with palette entry `index`.
void FillEntry(QImage& image, const QRect& rect, std::uint8_t index);

class PaletteImage : public QWidget {
    Q_OBJECT

public:
    PaletteImage(QSize size, QWidget* parent = nullptr);

    // The picture, made (Format_Indexed8, game palette) on first use so that
    // building a dialog costs no pictures until it is shown.
    QImage& Picture();
    bool HasPicture() const { return !picture_.isNull(); }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize size_;
    QImage picture_;
    bool pressed_ = false;
};
