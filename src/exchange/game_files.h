#pragma once
// What both exchanges do with a file of the game folder besides reading and
// writing their own bytes.

#include <cstdint>
#include <string>

namespace vyr {

// Throws IoError when the file cannot be looked at.
std::uint64_t FileLength(const std::string& path);

// Copies the whole file at `path` to `backupPath` unless a backup is already
// there; an existing backup is never read or replaced. Returns true when it
// made one. Throws IoError; `path` itself is never changed.
bool KeepBackupOnce(const std::string& path, const std::string& backupPath);

}  // namespace vyr
