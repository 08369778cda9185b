// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

#include <QString>

namespace corvane {

// schedule.ini beside settings.ini.
QString SchedulePath();

// Writes the whole list in one atomic replace; an empty list deletes the file. False when it could not be written.
bool SaveSchedule(const TaskRows& rows, const QString& path);
// Appends the tasks of the file to the list.
void LoadSchedule(TaskRows& rows, const QString& path);

} // namespace corvane
