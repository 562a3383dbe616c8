// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <random>

#include "model/text/errors.h"
#include "model/files/file_io_shared.h"
#include "model/text/messages.h"

namespace vyr {

namespace {

using file_io_shared::Injector;
using file_io_shared::Limiter;
using file_io_shared::TempMark;

// Fails like the system call would when the test seam asks for it.
bool Faulted(FileOp op)
{
    if (!Injector())
        return false;
    if (const int e = Injector()(op)) {
        errno = e;
        return true;
    }
    return false;
}

[[noreturn]] void ThrowErrno(const std::string& path)
{
    throw FileError(errno, path);
}

int OpenFile(const std::string& path, int flags, mode_t mode = 0)
{
    if (Faulted(FileOp::Open))
        return -1;
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool CloseFile(int fd)
{
    const bool faulted = Faulted(FileOp::Close);
    const int saved = errno;
    const bool ok = ::close(fd) == 0;
    if (faulted) {
        errno = saved;
        return false;
    }
    return ok;
}

// Returns false with errno set; a zero-length write counts as a full disk.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, off_t offset, bool positioned)
{
    while (size > 0) {
        if (Faulted(FileOp::Write))
            return false;
        const std::size_t chunk = Limiter() ? std::min(size, Limiter()(size)) : size;
        const ssize_t n = positioned ? ::pwrite(fd, data, chunk, offset) : ::write(fd, data, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// Reads until `size` bytes or the end; returns the count, or -1 with errno.
ssize_t ReadAll(int fd, std::uint8_t* data, std::size_t size, off_t offset, bool positioned)
{
    std::size_t done = 0;
    while (done < size) {
        if (Faulted(FileOp::Read))
            return -1;
        const ssize_t n = positioned ? ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done))
                                     : ::read(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool SyncFile(int fd)
{
    if (Faulted(FileOp::Sync))
        return false;
    return ::fsync(fd) == 0;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// NAME.tmpPID-N: the process id lets a later save tell a leftover of a killed
// save from the temporary file of a save still under way.
std::string TempNameBeside(const std::string& path)
{
    return file_io_shared::TempNameBeside(path, static_cast<std::uint64_t>(::getpid()));
}

// No process of that id runs (kill() says EPERM for another user's).
bool ProcessGone(std::uint64_t process)
{
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// A save killed between creating its temporary file and the rename leaves
// that file behind. The next save of the same target removes those whose
// process is gone, and those of an earlier run that had this process's id;
// only names of exactly this target's pattern are touched, and never one of a
// live process or of this run (file_io_shared::IsLeftover).
void RemoveLeftovers(const std::string& target)
{
    const std::string folder = FolderPart(target);
    const std::string prefix = FileNamePart(target) + TempMark;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> gone;
    while (const dirent* entry = ::readdir(dir)) {
        const auto owner = file_io_shared::TempOwner(entry->d_name, prefix);
        if (file_io_shared::IsLeftover(owner, static_cast<std::uint64_t>(::getpid()), ProcessGone))
            gone.push_back(entry->d_name);
    }
    ::closedir(dir);
    for (const auto& name : gone) {
        const std::string leftover = folder.empty() ? name : (folder == "/" ? "/" : folder + "/") + name;
        struct stat st {};
        if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(leftover.c_str());
    }
}

// Writes `bytes` to a new temporary file beside `path` and syncs it. The
// folder itself is not synced: the rename gives old-or-new, never a mix, and a
// power loss right after a save may at worst bring back the previous file.
// Returns its name; on failure removes it and throws.
std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode)
{
    std::string temp = TempNameBeside(path);
    const int fd = OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd < 0)
        ThrowErrno(path);
    // open() narrows the mode by the umask; the kept bits of the old file win.
    // A folder that refuses the change still gets a correct file.
    (void)::fchmod(fd, mode);
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), 0, false) && SyncFile(fd);
    int error = errno;
    if (!CloseFile(fd) && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        ThrowErrno(path);
    }
    return temp;
}

msg::Text KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return VYR_TR_NOOP("Messages", "a folder");
    if (S_ISFIFO(mode))
        return VYR_TR_NOOP("Messages", "a named pipe");
    if (S_ISCHR(mode))
        return VYR_TR_NOOP("Messages", "a character device");
    if (S_ISBLK(mode))
        return VYR_TR_NOOP("Messages", "a block device");
    if (S_ISSOCK(mode))
        return VYR_TR_NOOP("Messages", "a socket");
    return VYR_TR_NOOP("Messages", "no file of a known kind");
}

// stat() of the file a path names, links followed; throws IoError but for a
// missing file, where it returns false.
bool StatTarget(const std::string& path, struct stat& st)
{
    if (::stat(path.c_str(), &st) == 0)
        return true;
    if (errno == ELOOP)
        throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
    if (errno == ENOENT)
        return false;
    ThrowErrno(path);
}

void RequireRegular(const std::string& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        throw NotRegularFileError(path, KindOf(st.st_mode));
}

// The user may write the existing file: the rename that replaces a file needs
// only the folder's write right, so the file's own protection is asked here.
void RequireWritable(const std::string& path)
{
    if (Faulted(FileOp::Access) || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        ThrowErrno(path);
}

// Opens a file that must be regular, which `st` has looked at before the
// open (links followed), so a device is never opened at all. It is looked at
// once more through the descriptor, in case something else took its place in
// between; the open itself is non-blocking, so a named pipe put there
// meanwhile cannot make it wait for a writer.
int OpenLookedAt(const std::string& path, struct stat& st, int flags)
{
    RequireRegular(path, st);
    const bool reading = (flags & O_ACCMODE) == O_RDONLY;
    if (!reading)
        RequireWritable(path);
    const int fd = OpenFile(path, flags | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP)
            throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
        ThrowErrno(path);
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        ThrowErrno(path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw NotRegularFileError(path, KindOf(st.st_mode));
    }
    // A regular file's reads never wait, O_NONBLOCK or not, so a descriptor
    // that only reads keeps it; one that writes is made blocking as asked.
    if (!reading)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int OpenRegular(const std::string& path, int flags)
{
    struct stat st {};
    if (!StatTarget(path, st)) {
        errno = ENOENT;
        ThrowErrno(path);
    }
    return OpenLookedAt(path, st, flags);
}

// Fills `out` from the start of `fd` and closes it; a shorter file is a
// "Read beyond end of file".
void ReadStartAndClose(int fd, const std::string& path, std::span<std::uint8_t> out)
{
    const ssize_t n = ReadAll(fd, out.data(), out.size(), 0, false);
    const int error = errno;
    ::close(fd);
    if (n < 0) {
        errno = error;
        ThrowErrno(path);
    }
    if (static_cast<std::size_t>(n) < out.size())
        throw IoError::ShortRead();
}

}  // namespace

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 || errno == ELOOP;
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderPart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

char PathSeparator()
{
    return '/';
}

bool EndsWithSeparator(const std::string& path)
{
    return !path.empty() && path.back() == '/';
}

std::string WholePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    const std::string folder = WorkingFolder();
    if (folder.empty())
        return path;
    return folder + (EndsWithSeparator(folder) ? "" : "/") + path;
}

std::string WorkingFolder()
{
    std::string folder(4096, '\0');
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        return {};
    folder.resize(folder.find('\0'));
    return folder;
}

bool NamesAreCodePage1252()
{
    return false;
}

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

FileStatus StatusOf(const std::string& path)
{
    FileStatus status;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return status;
    status.present = true;
    status.regular = S_ISREG(st.st_mode);
    status.folder = S_ISDIR(st.st_mode);
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.modified = st.st_mtime;
    status.mode = static_cast<unsigned>(st.st_mode & 07777);
    return status;
}

FolderListing ListFolder(const std::string& folder)
{
    if (Faulted(FileOp::Open))
        ThrowErrno(folder);
    // O_DIRECTORY refuses a named pipe or a device before an open could
    // wait on it; a link to a folder is the caller's to judge, so it is
    // followed here.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        ThrowErrno(folder);
    FolderListing listing;
    struct stat own {};
    if (::fstat(fd, &own) == 0) {
        listing.device = static_cast<std::uint64_t>(own.st_dev);
        listing.node = static_cast<std::uint64_t>(own.st_ino);
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int code = errno;
        ::close(fd);
        throw IoError::FromErrno(code, folder);
    }
    std::vector<FolderEntry>& entries = listing.entries;
    while (const dirent* found = ::readdir(dir)) {
        const std::string name = found->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry entry;
        entry.name = name;
        struct stat st {};
        if (::fstatat(::dirfd(dir), found->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // gone since the folder was read
        if (S_ISLNK(st.st_mode))
            entry.kind = FolderEntry::Kind::Link;
        else if (S_ISDIR(st.st_mode))
            entry.kind = FolderEntry::Kind::Folder;
        else if (S_ISREG(st.st_mode))
            entry.kind = FolderEntry::Kind::File;
        entry.device = static_cast<std::uint64_t>(st.st_dev);
        entry.node = static_cast<std::uint64_t>(st.st_ino);
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return listing;
}

void MakeFolders(const std::string& folder)
{
    if (folder.empty() || folder == "/")
        return;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return;
    MakeFolders(FolderPart(folder));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw FileError(errno, folder);
}

std::string FinalTarget(const std::string& path)
{
    std::string current = path;
    // As many links as the system itself follows before it calls it a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return current;
            ThrowErrno(current);
        }
        if (!S_ISLNK(st.st_mode))
            return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0)
            ThrowErrno(current);
        link.resize(static_cast<std::size_t>(n));
        if (!link.empty() && link.front() == '/') {
            current = link;
        } else {
            const std::string folder = FolderPart(current);
            current = folder.empty() ? link : (folder == "/" ? "/" : folder + "/") + link;
        }
    }
    throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
}

std::uint64_t RegularFileSize(const std::string& path)
{
    struct stat st {};
    if (!StatTarget(path, st)) {
        errno = ENOENT;
        ThrowErrno(path);
    }
    RequireRegular(path, st);
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::uint64_t> RegularFileSizeIfPresent(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP)
            throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
        return std::nullopt;
    }
    RequireRegular(path, st);
    return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> ReadFileStart(const std::string& path, std::size_t count)
{
    const int fd = OpenRegular(path, O_RDONLY);
    std::vector<std::uint8_t> buffer(count);
    ReadStartAndClose(fd, path, buffer);
    return buffer;
}

bool ReadFileStartIfPresent(const std::string& path, std::span<std::uint8_t> out)
{
    // One look at the path serves both questions, whether anything is there
    // (as FileExists answers it) and whether it is a regular file.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP)
            throw IoError(msg::LinkLoop(FileNamePart(path)), ELOOP);
        return false;
    }
    ReadStartAndClose(OpenLookedAt(path, st, O_RDONLY), path, out);
    return true;
}

namespace {

// A named pipe no program writes to is read as empty after this long.
constexpr int NamedPipeWaitMs = 5000;

// Reads `fd` to its end, at most `limit` bytes; closes it when `close` says so.
std::vector<std::uint8_t> ReadToLimit(int fd, const std::string& path, std::size_t limit, bool close = true)
{
    // Closed after the error is taken from errno, on every way out.
    const struct Closer {
        int fd;
        bool close;
        ~Closer()
        {
            if (close)
                ::close(fd);
        }
    } closer{fd, close};
    return file_io_shared::ReadToLimit(path, limit, [&](std::uint8_t* into, std::size_t want) {
        const ssize_t n = ReadAll(fd, into, want, 0, false);
        if (n < 0)
            ThrowErrno(path);
        return static_cast<std::size_t>(n);
    });
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t limit, Source source)
{
    struct stat st {};
    if (!StatTarget(path, st)) {
        errno = ENOENT;
        ThrowErrno(path);
    }
    int fd;
    if (S_ISREG(st.st_mode)) {
        if (static_cast<std::uint64_t>(st.st_size) > limit)
            throw FileTooLargeError(path, limit);
        fd = OpenLookedAt(path, st, O_RDONLY);
    } else {
        if (source != Source::Streams || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)))
            throw NotRegularFileError(path, KindOf(st.st_mode));
        fd = OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            ThrowErrno(path);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // A pipe read before its writer came would end at once, empty: wait a
        // while for the first bytes or the writer's end. A writer that is there
        // is then waited for as any reader of a pipe does; a pipe no program
        // opens for writing reads as empty, so the reader never hangs on it.
        if (S_ISFIFO(st.st_mode)) {
            pollfd ready{fd, POLLIN, 0};
            while (::poll(&ready, 1, NamedPipeWaitMs) < 0 && errno == EINTR) {
            }
        }
    }
    return ReadToLimit(fd, path, limit);
}

std::vector<std::uint8_t> ReadStandardInput(std::size_t limit)
{
    return ReadToLimit(STDIN_FILENO, "standard input", limit, false);
}

namespace {

// The file a replacing write of `path` replaces, and the mode the new one gets.
std::string ReplaceTarget(const std::string& path, mode_t& mode)
{
    // The temporary file goes beside the file the links lead to, so the rename
    // replaces that file and every link to it stays as it was.
    std::string target = FinalTarget(path);
    mode = NewFileMode();
    struct stat old {};
    if (StatTarget(target, old)) {
        if (!S_ISREG(old.st_mode))
            throw NotRegularFileError(path, KindOf(old.st_mode));
        RequireWritable(target);
        mode = old.st_mode & 07777;
    }
    return target;
}

}  // namespace

void RequireReplaceable(const std::string& path)
{
    mode_t mode;
    (void)ReplaceTarget(path, mode);
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    mode_t mode;
    const std::string target = ReplaceTarget(path, mode);
    RemoveLeftovers(target);

    const std::string temp = WriteTemporary(target, bytes, mode);
    if (Faulted(FileOp::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        ThrowErrno(target);
    }
}

bool CreateFileOnce(const std::string& path, std::span<const std::uint8_t> bytes, int mode)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return false;
    RemoveLeftovers(path);
    const std::string temp = WriteTemporary(path, bytes, mode < 0 ? NewFileMode() : static_cast<mode_t>(mode));
    // link() never replaces an existing file, unlike rename().
    const bool linked = !Faulted(FileOp::Link) && ::link(temp.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::unlink(temp.c_str());
    if (!linked) {
        if (error == EEXIST)
            return false;
        errno = error;
        ThrowErrno(path);
    }
    return true;
}

PatchFile::PatchFile(const std::string& path, Access access) : path_(path)
{
    fd_ = OpenRegular(path, access == Access::ReadOnly ? O_RDONLY : O_RDWR);
}

PatchFile::~PatchFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::uint64_t PatchFile::Size() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        ThrowErrno(path_);
    return static_cast<std::uint64_t>(st.st_size);
}

void PatchFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out)
{
    const ssize_t n = ReadAll(fd_, out.data(), out.size(), static_cast<off_t>(offset), true);
    if (n < 0)
        ThrowErrno(path_);
    if (static_cast<std::size_t>(n) < out.size())
        throw IoError::ShortRead();
}

void PatchFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    if (!WriteAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset), true))
        ThrowErrno(path_);
}

void PatchFile::Close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    if (!CloseFile(fd))
        ThrowErrno(path_);
}

}  // namespace vyr
