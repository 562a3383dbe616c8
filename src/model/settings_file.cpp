#include "model/settings_file.h"

#include <sys/stat.h>

// Bytes in, bytes out: no character-set conversion of keys or values.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the header carries the code; nothing to link
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/errors.h"
#include "model/file_io.h"

namespace vyr {

namespace {

constexpr char Section[] = "Configuration";
constexpr char LastFileKey[] = "LastFile";
constexpr char VyrPathKey[] = "Vyr path";
constexpr char RecentSection[] = "Recent";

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

std::string ReadWhole(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok)
        return {};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void MakeFolders(const std::string& folder)
{
    if (folder.empty() || folder == "/")
        return;
    struct stat st{};
    if (::stat(folder.c_str(), &st) == 0)
        return;
    MakeFolders(FolderPart(folder));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw IoError::FromErrno(errno, folder);
}

}  // namespace

std::string SettingsFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : "") + "/.config";
    }
    return folder + "/zazir.ini";
}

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
    return settings;
}

Settings ReadSettings(const std::string& path)
{
    bool ok = false;
    const std::string content = ReadWhole(path, ok);
    return ok ? ParseSettings(content) : Settings{};
}

std::string UpdateSettingsText(const std::string& old, const Settings& settings)
{
    IniFile ini;
    Prepare(ini);
    ini.LoadData(old.data(), old.size());
    ini.SetValue(Section, LastFileKey, settings.LastFile.c_str());
    ini.SetValue(Section, VyrPathKey, settings.VyrPath.c_str());
    ini.Delete(RecentSection, nullptr);
    std::size_t written = 0;
    for (const std::string& file : settings.Recent) {
        if (file.empty() || written == MaxRecentFiles)
            continue;
        ini.SetValue(RecentSection, RecentKey(written++).c_str(), file.c_str());
    }
    std::string content;
    if (ini.Save(content) < 0)
        throw IoError(IoErrorText(EIO), EIO);
    return content;
}

void WriteSettings(const std::string& path, const Settings& settings)
{
    bool ok = false;
    const std::string old = ReadWhole(path, ok);
    const std::string content = UpdateSettingsText(ok ? old : std::string(), settings);
    MakeFolders(FolderPart(path));
    ReplaceFile(path, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

}  // namespace vyr
