// SPDX-License-Identifier: GPL-3.0-or-later
// The converter runner's system calls on Linux and other POSIX systems.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bitmaps/converter_process.h"
#include "model/text/errors.h"
#include "model/text/messages.h"

namespace jam_process {

void CheckWorkingFolder(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Saved at once, since building the message or the exception may itself change errno.
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            throw vyr::IoError("Path not found", code);
        throw vyr::IoError(vyr::IoErrorText(code), code);
    }
    if (!S_ISDIR(info.st_mode))
        throw vyr::IoError("Path not found", ENOTDIR);
    // On a folder, X_OK asks for the right to enter it, not to list it. Checking here reports a
    // closed folder before any start is tried.
    if (::access(path.c_str(), X_OK) != 0) {
        const int code = errno;
        throw vyr::IoError(vyr::IoErrorText(code), code);
    }
}

std::string WholeName(const std::string& folder)
{
    // With a null buffer realpath allocates the result, so it must go back through free. It fails
    // for a folder that does not exist, and the name then comes back as given.
    std::unique_ptr<char, decltype(&std::free)> whole(::realpath(folder.c_str(), nullptr), &std::free);
    return whole ? std::string(whole.get()) : folder;
}

std::string FindConverter(const std::string& textureFolder, const char* name)
{
    // stat follows links, so a link to a regular file counts, while a folder of that name is
    // passed over.
    const auto isRegular = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    std::string local = textureFolder + "/" + name;
    if (isRegular(local))
        return local;
    const char* searchPath = std::getenv("PATH");
    if (!searchPath)
        return {};
    std::string cannotRun;
    std::string_view rest = searchPath;
    // PATH "/a::/b" gives "/a", then "" (taken as "."), then "/b". The check for the last entry
    // comes after its search, so even an empty PATH is searched once, as ".".
    while (true) {
        const std::size_t end = rest.find(':');
        std::string folder(rest.substr(0, end));
        if (folder.empty())
            folder = ".";  // an empty entry is the current folder
        std::string candidate = folder + "/" + name;
        if (isRegular(candidate)) {
            // A candidate from a relative entry is made absolute, because the child changes to its
            // working folder before the program is run and would look for a relative name there.
            if (candidate.front() != '/')
                candidate = WholeName(folder) + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            // Only the first one that cannot run is remembered; it is returned if the loop finds
            // none that can.
            if (cannotRun.empty())
                cannotRun = candidate;
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return cannotRun;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder,
            char* const* environment, bool ownSession)
{
    // The pointers borrow from `program` and `arguments`, which outlive the spawn call. The first
    // entry is the program's own name, and the list must end with null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // An exec keeps blocked and ignored signals as they were, so the child gets an empty mask and
    // default handling for all signals.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and the default set count only when their flags are set here.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (ownSession)
        flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = 0;
    char* const* env = environment ? environment : environ;
    const bool bare = program.find('/') == std::string::npos;
    // Both calls return the error code instead of setting errno.
    const int code = bare ? ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), env)
                          : ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), env);
    // Released before the code is checked, so a failed start frees them too.
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (code != 0)
        throw std::system_error(code, std::generic_category());
    return pid;
}

pid_t Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    return Spawn(program, arguments, workingFolder, nullptr, false);
}

vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program, bool windowsProgram)
{
    switch (error.code().value()) {
    case EACCES:
    case EPERM: return vyr::msg::ConverterNotExecutable(program);
    case ENOEXEC: return vyr::msg::ConverterNoHandler(program, windowsProgram);
    // The file is there (it was found): what is missing is the program
    // its first line or binfmt_misc names to start it.
    case ENOENT: return vyr::msg::ConverterHandlerMissing(program, windowsProgram);
    default:
        return vyr::msg::ConverterStartError(program, vyr::msg::Text::Verbatim(std::strerror(error.code().value())));
    }
}

void End(pid_t process, bool outright)
{
    ::kill(process, outright ? SIGKILL : SIGTERM);
}

State Poll(pid_t process, int& status)
{
    // waitpid gives 0 while the process runs. Once it returns the id, the process is collected and
    // the system may reuse that id, so it must not be polled or signalled again.
    const pid_t done = ::waitpid(process, &status, WNOHANG);
    if (done == process)
        return State::Ended;
    // Collected by someone else: it has ended, how is not known.
    if (done < 0 && errno != EINTR)
        return State::Lost;
    return State::Running;
}

std::vector<vyr::msg::Text> EndReasons(int status)
{
    std::vector<vyr::msg::Text> reasons;
    // An exit with 3 gives one reason, an exit with 0 gives none; an exit and a signal exclude
    // each other.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        reasons.push_back(vyr::msg::ConverterExited(WEXITSTATUS(status)));
    if (WIFSIGNALED(status)) {
        // The short name has no "SIG" prefix, such as "KILL" for 9, and is null for an unknown
        // signal.
        const char* name = ::sigabbrev_np(WTERMSIG(status));
        reasons.push_back(vyr::msg::ConverterKilled(WTERMSIG(status), name ? name : ""));
    }
    return reasons;
}

bool NamesNotUtf8AreLost()
{
    return true;
}

TextureStamp StampOf(const std::string& path)
{
    // Its metadata only: nothing is opened, so a named pipe of that name
    // cannot make the editor wait.
    TextureStamp stamp;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.file = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds are widened to 64 bits before being scaled to nanoseconds: 5 s and 20 ns give
    // 5000000020.
    stamp.modified = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
    // The change time also moves when a program sets the modification time back, so such a write
    // still shows.
    stamp.changed = std::int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

}  // namespace jam_process
