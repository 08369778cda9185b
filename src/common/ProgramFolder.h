// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program keeps its files, chosen once at the start.
namespace corvane {

// The folder of settings.ini, schedule.ini and timeservers.txt; it ends in "/". None has been chosen before the start
// chooses it (a power word never does), and then there is no settings.ini either.
void UseProgramFolder(const QString& folder);
const QString& AppFolder();
QString SettingsPath();

} // namespace corvane
