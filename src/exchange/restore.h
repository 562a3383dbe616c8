// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting the game's files back from the backups the exports keep
// (qelstate.sav.bak, vyr.exe.bak). The backup itself is never changed or
// removed, so it can be restored again.
//
// Nothing here shows anything: MessageFor() gives the text of an outcome,
// and I/O failures throw IoError with the game's file as it was.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "model/text/message.h"

namespace vyr {

enum class GameFile { StateFile, Executable };

// What the game folder holds of one backup. `gamePath` is the game folder
// with its final separator, as the set keeps it.
struct BackupInfo {
    GameFile file = GameFile::StateFile;
    std::string path;        // the game's file: gamePath + "qelstate.sav"
    std::string backupPath;  // gamePath + "qelstate.sav.bak"
    bool present = false;    // something of that name is there
    bool regular = false;    // and it is a file (a link to one counts), not a folder, device or pipe
    std::uint64_t size = 0;  // its length and last change, for a regular file
    std::time_t modified = 0;
    unsigned mode = 0;  // its permission bits
};

BackupInfo DescribeBackup(const std::string& gamePath, GameFile file);
// Both backups, present or not, the saved-state file first.
std::vector<BackupInfo> ListBackups(const std::string& gamePath);

enum class RestoreOutcome {
    Restored,      // the game's file now holds the backup's bytes
    AlreadySame,   // it held them already: nothing written
    NoBackup,      // no backup of that name: nothing changed
    NotAFile,      // the backup is a folder, device or pipe: nothing read or changed
    SizeMismatch,  // vyr.exe and its backup differ in length: another build, nothing changed
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::NoBackup;
    BackupInfo backup;
    std::uint64_t currentSize = 0;  // the game's file's length, set for SizeMismatch
};

// qelstate.sav is replaced atomically (temporary file, fsync, rename); its
// permission bits stay. vyr.exe is written in place, and only after checking
// that it is exactly as long as its backup; only the bytes that differ are
// written, and a failed write puts the old bytes back. A missing game file
// is created from its backup. Throws IoError; the game's file is then as it was.
RestoreResult RestoreGameFile(const std::string& gamePath, GameFile file);

// The report of an outcome, naming the files.
msg::Text MessageFor(const RestoreResult& result);

}  // namespace vyr
