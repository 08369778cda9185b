// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include <QFile>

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

} // namespace corvane::test
