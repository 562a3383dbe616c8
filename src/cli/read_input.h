// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What vyr-set reads: a named file or, for "-", the standard input, read
// whole from its descriptor up to a bound, so that pipes, FIFOs, /dev/stdin
// and process substitution work like plain files and an endless stream
// cannot fill the memory.

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {
class IoError;
}  // namespace vyr

namespace vyr::cli {

struct Input {
    std::string path;                 // as given; "-" is the standard input
    std::string name;                 // for messages: the path, or "standard input"
    std::vector<std::uint8_t> bytes;  // the whole content when `complete`
    std::uint64_t size = 0;           // its length (at least bound + 1 when not `complete`)
    bool complete = true;             // false: longer than the bound, `bytes` empty
    bool regular = false;             // a plain file, which may be opened again by its path
};

// Throws Failure naming the path: a missing file is "PATH don't exist.", a
// folder "PATH is not a regular file (it is a folder).", as an output folder
// is, every other errno with its text.
Input ReadInput(const std::string& path, std::uint64_t bound);

// What ReadInput does before it opens a path other than "-": a folder, a
// device or a socket is refused (Failure) before it is opened, as opening some
// devices acts. Returns what the path names (Stream for "-", or for nothing).
enum class InputKind;
InputKind RefuseBeforeOpening(const std::string& path);
// A file layer error while reading `path`, as ReadInput tells it (Failure).
[[noreturn]] void FailReading(const std::string& path, const IoError& e);

// The terminal's text for an errno value: the editor's wording where it has
// one, with the system's beside it ("File access denied (Permission denied)");
// the system's alone otherwise ("Input/output error").
std::string ErrnoText(int errnoValue);

// The text of an IoError thrown by the file layer, told the same way.
std::string IoErrorTextFor(const std::string& what, int code);

std::string DisplayName(const std::string& path);

// For a command that rewrites the file at `path`: a named pipe, a device or
// a socket there is refused ("PATH: not a plain file; nothing changed.")
// before anything is opened or read, so no writer of a pipe is waited for.
// A folder or a missing file is left to ReadInput, which names it.
void RefuseUnlessPlain(const std::string& path);

// A file layer error on `path` for the terminal, naming the whole path once:
// the file layer names a file by its last part, as a window's title does
// ("/dev/full is not a regular file (it is a character device).").
std::string FileErrorText(const std::string& path, const IoError& e);

}  // namespace vyr::cli
