// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings_file.h"

// Bytes in, bytes out: no character-set conversion of keys or values.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the header carries the code; nothing to link
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"

namespace vyr {

const char* const SettingsLineEnd = SI_NEWLINE_A;

namespace {

constexpr char Section[] = "Configuration";
constexpr char LastFileKey[] = "LastFile";
constexpr char VyrPathKey[] = "Vyr path";
constexpr char RecentSection[] = "Recent";
constexpr char TablesSection[] = "Tables";
constexpr char SeparatorKey[] = "Separator";

// Values are written as they stand, unescaped, as the game's other tools read
// them; a line break in one would start a line of its own (a stray line, or a
// section and key the next start takes). Such a path is not remembered.
bool Rememberable(const std::string& value)
{
    return value.find_first_of("\r\n") == std::string::npos;
}

std::string Remembered(const std::string& value)
{
    return Rememberable(value) ? value : std::string();
}

std::string RecentKey(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

// Section and key names are matched without regard to case; values are bytes as written.
using IniFile = CSimpleIniA;

void Prepare(IniFile& ini)
{
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
}

// The whole file, or nothing for a file that is not there; throws IoError for
// one that cannot be read (unreadable, too large, not a regular file).
std::string ReadWhole(const std::string& path)
{
    if (!FileExists(path))
        return {};
    const auto bytes = ReadWholeFile(path, SettingsFileLimit);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

Settings ParseSettings(const std::string& content)
{
    IniFile ini;
    Prepare(ini);
    Settings settings;
    if (ini.LoadData(content.data(), content.size()) < 0)
        return settings;
    settings.LastFile = ini.GetValue(Section, LastFileKey, "");
    settings.VyrPath = ini.GetValue(Section, VyrPathKey, "");
    for (std::size_t i = 0; i < MaxRecentFiles; ++i) {
        const std::string file = ini.GetValue(RecentSection, RecentKey(i).c_str(), "");
        if (!file.empty() && std::find(settings.Recent.begin(), settings.Recent.end(), file) == settings.Recent.end())
            settings.Recent.push_back(file);
    }
    settings.TableSeparator = ini.GetValue(TablesSection, SeparatorKey, "");
    return settings;
}

Settings ReadSettings(const std::string& path)
{
    try {
        return ParseSettings(ReadWhole(path));
    } catch (const IoError&) {
        // Start-up goes on with empty values; the close, which would write
        // the file, refuses and says why.
        return {};
    }
}

std::string UpdateSettingsText(const std::string& old, const Settings& settings)
{
    IniFile ini;
    Prepare(ini);
    ini.LoadData(old.data(), old.size());
    ini.SetValue(Section, LastFileKey, Remembered(settings.LastFile).c_str());
    ini.SetValue(Section, VyrPathKey, Remembered(settings.VyrPath).c_str());
    ini.Delete(RecentSection, nullptr);
    std::size_t written = 0;
    for (const std::string& file : settings.Recent) {
        if (file.empty() || !Rememberable(file) || written == MaxRecentFiles)
            continue;
        ini.SetValue(RecentSection, RecentKey(written++).c_str(), file.c_str());
    }
    if (!settings.TableSeparator.empty())
        ini.SetValue(TablesSection, SeparatorKey, Remembered(settings.TableSeparator).c_str());
    std::string content;
    if (ini.Save(content) < 0)
        throw IoError(IoErrorText(EIO), EIO);
    return content;
}

void WriteSettings(const std::string& path, const Settings& settings)
{
    // A file whose content cannot be read is never replaced: the new one
    // would lose every other key the player keeps in it.
    std::string old;
    try {
        old = ReadWhole(path);
    } catch (const IoError& e) {
        throw IoError(msg::SettingsLeftAlone(path, e.what()), e.Code(), e.Path());
    }
    const std::string content = UpdateSettingsText(old, settings);
    MakeFolders(FolderPart(path));
    ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

}  // namespace vyr
