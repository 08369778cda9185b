// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealBinary.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {

// Copies the built program in as "corvane" and creates the empty "portable" file beside it; the
// QFile closes when it leaves scope, so both exist before any Start.
RealBinary::RealBinary()
{
    QFile::copy(QStringLiteral(CORVANE_BINARY), Path());
    QFile portable(m_folder.path() + QStringLiteral("/portable"));
    portable.open(QIODevice::WriteOnly);
}

QStringList RealBinary::FolderEntries() const
{
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QProcess* RealBinary::Start(const QStringList& arguments)
{
    return Start(arguments, QProcessEnvironment::systemEnvironment());
}

// The QProcess has no parent, so the caller owns it and must delete it. Its working directory is
// the copy's folder. The result of waitForStarted is not checked, so the caller reads state() to
// know whether it runs.
QProcess* RealBinary::Start(const QStringList& arguments, const QProcessEnvironment& environment)
{
    auto* process = new QProcess();
    process->setWorkingDirectory(Folder());
    process->setProcessEnvironment(environment);
    process->start(Path(), arguments);
    process->waitForStarted();
    return process;
}

// IN_CLOSE_NOWRITE reports each file in the folder that was opened read-only and then closed. An
// event for the server list therefore means the program has finished reading it. When
// inotify_init1 fails, m_fd stays negative and the wait returns false at once.
LoadWatch::LoadWatch(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd >= 0) {
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE);
    }
}

LoadWatch::~LoadWatch()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool LoadWatch::WaitUntilFilesLoaded(QProcess& program)
{
    QElapsedTimer waited;
    waited.start();
    // Events are variable-length records: a header, then len bytes of name. With a 16-byte header
    // and len 16, the next record starts 32 bytes on.
    alignas(inotify_event) char buffer[4096];
    while (m_fd >= 0 && waited.elapsed() < 60000) {
        // Checked every round, so a program that exits early ends the wait at once instead of
        // after the minute.
        if (program.waitForFinished(0) || program.state() == QProcess::NotRunning) {
            return false;
        }
        pollfd ready{m_fd, POLLIN, 0};
        // The 50 ms poll bounds how long a program's end or the deadline goes unnoticed; a timeout
        // or a poll error only loops again.
        if (::poll(&ready, 1, 50) <= 0) {
            continue;
        }
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event with len 0 concerns the folder itself and carries no name.
            if (event->len > 0 && qstrcmp(event->name, "timeservers.txt") == 0) {
                return true;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

// Matches on the inode alone. For inode 1234567 the suffix is ":1234567", which matches the field
// "08:01:1234567" but not ":11234567". A missing file or an unreadable /proc/locks gives 0.
qint64 LockHolder(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // 1: FLOCK  ADVISORY  WRITE 12345 08:01:1234567 0 EOF
    const QString inodeSuffix = QStringLiteral(":%1").arg(info.st_ino);
    const QStringList lines = QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 6 && fields.at(1) == QStringLiteral("FLOCK") && fields.at(5).endsWith(inodeSuffix)) {
            return fields.at(4).toLongLong();
        }
    }
    return 0;
}

// Recurses into subfolders and includes hidden files, giving paths such as "sub/a.txt". Sorting
// makes the list comparable whatever order the directory yields.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

} // namespace corvane::test
