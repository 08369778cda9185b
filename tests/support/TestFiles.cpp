// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include <QFile>

#include <csignal>

#include <sys/resource.h>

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
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    work();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

} // namespace corvane::test
