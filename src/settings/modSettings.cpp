// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modSettings.h"

#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/ReadFile.h"
#include "common/SaveFile.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "settings/ProfileFile.h"
#include "timesync/TimeServers.h"

#include <QStringList>

namespace corvane {

using namespace platform;

const QStringList& DefaultSettingsLines()
{
    static const QStringList lines = {
        QStringLiteral("[General]"),
        QStringLiteral("RunOnStartup=0"),
        QStringLiteral("AutoTimer=0"),
        QStringLiteral("RunMinimized=0"),
        QStringLiteral("MinimizeToTray=1"),
        QStringLiteral("DefaultAction=0"),
        QStringLiteral("FileName="),
        QStringLiteral("FileParameters="),
        QStringLiteral("Message=Alert!"),
        QStringLiteral("ForceShutdown=1"),
        QStringLiteral("MinVolume=0"),
        QStringLiteral("CloseMinimize=0"),
        QStringLiteral("ShutDownConfirmation=1"),
        QStringLiteral("ShutdownConfirmationTimeout=10"),
        QStringLiteral("NoNoticeOnStartup=0"),
        QStringLiteral("DecreaseVolume=0"),
        QStringLiteral("EnableScheduling=1"),
        QStringLiteral("StartProgram=0"),
        QStringLiteral("StartProgramFile="),
        QStringLiteral("StartProgramParams="),
        QStringLiteral("StartProgramTime="),
        QStringLiteral("[Time]"),
        QStringLiteral("UseAbsoluteTime=0"),
        QStringLiteral("RelativeMinutes=5"),
        QStringLiteral("AbsoluteHour=-1"),
        QStringLiteral("AbsoluteMin=-1"),
        QStringLiteral("AbsoluteSec=-1"),
        QStringLiteral("[WindowPos]"),
        QStringLiteral("frmMainX="),
        QStringLiteral("frmMainY="),
    };
    return lines;
}

void WriteSetting(const QString& section, const QString& key, const QString& value)
{
    // Every write reads the file afresh, so nothing cached can outlive a change made on disk.
    if (!WriteProfileString(SettingsPath, section, key, value)) {
        // A file that could not be read is never written over: its keys would be lost.
        const QString unread = SettingsReadProblem();
        messageBoxes().Show(unread.isEmpty() ? QStringLiteral("Unable to write settings! Please check if you have got "
                                                              "write permissions to ") +
                                                   SettingsPath + QStringLiteral(".")
                                             : unread,
                            QStringLiteral("Corvane"), MessageIcon::Information);
    }
}

bool SettingsFileMissing()
{
    return ProbeFile(SettingsPath) == FileState::Missing;
}

QString SettingsReadProblem()
{
    switch (ProbeFile(SettingsPath)) {
    case FileState::NotRegular:
        return QStringLiteral("Unable to read settings! %1 is not a regular file. Corvane goes on with its default "
                              "settings and leaves it as it is.")
            .arg(SettingsPath);
    case FileState::Unreadable:
        return QStringLiteral("Unable to read settings! Please check if you have got read permissions to %1. "
                              "Corvane goes on with its default settings and leaves the file as it is.")
            .arg(SettingsPath);
    case FileState::Readable:
    case FileState::Missing:
        break;
    }
    return {};
}

QString DefaultSetting(const QString& section, const QString& key)
{
    static const ProfileFile defaults = [] {
        ProfileFile profile;
        profile.Read(DefaultSettingsLines().join(QStringLiteral("\r\n")).toUtf8());
        return profile;
    }();
    return defaults.Value(section, key);
}

QString ReadSetting(const QString& section, const QString& key, const QString& file)
{
    const bool settings = file == QLatin1String("0");
    const QString path = settings ? SettingsPath : file;
    const QString fallback = settings ? DefaultSetting(section, key) : QString();
    QByteArray bytes;
    switch (ReadWholeFile(path, bytes)) {
    case FileState::Readable:
        break;
    case FileState::Missing:
        if (settings) {
            CreateDefaultSettings();
        }
        return fallback;
    case FileState::NotRegular:
    case FileState::Unreadable:
        // The user's settings are still in there: the file is not replaced, and the start says why it is not
        // used.
        return fallback;
    }
    ProfileFile profile;
    profile.Read(std::move(bytes));
    return profile.Contains(section, key) ? ReadLimit(profile.Value(section, key)) : fallback;
}

void CreateDefaultSettings()
{
    const QByteArray bytes = (DefaultSettingsLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const bool written = WriteWholeFile(AppFolder + QStringLiteral("settings.ini"), bytes);
    if (!written) {
        messageBoxes().Show(QStringLiteral("Error while creating settings file!"), QStringLiteral("Corvane"),
                            MessageIcon::Critical);
    }
    // A first start lays out the server list beside the settings; a list already there is the user's.
    WriteDefaultTimeServers();
}

double SettingNumber(const QString& value)
{
    return LeadingNumber(value);
}

bool SettingFlag(const QString& value)
{
    return SettingNumber(value) == 1;
}

} // namespace corvane
