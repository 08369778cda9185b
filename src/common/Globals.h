// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Process-wide values, set and read on the user-interface thread only.
namespace corvane {

extern QString AppFolder;    // where settings.ini, schedule.ini and timeservers.txt live; ends in "/"
extern QString SettingsPath; // AppFolder + "settings.ini"
extern bool ConfirmShutdown;
extern QString ActionFile;
extern QString ActionFileParameters;
extern QString ActionMessage;
extern QString PreShutdownProgram;
extern QString PreShutdownParameters;
extern QString TaskFile;
extern QString TaskParameters;

// Back to the values a fresh process has; tests start from here.
void ResetProcessValues();

} // namespace corvane
