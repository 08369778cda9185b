// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Process-wide values, set and read on the user-interface thread only.
namespace corvane {

extern QString AppFolder;    // where settings.ini, schedule.ini and timeservers.txt live; ends in "/"
extern QString SettingsPath; // AppFolder + "settings.ini"

// Back to the values a fresh process has; tests start from here.
void ResetProcessValues();

} // namespace corvane
