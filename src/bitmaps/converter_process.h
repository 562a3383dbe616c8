// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's part of the converter runner (converter_process_posix.cpp,
// converter_process_win.cpp, chosen by the build): entering the texture
// folder, finding and starting vyrjam.exe, seeing it end, and the texture
// file's stamp. On Linux the converter is started with posix_spawn and an
// argument vector; on Windows with CreateProcessW and one command line
// quoted so that the C runtime and CommandLineToArgvW give back exactly the
// stored arguments. Neither goes through a shell.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <system_error>
#include <vector>

#include "model/text/message.h"

// A texture file as it was before its converter started, to tell a file
// the converter wrote from one it left alone.
struct TextureStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t file = 0;  // the inode, or Windows' file index
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // in the system's finest steps
    std::int64_t changed = 0;
};

namespace jam_process {

// The texture folder as the converter's working folder: it must be a folder
// that can be entered; one that is not there is "Path not found". Throws IoError.
void CheckWorkingFolder(const std::string& path);

// The folder's whole name for messages, as the system resolves it.
std::string WholeName(const std::string& folder);

// The texture folder's own converter first, then the search path; empty when
// there is none. One that is there but cannot run is used all the same, so
// its failure reaches the player instead of another converter running in its
// place, or of a word that there is none; on the search path a later one that
// can run comes before it, as the shell would take it.
std::string FindConverter(const std::string& textureFolder, const char* name);

// Starts `program` with `arguments` (as the set holds them) in
// `workingFolder`, directly and without waiting, its input from the null
// device. Returns the process id, or throws the reason it did not start.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder);

// The reason `program` did not start, in the player's words: what is
// wrong, and where it is mended. `windowsProgram`: it is one (by its first
// bytes), so a missing handler is Wine.
vyr::msg::Text StartFailure(const std::system_error& error, const std::string& program, bool windowsProgram);

// Ends a converter this run started and has not yet seen end (so the id is
// still its own): asks it first, or `outright`.
void End(pid_t process, bool outright);

// Looks without waiting. Ended: `status` holds how (for EndReasons). Lost:
// it has ended, how is not known.
enum class State { Running, Ended, Lost };
State Poll(pid_t process, int& status);

// What an ended converter's status says went wrong; empty for success.
std::vector<vyr::msg::Text> EndReasons(int status);

TextureStamp StampOf(const std::string& path);

// Windows only, for the game's start too: one argument quoted for a command
// line, the command line of `program` (its own name quoted) with `arguments`,
// and a system error code's text.
std::wstring QuotedArgument(const std::wstring& argument);
std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& arguments);
std::string SystemText(unsigned long code);
// Windows only, for the game's start too: a process this run started, kept
// by its handle (a HANDLE, which keeps the exit code readable) until Poll
// sees it end; gives its id.
pid_t Keep(unsigned long processId, void* process);

// POSIX only, for the game's start too: starts `program` (a name without a
// folder is looked up on PATH) with `arguments` in `workingFolder`, standard
// input from /dev/null and every signal as the system has it, not as the
// editor set them; `environment` is a null-ended list (the editor's own when
// null); `ownSession` puts it in a session of its own. Throws
// std::system_error when it cannot be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder,
            char* const* environment, bool ownSession);

// Whether a Windows converter gets the bytes of a bitmap name that are not
// UTF-8 as the sign U+FFFD, so it cannot find the file: on Linux, where Wine
// reads the arguments as UTF-8. On Windows it gets them as the characters of
// code page 1252 they stand for, the file's own name.
bool NamesNotUtf8AreLost();

}  // namespace jam_process
