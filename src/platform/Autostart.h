// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// The desktop session's autostart entry that starts Corvane at each login.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // Creates or replaces the entry; false when it could not be stored.
    virtual bool Enable(const QString& commandLine) = 0;
    // False when there was no entry or it could not be removed.
    virtual bool Disable() = 0;
    virtual bool IsEnabled() = 0;
};

} // namespace corvane::platform
