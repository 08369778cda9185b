// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Power.h"
#include "platform/linux/BusCall.h"

#include <QList>

namespace corvane::platform {

// Ends the session through the desktop's session manager or logind, puts the machine to sleep through logind.
class LinuxPower final : public Power
{
public:
    explicit LinuxPower(bool dryRun) : m_dryRun(dryRun) {}

    bool IsWindowsNT() override { return true; }
    // Linux has no token privilege to enable and no desktop process to end: logind and polkit decide.
    void EnableShutdownPrivilege() override {}
    void KillDesktopProcess() override {}
    bool ExitWindowsEx(quint32 flags, qint32 reason) override;
    qint32 SetSuspendState(qint32 hibernate, qint32 forceCritical, qint32 disableWakeEvent) override;

    // The calls that could carry out ExitWindowsEx(flags), in order of preference. Only the session manager
    // that owns its name now is listed.
    static QList<BusCall> ExitRoute(quint32 flags);
    static QList<BusCall> SleepRoute(bool hibernate, bool force);

private:
    bool m_dryRun;
};

} // namespace corvane::platform
