// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modRegistry.h"

#include "platform/Platform.h"
#include "settings/modSettings.h"

namespace corvane {

using namespace platform;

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
    // The stored setting is set to "0" first and the entry is removed only when one exists.
    WriteSetting(Setting::RunOnStartup, QStringLiteral("0"));
    if (autostart().IsEnabled()) {
        autostart().Disable();
    }
}

void EnableAutostart(bool runMinimized, bool autoTimer)
{
    // Removing any existing entry first means the entry written next is the only one, with the
    // options asked for now.
    DisableAutostart();
    WriteSetting(Setting::RunOnStartup, QStringLiteral("1"));
    autostart().Enable(
        AutostartCommandLine(session().ProgramPath(), session().ProgramOptions(), runMinimized, autoTimer));
}

} // namespace corvane
