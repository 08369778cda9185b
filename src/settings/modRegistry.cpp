// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modRegistry.h"

#include "platform/Platform.h"
#include "settings/modSettings.h"

namespace corvane {

using namespace platform;

// Registry failures are passed over in silence: the option and its key change all the same.
void WriteRegistryText(const QString& key, const QString& name, const QString& text)
{
    registry().WriteText(key, name, text);
}

QString ReadRegistryText(const QString& key, const QString& name)
{
    return registry().ReadText(key, name);
}

void DeleteRegistryValue(const QString& key, const QString& name)
{
    registry().DeleteValue(key, name);
}

void WriteRunValue(const QString& name, const QString& text)
{
    WriteRegistryText(kRunKey, name, text);
}

QString ReadRunValue()
{
    return ReadRegistryText(kRunKey, kRunValueName);
}

void DeleteRunValue(const QString& name)
{
    DeleteRegistryValue(kRunKey, name);
}

QString AutostartCommandLine(const QString& programPath, const QStringList& options, bool minimized, bool autoTimer)
{
    // Inside double quotes an Exec line escapes ", `, $ and \ with a backslash; % starts a field code.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        } else if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += c;
    }
    QString line = QLatin1Char('"') + quoted + QLatin1Char('"');
    for (const QString& option : options) {
        line += QLatin1Char(' ') + option;
    }
    if (minimized) {
        line += QStringLiteral(" minimized");
    }
    if (autoTimer) {
        line += QStringLiteral(" autotimer");
    }
    return line;
}

void DisableAutostart()
{
    WriteSetting(Setting::RunOnStartup, QStringLiteral("0"));
    if (ReadRunValue().isEmpty()) {
        return;
    }
    DeleteRunValue(kRunValueName);
}

void EnableAutostart(bool runMinimized, bool autoTimer)
{
    DisableAutostart();
    WriteSetting(Setting::RunOnStartup, QStringLiteral("1"));
    WriteRunValue(kRunValueName,
                  AutostartCommandLine(session().ProgramPath(), session().ProgramOptions(), runMinimized, autoTimer));
}

void EnableAutoEndTasks()
{
    WriteRegistryText(kDesktopKey, kAutoEndTasksName, QStringLiteral("1"));
}

void DisableAutoEndTasks()
{
    WriteRegistryText(kDesktopKey, kAutoEndTasksName, QStringLiteral("0"));
}

} // namespace corvane
