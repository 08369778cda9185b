// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "platform/linux/BusCall.h"

#include <ctime>
#include <functional>
#include <optional>

namespace corvane::platform {

// Reads the clock from the kernel; sets it through systemd-timedated, which asks polkit, or, where no timedated
// answers, directly when the process holds the right to.
class LinuxClock final : public Clock
{
public:
    // The direct way, clock_settime(CLOCK_REALTIME). Held apart so that tests can put a harmless one in its place:
    // a test process may well have the right to set the machine's clock.
    struct DirectSetting
    {
        std::function<bool()> permitted;              // the process holds CAP_SYS_TIME
        std::function<int(const timespec&)> setClock; // 0, or the errno of the failure
    };
    static DirectSetting RealDirectSetting();

    LinuxClock(bool dryRun, DirectSetting direct);

    SystemTime GetLocalTime() override;
    QDateTime CurrentUtc() override;
    SetTimeResult SetSystemTime(const SystemTime& utc) override;

    // timedated's SetTime(usec_utc, relative = false, interactive = true); nullopt for a moment that is no date or
    // lies before 1970.
    static std::optional<BusCall> SetTimeCall(const SystemTime& utc);

private:
    SetTimeResult SetDirectly(qint64 microseconds);

    bool m_dryRun;
    DirectSetting m_direct;
};

} // namespace corvane::platform
