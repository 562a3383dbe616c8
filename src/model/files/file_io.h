// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-block file access, and the only place that opens a file. It reads and
// replaces regular files only: links are followed to the file they name, and
// anything else found there (a named pipe, a device, a socket, a folder) is
// refused before a byte is read or written. Reads fill a buffer before
// anything else changes; a write that replaces a file goes through a
// temporary file beside the final target, fsync and rename, so the old file
// survives any failure.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/text/errors.h"

namespace vyr {

enum class FileOp { Open, Read, Write, Sync, Rename, Link, Close, Access };

// Tests hand in a function that may fail an operation by returning an errno
// value (0 lets it run). FileOp::Access stands for the check that the user
// may write an existing file, so a test running as root can still see a
// write-protected file refused. Empty in the program.
using FaultInjector = std::function<int(FileOp)>;
void SetFaultInjector(FaultInjector injector);

// Tests hand in a function that gets the size of each write call and returns
// how many bytes the call may write (less makes a short write; the call after
// it goes through the injector as usual). Empty in the program.
using WriteLimiter = std::function<std::size_t(std::size_t requested)>;
void SetWriteLimiter(WriteLimiter limiter);

// Something other than a regular file where a file was named.
class NotRegularFileError : public IoError {
public:
    NotRegularFileError(const std::string& path, const msg::Text& kind);
};

// A file longer than the reader takes; nothing of it was used.
class FileTooLargeError : public IoError {
public:
    FileTooLargeError(const std::string& path, std::uint64_t limit);
};

// Something is there once links are followed (a link that leads round in a
// circle counts too: opening it reports the loop). A dangling link is not.
bool FileExists(const std::string& path);

// The text after the last separator ('/' on Linux; '\\' or '/' on Windows).
std::string FileNamePart(const std::string& path);
std::string FolderPart(const std::string& path);
// The separator a folder name gets at its end ('/' on Linux, '\\' on Windows),
// and whether a path ends with one (either of the two on Windows).
char PathSeparator();
bool EndsWithSeparator(const std::string& path);
// A relative name joined to the working folder, as a name given on the
// command line is kept (on Windows as the system resolves it, "C:\\sets\\a.vye");
// a whole name as it stands, and the name itself where the folder is not known.
std::string WholePath(const std::string& path);
// The working folder's whole name ("/home/p/sets", "C:\\sets"); empty where it
// cannot be had.
std::string WorkingFolder();
// The program's command line, its name first, as the file layer takes names:
// on Linux argv's bytes; on Windows the wide command line (GetCommandLineW,
// split by CommandLineToArgvW) as UTF-8, so a file name in any script reaches
// its file, not the ANSI code page's stand-in for it.
std::vector<std::string> ProgramArguments(int argc, char** argv);
// Whether a path's bytes that are not UTF-8 reach the system as characters of
// code page 1252 (Windows), not as themselves (Linux); path_text.h.
bool NamesAreCodePage1252();

// The error of a call on `path` that failed with `errnoValue`, in the
// platform's words: a missing file whose folder is missing too is "Path not
// found". The folder is looked at through this layer, so a name in any script
// is looked for as itself (never through the ANSI code page).
IoError FileError(int errnoValue, const std::string& path);

// What a path names, links followed; `present` false when nothing is there
// or it cannot be looked at. `mode` holds the permission bits (on Windows
// 0666, or 0444 for a read-only file).
struct FileStatus {
    bool present = false;
    bool regular = false;
    bool folder = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // seconds since 1970
    unsigned mode = 0;
};
FileStatus StatusOf(const std::string& path);

// One entry of a folder, as it is: a link is a link, whatever it leads to.
// `device` and `node` tell a folder from every other one where the system
// says (Linux; 0 on Windows, where a folder is reached by one path unless a
// link or junction leads to it).
struct FolderEntry {
    enum class Kind { Folder, File, Link, Other };
    std::string name;
    Kind kind = Kind::Other;
    std::uint64_t device = 0;
    std::uint64_t node = 0;
};
// The entries of `folder` ("." and ".." left out), in no set order; nothing
// is opened but the folder itself, and a folder link counts as a link (on
// Windows, any reparse point: links and junctions). The folder's own
// `device` and `node` are those of what `folder` names, links followed.
// Throws IoError.
struct FolderListing {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::vector<FolderEntry> entries;
};
FolderListing ListFolder(const std::string& folder);

// Makes a folder and the folders above it that are missing (for the settings
// file; its own mode 0700 on Linux). Throws IoError.
void MakeFolders(const std::string& folder);

// The file a path names once symbolic links are followed, link by link; the
// path itself when it is no link. The end of a dangling link is returned as
// it stands (it does not exist). Throws IoError on a loop.
std::string FinalTarget(const std::string& path);

// The length of the regular file at `path`; throws NotRegularFileError or IoError.
std::uint64_t RegularFileSize(const std::string& path);
// The same for a file that may be missing, in one look at the path: nothing
// where FileExists would say false; otherwise what RegularFileSize gives or throws.
std::optional<std::uint64_t> RegularFileSizeIfPresent(const std::string& path);

// Reads the first `count` bytes; a shorter file is a "Read beyond end of file".
std::vector<std::uint8_t> ReadFileStart(const std::string& path, std::size_t count);
// The same into `out` (its size the count), for a file that may be missing:
// false, with nothing read, where FileExists would say false. `out` holds no
// sound bytes when it throws.
bool ReadFileStartIfPresent(const std::string& path, std::span<std::uint8_t> out);

// Reads a whole file of variable size, at most `limit` bytes; a longer one
// throws FileTooLargeError without being read. With Streams, a named pipe or
// a character device (the standard input, a pipe) is read too, up to the
// limit; its open never waits for a writer, and a named pipe that no program
// opens for writing within a few seconds reads as empty.
enum class Source { RegularFile, Streams };
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t limit,
                                        Source source = Source::RegularFile);
// The standard input to its end, at most `limit` bytes (FileTooLargeError past it).
std::vector<std::uint8_t> ReadStandardInput(std::size_t limit);

// Replaces (or creates) the file `path` names, atomically; keeps the old
// file's permission bits. A link is written through: the file it leads to
// gets the new bytes and the link stays. A dangling link creates the file it
// names. A target the user may not write is refused ("File access denied").
// Temporary files of earlier saves of the same target whose process is gone
// are removed first.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Throws what ReplaceFile would throw before it writes anything: for a target
// that is no regular file, or that the user may not write. For a caller that
// makes a copy of the old file first.
void RequireReplaceable(const std::string& path);

// Creates `path` with `bytes` only if it does not exist yet, atomically and
// without ever replacing a file that is there. Returns false when one was there.
// `mode` gives the permission bits; without it, those of a new file. Temporary
// files of earlier killed calls for the same name are removed first, as by ReplaceFile.
bool CreateFileOnce(const std::string& path, std::span<const std::uint8_t> bytes, int mode = -1);

// An existing regular file opened for reading (and writing) in place, never
// truncated. Opening for writing refuses a file the user may not write.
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
