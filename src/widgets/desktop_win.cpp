// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' system part on Windows.
#include "widgets/desktop.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstdio>
#include <windows.h>

namespace desktop {

std::optional<std::string> LocalFileOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    // The address's path of a drive begins "/C:"; the local name drops that
    // slash and keeps a server's name.
    return url.toLocalFile().toUtf8().toStdString();
}

void UseWindowFont()
{
    QFont font = QApplication::font();
    const QString family = font.family();
    if (!family.startsWith(QLatin1String("MS Shell Dlg")) && !family.startsWith(QLatin1String("MS Sans Serif")))
        return;
    const QStringList installed = QFontDatabase::families();
    // Windows' own faces first; under Wine, which has neither, the sans
    // faces of the system it runs on.
    for (const char* name : {"Segoe UI", "Tahoma", "Arial", "DejaVu Sans", "Liberation Sans"}) {
        const QString face = QLatin1String(name);
        if (installed.contains(face, Qt::CaseInsensitive)) {
            font.setFamily(face);
            QApplication::setFont(font);
            return;
        }
    }
}

namespace {

// A handle the starter gave for `which`: a file, a pipe or a console.
bool Handed(DWORD which)
{
    HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStarterConsole()
{
    const bool output = Handed(STD_OUTPUT_HANDLE);
    const bool error = Handed(STD_ERROR_HANDLE);
    // Started from Explorer, the Start menu or a file type there is no
    // console to attach to, and nothing is shown.
    if ((output && error) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!error)
        (void)std::freopen("CONOUT$", "w", stderr);
}

}  // namespace desktop
