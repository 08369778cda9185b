// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modSettings.h"

#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/SaveFile.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "settings/ProfileFile.h"
#include "timesync/TimeServers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
        messageBoxes().Show(QStringLiteral("Unable to write settings! Please check if you have got write "
                                           "permissions to ") +
                                SettingsPath + QStringLiteral("."),
                            QStringLiteral("Corvane"), MessageIcon::Information);
    }
}

bool SettingsFileMissing()
{
    return !FileExists(SettingsPath) && !QFileInfo::exists(SettingsPath);
}

QString ReadSetting(const QString& section, const QString& key, const QString& file)
{
    if (!FileExists(SettingsPath)) {
        // A file that exists but cannot be read (left behind by another user, say) still holds the user's
        // settings: it is not replaced, and the failed writes will say why.
        if (SettingsFileMissing()) {
            CreateDefaultSettings();
        }
        return {};
    }
    const QString path = file == QLatin1String("0") ? SettingsPath : file;
    ProfileFile profile;
    if (!profile.Load(path)) {
        return {};
    }
    return ReadLimit(profile.Value(section, key));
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
