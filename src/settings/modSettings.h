// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Options.h"

#include <QString>

namespace corvane {

// Writes one key of settings.ini at once; a failure is told to the user and the caller goes on.
void WriteSetting(Setting setting, const QString& value);

// One key of settings.ini as the file holds it now. A key the file does not hold reads as its default, and so does
// every key of a file that cannot be read: an empty or damaged file behaves as a new one. Never writes.
QString ReadSetting(Setting setting);

// True only when settings.ini is really gone: a file that exists but cannot be read still holds the user's
// settings and is never replaced by the defaults.
bool SettingsFileMissing();

// Why settings.ini cannot be read, as the user is told it; "" when it can be read or is missing.
QString SettingsReadProblem();

// Replaces settings.ini by the default file, and writes the default timeservers.txt where there is none.
void CreateDefaultSettings();

} // namespace corvane
