// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemTime.h"

#include <QDateTime>
#include <QString>

namespace corvane::platform {

// How an attempt to set the system clock ended. Only Set means the clock now shows the new moment.
enum class SetTimeResult
{
    Set,
    // The system keeps its clock by network time synchronization and will not take a manual setting.
    AutomaticSyncEnabled,
    // The user lacks the right to set the clock, or declined or cancelled the password prompt.
    AccessDenied,
    Failed,
};

class Clock
{
public:
    virtual ~Clock() = default;

    virtual SystemTime GetLocalTime() = 0;
    // The present instant in coordinated universal time: what moments are kept and compared in, so that no
    // change of the local time (daylight saving time, another zone) moves them.
    virtual QDateTime CurrentUtc() = 0;
    // utc is a moment in coordinated universal time; the local clock follows through the time zone.
    virtual SetTimeResult SetSystemTime(const SystemTime& utc) = 0;
};

// "2009-01-08 17:52:43 UTC": how a requested setting is written in logs and dry-run lines.
inline QString UtcText(const SystemTime& utc)
{
    QString text = QStringLiteral("%1-%2-%3 %4:%5:%6")
                       .arg(utc.year, 4, 10, QLatin1Char('0'))
                       .arg(utc.month, 2, 10, QLatin1Char('0'))
                       .arg(utc.day, 2, 10, QLatin1Char('0'))
                       .arg(utc.hour, 2, 10, QLatin1Char('0'))
                       .arg(utc.minute, 2, 10, QLatin1Char('0'))
                       .arg(utc.second, 2, 10, QLatin1Char('0'));
    if (utc.milliseconds != 0) {
        text += QStringLiteral(".%1").arg(utc.milliseconds, 3, 10, QLatin1Char('0'));
    }
    return text + QStringLiteral(" UTC");
}

} // namespace corvane::platform
