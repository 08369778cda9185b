// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace corvane::test {

// A copy of the built corvane in a temporary folder marked portable, so the program keeps its files there.
class RealBinary
{
public:
    RealBinary();

    QString Folder() const { return m_folder.path(); }
    QString Path() const { return m_folder.path() + QStringLiteral("/corvane"); }
    // The folder's entries, "portable" and the program itself included.
    QStringList FolderEntries() const;

    // Started with the test's private environment, or with the one given.
    QProcess* Start(const QStringList& arguments);
    QProcess* Start(const QStringList& arguments, const QProcessEnvironment& environment);

private:
    QTemporaryDir m_folder;
};

// Watches a program folder, from its construction on, for the start of the program to read its server list,
// which comes right after loading settings.ini and schedule.ini: by then the start has read both files.
class LoadWatch
{
public:
    explicit LoadWatch(const QString& folder);
    ~LoadWatch();
    LoadWatch(const LoadWatch&) = delete;
    LoadWatch& operator=(const LoadWatch&) = delete;

    // False when the program ended first, or had not got so far after a minute (a start takes a fraction of a
    // second; only a machine that is very busy takes longer).
    bool WaitUntilFilesLoaded(QProcess& program);

private:
    int m_fd = -1;
};

// The process that holds the flock on the file, read from /proc/locks; 0 when nobody holds it.
qint64 LockHolder(const QString& path);

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString& folder);

} // namespace corvane::test
