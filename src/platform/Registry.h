// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// The current user's registry values that Corvane keeps: the autostart command line and AutoEndTasks.
class Registry
{
public:
    virtual ~Registry() = default;

    // Creates the key when it is missing; false when the value could not be stored.
    virtual bool WriteText(const QString& key, const QString& name, const QString& text) = 0;
    // "" when the key or the value is missing.
    virtual QString ReadText(const QString& key, const QString& name) = 0;
    virtual bool DeleteValue(const QString& key, const QString& name) = 0;
};

inline const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString kRunValueName = QStringLiteral("CorvaneSW");
inline const QString kDesktopKey = QStringLiteral("Control Panel\\Desktop\\");
inline const QString kAutoEndTasksName = QStringLiteral("AutoEndTasks");

} // namespace corvane::platform
