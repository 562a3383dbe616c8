// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/files/settings_file.h"

// Bytes in, bytes out: no character-set conversion of keys or values.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the header carries the code; nothing to link
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/text/text_codec.h"

namespace vyr {

const char* const SettingsLineEnd = SI_NEWLINE_A;

namespace {

constexpr char Section[] = "Configuration";
constexpr char LastFileKey[] = "LastFile";
constexpr char VyrPathKey[] = "Vyr path";
constexpr char RecentSection[] = "Recent";
constexpr char PlaySection[] = "Play";
constexpr char PlayCommandKey[] = "Command";
constexpr char TablesSection[] = "Tables";
constexpr char SeparatorKey[] = "Separator";
constexpr char LanguageSection[] = "Language";
constexpr char LanguageKey[] = "Code";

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

// A path as the program holds it, from the bytes the file held.
std::string PathRead(const std::string& bytes, IniPaths paths)
{
    return paths == IniPaths::CodePage1252 ? SystemPathText(bytes) : bytes;
}

// The bytes of [Configuration]'s `key` for the path `value`: those the old
// file held where they read as `value`, else the form the game's tools read.
std::string ConfigurationBytes(const IniFile& old, const char* key, const std::string& value, IniPaths paths)
{
    if (const char* held = old.GetValue(Section, key, nullptr); held && PathRead(held, paths) == value)
        return held;
    if (paths == IniPaths::CodePage1252 && IsUtf8(value))
        if (std::optional<std::string> ansi = Utf8AsCp1252(value))
            return *ansi;
    return value;
}

}  // namespace

IniPaths SystemIniPaths()
{
    return NamesAreCodePage1252() ? IniPaths::CodePage1252 : IniPaths::Bytes;
}

Settings ParseSettings(const std::string& content, IniPaths paths)
{
    IniFile ini;
    Prepare(ini);
    Settings settings;
    if (ini.LoadData(content.data(), content.size()) < 0)
        return settings;
    settings.LastFile = PathRead(ini.GetValue(Section, LastFileKey, ""), paths);
    settings.VyrPath = PathRead(ini.GetValue(Section, VyrPathKey, ""), paths);
    for (std::size_t i = 0; i < MaxRecentFiles; ++i) {
        const std::string file = PathRead(ini.GetValue(RecentSection, RecentKey(i).c_str(), ""), paths);
        if (!file.empty() && std::find(settings.Recent.begin(), settings.Recent.end(), file) == settings.Recent.end())
            settings.Recent.push_back(file);
    }
    settings.PlayCommand = ini.GetValue(PlaySection, PlayCommandKey, "");
    settings.TableSeparator = ini.GetValue(TablesSection, SeparatorKey, "");
    settings.Language = ini.GetValue(LanguageSection, LanguageKey, "");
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

std::string UpdateSettingsText(const std::string& old, const Settings& settings, IniPaths paths)
{
    IniFile ini;
    Prepare(ini);
    ini.LoadData(old.data(), old.size());
    const std::string lastFile = ConfigurationBytes(ini, LastFileKey, Remembered(settings.LastFile), paths);
    const std::string vyrPath = ConfigurationBytes(ini, VyrPathKey, Remembered(settings.VyrPath), paths);
    ini.SetValue(Section, LastFileKey, lastFile.c_str());
    ini.SetValue(Section, VyrPathKey, vyrPath.c_str());
    ini.Delete(RecentSection, nullptr);
    std::size_t written = 0;
    for (const std::string& file : settings.Recent) {
        if (file.empty() || !Rememberable(file) || written == MaxRecentFiles)
            continue;
        ini.SetValue(RecentSection, RecentKey(written++).c_str(), file.c_str());
    }
    // A file that never had a command of its own gets no [Play] section.
    if (settings.PlayCommand.empty() || !Rememberable(settings.PlayCommand))
        ini.Delete(PlaySection, PlayCommandKey, true);
    else
        ini.SetValue(PlaySection, PlayCommandKey, settings.PlayCommand.c_str());
    if (!settings.TableSeparator.empty())
        ini.SetValue(TablesSection, SeparatorKey, Remembered(settings.TableSeparator).c_str());
    // The system's language is the default, which needs no section.
    if (settings.Language.empty() || !Rememberable(settings.Language))
        ini.Delete(LanguageSection, LanguageKey, true);
    else
        ini.SetValue(LanguageSection, LanguageKey, settings.Language.c_str());
    std::string content;
    if (ini.Save(content) < 0)
        throw IoError(IoErrorText(EIO), EIO);
    // SimpleIni puts two blank lines before every section after the first;
    // the game's tools and Windows' own INI files have one. No value holds
    // a line end, so three in a row are only ever such a gap.
    const std::string gap = std::string(SI_NEWLINE_A) + SI_NEWLINE_A + SI_NEWLINE_A;
    for (auto at = content.find(gap); at != std::string::npos; at = content.find(gap, at))
        content.erase(at, std::char_traits<char>::length(SI_NEWLINE_A));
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
        throw IoError(msg::SettingsLeftAlone(path, e.Message()), e.Code(), e.Path());
    }
    const std::string content = UpdateSettingsText(old, settings);
    MakeFolders(FolderPart(path));
    ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

}  // namespace vyr
