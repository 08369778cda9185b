// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Power.h"

namespace corvane::platform {

// Ends the session through the desktop's session manager or logind, puts the machine to sleep through logind.
class LinuxPower final : public Power
{
public:
    explicit LinuxPower(bool dryRun) : m_dryRun(dryRun) {}

    bool PowerOff(bool forced) override;
    bool Reboot(bool forced) override;
    bool LogOff(bool forced) override;
    bool Suspend(bool forced) override;
    bool Hibernate(bool forced) override;
    bool LockScreen() override;
    QList<Inhibitor> Inhibitors() override;

private:
    bool m_dryRun;
};

} // namespace corvane::platform
