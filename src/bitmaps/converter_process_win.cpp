// The converter runner's system calls on Windows.
#include <windows.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <map>

#include "bitmaps/converter_process.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/win_paths.h"

namespace jam_process {

namespace {

// The converters started and not yet seen to end, by process id: their
// handles keep the exit code readable.
std::map<pid_t, HANDLE>& Processes()
{
    static std::map<pid_t, HANDLE> processes;
    return processes;
}

// One argument as the C runtime and CommandLineToArgvW read it back: quoted
// when it holds a blank or a quote (or is empty); inside quotes every run of
// backslashes before a quote, and before the closing quote, is doubled and
// a quote gets one more backslash. Nothing else is special, as no shell reads it.
std::wstring Quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::string SystemText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD n =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = n ? std::wstring(text, n) : std::wstring();
    ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    if (message.empty())
        return "error " + std::to_string(code);
    return vyr::win::Utf8(message);
}

}  // namespace

void CheckWorkingFolder(const std::string& path)
{
    const vyr::FileStatus status = vyr::StatusOf(path);
    if (!status.present || !status.folder)
        throw vyr::IoError("Path not found", ENOENT);
}

std::string WholeName(const std::string& folder)
{
    const std::wstring wide = vyr::win::Wide(folder);
    const DWORD need = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (need == 0)
        return folder;
    std::wstring whole(need, L'\0');
    const DWORD n = ::GetFullPathNameW(wide.c_str(), need, whole.data(), nullptr);
    if (n == 0 || n >= need)
        return folder;
    whole.resize(n);
    // A folder name ends without its separator, as the texture file is put after one.
    while (whole.size() > 3 && (whole.back() == L'\\' || whole.back() == L'/'))
        whole.pop_back();
    return vyr::win::Utf8(whole);
}

std::string FindConverter(const std::string& textureFolder, const char* name)
{
    std::string local = textureFolder + "\\" + name;
    if (vyr::StatusOf(local).regular)
        return local;
    const QString onPath = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (onPath.isEmpty())
        return {};
    const QByteArray found = QDir::toNativeSeparators(QDir(onPath).absolutePath()).toUtf8();
    return std::string(found.constData(), static_cast<std::size_t>(found.size()));
}

pid_t Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    const std::wstring application = vyr::win::Wide(program);
    // The program's own name is read without backslash rules; Windows names hold no quote.
    std::wstring commandLine = L"\"" + application + L"\"";
    for (const std::string& a : arguments)
        commandLine += L" " + Quoted(vyr::win::Wide(a));
    const std::wstring folder = vyr::win::Wide(workingFolder);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr, folder.c_str(), &startup, &process))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
    ::CloseHandle(process.hThread);
    const auto pid = static_cast<pid_t>(process.dwProcessId);
    Processes()[pid] = process.hProcess;
    return pid;
}

std::string StartFailure(const std::system_error& error, const std::string& program, bool)
{
    return vyr::msg::ConverterStartError(program, SystemText(static_cast<DWORD>(error.code().value())));
}

void End(pid_t process, bool)
{
    // Windows has no request to end that a program without a window must
    // heed: both steps end it outright, with status 1.
    const auto found = Processes().find(process);
    if (found != Processes().end())
        ::TerminateProcess(found->second, 1);
}

State Poll(pid_t process, int& status)
{
    const auto found = Processes().find(process);
    if (found == Processes().end())
        return State::Lost;
    if (::WaitForSingleObject(found->second, 0) != WAIT_OBJECT_0)
        return State::Running;
    DWORD code = 0;
    const bool known = ::GetExitCodeProcess(found->second, &code) != 0;
    ::CloseHandle(found->second);
    Processes().erase(found);
    if (!known)
        return State::Lost;
    status = static_cast<int>(code);
    return State::Ended;
}

std::vector<std::string> EndReasons(int status)
{
    const auto code = static_cast<unsigned>(status);
    // NTSTATUS errors (0xC...) are how a crash ends a process: an access
    // violation is 0xC0000005, never "status -1073741819".
    if (code >= 0xC0000000u)
        return {vyr::msg::ConverterCrashed(code)};
    if (code != 0)
        return {vyr::msg::ConverterExited(status)};
    return {};
}

TextureStamp StampOf(const std::string& path)
{
    TextureStamp stamp;
    if (!vyr::StatusOf(path).regular)
        return stamp;
    // Opened for its attributes only, which never waits on anything.
    HANDLE h = ::CreateFileW(vyr::win::SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return stamp;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool known = ::GetFileInformationByHandle(h, &info) != 0;
    const bool times = ::GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) != 0;
    ::CloseHandle(h);
    if (!known)
        return stamp;
    stamp.exists = true;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.file = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    stamp.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    stamp.modified = (std::int64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
    stamp.changed = times ? basic.ChangeTime.QuadPart : stamp.modified;
    return stamp;
}

}  // namespace jam_process
