// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/restore.h"

#include <algorithm>

#include "exchange/exe_exchange.h"
#include "exchange/sav_exchange.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"

namespace vyr {

namespace {

// Runs of differing bytes closer than this are written as one.
constexpr std::size_t RunGap = 64;

// A stretch of the file to write, as offset and length; it fits both the old and the wanted bytes
// because they are equally long.
struct Run {
    std::size_t offset;
    std::size_t length;
};

// `wanted` must be at least as long as `now`, since it is indexed without a check;
// RestoreExecutable compares the lengths first. The runs come out in ascending order and never
// overlap.
std::vector<Run> DifferingRuns(const std::vector<std::uint8_t>& now, const std::vector<std::uint8_t>& wanted)
{
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < now.size()) {
        if (now[i] == wanted[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t lastDiff = i;
        // Looks ahead up to RunGap bytes past the last difference, and each new difference extends
        // that reach. With differences at 10 and 74 the distance is 64, so they form one run of 65
        // bytes; at 10 and 75 they become two runs of one byte.
        while (end < now.size() && end - lastDiff <= RunGap) {
            if (now[end] != wanted[end])
                lastDiff = end;
            ++end;
        }
        // The run ends at its last differing byte, so the equal bytes scanned after it are not
        // written.
        runs.push_back({i, lastDiff + 1 - i});
        // Goes back to just behind the run, not to `end`: the byte at `end` has not been compared
        // yet, and the equal ones before it are merely passed again.
        i = lastDiff + 1;
    }
    return runs;
}

// A view, not a copy, so `bytes` must outlive it. It serves both the wanted bytes and, when a
// write has failed, the old ones.
std::span<const std::uint8_t> Part(const std::vector<std::uint8_t>& bytes, const Run& run)
{
    return std::span<const std::uint8_t>(bytes).subspan(run.offset, run.length);
}

// A game file that is missing, is not a regular file or differs in any byte goes to ReplaceFile;
// only an exact match is left alone.
RestoreOutcome RestoreStateFile(const BackupInfo& backup, const std::vector<std::uint8_t>& bytes)
{
    if (FileExists(backup.path)) {
        const FileStatus status = StatusOf(backup.path);
        // The size is compared first because only the file's start is read: a longer file that
        // begins with the backup's bytes would otherwise pass as the same.
        if (status.regular && status.size == bytes.size() && ReadFileStart(backup.path, bytes.size()) == bytes)
            return RestoreOutcome::AlreadySame;
    }
    ReplaceFile(backup.path, bytes);
    return RestoreOutcome::Restored;
}

// `currentSize` is set as soon as the existing file is open, whatever the outcome, and stays
// untouched when the file is created from the backup.
RestoreOutcome RestoreExecutable(const BackupInfo& backup, const std::vector<std::uint8_t>& bytes,
                                 std::uint64_t& currentSize)
{
    // When CreateFileOnce returns false, control falls through to the in-place path below.
    if (!FileExists(backup.path) && CreateFileOnce(backup.path, bytes, static_cast<int>(backup.mode)))
        return RestoreOutcome::Restored;

    PatchFile file(backup.path);
    currentSize = file.Size();
    // Everything below relies on equal lengths: the comparison indexes both buffers alike, and
    // writing runs in place would not shorten a longer file.
    if (currentSize != bytes.size())
        return RestoreOutcome::SizeMismatch;
    // Read whole before the first write, as it is both what the backup is compared with and the
    // only copy of the old bytes to put back.
    std::vector<std::uint8_t> now(bytes.size());
    file.ReadAt(0, now);
    const std::vector<Run> runs = DifferingRuns(now, bytes);
    if (runs.empty())
        return RestoreOutcome::AlreadySame;

    std::size_t written = 0;
    try {
        for (const Run& run : runs) {
            // Counted before the write: if the third run fails, `written` is 3 and runs 0 to 2 are
            // all put back.
            ++written;  // a failed write may have changed part of its run
            file.WriteAt(run.offset, Part(bytes, run));
        }
        // Closed inside the try, so an IoError from closing also brings the old bytes back, by
        // then for every run.
        file.Close();
    } catch (const IoError&) {
        // Put the old bytes back; a failure here leaves the first error to
        // report, and the backup still holds the original.
        try {
            PatchFile again(backup.path);
            for (std::size_t r = 0; r < written; ++r)
                again.WriteAt(runs[r].offset, Part(now, runs[r]));
            again.Close();
        } catch (const IoError&) {
        }
        // The inner handler has ended by now, so this rethrows the error of the first attempt, not
        // one from putting the bytes back.
        throw;
    }
    return RestoreOutcome::Restored;
}

}  // namespace

// Looks only at the backup, not at the game's own file. Size, time and mode keep their zero
// defaults unless the backup is a regular file.
BackupInfo DescribeBackup(const std::string& gamePath, GameFile file)
{
    BackupInfo info;
    info.file = file;
    const bool state = file == GameFile::StateFile;
    info.path = gamePath + (state ? StateFileName : ExecutableName);
    info.backupPath = gamePath + (state ? StateBackupName : ExecutableBackupName);
    const FileStatus status = StatusOf(info.backupPath);
    if (status.present) {
        info.present = true;
        info.regular = status.regular;
        if (info.regular) {
            info.size = status.size;
            info.modified = status.modified;
            info.mode = status.mode;
        }
    }
    return info;
}

std::vector<BackupInfo> ListBackups(const std::string& gamePath)
{
    return {DescribeBackup(gamePath, GameFile::StateFile), DescribeBackup(gamePath, GameFile::Executable)};
}

// Decides from one look at the backup whether there is anything to restore, then leaves comparing
// and writing to the function for that kind of file. I/O errors pass through to the caller.
RestoreResult RestoreGameFile(const std::string& gamePath, GameFile file)
{
    RestoreResult result;
    result.backup = DescribeBackup(gamePath, file);
    if (!result.backup.present) {
        result.outcome = RestoreOutcome::NoBackup;
        return result;
    }
    // Checked before any read, since opening a pipe could block and a folder has no bytes to
    // restore.
    if (!result.backup.regular) {
        result.outcome = RestoreOutcome::NotAFile;
        return result;
    }
    // The whole backup is in memory before the game's file is touched.
    const auto bytes = ReadFileStart(result.backup.backupPath, static_cast<std::size_t>(result.backup.size));
    result.outcome = file == GameFile::StateFile ? RestoreStateFile(result.backup, bytes)
                                                 : RestoreExecutable(result.backup, bytes, result.currentSize);
    return result;
}

msg::Text MessageFor(const RestoreResult& result)
{
    const std::string& file = result.backup.path;
    const std::string& backup = result.backup.backupPath;
    switch (result.outcome) {
    case RestoreOutcome::Restored: return msg::Restored(file, backup);
    case RestoreOutcome::AlreadySame: return msg::RestoreSame(file, backup);
    case RestoreOutcome::NoBackup: return msg::NoBackup(backup);
    case RestoreOutcome::NotAFile: return msg::BackupNotAFile(backup);
    case RestoreOutcome::SizeMismatch:
        return msg::RestoreSizeMismatch(file, result.currentSize, backup, result.backup.size);
    }
    // Every outcome returns from the switch; only a value outside the enum gets here, and it gives
    // an empty text.
    return {};
}

}  // namespace vyr
