// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play's system calls on Windows.
#include <windows.h>

#include <map>
#include <vector>

#include "bitmaps/converter_process.h"
#include "bitmaps/game_process.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/wide_paths_win.h"

namespace game_process {

namespace {

// The games started and not yet seen to end: their handles keep the exit
// code readable.
std::map<pid_t, HANDLE>& Processes()
{
    static std::map<pid_t, HANDLE> processes;
    return processes;
}

}  // namespace

vyr::LaunchTools FindTools()
{
    return {};  // the game starts by itself on Windows
}

std::string WholeFolder(const std::string& gamePath)
{
    std::string whole = vyr::WholePath(gamePath.empty() ? std::string(".") : gamePath);
    while (whole.size() > 3 && vyr::EndsWithSeparator(whole))
        whole.pop_back();
    return whole;
}

pid_t Start(const vyr::LaunchPlan& plan)
{
    const std::wstring program = vyr::win::Wide(plan.program);
    std::wstring commandLine = L"\"" + program + L"\"";
    for (const std::string& a : plan.arguments)
        commandLine += L" " + jam_process::QuotedArgument(vyr::win::Wide(a));
    const std::wstring folder = vyr::win::Wide(plan.workingFolder);
    // A whole name is started as it stands; a bare one (the player's own
    // command) is looked for by the system, as a command line would.
    const bool bare = plan.program.find_first_of("\\/") == std::string::npos;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // No handles inherited, and a process group of its own, so a Ctrl+C
    // meant for the editor does not reach it: the game outlives the editor.
    const BOOL started = ::CreateProcessW(bare ? nullptr : program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                          CREATE_UNICODE_ENVIRONMENT | CREATE_NEW_PROCESS_GROUP, nullptr,
                                          folder.c_str(), &startup, &process);
    if (!started)
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
    ::CloseHandle(process.hThread);
    const auto pid = static_cast<pid_t>(process.dwProcessId);
    Processes()[pid] = process.hProcess;
    return pid;
}

vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program)
{
    return vyr::msg::GameStartFailed(
        program, vyr::msg::Text::Verbatim(jam_process::SystemText(static_cast<DWORD>(error.code().value()))));
}

State Poll(pid_t process, vyr::msg::Text& reason)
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
    reason = {};
    if (code >= 0xC0000000u)
        reason = vyr::msg::GameCrashed(code);
    else if (code != 0)
        reason = vyr::msg::GameExited(static_cast<int>(code));
    return State::Ended;
}

}  // namespace game_process
