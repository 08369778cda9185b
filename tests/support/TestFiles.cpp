// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace corvane::test {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A write-only open that succeeds counts as writing past the folder's permissions. The probe file
// is removed whether or not it was created.
bool PermissionsBind(const QString& folder)
{
    QFile probe(folder + QStringLiteral("/.permission-probe"));
    const bool bypass = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return !bypass;
}

void WithFileSizeLimit(qint64 bytes, const std::function<void()>& work)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Restored after work, as is the saved limit, so later tests keep the original limit and
    // signal handling.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    work();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

QString StandardOutputOf(const std::function<void()>& work)
{
    QTemporaryFile capture;
    if (!capture.open()) {
        return QStringLiteral("<no capture file>");
    }
    // Flushing before the swap sends earlier buffered output to the real stdout. Flushing after
    // work makes its buffered output land in the capture file before dup2 restores the original
    // descriptor.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    work();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}

} // namespace corvane::test
