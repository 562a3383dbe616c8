#include "exchange/game_files.h"

#include <cerrno>

#include "model/errors.h"
#include "model/file_io.h"
#include "model/messages.h"

namespace vyr {

namespace {

int FileMode(const std::string& path)
{
    const FileStatus status = StatusOf(path);
    if (!status.present)
        throw IoError::FromErrno(ENOENT, path);
    return static_cast<int>(status.mode);
}

}  // namespace

std::uint64_t FileLength(const std::string& path)
{
    return RegularFileSize(path);
}

bool KeepBackupOnce(const std::string& path, const std::string& backupPath)
{
    if (FileExists(backupPath))
        return false;
    const std::uint64_t size = RegularFileSize(path);
    if (size > BackupCopyLimit)
        throw FileTooLargeError(path, BackupCopyLimit);
    const auto bytes = ReadFileStart(path, static_cast<std::size_t>(size));
    const int mode = FileMode(path);
    // The copy keeps the original's permission bits, so renaming it back restores the game as it was.
    // A failure here is the backup's, and the message names it, not the game's file.
    try {
        return CreateFileOnce(backupPath, bytes, mode);
    } catch (const IoError& e) {
        throw IoError(msg::BackupFailed(FileNamePart(backupPath), e.what()), e.Code());
    }
}

}  // namespace vyr
