// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace corvane::platform {

// What the power routines ask of the system. The flag arithmetic stays above this interface, so a backend
// sees exactly the flags and reason the caller composed.
class Power
{
public:
    virtual ~Power() = default;

    virtual bool IsWindowsNT() = 0;
    virtual void EnableShutdownPrivilege() = 0;
    virtual void KillDesktopProcess() = 0;
    // Ends the session; true when the request was accepted.
    virtual bool ExitWindowsEx(quint32 flags, qint32 reason) = 0;
    // Nonzero on success, 0 when the machine cannot or will not sleep.
    virtual qint32 SetSuspendState(qint32 hibernate, qint32 forceCritical, qint32 disableWakeEvent) = 0;
};

// ExitWindowsEx flags.
inline constexpr quint32 EWX_LOGOFF = 0;
inline constexpr quint32 EWX_SHUTDOWN = 1;
inline constexpr quint32 EWX_REBOOT = 2;
inline constexpr quint32 EWX_FORCE = 4;
inline constexpr quint32 EWX_POWEROFF = 8;
inline constexpr quint32 EWX_FORCEIFHUNG = 16;

} // namespace corvane::platform
