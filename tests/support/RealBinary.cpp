// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealBinary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include <sys/stat.h>

namespace corvane::test {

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

QProcess* RealBinary::Start(const QStringList& arguments, const QProcessEnvironment& environment)
{
    auto* process = new QProcess();
    process->setWorkingDirectory(Folder());
    process->setProcessEnvironment(environment);
    process->start(Path(), arguments);
    process->waitForStarted();
    return process;
}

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
