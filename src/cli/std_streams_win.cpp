// SPDX-License-Identifier: GPL-3.0-or-later
// vyr-set's standard streams on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "cli/std_streams.h"
#include "model/files/file_io.h"
#include "model/files/wide_paths_win.h"

namespace vyr::cli {

// Gives the tool its standard streams and file checks through Win32 and the C runtime.
// PrepareStandardStreams has to run before any input or output, as bytes that were already
// translated cannot be recovered. WriteStandardOutput writes to the handle itself, so text still
// waiting in the buffer of stdout would appear after it. SameFile compares what handles are open
// on instead of comparing names.
void PrepareStandardStreams()
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    // Messages end their lines with "\n" alone, as on Linux.
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

bool StandardOutputIsTerminal()
{
    DWORD mode = 0;
    // The call succeeds only on a console handle, so output sent to a file or pipe gives false.
    return ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

long long WriteStandardOutput(const char* data, std::size_t size, int& error)
{
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD n = 0;
    // One call writes at most 1 GiB, since a DWORD cannot hold larger 64-bit sizes. The caller
    // must go on from the returned count: 3 GiB takes at least three calls.
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    if (!::WriteFile(out, data, chunk, &n, nullptr)) {
        const DWORD code = ::GetLastError();
        error = code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL ? ENOSPC
                : code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE      ? EPIPE
                                                                          : EIO;
        return -1;
    }
    error = 0;
    return n;
}

namespace {

// The volume and file index of what `h` is open on; false for no disk file.
bool Identity(HANDLE h, DWORD& volume, ULONGLONG& index)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (h == INVALID_HANDLE_VALUE || ::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info))
        return false;
    volume = info.dwVolumeSerialNumber;
    index = (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return true;
}

bool IdentityOf(const std::string& path, DWORD& volume, ULONGLONG& index)
{
    // Asking for attributes alone, with full sharing, also works on a file another program has
    // open. Backup semantics are needed to open a folder, and links are followed to their target.
    HANDLE h = ::CreateFileW(vyr::win::SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool known = Identity(h, volume, index);
    ::CloseHandle(h);
    return known;
}

}  // namespace

bool SameFile(const std::string& input, const std::string& output)
{
    if (output == "-")
        return false;
    DWORD inVolume = 0, outVolume = 0;
    ULONGLONG inIndex = 0, outIndex = 0;
    const bool read = input == "-" ? Identity(::GetStdHandle(STD_INPUT_HANDLE), inVolume, inIndex)
                                   : IdentityOf(input, inVolume, inIndex);
    // An output that does not exist yet cannot be opened and so counts as different. The index is
    // unique only within a volume, hence both are compared.
    return read && IdentityOf(output, outVolume, outIndex) && inVolume == outVolume && inIndex == outIndex;
}

std::tm LocalTime(std::time_t when)
{
    std::tm local{};
    ::localtime_s(&local, &when);
    return local;
}

InputLook LookAtInput(const std::string& path)
{
    InputLook look;
    const FileStatus status = StatusOf(path);
    // A path with nothing there keeps the default kind, Stream, and is not reported here.
    if (!status.present)
        return look;
    if (status.folder)
        look.kind = InputKind::Folder;
    else if (status.regular)
        look.kind = InputKind::Regular;
    else {
        look.kind = InputKind::Device;
        look.device = "a device";
    }
    return look;
}

}  // namespace vyr::cli
