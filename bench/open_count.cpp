// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into each program the start-up benchmark starts
// (LD_PRELOAD=libopen_count.so): counts the distinct files the program
// opens through the C library (open, openat, fopen and their 64-bit forms,
// successful calls only), and when the program ends adds the files mapped
// into it (/proc/self/maps), which catches the shared libraries and plugins
// the dynamic loader opens with its own system calls, out of this library's
// reach. The programs end with _Exit at their first paint, which runs no
// destructor, so the report is written from _Exit and _exit (caught here
// too) as well as at an ordinary exit. Writes to the file named by
// OPEN_COUNT_REPORT:
//   files N       distinct files opened or mapped
//   plugins N     distinct files still mapped from a Qt plugin folder
//                 (".../plugins/..."): loaded, not only looked at for metadata
// and, with OPEN_COUNT_LIST set, every one of those paths after them.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <string>

namespace {

struct Seen {
    std::mutex lock;
    std::set<std::string> paths;
};

Seen& seen()
{
    static Seen* s = new Seen;  // never destroyed: opens may come after exit handlers
    return *s;
}

thread_local bool inside = false;  // the set's own allocations never open files, but be sure

void Note(int dirfd, const char* path)
{
    if (!path || inside)
        return;
    inside = true;
    std::string key;
    if (path[0] != '/' && dirfd != AT_FDCWD) {
        char link[64], dir[4096];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t n = readlink(link, dir, sizeof dir - 1);
        key = n > 0 ? std::string(dir, static_cast<size_t>(n)) + "/" : std::string("?/");
    }
    key += path;
    {
        std::lock_guard<std::mutex> guard(seen().lock);
        seen().paths.insert(key);
    }
    inside = false;
}

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool TakesMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

bool reported = false;

__attribute__((destructor)) void Report()
{
    if (reported)
        return;
    reported = true;
    const char* out = getenv("OPEN_COUNT_REPORT");
    if (!out)
        return;
    inside = true;
    std::set<std::string> all, mapped;
    {
        std::lock_guard<std::mutex> guard(seen().lock);
        all = seen().paths;
    }
    static const auto realFopen = Next<FILE* (*)(const char*, const char*)>("fopen");
    if (FILE* maps = realFopen("/proc/self/maps", "r")) {
        char line[4608];
        while (fgets(line, sizeof line, maps)) {
            const char* slash = strchr(line, '/');
            if (!slash)
                continue;
            std::string path(slash);
            while (!path.empty() && (path.back() == '\n' || path.back() == ' '))
                path.pop_back();
            mapped.insert(path);
        }
        fclose(maps);
    }
    all.insert(mapped.begin(), mapped.end());
    all.erase("/proc/self/maps");
    int files = 0, plugins = 0;
    for (const std::string& path : all)
        files += path.find("libopen_count") == std::string::npos ? 1 : 0;
    // A plugin is loaded when it is mapped; Qt only reads the others' metadata.
    for (const std::string& path : mapped)
        plugins += path.find("/plugins/") != std::string::npos ? 1 : 0;
    if (FILE* f = realFopen(out, "w")) {
        fprintf(f, "files %d\nplugins %d\n", files, plugins);
        if (getenv("OPEN_COUNT_LIST"))
            for (const std::string& path : all)
                fprintf(f, "%s\n", path.c_str());
        fclose(f);
    }
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = real(path, flags, mode);
    if (fd >= 0)
        Note(AT_FDCWD, path);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = real(path, flags, mode);
    if (fd >= 0)
        Note(AT_FDCWD, path);
    return fd;
}

int openat(int dirfd, const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = real(dirfd, path, flags, mode);
    if (fd >= 0)
        Note(dirfd, path);
    return fd;
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(int, const char*, int, ...)>("openat64");
    mode_t mode = 0;
    if (TakesMode(flags)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = real(dirfd, path, flags, mode);
    if (fd >= 0)
        Note(dirfd, path);
    return fd;
}

FILE* fopen(const char* path, const char* mode)
{
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen");
    FILE* f = real(path, mode);
    if (f)
        Note(AT_FDCWD, path);
    return f;
}

FILE* fopen64(const char* path, const char* mode)
{
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen64");
    FILE* f = real(path, mode);
    if (f)
        Note(AT_FDCWD, path);
    return f;
}

[[noreturn]] void _Exit(int status)
{
    static const auto real = Next<void (*)(int)>("_Exit");
    Report();
    real(status);
    __builtin_unreachable();
}

[[noreturn]] void _exit(int status)
{
    static const auto real = Next<void (*)(int)>("_exit");
    Report();
    real(status);
    __builtin_unreachable();
}

}  // extern "C"
