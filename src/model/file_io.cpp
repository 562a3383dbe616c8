/*
 * Reads and writes whole blocks through POSIX calls and turns their failures into IoError. The
 * low-level helpers report failure by return value and errno, and the functions above them throw,
 * so errno is saved before any cleanup call that could change it. ReplaceFile and CreateFileOnce
 * both write and sync a temporary file, then put it in place with rename or link. PatchFile
 * instead works on the open file itself, at given offsets.
 */
#include "model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "model/errors.h"

namespace vyr {

namespace {

FaultInjector& Injector()
{
    static FaultInjector injector;
    return injector;
}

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
    throw IoError::FromErrno(errno, path);
}

int OpenFile(const std::string& path, int flags, mode_t mode = 0)
{
    if (Faulted(FileOp::Open))
        return -1;
    int fd;
    // A signal can interrupt the open before it has done anything, so it is tried again.
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool CloseFile(int fd)
{
    // The descriptor is closed even when a fault is asked for, so a failing test leaks nothing.
    // The requested errno is put back afterwards, because close may change it.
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
    // A write may take fewer bytes than asked: of 100 bytes the first may take 60, and the next
    // turn then sends 40 from offset + 60. The offset matters only to positioned writes.
    while (size > 0) {
        if (Faulted(FileOp::Write))
            return false;
        const ssize_t n = positioned ? ::pwrite(fd, data, size, offset) : ::write(fd, data, size);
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
        // The end of the file is no error here; callers compare the count with what they asked
        // for.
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
    // The umask can be read only by setting it, so it is put back at once. A umask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string TempNameBeside(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    // Staying in the same folder keeps rename and link within one file system. The process id and
    // random seed set programs apart, the counter sets calls apart, and O_EXCL in WriteTemporary
    // refuses a name that is taken all the same.
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(seed ^ counter++);
}

// Writes `bytes` to a new temporary file beside `path` and syncs it. The
// folder itself is not synced: the rename gives old-or-new, never a mix, and a
// power loss right after a save may at worst bring back the previous file.
// Returns its name; on failure removes it and throws.
std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode)
{
    const std::string temp = TempNameBeside(path);
    const int fd = OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd < 0)
        ThrowErrno(path);
    // open() narrows the mode by the umask; the kept bits of the old file win.
    // A folder that refuses the change still gets a correct file.
    (void)::fchmod(fd, mode);
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), 0, false) && SyncFile(fd);
    // Kept before close and unlink can change it. A close error counts only when nothing failed
    // earlier, so the first cause is the one reported.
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

}  // namespace

void SetFaultInjector(FaultInjector injector)
{
    Injector() = std::move(injector);
}

bool FileExists(const std::string& path)
{
    struct stat st{};
    // Links are followed. Any failure of stat reads as absent, even one for lack of permission,
    // and so does a folder.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderPart(const std::string& path)
{
    // "/a/b" gives "/a", "/a" gives "/", and a bare name gives an empty string.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::vector<std::uint8_t> ReadFileStart(const std::string& path, std::size_t count)
{
    const int fd = OpenFile(path, O_RDONLY);
    if (fd < 0)
        ThrowErrno(path);
    std::vector<std::uint8_t> buffer(count);
    const ssize_t n = ReadAll(fd, buffer.data(), count, 0, false);
    // The close that follows could overwrite the errno ReadAll left.
    const int error = errno;
    ::close(fd);
    if (n < 0) {
        errno = error;
        ThrowErrno(path);
    }
    if (static_cast<std::size_t>(n) < count)
        throw IoError::ShortRead();
    return buffer;
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    mode_t mode = NewFileMode();
    struct stat old{};
    // An existing file passes on its permission bits, set-id and sticky bits included; otherwise
    // the mode of a new file stands.
    if (::stat(path.c_str(), &old) == 0)
        mode = old.st_mode & 07777;

    const std::string temp = WriteTemporary(path, bytes, mode);
    // Until the rename succeeds the old file is untouched, so a failure only has the temporary to
    // clear away.
    if (Faulted(FileOp::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        ThrowErrno(path);
    }
}

bool CreateFileOnce(const std::string& path, std::span<const std::uint8_t> bytes, int mode)
{
    // Saves writing a temporary for nothing. A file that appears after this test is still caught
    // by the link below.
    if (FileExists(path))
        return false;
    const std::string temp = WriteTemporary(path, bytes, mode < 0 ? NewFileMode() : static_cast<mode_t>(mode));
    // link() never replaces an existing file, unlike rename().
    const bool linked = !Faulted(FileOp::Link) && ::link(temp.c_str(), path.c_str()) == 0;
    // The temporary name is removed either way: once linked, the data lives on under path.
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
    // Without O_CREAT a missing file throws; it is not created empty.
    fd_ = OpenFile(path, access == Access::ReadOnly ? O_RDONLY : O_RDWR);
    if (fd_ < 0)
        ThrowErrno(path);
}

PatchFile::~PatchFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::uint64_t PatchFile::Size() const
{
    struct stat st{};
    if (::fstat(fd_, &st) != 0)
        ThrowErrno(path_);
    return static_cast<std::uint64_t>(st.st_size);
}

void PatchFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out)
{
    // Positioned reads leave the file position alone. When the file ends early, the start of out
    // may already be filled.
    const ssize_t n = ReadAll(fd_, out.data(), out.size(), static_cast<off_t>(offset), true);
    if (n < 0)
        ThrowErrno(path_);
    if (static_cast<std::size_t>(n) < out.size())
        throw IoError::ShortRead();
}

void PatchFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    // A failure part way leaves the bytes written so far in the file.
    if (!WriteAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset), true))
        ThrowErrno(path_);
}

void PatchFile::Close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // Cleared before closing, so neither a second Close nor the destructor closes the same number
    // again, even when this call throws.
    fd_ = -1;
    if (!CloseFile(fd))
        ThrowErrno(path_);
}

}  // namespace vyr
