// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/files/wide_paths_win.h"

#include <cerrno>

#include "model/text/text_codec.h"

namespace vyr::win {

// Path bytes become UTF-16 in Wide and come back as UTF-8 in Utf8; both call the system twice,
// first to measure, then to fill a string of exactly that size. SystemPath starts from Wide and
// adds the extended-length prefix only to long paths, while ErrnoOf is a plain lookup. They share
// no state.
std::wstring Wide(const std::string& bytes)
{
    // The conversion call treats a length of 0 as a failure, so empty input must not reach it.
    if (bytes.empty())
        return {};
    const std::string utf8 = SystemPathText(bytes);
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring SystemPath(const std::string& utf8)
{
    std::wstring wide = Wide(utf8);
    // Some room below the limit: the file layer adds a temporary's ending.
    if (wide.size() < MAX_PATH - 40 || wide.rfind(LR"(\\?\)", 0) == 0)
        return wide;
    // Paths of 220 units (260 - 40) or more get here, unless they already carry the prefix.
    const DWORD need = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (need == 0)
        return wide;
    std::wstring whole(need, L'\0');
    const DWORD n = ::GetFullPathNameW(wide.c_str(), need, whole.data(), nullptr);
    // The measuring call counts the closing NUL and a successful filling call does not, so n must
    // come out below need; otherwise the path goes on without the prefix.
    if (n == 0 || n >= need)
        return wide;
    whole.resize(n);
    // A network path swaps its two leading backslashes for the prefix: \\server\share\a becomes
    // \\?\UNC\server\share\a.
    if (whole.rfind(LR"(\\)", 0) == 0)
        return LR"(\\?\UNC\)" + whole.substr(2);
    return LR"(\\?\)" + whole;
}

int ErrnoOf(DWORD code)
{
    switch (code) {
    // A missing folder is ENOENT as on Linux: the error's text tells it from a
    // missing file by looking at the folder.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    default: return 0;
    }
}

}  // namespace vyr::win
