// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/game_files.h"

#include <cerrno>

#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"

namespace vyr {

namespace {

int FileMode(const std::string& path)
{
    const FileStatus status = StatusOf(path);
    if (!status.present)
        throw FileError(ENOENT, path);
    return static_cast<int>(status.mode);
}

// A failure while making the backup is the backup's, and the message names
// it, not the game's file.
IoError BackupFailure(const std::string& backupPath, const IoError& reason)
{
    return IoError(msg::BackupFailed(FileNamePart(backupPath), reason.Message()), reason.Code(), reason.Path());
}

// True when a backup is there: a regular file, or a link to one. False when
// nothing is. Whatever else holds the name (a named pipe, a device, a folder,
// a socket, a link to nothing or a link loop) is no backup, and no copy can
// be put in its place, so the caller must not touch the game's file.
bool BackupIsThere(const std::string& backupPath)
{
    try {
        if (!RegularFileSizeIfPresent(backupPath)) {
            if (FinalTarget(backupPath) != backupPath)
                throw IoError(msg::DanglingLink(FileNamePart(backupPath)), ENOENT);
            return false;
        }
        return true;
    } catch (const IoError& e) {
        throw BackupFailure(backupPath, e);
    }
}

}  // namespace

bool KeepBackupOnce(const std::string& path, const std::string& backupPath)
{
    if (BackupIsThere(backupPath))
        return false;
    const std::uint64_t size = RegularFileSize(path);
    if (size > BackupCopyLimit)
        throw FileTooLargeError(path, BackupCopyLimit);
    const auto bytes = ReadFileStart(path, static_cast<std::size_t>(size));
    const int mode = FileMode(path);
    // The copy keeps the original's permission bits, so renaming it back restores the game as it was.
    bool made = false;
    try {
        made = CreateFileOnce(backupPath, bytes, mode);
    } catch (const IoError& e) {
        throw BackupFailure(backupPath, e);
    }
    // Something took the name meanwhile: it is the backup only if it is a file.
    return made || !BackupIsThere(backupPath);
}

}  // namespace vyr
