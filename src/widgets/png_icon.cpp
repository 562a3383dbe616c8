// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/png_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <optional>

namespace {

// The images of one icon, each read the first time a size needs it.
struct PngImages {
    QString base;
    struct Scale {
        const char* suffix;
        qreal ratio;
        std::optional<QIcon> icon;  // read, as an icon of its own pixmap (which also gives the disabled look)
    };
    Scale scales[2] = {{".png", 1.0, {}}, {"@2x.png", 2.0, {}}};

    // The icon of the image for `ratio`: the 2x one on a screen of twice the
    // density, where there is one; else the ordinary one.
    const QIcon& For(qreal ratio)
    {
        Scale* pick = &scales[0];
        if (ratio > 1.0 && Read(scales[1]))
            pick = &scales[1];
        Read(*pick);
        return *pick->icon;
    }

    bool Read(Scale& scale)
    {
        if (!scale.icon) {
            scale.icon = QIcon();
            const QString file = base + QLatin1String(scale.suffix);
            if (QFile::exists(file)) {
                QImageReader reader(file, "png");
                reader.setAutoDetectImageFormat(false);
                QImage image = reader.read();
                if (!image.isNull())
                    scale.icon = QIcon(QPixmap::fromImage(std::move(image)));
            }
        }
        return !scale.icon->isNull();
    }

    // The size of the ordinary image, read from it.
    QSize BaseSize()
    {
        const QList<QSize> sizes = For(1.0).availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.front();
    }
};

class PngIconEngine : public QIconEngine {
public:
    explicit PngIconEngine(std::shared_ptr<PngImages> images) : images_(std::move(images)) {}

    // Asked for a pixmap of `size` device pixels: a size larger than the
    // ordinary image is a denser screen's.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize base = images_->BaseSize();
        const bool dense = base.isValid() && (size.width() > base.width() || size.height() > base.height());
        return images_->For(dense ? 2.0 : 1.0).pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return images_->For(scale).pixmap(size, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        images_->For(ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return images_->For(1.0).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return images_->For(1.0).availableSizes(mode, state);
    }

    bool isNull() override { return images_->For(1.0).isNull(); }
    QString key() const override { return QStringLiteral("PngIconEngine"); }
    QIconEngine* clone() const override { return new PngIconEngine(images_); }

private:
    std::shared_ptr<PngImages> images_;
};

}  // namespace

QIcon PngIcon(const QString& base)
{
    auto images = std::make_shared<PngImages>();
    images->base = base;
    return QIcon(new PngIconEngine(std::move(images)));
}
