#include "exchange/game_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "model/errors.h"
#include "model/file_io.h"

namespace vyr {

std::uint64_t FileLength(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        throw IoError::FromErrno(errno, path);
    return static_cast<std::uint64_t>(st.st_size);
}

bool KeepBackupOnce(const std::string& path, const std::string& backupPath)
{
    if (FileExists(backupPath))
        return false;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        throw IoError::FromErrno(errno, path);
    const auto bytes = ReadFileStart(path, static_cast<std::size_t>(st.st_size));
    // The copy keeps the original's permission bits, so renaming it back restores the game as it was.
    return CreateFileOnce(backupPath, bytes, static_cast<int>(st.st_mode & 07777));
}

}  // namespace vyr
