// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' system part on Linux.
#include "widgets/desktop.h"

#include <QLibraryInfo>
#include <cstdio>

namespace desktop {

// Supplies the Linux side of the desktop functions, two of which do nothing here. LocalFileOf
// decodes the still-encoded path straight to bytes, so "/a%E9.vye" keeps its single byte E9
// without passing through Unicode.
std::optional<std::string> LocalFileOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

void UseWindowFont() {}

void HoldRunningMark() {}

void WriteForStarter(const std::string& text, bool toError)
{
    std::fputs(text.c_str(), toError ? stderr : stdout);
}

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace desktop
