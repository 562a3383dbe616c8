#pragma once
// Whole-block file access. Reads fill a buffer before anything else changes;
// a write that replaces a file goes through a temporary file in the same
// folder, fsync and rename, so the old file survives any failure.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vyr {

enum class FileOp { Open, Read, Write, Sync, Rename, Link, Close };

// Tests hand in a function that may fail an operation by returning an errno
// value (0 lets it run). Empty in the program.
using FaultInjector = std::function<int(FileOp)>;
void SetFaultInjector(FaultInjector injector);

bool FileExists(const std::string& path);

// The text after the last separator.
std::string FileNamePart(const std::string& path);
std::string FolderPart(const std::string& path);

// Reads the first `count` bytes; a shorter file is a "Read beyond end of file".
std::vector<std::uint8_t> ReadFileStart(const std::string& path, std::size_t count);

// Replaces (or creates) `path` atomically; keeps the old file's permission bits.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Creates `path` with `bytes` only if it does not exist yet, atomically and
// without ever replacing a file that is there. Returns false when one was there.
// `mode` gives the permission bits; without it, those of a new file.
bool CreateFileOnce(const std::string& path, std::span<const std::uint8_t> bytes, int mode = -1);

// An existing file opened for reading (and writing) in place, never truncated.
class PatchFile {
public:
    enum class Access { ReadOnly, ReadWrite };
    explicit PatchFile(const std::string& path, Access access = Access::ReadWrite);
    ~PatchFile();
    PatchFile(const PatchFile&) = delete;
    PatchFile& operator=(const PatchFile&) = delete;

    std::uint64_t Size() const;
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out);
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Closes; a write error the system reports late surfaces here rather
    // than being lost in the destructor. The patch is not synced to disk:
    // patching in place is not atomic anyway, and the game's original is
    // kept beside it before the first patch.
    void Close();

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace vyr
