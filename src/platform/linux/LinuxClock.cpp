// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxClock.h"

#include <ctime>

namespace corvane::platform {

SystemTime LinuxClock::GetLocalTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    SystemTime t;
    t.year = quint16(local.tm_year + 1900);
    t.month = quint16(local.tm_mon + 1);
    t.dayOfWeek = quint16(local.tm_wday);
    t.day = quint16(local.tm_mday);
    t.hour = quint16(local.tm_hour);
    t.minute = quint16(local.tm_min);
    t.second = quint16(local.tm_sec > 59 ? 59 : local.tm_sec); // a leap second would break the clock text
    t.milliseconds = quint16(now.tv_nsec / 1000000);
    return t;
}

} // namespace corvane::platform
