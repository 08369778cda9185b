// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"
#include "platform/linux/LinuxActivity.h"
#include "platform/linux/LinuxAutostart.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxLocale.h"
#include "platform/linux/LinuxMessageBoxes.h"
#include "platform/linux/LinuxMixer.h"
#include "platform/linux/LinuxNotifier.h"
#include "platform/linux/LinuxPower.h"
#include "platform/linux/LinuxSession.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/LinuxTray.h"

namespace corvane::platform {

// The real backend. With dryRun, power operations and clock setting print what they would do instead of doing it.
class LinuxPlatform
{
public:
    LinuxPlatform(QStringList commandWords, bool dryRun);

    Backend backend();

private:
    LinuxPower m_power;
    LinuxClock m_clock;
    LinuxSession m_session;
    LinuxMessageBoxes m_messageBoxes;
    LinuxAutostart m_autostart;
    LinuxLocale m_locale;
    LinuxShell m_shell;
    LinuxFileDialogs m_fileDialogs;
    LinuxMixer m_mixer;
    LinuxTray m_tray;
    LinuxNotifier m_notifier;
    LinuxActivity m_activity;
};

} // namespace corvane::platform
