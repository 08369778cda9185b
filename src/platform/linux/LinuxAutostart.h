// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Autostart.h"

namespace corvane::platform {

// The XDG autostart entry in the user's own config folder, named after the application id. No system file is
// ever touched. Earlier versions named it corvane.desktop: such an entry still counts as enabled, and is
// removed whenever the entry is written or removed, so that an upgrade neither loses nor doubles it.
class LinuxAutostart final : public Autostart
{
public:
    bool Enable(const QString& commandLine) override;
    bool Disable() override;
    bool IsEnabled() override;

    static QString EntryPath();
    static QString OldEntryPath();
    // The command line the session would start, as Enable was given it; "" when there is no entry.
    static QString EntryCommandLine();
    // The program an Exec line starts, its quoting undone; "" when the line has none.
    static QString ProgramOf(const QString& commandLine);
};

} // namespace corvane::platform
