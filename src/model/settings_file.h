// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zazir.ini: the last editor file and the game folder, kept in the per-user
// config folder. Read once at start-up, written once when the editor closes.
// The game's other tools read [Configuration]; the editor's list of recent
// sets lives in a section of its own, [Recent], keys File1 to File8, and the
// separator File › Export Table last wrote a table with in [Tables], key
// Separator ("comma", "semicolon" or "tab").

#include <cstddef>
#include <string>
#include <vector>

namespace vyr {

// The editor remembers this many recent set files.
inline constexpr std::size_t MaxRecentFiles = 8;

struct Settings {
    std::string LastFile;
    std::string VyrPath;
    // Recent set files, the most recent first: no empty or repeated names, at most MaxRecentFiles.
    std::vector<std::string> Recent{};
    // The separator of the last table exported, by its name; empty when none was.
    std::string TableSeparator{};
};

// Where zazir.ini lives, chosen by the system the editor runs on: on Linux
// $XDG_CONFIG_HOME/zazir.ini, else ~/.config/zazir.ini; on Windows
// %APPDATA%\VYR Editor\zazir.ini (settings_place_posix.cpp, settings_place_win.cpp).
std::string SettingsFilePath();

// The line end the settings file is written with: "\n" on Linux, "\r\n" on
// Windows, as INI files there have them.
extern const char* const SettingsLineEnd;

// The most a settings file may hold; a larger one is not read and never replaced.
inline constexpr std::size_t SettingsFileLimit = std::size_t{1024} * 1024;

// A missing or unreadable file (or one larger than the limit, or no regular
// file), or a missing key, gives empty values; never throws.
Settings ReadSettings(const std::string& path);
Settings ParseSettings(const std::string& content);
// The text of a settings file that held `old`, with the two keys set and
// [Recent] replaced by the list (left out when the list is empty), and the
// table separator set when there is one. A path
// with a line break in it is not remembered: its key is written empty, and
// it is left out of the list.
std::string UpdateSettingsText(const std::string& old, const Settings& settings);

// Keeps every other section and key of the file; replaces it atomically
// (through a link, to the file it names). Throws IoError, the file untouched:
// also when its old content cannot be read, whole and within the limit.
void WriteSettings(const std::string& path, const Settings& settings);

}  // namespace vyr
