// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test (LD_PRELOAD): the disk below CORVANE_FULL_DISK_FOLDER fills up once
// CORVANE_FULL_DISK_BYTES bytes have been written to regular files there. The write that reaches the limit
// writes what still fits and returns that much, every later one fails with ENOSPC, as the kernel does on a full
// file system. Writes to other files, pipes and terminals pass untouched.
//
// A file system of a fixed size would need a mount, which a test may neither do to the machine nor count on in
// a container; the file size limit (RLIMIT_FSIZE) fails with EFBIG per file, not with ENOSPC for the disk.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<long long> g_written{0};

// Whether fd is a regular file below the folder.
bool OnFullDisk(int fd)
{
    static const char* const folder = std::getenv("CORVANE_FULL_DISK_FOLDER");
    struct stat info
    {
    };
    if (!folder || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // An unnamed new file (O_TMPFILE) reads as "<folder>/#1234 (deleted)", which is still below its folder.
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0) {
        return false;
    }
    path[length] = '\0';
    const size_t folderLength = std::strlen(folder);
    return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto next = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(::dlsym(RTLD_NEXT, "write"));
    if (count == 0 || !OnFullDisk(fd)) {
        return next(fd, data, count);
    }
    static const long long limit = [] {
        const char* bytes = std::getenv("CORVANE_FULL_DISK_BYTES");
        return bytes ? std::atoll(bytes) : 0LL;
    }();
    const long long left = limit - g_written.load();
    if (left <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = next(fd, data, size_t(left) < count ? size_t(left) : count);
    if (written > 0) {
        g_written += written;
    }
    return written;
}

ssize_t writev(int fd, const struct iovec* pieces, int count)
{
    // Rare for files; a piece at a time keeps the accounting of write().
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t written = write(fd, pieces[i].iov_base, pieces[i].iov_len);
        if (written < 0) {
            return total > 0 ? total : -1;
        }
        total += written;
        if (size_t(written) < pieces[i].iov_len) {
            break;
        }
    }
    return total;
}

} // extern "C"
