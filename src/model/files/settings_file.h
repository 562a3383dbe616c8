// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zazir.ini: the last editor file and the game folder, kept in the per-user
// config folder. Read once at start-up, written once when the editor closes.
// The game's other tools read [Configuration]; the editor's list of recent
// sets lives in a section of its own, [Recent], keys File1 to File8, Play's
// own command in [Play], key Command, and the separator File › Export Table
// last wrote a table with in [Tables], key Separator ("comma", "semicolon"
// or "tab"), and the language chosen for the windows in [Language], key Code.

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
    // Game › Play's own command ([Play] Command), as the player typed it;
    // empty: the editor chooses how vyr.exe starts.
    std::string PlayCommand{};
    // The separator of the last table exported, by its name; empty when none was.
    std::string TableSeparator{};
    // The language the windows speak ([Language] Code), chosen in the
    // configuration: "en", "de", ...; empty: the system's.
    std::string Language{};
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

// How the paths of the file are written. Bytes: as they stand (Linux, where
// names are bytes). CodePage1252 (Windows): the game's other tools read
// [Configuration] in the ANSI code page, so a path there is written in code
// page 1252 where every character of it has a place there, and in UTF-8
// where not; one read from the file and not changed is written back as the
// bytes it was read from. Read, a path that is not UTF-8 is taken as code
// page 1252 and held as UTF-8, the name the system gets either way, so the
// same set has one name in the program whichever form the file held.
// [Recent] is the editor's own and stays UTF-8.
enum class IniPaths { Bytes, CodePage1252 };
// CodePage1252 where names reach the system as code page 1252 (Windows).
IniPaths SystemIniPaths();

// A missing or unreadable file (or one larger than the limit, or no regular
// file), or a missing key, gives empty values; never throws.
Settings ReadSettings(const std::string& path);
Settings ParseSettings(const std::string& content, IniPaths paths = SystemIniPaths());
// The text of a settings file that held `old`, with the two keys set and
// [Recent] replaced by the list (left out when the list is empty), and the
// table separator set when there is one. A path
// with a line break in it is not remembered: its key is written empty, and
// it is left out of the list.
std::string UpdateSettingsText(const std::string& old, const Settings& settings, IniPaths paths = SystemIniPaths());

// Keeps every other section and key of the file; replaces it atomically
// (through a link, to the file it names). Throws IoError, the file untouched:
// also when its old content cannot be read, whole and within the limit.
void WriteSettings(const std::string& path, const Settings& settings);

}  // namespace vyr
