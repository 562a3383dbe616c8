// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both exchanges do with a file of the game folder besides reading and
// writing their own bytes.

#include <cstdint>
#include <string>

namespace vyr {

// The most a backup copy takes into memory; the game's own files are a few MB.
inline constexpr std::uint64_t BackupCopyLimit = 256ull * 1024 * 1024;

// Copies the whole file at `path` to `backupPath` unless a backup is already
// there; an existing backup is never read or replaced. Returns true when it
// made one. Throws IoError; `path` itself is never changed. An error while
// making the backup names the backup ("The backup NAME could not be made: ..."),
// and so does a name held by anything but a regular file or a link to one.
bool KeepBackupOnce(const std::string& path, const std::string& backupPath);

}  // namespace vyr
