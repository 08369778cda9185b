// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/modTPShutDown.h"

#include "platform/Platform.h"

namespace corvane {

using namespace platform;

quint32 ExitFlags(qint32 kind, qint32 mode)
{
    quint32 flags = 0;
    switch (kind) {
    case 1:
        flags = EWX_SHUTDOWN | EWX_POWEROFF;
        break;
    case 2:
        flags = EWX_REBOOT;
        break;
    default: // 4, log off, and anything unknown
        flags = EWX_LOGOFF;
        break;
    }
    if (mode == 1) {
        flags |= EWX_FORCE;
    } else if (mode == 2) {
        flags |= EWX_FORCEIFHUNG;
    }
    return flags;
}

bool ExitSystem(qint32 kind, qint32 mode)
{
    if (IsWindowsNT()) {
        EnableShutdownPrivilege();
    }
    const quint32 flags = ExitFlags(kind, mode);
    if (kind == 4 && mode == 1 && !IsWindowsNT()) {
        KillDesktopProcess();
    }
    // No reason code is composed: every bit set. The session ends on its own once the request is accepted.
    return power().ExitWindowsEx(flags, -1);
}

void EnableShutdownPrivilege()
{
    power().EnableShutdownPrivilege();
}

bool IsWindowsNT()
{
    return power().IsWindowsNT();
}

void KillDesktopProcess()
{
    power().KillDesktopProcess();
}

qint32 SetSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent)
{
    return power().SetSuspendState(hibernate ? 1 : 0, forceCritical ? 1 : 0, disableWakeEvent ? 1 : 0);
}

} // namespace corvane
