// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxPlatform.h"

namespace corvane::platform {

// Only power, clock and session take dryRun; every other member is default-constructed.
LinuxPlatform::LinuxPlatform(QStringList commandWords, bool dryRun)
    : m_power(dryRun), m_clock(dryRun, LinuxClock::RealDirectSetting()), m_session(std::move(commandWords), dryRun)
{
}

Backend LinuxPlatform::backend()
{
    // The pointers refer to this object's members, so the Backend is usable only while this
    // LinuxPlatform lives.
    return Backend{&m_power,  &m_clock, &m_session,     &m_messageBoxes, &m_autostart,
                   &m_locale, &m_shell, &m_fileDialogs, &m_mixer,        &m_tray, &m_notifier, &m_activity};
}

} // namespace corvane::platform
