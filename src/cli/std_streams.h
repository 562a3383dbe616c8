#pragma once
// vyr-set's standard streams and the kinds of file it is handed, as the
// system it runs on has them (std_streams_posix.cpp, std_streams_win.cpp).
// On Windows the standard input and output are switched to binary, so a set
// file piped through "-" keeps every byte (no CR/LF translation, no end at a
// Ctrl+Z), and the console shows the UTF-8 the tool writes.

#include <cstddef>
#include <ctime>
#include <string>

namespace vyr::cli {

// Called once at the start of main.
void PrepareStandardStreams();

// The standard output is a terminal (a console window on Windows).
bool StandardOutputIsTerminal();

// Writes to the standard output unbuffered; the count written, or -1 with
// the errno value in `error`.
long long WriteStandardOutput(const char* data, std::size_t size, int& error);

// Whether writing `output` would replace the file `input` is read from (-
// being the standard input), under any name or link: the result would take
// the place of what it was made from.
bool SameFile(const std::string& input, const std::string& output);

// The local time of `when`, as what vyr-set prints shows it.
std::tm LocalTime(std::time_t when);

// What a path names, for vyr-set's input: a folder and a device are refused
// before anything is opened (opening some devices acts).
enum class InputKind { Regular, Folder, Device, Stream };
struct InputLook {
    InputKind kind = InputKind::Stream;
    std::string device;  // "a character device", "a socket", ... for Device
};
InputLook LookAtInput(const std::string& path);

}  // namespace vyr::cli
