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
    const auto bytes = ReadFileStart(path, static_cast<std::size_t>(FileLength(path)));
    return CreateFileOnce(backupPath, bytes);
}

}  // namespace vyr
