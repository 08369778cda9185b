// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxAutostart.h"

#include "common/Escaping.h"
#include "common/SaveFile.h"
#include "corvane/BuildSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace corvane::platform {

namespace {

QString AutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/");
}

QString ExecOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    bool inEntry = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.startsWith(QLatin1String("Exec"))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec")) {
                return BackslashUnescape(QStringView(line).mid(equals + 1).trimmed());
            }
        }
    }
    return {};
}

// True when no file is left at path.
bool RemoveEntry(const QString& path)
{
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace

QString LinuxAutostart::EntryPath()
{
    return AutostartFolder() + QLatin1String(build::kAppId) + QStringLiteral(".desktop");
}

QString LinuxAutostart::OldEntryPath()
{
    return AutostartFolder() + QStringLiteral("corvane.desktop");
}

QString LinuxAutostart::ProgramOf(const QString& commandLine)
{
    const QString line = commandLine.trimmed();
    if (!line.startsWith(QLatin1Char('"'))) {
        return line.section(QLatin1Char(' '), 0, 0);
    }
    // Inside the quotes a backslash takes the next character as it is, and "%%" stands for one "%".
    QString program;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            return program;
        }
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') || (c == QLatin1Char('%') && next == QLatin1Char('%'))) {
            ++i;
        }
        if (i < line.size()) {
            program += line.at(i);
        }
    }
    return {};
}

bool LinuxAutostart::Enable(const QString& commandLine)
{
    const QString path = EntryPath();
    QDir().mkpath(QFileInfo(path).path());
    // Named and drawn as the menu entry, so the session's list of startup programs shows the same program.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Corvane\n"
                                   "Comment=Ends the working day at a chosen moment\n"
                                   "Exec=%1\n")
                        .arg(BackslashEscape(commandLine));
    // Once the program is uninstalled the session passes over the entry instead of failing at every login.
    const QString program = ProgramOf(commandLine);
    if (!program.isEmpty()) {
        entry += QStringLiteral("TryExec=%1\n").arg(BackslashEscape(program));
    }
    entry += QStringLiteral("Icon=%1\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n")
                 .arg(QLatin1String(build::kAppId));
    // Written beside the old entry and renamed into place, so a session never starts from half a file.
    const bool written = WriteWholeFile(path, entry.toUtf8());
    // Only once the new entry is in place, so that a failed write leaves the old one starting the program.
    return written && RemoveEntry(OldEntryPath());
}

QString LinuxAutostart::EntryCommandLine()
{
    const QString current = ExecOf(EntryPath());
    return current.isEmpty() ? ExecOf(OldEntryPath()) : current;
}

bool LinuxAutostart::Disable()
{
    const bool existed = QFileInfo::exists(EntryPath()) || QFileInfo::exists(OldEntryPath());
    // Both, whatever the first gives: an old entry left behind would go on starting the program.
    const bool removed = RemoveEntry(EntryPath());
    return RemoveEntry(OldEntryPath()) && removed && existed;
}

bool LinuxAutostart::IsEnabled()
{
    return !EntryCommandLine().isEmpty();
}

} // namespace corvane::platform
