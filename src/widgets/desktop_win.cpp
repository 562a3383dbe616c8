// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' system part on Windows.
#include "widgets/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <windows.h>

namespace desktop {

std::optional<std::string> LocalFileOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    // The address's path of a drive begins "/C:"; the local name drops that
    // slash and keeps a server's name. Named with backslashes, as every path the
    // editor keeps and shows on Windows.
    return QDir::toNativeSeparators(url.toLocalFile()).toUtf8().toStdString();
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

bool WriteAll(HANDLE handle, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 20));
        if (!::WriteFile(handle, text.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// The console's own call: a console shows UTF-16, whatever its code page.
void WriteConsoleText(HANDLE console, const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    DWORD written = 0;
    ::WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

}  // namespace

void HoldRunningMark()
{
    // Never closed: the system lets it go when the program ends, however it ends.
    const std::string name = RunningMarkName;
    (void)::CreateMutexW(nullptr, FALSE, std::wstring(name.begin(), name.end()).c_str());
}

void WriteForStarter(const std::string& text, bool toError)
{
    HANDLE handle = ::GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        DWORD mode = 0;
        if (::GetConsoleMode(handle, &mode) != 0) {
            WriteConsoleText(handle, text);
            return;
        }
        // A file, a pipe or the null device the starter redirected to. A
        // window program may also be handed the handles of a console it does
        // not share, which take nothing: then the console is asked for.
        if (::GetFileType(handle) != FILE_TYPE_UNKNOWN && WriteAll(handle, text))
            return;
    }
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED)
        return;  // no console: started from Explorer, the Start menu or a file type
    HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    WriteConsoleText(console, text);
    ::CloseHandle(console);
}

QString QtTranslationsFolder()
{
    // Not Qt's own folder, which names where Qt for MinGW was built.
    return QApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace desktop
