// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace corvane {

// kind: 1 shut down and power off, 2 reboot, 4 log off. mode: 1 force, 2 force only hung applications, 0 neither.
// False when the system refused or could not take the request.
bool ExitSystem(qint32 kind, qint32 mode);
void EnableShutdownPrivilege();
bool IsWindowsNT();
void KillDesktopProcess();

// The ExitWindowsEx flags for a kind and mode.
quint32 ExitFlags(qint32 kind, qint32 mode);

// Hibernate (or suspend), nonzero on success.
qint32 SetSuspendState(bool hibernate, bool forceCritical, bool disableWakeEvent);

} // namespace corvane
