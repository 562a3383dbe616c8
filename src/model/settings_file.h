#pragma once
// zazir.ini: the last editor file and the game folder, kept in the per-user
// config folder. Read once at start-up, written once when the editor closes.

#include <string>

namespace vyr {

struct Settings {
    std::string LastFile;
    std::string VyrPath;
};

// $XDG_CONFIG_HOME/zazir.ini, else ~/.config/zazir.ini.
std::string SettingsFilePath();

// A missing or unreadable file, or a missing key, gives empty values; never throws.
Settings ReadSettings(const std::string& path);
Settings ParseSettings(const std::string& content);
// The text of a settings file that held `old`, with the two keys set.
std::string UpdateSettingsText(const std::string& old, const Settings& settings);

// Keeps every other section and key of the file; replaces it atomically.
// Throws IoError.
void WriteSettings(const std::string& path, const Settings& settings);

}  // namespace vyr
