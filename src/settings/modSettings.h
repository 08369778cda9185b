// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// Writes one key of settings.ini at once; a failure is told to the user and the caller goes on.
void WriteSetting(const QString& section, const QString& key, const QString& value);

// One key of settings.ini ("0" as file means settings.ini). A key the file does not hold reads as its default (""
// for a key the default file does not hold either), and so does every key of a file that cannot be read: an empty
// or damaged file behaves as a new one. A missing settings.ini is recreated with the defaults.
QString ReadSetting(const QString& section, const QString& key, const QString& file = QStringLiteral("0"));

// The value the default settings.ini gives the key, "" when it holds none.
QString DefaultSetting(const QString& section, const QString& key);

// True only when settings.ini is really gone: a file that exists but cannot be read still holds the user's
// settings and is never replaced by the defaults.
bool SettingsFileMissing();

// Why settings.ini cannot be read, as the user is told it; "" when it can be read or is missing.
QString SettingsReadProblem();

// Replaces settings.ini by the default file, and writes the default timeservers.txt where there is none.
void CreateDefaultSettings();

// The 30 lines of the default settings.ini, in order.
const QStringList& DefaultSettingsLines();

// A stored value as a number: its leading decimal number, 0 when empty or not numeric.
double SettingNumber(const QString& value);
// A stored flag: on only when its number equals 1 ("1.0" is on, "2" is off).
bool SettingFlag(const QString& value);

} // namespace corvane
