// SPDX-License-Identifier: GPL-3.0-or-later
// The converter runner's system calls on Windows.
#include <windows.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <map>
#include <vector>

#include "bitmaps/converter_process.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/wide_paths_win.h"

namespace jam_process {

namespace {

// The converters and games started and not yet seen to end, by process id:
// their handles keep the exit code readable.
std::map<pid_t, HANDLE>& Processes()
{
    static std::map<pid_t, HANDLE> processes;
    return processes;
}

// A handle the converter gets as one of its standard streams; closed when
// the start is over, whether it started or not.
class StreamHandle {
public:
    StreamHandle() = default;
    StreamHandle(const StreamHandle&) = delete;
    StreamHandle& operator=(const StreamHandle&) = delete;
    ~StreamHandle()
    {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    // The null device, inheritable.
    void OpenNull(DWORD access)
    {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        handle_ =
            ::CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
    }
    // An inheritable copy of the editor's own stream, or the null device where it has none.
    void CopyOrNull(DWORD which)
    {
        const HANDLE own = ::GetStdHandle(which);
        if (own != nullptr && own != INVALID_HANDLE_VALUE &&
            ::DuplicateHandle(::GetCurrentProcess(), own, ::GetCurrentProcess(), &handle_, 0, TRUE,
                              DUPLICATE_SAME_ACCESS))
            return;
        handle_ = nullptr;
        OpenNull(GENERIC_WRITE);
    }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

}  // namespace

// One argument as the C runtime and CommandLineToArgvW read it back: quoted
// when it holds a blank or a quote (or is empty); inside quotes every run of
// backslashes before a quote, and before the closing quote, is doubled and
// a quote gets one more backslash. Nothing else is special, as no shell reads it.
std::wstring QuotedArgument(const std::wstring& argument)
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

std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& arguments)
{
    // The program's own name is read without backslash rules; Windows names hold no quote.
    std::wstring commandLine = L"\"" + program + L"\"";
    for (const std::string& a : arguments)
        commandLine += L" " + QuotedArgument(vyr::win::Wide(a));
    return commandLine;
}

pid_t Keep(unsigned long processId, void* process)
{
    const auto pid = static_cast<pid_t>(processId);
    Processes()[pid] = process;
    return pid;
}

std::string SystemText(unsigned long code)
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

void CheckWorkingFolder(const std::string& path)
{
    const vyr::FileStatus status = vyr::StatusOf(path);
    if (!status.present || !status.folder)
        throw vyr::IoError("Path not found", ENOENT);
}

std::string WholeName(const std::string& folder)
{
    std::string whole = vyr::WholePath(folder);
    // A folder name ends without its separator, as the texture file is put after one.
    while (whole.size() > 3 && vyr::EndsWithSeparator(whole))
        whole.pop_back();
    return whole;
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
    std::wstring commandLine = CommandLine(application, arguments);
    const std::wstring folder = vyr::win::Wide(workingFolder);

    // The converter reads nothing: its input is the null device, as on
    // Linux; its output goes where the editor's goes. It inherits these three
    // handles and no other.
    StreamHandle input, output, errors;
    input.OpenNull(GENERIC_READ);
    output.CopyOrNull(STD_OUTPUT_HANDLE);
    errors.CopyOrNull(STD_ERROR_HANDLE);
    HANDLE inherited[] = {input.Get(), output.Get(), errors.Get()};
    SIZE_T listSize = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::vector<char> listBytes(listSize);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listBytes.data());
    if (!::InitializeProcThreadAttributeList(list, 1, 0, &listSize))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
    const bool listed = ::UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                                    sizeof inherited, nullptr, nullptr) != 0;

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.StartupInfo.wShowWindow = SW_HIDE;
    startup.StartupInfo.hStdInput = input.Get();
    startup.StartupInfo.hStdOutput = output.Get();
    startup.StartupInfo.hStdError = errors.Get();
    startup.lpAttributeList = listed ? list : nullptr;
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                         CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | (listed ? EXTENDED_STARTUPINFO_PRESENT : 0),
                         nullptr, folder.c_str(), &startup.StartupInfo, &process);
    const DWORD failure = ::GetLastError();
    ::DeleteProcThreadAttributeList(list);
    if (!started)
        throw std::system_error(static_cast<int>(failure), std::system_category());
    ::CloseHandle(process.hThread);
    return Keep(process.dwProcessId, process.hProcess);
}

vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program, bool)
{
    return vyr::msg::ConverterStartError(
        program, vyr::msg::Text::Verbatim(SystemText(static_cast<DWORD>(error.code().value()))));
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

std::vector<vyr::msg::Text> EndReasons(int status)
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

bool NamesNotUtf8AreLost()
{
    return false;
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
