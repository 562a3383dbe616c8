// SPDX-License-Identifier: GPL-3.0-or-later
// Game › Play's system calls on Windows.
#include <windows.h>

#include <vector>

#include "bitmaps/converter_process.h"
#include "bitmaps/game_process.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/files/wide_paths_win.h"

namespace game_process {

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
    std::wstring commandLine = jam_process::CommandLine(program, plan.arguments);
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
    return jam_process::Keep(process.dwProcessId, process.hProcess);
}

vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program)
{
    return vyr::msg::GameStartFailed(
        program, vyr::msg::Text::Verbatim(jam_process::SystemText(static_cast<DWORD>(error.code().value()))));
}

vyr::msg::Text EndReason(int status)
{
    const auto code = static_cast<unsigned>(status);
    if (code >= 0xC0000000u)
        return vyr::msg::GameCrashed(code);
    if (code != 0)
        return vyr::msg::GameExited(status);
    return {};
}

}  // namespace game_process
