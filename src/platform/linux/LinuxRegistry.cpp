// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxRegistry.h"

#include "common/Escaping.h"
#include "common/SaveFile.h"
#include "corvane/BuildSettings.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane::platform {

namespace {

// Key and name are compared ignoring case, so "run" and "Run" both reach the autostart entry;
// every other pair goes to the per-user store.
bool IsRunValue(const QString& key, const QString& name)
{
    return key.compare(kRunKey, Qt::CaseInsensitive) == 0 && name.compare(kRunValueName, Qt::CaseInsensitive) == 0;
}

// Each registry key becomes its own section in the store, so two keys holding the same value name
// never collide.
QString RegistrySection(const QString& key)
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + key;
}

} // namespace

// The entry sits in the autostart folder under the user's config location, for example
// ~/.config/autostart/corvane.desktop when that location is ~/.config.
QString LinuxRegistry::AutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/corvane.desktop");
}

QString LinuxRegistry::StorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvane/registry.ini");
}

bool LinuxRegistry::WriteText(const QString& key, const QString& name, const QString& text)
{
    if (!IsRunValue(key, name)) {
        // The store's folder is made first so the write does not fail on a first run, when no
        // folder exists yet.
        QDir().mkpath(QFileInfo(StorePath()).path());
        return WriteProfileString(StorePath(), RegistrySection(key), name, text);
    }
    // The Exec text is backslash-escaped when written, so ReadText's unescape gives back the text
    // exactly as it was passed in.
    const QString path = AutostartEntryPath();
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
                              .arg(BackslashEscape(text), QLatin1String(build::kAppId));
    // Written beside the old entry and renamed into place, so a session never starts from half a file.
    return WriteWholeFile(path, entry.toUtf8());
}

// A missing or unreadable entry reads as an empty string, the same as a value that was never
// written.
QString LinuxRegistry::ReadText(const QString& key, const QString& name)
{
    if (!IsRunValue(key, name)) {
        return ReadProfileString(StorePath(), RegistrySection(key), name);
    }
    QFile file(AutostartEntryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    bool inEntry = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header resets the flag, so an Exec line under a later group such as
            // [Desktop Action x] is skipped.
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.startsWith(QLatin1String("Exec"))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // Only a key that is exactly Exec counts: "Exec = /bin/x" gives "/bin/x", while
            // "Exec[de]=..." or "ExecStart=..." is passed over.
            if (equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec")) {
                return BackslashUnescape(QStringView(line).mid(equals + 1).trimmed());
            }
        }
    }
    return {};
}

bool LinuxRegistry::DeleteValue(const QString& key, const QString& name)
{
    if (IsRunValue(key, name)) {
        // Deleting the Run value removes the whole autostart file; this returns false when there
        // was no file to remove.
        return QFile::remove(AutostartEntryPath());
    }
    ProfileFile store;
    // Returns false when the store cannot be loaded or holds no such value, so a second delete of
    // the same value reports false.
    if (!store.Load(StorePath()) || !store.Contains(RegistrySection(key), name)) {
        return false;
    }
    // The store has no delete of its own: an empty value reads as a missing one.
    store.SetValue(RegistrySection(key), name, QString());
    return store.Save(StorePath());
}

} // namespace corvane::platform
