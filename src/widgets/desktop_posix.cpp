// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' system part on Linux.
#include "widgets/desktop.h"

namespace desktop {

std::optional<std::string> LocalFileOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

void UseWindowFont() {}

void UseStarterConsole() {}

}  // namespace desktop
