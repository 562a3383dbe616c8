// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play's system calls on Linux and other POSIX systems.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bitmaps/converter_process.h"
#include "bitmaps/game_process.h"
#include "bitmaps/jam_runner.h"
#include "model/text/messages.h"

namespace game_process {

namespace {

// The first program of that name on the search path that may be started.
std::string OnSearchPath(const char* name)
{
    const char* searchPath = std::getenv("PATH");
    if (!searchPath)
        return {};
    std::string_view rest = searchPath;
    while (true) {
        const std::size_t end = rest.find(':');
        std::string folder(rest.substr(0, end));
        // An empty entry (the working folder) is left out: the editor's
        // working folder says nothing about where Wine is.
        if (!folder.empty() && folder.front() == '/') {
            std::string candidate = folder + "/" + name;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (end == std::string_view::npos)
            return {};
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

vyr::LaunchTools FindTools()
{
    vyr::LaunchTools tools{OnSearchPath("wine"), OnSearchPath("dosbox")};
    // Wine's two loaders, where the converter runner looks for them too.
    const WineLayout wine = WineLayout::System();
    const auto regular = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    tools.wineRuns32Bit = !(regular(wine.loader64) && !regular(wine.loader32));
    return tools;
}

std::string WholeFolder(const std::string& gamePath)
{
    std::string whole = jam_process::WholeName(gamePath.empty() ? std::string(".") : gamePath);
    while (whole.size() > 1 && whole.back() == '/')
        whole.pop_back();
    return whole;
}

pid_t Start(const vyr::LaunchPlan& plan)
{
    // The editor's environment, WINEPREFIX replaced where the plan names one.
    const std::string prefix = "WINEPREFIX=" + plan.winePrefix;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (plan.winePrefix.empty() || std::strncmp(*e, "WINEPREFIX=", 11) != 0)
            envp.push_back(*e);
    if (!plan.winePrefix.empty())
        envp.push_back(const_cast<char*>(prefix.c_str()));
    envp.push_back(nullptr);
    // A session of its own: a hang-up of the editor's terminal, or Ctrl+C in
    // it, does not reach the game.
    return jam_process::Spawn(plan.program, plan.arguments, plan.workingFolder, envp.data(), true);
}

vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program)
{
    const int code = error.code().value();
    if (code == ENOENT)
        return vyr::msg::GameStartFailed(program, vyr::msg::NoSuchProgram);
    return vyr::msg::GameStartFailed(program, vyr::msg::Text::Verbatim(std::strerror(code)));
}

vyr::msg::Text EndReason(int status)
{
    vyr::msg::Text reason;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        reason = vyr::msg::GameExited(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const char* name = ::sigabbrev_np(WTERMSIG(status));
        reason = vyr::msg::GameKilled(WTERMSIG(status), name ? name : "");
    }
    return reason;
}

}  // namespace game_process
