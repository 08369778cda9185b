// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Registry.h"

namespace corvane::platform {

// The Run value is the desktop session's autostart entry; the other values, which have no effect on Linux,
// live in a small per-user store so that they read back. No system file is ever touched.
class LinuxRegistry final : public Registry
{
public:
    bool WriteText(const QString& key, const QString& name, const QString& text) override;
    QString ReadText(const QString& key, const QString& name) override;
    bool DeleteValue(const QString& key, const QString& name) override;

    static QString AutostartEntryPath();
    static QString StorePath();
};

} // namespace corvane::platform
