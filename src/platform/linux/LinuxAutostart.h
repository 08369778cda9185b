// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Autostart.h"

namespace corvane::platform {

// The XDG autostart entry in the user's own config folder. No system file is ever touched.
class LinuxAutostart final : public Autostart
{
public:
    bool Enable(const QString& commandLine) override;
    bool Disable() override;
    bool IsEnabled() override;

    static QString EntryPath();
    // The command line the session would start, as Enable was given it; "" when there is no entry.
    static QString EntryCommandLine();
};

} // namespace corvane::platform
