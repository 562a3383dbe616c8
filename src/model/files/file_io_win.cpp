// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on Windows: the promises of file_io.h with Windows' own
// means. Paths are UTF-8 inside the program and wide for every system call,
// extended-length where they are long. A replacing write goes to a temporary
// file beside the target, is flushed with FlushFileBuffers and moved over the
// target with MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH).
// The read-only attribute counts as write protection, and the reserved device
// names (CON, NUL, COM1, LPT1, ... with any ending) are refused as no regular
// file before anything is opened.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>
#undef ReplaceFile  // the file layer's own, not the system's

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cwctype>
#include <random>

#include "model/text/errors.h"
#include "model/files/file_io_shared.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/wide_paths_win.h"

namespace vyr {

namespace {

using file_io_shared::Injector;
using file_io_shared::Limiter;
using file_io_shared::TempMark;

// The errno value the test seam asks for, or 0.
int Faulted(FileOp op)
{
    return Injector() ? Injector()(op) : 0;
}

[[noreturn]] void ThrowErrno(int errnoValue, const std::string& path)
{
    throw FileError(errnoValue, path);
}

[[noreturn]] void ThrowWin(DWORD code, const std::string& path)
{
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        throw IoError(IoErrorText(EACCES), EACCES, path, msg::HeldByAnotherProgram);
    if (const int e = win::ErrnoOf(code))
        ThrowErrno(e, path);
    throw IoError("I/O error " + std::to_string(code), static_cast<int>(code));
}

[[noreturn]] void ThrowLast(const std::string& path)
{
    ThrowWin(::GetLastError(), path);
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// CON, PRN, AUX, NUL, COM0-9, LPT0-9 (and the superscript digits Windows
// counts too), whatever follows a dot and with blanks before it: Windows
// opens the device for such a name in any folder.
bool IsDeviceName(const std::string& path)
{
    std::wstring name = win::Wide(FileNamePart(path));
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && (name.back() == L' ' || name.back() == L':'))
        name.pop_back();
    for (auto& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    if (name == L"CON" || name == L"PRN" || name == L"AUX" || name == L"NUL" || name == L"CONIN$" || name == L"CONOUT$")
        return true;
    if (name.size() == 4 && (name.rfind(L"COM", 0) == 0 || name.rfind(L"LPT", 0) == 0)) {
        const wchar_t d = name[3];
        return (d >= L'0' && d <= L'9') || d == L'\u00B9' || d == L'\u00B2' || d == L'\u00B3';
    }
    return false;
}

struct Attributes {
    bool present = false;
    DWORD attributes = 0;
    std::uint64_t size = 0;
    FILETIME written{};
};

// What is at `path`, links followed (a reparse point is opened to its end).
// Throws IoError but for a missing file or folder, where `present` is false.
Attributes Look(const std::string& path)
{
    Attributes a;
    if (IsDeviceName(path)) {
        a.present = true;
        a.attributes = FILE_ATTRIBUTE_DEVICE;
        return a;
    }
    const std::wstring wide = win::SystemPath(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME)
            return a;
        ThrowWin(code, path);
    }
    a.present = true;
    a.attributes = data.dwFileAttributes;
    a.size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    a.written = data.ftLastWriteTime;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A symbolic link: what it leads to counts.
        HANDLE h =
            ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
                a.present = false;
                return a;
            }
            ThrowWin(code, path);
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(h, &info)) {
            a.attributes = info.dwFileAttributes;
            a.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
            a.written = info.ftLastWriteTime;
        }
        ::CloseHandle(h);
    }
    return a;
}

msg::Text KindOf(const Attributes& a)
{
    if (a.attributes & FILE_ATTRIBUTE_DEVICE)
        return VYR_TR_NOOP("Messages", "a device");
    if (a.attributes & FILE_ATTRIBUTE_DIRECTORY)
        return VYR_TR_NOOP("Messages", "a folder");
    return VYR_TR_NOOP("Messages", "no file of a known kind");
}

bool Regular(const Attributes& a)
{
    return a.present && !(a.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

void RequireRegular(const std::string& path, const Attributes& a)
{
    if (!Regular(a))
        throw NotRegularFileError(path, KindOf(a));
}

// The read-only attribute is Windows' write protection; the test seam's
// Access stands for it as on Linux.
void RequireWritable(const std::string& path, const Attributes& a)
{
    if (const int e = Faulted(FileOp::Access))
        ThrowErrno(e, path);
    if (a.attributes & FILE_ATTRIBUTE_READONLY)
        ThrowErrno(EACCES, path);
}

// A failure names `reported` (the file the player asked for, not its temporary), or `path`.
HANDLE OpenHandle(const std::string& path, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL,
                  const std::string* reported = nullptr)
{
    const std::string& named = reported ? *reported : path;
    if (const int e = Faulted(FileOp::Open))
        ThrowErrno(e, named);
    // Shared as a POSIX descriptor is: another reader, the patch's backup
    // copy or a replacing rename never fails on a file the editor holds open.
    HANDLE h =
        ::CreateFileW(win::SystemPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        ThrowLast(named);
    return h;
}

// Opens a file that must be regular, and checks once more through the handle
// that a disk file was opened.
HANDLE OpenRegular(const std::string& path, bool write)
{
    const Attributes a = Look(path);
    if (!a.present)
        ThrowErrno(ENOENT, path);
    RequireRegular(path, a);
    if (write)
        RequireWritable(path, a);
    HANDLE h = OpenHandle(path, write ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, OPEN_EXISTING);
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        throw NotRegularFileError(path, VYR_TR_NOOP("Messages", "a device"));
    }
    return h;
}

// Returns 0 or the errno / Windows error; a zero-length write counts as a full disk.
int WriteAll(HANDLE h, const std::uint8_t* data, std::size_t size, std::uint64_t offset, bool positioned,
             DWORD& winError)
{
    winError = 0;
    while (size > 0) {
        if (const int e = Faulted(FileOp::Write))
            return e;
        std::size_t chunk = Limiter() ? std::min(size, Limiter()(size)) : size;
        chunk = std::min<std::size_t>(chunk, 1u << 30);
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD n = 0;
        if (!::WriteFile(h, data, static_cast<DWORD>(chunk), &n, positioned ? &at : nullptr)) {
            winError = ::GetLastError();
            return -1;
        }
        if (n == 0)
            return ENOSPC;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

// Reads until `size` bytes or the end; the count, or -1 with `error` set.
long long ReadAll(HANDLE h, std::uint8_t* data, std::size_t size, std::uint64_t offset, bool positioned, int& error,
                  DWORD& winError)
{
    std::size_t done = 0;
    error = 0;
    winError = 0;
    while (done < size) {
        if ((error = Faulted(FileOp::Read)) != 0)
            return -1;
        const std::size_t want = std::min<std::size_t>(size - done, 1u << 30);
        OVERLAPPED at{};
        const std::uint64_t where = offset + done;
        at.Offset = static_cast<DWORD>(where);
        at.OffsetHigh = static_cast<DWORD>(where >> 32);
        DWORD n = 0;
        if (!::ReadFile(h, data + done, static_cast<DWORD>(want), &n, positioned ? &at : nullptr)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_HANDLE_EOF || code == ERROR_BROKEN_PIPE)
                break;
            winError = code;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return static_cast<long long>(done);
}

[[noreturn]] void ThrowFailure(int error, DWORD winError, const std::string& path)
{
    if (winError != 0)
        ThrowWin(winError, path);
    ThrowErrno(error, path);
}

std::string WithFolder(const std::string& folder)
{
    return EndsWithSeparator(folder) ? folder : folder + "\\";
}

std::string TempNameBeside(const std::string& path)
{
    return file_io_shared::TempNameBeside(path, ::GetCurrentProcessId());
}

// A process that is gone: no process of that id, or one that has ended.
bool ProcessGone(std::uint64_t pid)
{
    if (pid > MAXDWORD)
        return true;
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended;
}

// Temporary files of earlier saves of the same target whose process is gone,
// or of an earlier run that had this process's id (file_io_shared::IsLeftover).
void RemoveLeftovers(const std::string& target)
{
    const std::string folder = FolderPart(target);
    const std::string prefix = FileNamePart(target) + TempMark;
    const std::string pattern = (folder.empty() ? std::string() : WithFolder(folder)) + prefix + "*";
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(win::SystemPath(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> gone;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::string name = win::Utf8(found.cFileName);
        if (file_io_shared::IsLeftover(file_io_shared::TempOwner(name, prefix), ::GetCurrentProcessId(), ProcessGone))
            gone.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    for (const auto& name : gone)
        ::DeleteFileW(win::SystemPath((folder.empty() ? std::string() : WithFolder(folder)) + name).c_str());
}

// Writes `bytes` to a new temporary file beside `path` and flushes it to the
// disk. Returns its name; on failure removes it and throws.
std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::string temp = TempNameBeside(path);
    HANDLE h = OpenHandle(temp, GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, &path);
    DWORD winError = 0;
    int error = WriteAll(h, bytes.data(), bytes.size(), 0, false, winError);
    if (error == 0) {
        if ((error = Faulted(FileOp::Sync)) == 0 && !::FlushFileBuffers(h)) {
            error = -1;
            winError = ::GetLastError();
        }
    }
    const int closeFault = Faulted(FileOp::Close);
    const bool closed = ::CloseHandle(h) && closeFault == 0;
    if (!closed && error == 0) {
        error = closeFault ? closeFault : -1;
        winError = closeFault ? 0 : ::GetLastError();
    }
    if (error != 0) {
        ::DeleteFileW(win::SystemPath(temp).c_str());
        ThrowFailure(error, winError, path);
    }
    return temp;
}

// Read-only for a mode without the owner's write bit, as the editor keeps
// the old file's protection.
void ApplyMode(const std::string& path, unsigned mode)
{
    if (mode & 0200)
        return;
    const std::wstring wide = win::SystemPath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        ::SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
}

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

}  // namespace

bool FileExists(const std::string& path)
{
    try {
        return Look(path).present;
    } catch (const IoError&) {
        return true;
    }
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderPart(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return {};
    // "C:\" and "\" keep their separator: they are folders of their own.
    if (slash == 0 || (slash == 2 && path[1] == ':'))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

char PathSeparator()
{
    return '\\';
}

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && IsSeparator(path.back());
}

std::string WholePath(const std::string& path)
{
    if (path.empty())
        return path;
    const std::wstring wide = win::Wide(path);
    const DWORD need = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (need == 0)
        return path;
    std::wstring whole(need, L'\0');
    const DWORD n = ::GetFullPathNameW(wide.c_str(), need, whole.data(), nullptr);
    if (n == 0 || n >= need)
        return path;
    whole.resize(n);
    return win::Utf8(whole);
}

std::string WorkingFolder()
{
    const DWORD need = ::GetCurrentDirectoryW(0, nullptr);
    if (need == 0)
        return {};
    std::wstring folder(need, L'\0');
    const DWORD n = ::GetCurrentDirectoryW(need, folder.data());
    if (n == 0 || n >= need)
        return {};
    folder.resize(n);
    return win::Utf8(folder);
}

bool NamesAreCodePage1252()
{
    return true;
}

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(win::Utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

FileStatus StatusOf(const std::string& path)
{
    FileStatus status;
    Attributes a;
    try {
        a = Look(path);
    } catch (const IoError&) {
        return status;
    }
    if (!a.present)
        return status;
    status.present = true;
    status.regular = Regular(a);
    status.folder = (a.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    status.size = a.size;
    // FILETIME counts 100 ns steps since 1601.
    const std::uint64_t ticks = (std::uint64_t{a.written.dwHighDateTime} << 32) | a.written.dwLowDateTime;
    status.modified = static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
    status.mode = (a.attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    return status;
}

FolderListing ListFolder(const std::string& folder)
{
    if (const int e = Faulted(FileOp::Open))
        ThrowErrno(e, folder);
    std::string pattern = folder.empty() ? std::string(".") : folder;
    if (!EndsWithSeparator(pattern))
        pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW data{};
    const HANDLE find =
        ::FindFirstFileExW(win::SystemPath(pattern).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND)
            return {};  // a drive's root with nothing in it
        ThrowLast(folder);
    }
    FolderListing listing;
    std::vector<FolderEntry>& entries = listing.entries;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..")
            continue;
        FolderEntry entry;
        entry.name = win::Utf8(name);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            entry.kind = FolderEntry::Kind::Link;
        else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            entry.kind = FolderEntry::Kind::Folder;
        else if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE))
            entry.kind = FolderEntry::Kind::File;
        entries.push_back(std::move(entry));
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return listing;
}

void MakeFolders(const std::string& folder)
{
    if (folder.empty() || EndsWithSeparator(folder) || (folder.size() == 2 && folder[1] == ':'))
        return;
    if (Look(folder).present)
        return;
    MakeFolders(FolderPart(folder));
    if (!::CreateDirectoryW(win::SystemPath(folder).c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        ThrowLast(folder);
}

std::string FinalTarget(const std::string& path)
{
    // Only a symbolic link is resolved, so a plain path stays as the user gave it.
    const std::wstring wide = win::SystemPath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    HANDLE h = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_CANT_RESOLVE_FILENAME)
            throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
        return path;
    }
    std::wstring final(32768, L'\0');
    const DWORD n =
        ::GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    ::CloseHandle(h);
    if (n == 0 || n >= final.size())
        return path;
    final.resize(n);
    if (final.rfind(LR"(\\?\UNC\)", 0) == 0)
        final = LR"(\\)" + final.substr(8);
    else if (final.rfind(LR"(\\?\)", 0) == 0)
        final = final.substr(4);
    return win::Utf8(final);
}

std::uint64_t RegularFileSize(const std::string& path)
{
    const Attributes a = Look(path);
    if (!a.present)
        ThrowErrno(ENOENT, path);
    RequireRegular(path, a);
    return a.size;
}

std::optional<std::uint64_t> RegularFileSizeIfPresent(const std::string& path)
{
    // A path that cannot be looked at is there for FileExists, and its error is RegularFileSize's.
    const Attributes a = Look(path);
    if (!a.present)
        return std::nullopt;
    RequireRegular(path, a);
    return a.size;
}

std::vector<std::uint8_t> ReadFileStart(const std::string& path, std::size_t count)
{
    HANDLE h = OpenRegular(path, false);
    std::vector<std::uint8_t> buffer(count);
    int error = 0;
    DWORD winError = 0;
    const long long n = ReadAll(h, buffer.data(), count, 0, false, error, winError);
    ::CloseHandle(h);
    if (n < 0)
        ThrowFailure(error, winError, path);
    if (static_cast<std::size_t>(n) < count)
        throw IoError::ShortRead();
    return buffer;
}

bool ReadFileStartIfPresent(const std::string& path, std::span<std::uint8_t> out)
{
    if (!FileExists(path))
        return false;
    const auto bytes = ReadFileStart(path, out.size());
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

namespace {

// Reads `h` to its end, at most `limit` bytes; closes it when `close` says so.
std::vector<std::uint8_t> ReadToLimit(HANDLE h, const std::string& path, std::size_t limit, bool close = true)
{
    const struct Closer {
        HANDLE h;
        bool close;
        ~Closer()
        {
            if (close)
                ::CloseHandle(h);
        }
    } closer{h, close};
    return file_io_shared::ReadToLimit(path, limit, [&](std::uint8_t* into, std::size_t want) {
        int error = 0;
        DWORD winError = 0;
        const long long n = ReadAll(h, into, want, 0, false, error, winError);
        if (n < 0)
            ThrowFailure(error, winError, path);
        return static_cast<std::size_t>(n);
    });
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t limit, Source source)
{
    // A pipe's name (\\.\pipe\NAME) is read as a stream where streams are asked for.
    if (source == Source::Streams && path.rfind(R"(\\.\pipe\)", 0) == 0) {
        HANDLE h = OpenHandle(path, GENERIC_READ, OPEN_EXISTING);
        return ReadToLimit(h, path, limit);
    }
    const Attributes a = Look(path);
    if (!a.present)
        ThrowErrno(ENOENT, path);
    RequireRegular(path, a);
    if (a.size > limit)
        throw FileTooLargeError(path, limit);
    return ReadToLimit(OpenRegular(path, false), path, limit);
}

std::vector<std::uint8_t> ReadStandardInput(std::size_t limit)
{
    HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
    if (in == nullptr || in == INVALID_HANDLE_VALUE)
        return {};
    return ReadToLimit(in, "standard input", limit, false);
}

namespace {

// The file a replacing write of `path` replaces, and the mode the new one gets.
std::string ReplaceTarget(const std::string& path, unsigned& mode)
{
    if (IsDeviceName(path))
        throw NotRegularFileError(path, VYR_TR_NOOP("Messages", "a device"));
    std::string target = FinalTarget(path);
    mode = 0666;
    const Attributes old = Look(target);
    if (old.present) {
        RequireRegular(path, old);
        RequireWritable(target, old);
    }
    return target;
}

}  // namespace

void RequireReplaceable(const std::string& path)
{
    unsigned mode;
    (void)ReplaceTarget(path, mode);
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    unsigned mode;
    const std::string target = ReplaceTarget(path, mode);
    RemoveLeftovers(target);

    const std::string temp = WriteTemporary(target, bytes);
    const std::wstring wideTemp = win::SystemPath(temp);
    if (const int e = Faulted(FileOp::Rename)) {
        ::DeleteFileW(wideTemp.c_str());
        ThrowErrno(e, target);
    }
    if (!::MoveFileExW(wideTemp.c_str(), win::SystemPath(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = ::GetLastError();
        ::DeleteFileW(wideTemp.c_str());
        ThrowWin(code, target);
    }
}

bool CreateFileOnce(const std::string& path, std::span<const std::uint8_t> bytes, int mode)
{
    if (IsDeviceName(path))
        throw NotRegularFileError(path, VYR_TR_NOOP("Messages", "a device"));
    if (FileExists(path))
        return false;
    const std::string temp = WriteTemporary(path, bytes);
    if (mode >= 0)
        ApplyMode(temp, static_cast<unsigned>(mode));
    const std::wstring wideTemp = win::SystemPath(temp);
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file that is there.
    const int fault = Faulted(FileOp::Link);
    const bool moved =
        fault == 0 && ::MoveFileExW(wideTemp.c_str(), win::SystemPath(path).c_str(), MOVEFILE_WRITE_THROUGH);
    const DWORD code = moved ? 0 : ::GetLastError();
    if (!moved) {
        ::SetFileAttributesW(wideTemp.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(wideTemp.c_str());
        if (fault != 0)
            ThrowErrno(fault, path);
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
            return false;
        ThrowWin(code, path);
    }
    return true;
}

PatchFile::PatchFile(const std::string& path, Access access) : path_(path)
{
    HANDLE h = OpenRegular(path, access == Access::ReadWrite);
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), access == Access::ReadOnly ? _O_RDONLY : _O_RDWR);
    if (fd_ < 0) {
        ::CloseHandle(h);
        ThrowErrno(EMFILE, path);
    }
}

PatchFile::~PatchFile()
{
    if (fd_ >= 0)
        ::_close(fd_);
}

std::uint64_t PatchFile::Size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(HandleOf(fd_), &size))
        ThrowLast(path_);
    return static_cast<std::uint64_t>(size.QuadPart);
}

void PatchFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out)
{
    int error = 0;
    DWORD winError = 0;
    const long long n = ReadAll(HandleOf(fd_), out.data(), out.size(), offset, true, error, winError);
    if (n < 0)
        ThrowFailure(error, winError, path_);
    if (static_cast<std::size_t>(n) < out.size())
        throw IoError::ShortRead();
}

void PatchFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    DWORD winError = 0;
    if (const int error = WriteAll(HandleOf(fd_), bytes.data(), bytes.size(), offset, true, winError))
        ThrowFailure(error, winError, path_);
}

void PatchFile::Close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    const int fault = Faulted(FileOp::Close);
    const bool closed = ::_close(fd) == 0;
    if (fault != 0)
        ThrowErrno(fault, path_);
    if (!closed)
        ThrowErrno(EIO, path_);
}

}  // namespace vyr
