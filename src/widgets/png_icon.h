#pragma once
// An icon from the program's own PNG images in its resources.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

// NAME.png and, where there is one, NAME@2x.png for screens of twice the
// density (`base` is ":/folder/NAME", without ".png"). Both are read by the
// PNG reader alone: an icon made from a file name, or an image read with its
// format left for Qt to guess, first asks every image plugin whether it reads
// the file, which loads them all.
inline QIcon PngIcon(const QString& base)
{
    QIcon icon;
    const struct {
        const char* suffix;
        qreal ratio;
    } scales[] = {{".png", 1.0}, {"@2x.png", 2.0}};
    for (const auto& scale : scales) {
        const QString file = base + QLatin1String(scale.suffix);
        if (!QFile::exists(file))
            continue;
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull())
            continue;
        image.setDevicePixelRatio(scale.ratio);
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}
