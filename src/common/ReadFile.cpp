// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReadFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Opened for reading, or -1 with the state that stands in the way.
int OpenRegular(const QString& path, FileState& state)
{
    if (path.isEmpty()) {
        state = FileState::Missing;
        return -1;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        state = (errno == ENOENT || errno == ENOTDIR) ? FileState::Missing : FileState::Unreadable;
        return -1;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        state = FileState::NotRegular;
        return -1;
    }
    state = FileState::Readable;
    return fd;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves undefined stay the C1 controls of the
// same number, so that they too come back as they were.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

FileState ProbeFile(const QString& path)
{
    FileState state = FileState::Missing;
    const int fd = OpenRegular(path, state);
    if (fd >= 0) {
        ::close(fd);
    }
    return state;
}

FileState ReadWholeFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    FileState state = FileState::Missing;
    const int fd = OpenRegular(path, state);
    if (fd < 0) {
        return state;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileState::Unreadable;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileState::Unreadable;
    }
    return FileState::Readable;
}

QString DecodeFileText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) {
        return QString::fromUtf8(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        *out++ = (c >= 0x80 && c < 0xA0) ? kWindows1252[c - 0x80] : char16_t(c);
    }
    return text;
}

} // namespace corvane
