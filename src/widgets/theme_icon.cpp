// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/theme_icon.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <map>
#include <string>

namespace {

// Owned by the application, so that no icon outlives it.
struct IconCache : QObject {
    using QObject::QObject;
    QPointer<QStyle> style;
    QString theme;
    std::map<std::string, QIcon> icons;
};

// The cached icon of `key`, made by `make` the first time.
template <typename Make>
QIcon Cached(const std::string& key, Make make)
{
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(QCoreApplication::instance());
    if (cache->style != QApplication::style() || cache->theme != QIcon::themeName()) {
        cache->style = QApplication::style();
        cache->theme = QIcon::themeName();
        cache->icons.clear();
    }
    auto found = cache->icons.find(key);
    if (found == cache->icons.end())
        found = cache->icons.emplace(key, make()).first;
    return found->second;
}

}  // namespace

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return Cached(std::string(name) + '\n' + std::to_string(fallback), [name, fallback] {
        return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
    });
}
