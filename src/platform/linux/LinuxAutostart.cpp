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

QString LinuxAutostart::EntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/corvane.desktop");
}

bool LinuxAutostart::Enable(const QString& commandLine)
{
    const QString path = EntryPath();
    QDir().mkpath(QFileInfo(path).path());
    // Named and drawn as the menu entry, so the session's list of startup programs shows the same program.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Corvane\n"
                                         "Comment=Ends the working day at a chosen moment\n"
                                         "Exec=%1\n"
                                         "Icon=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(BackslashEscape(commandLine), QLatin1String(build::kAppId));
    // Written beside the old entry and renamed into place, so a session never starts from half a file.
    return WriteWholeFile(path, entry.toUtf8());
}

QString LinuxAutostart::EntryCommandLine()
{
    QFile file(EntryPath());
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

bool LinuxAutostart::Disable()
{
    return QFile::remove(EntryPath());
}

bool LinuxAutostart::IsEnabled()
{
    return !EntryCommandLine().isEmpty();
}

} // namespace corvane::platform
