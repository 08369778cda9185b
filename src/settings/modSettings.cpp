// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modSettings.h"

#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/ReadFile.h"
#include "common/SaveFile.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "settings/ProfileFile.h"
#include "timesync/TimeServers.h"

#include <QCoreApplication>
#include <QStringList>

namespace corvane {

using namespace platform;

void WriteSetting(Setting setting, const QString& value)
{
    const SettingInfo& info = About(setting);
    // Every write reads the file afresh, so nothing cached can outlive a change made on disk.
    if (!WriteProfileString(SettingsPath(), QLatin1String(info.section), QLatin1String(info.key), value)) {
        // A file that could not be read is never written over: its keys would be lost.
        const QString unread = SettingsReadProblem();
        messageBoxes().Show(unread.isEmpty()
                                ? QCoreApplication::translate("modSettings", "Unable to write settings! Please check "
                                                                             "if you have got write permissions to %1.")
                                      .arg(SettingsPath())
                                : unread,
                            QStringLiteral("Corvane"), MessageIcon::Information);
    }
}

bool SettingsFileMissing()
{
    return ProbeFile(SettingsPath()) == FileState::Missing;
}

QString SettingsReadProblem()
{
    switch (ProbeFile(SettingsPath())) {
    case FileState::NotRegular:
        return QCoreApplication::translate("modSettings", "Unable to read settings! %1 is not a regular file. Corvane "
                                                          "goes on with its default settings and leaves it as it is.")
            .arg(SettingsPath());
    case FileState::Unreadable:
        return QCoreApplication::translate(
                   "modSettings", "Unable to read settings! Please check if you have got read permissions to "
                                  "%1. Corvane goes on with its default settings and leaves the file as it is.")
            .arg(SettingsPath());
    case FileState::Readable:
    case FileState::Missing:
        break;
    }
    return {};
}

QString ReadSetting(Setting setting)
{
    // The user's settings may still be in a file that cannot be read now: it is left as it is, and the start says
    // why it is not used.
    return Options::Load(SettingsPath()).Text(setting);
}

void CreateDefaultSettings()
{
    const QByteArray bytes = (DefaultSettingsLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const bool written = WriteWholeFile(AppFolder() + QStringLiteral("settings.ini"), bytes);
    if (!written) {
        messageBoxes().Show(QCoreApplication::translate("modSettings", "Error while creating settings file!"),
                            QStringLiteral("Corvane"), MessageIcon::Critical);
    }
    // A first start lays out the server list beside the settings; a list already there is the user's.
    WriteDefaultTimeServers();
}

} // namespace corvane
