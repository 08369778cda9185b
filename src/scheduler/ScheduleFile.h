// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/TaskList.h"

#include <QString>

namespace corvane {

// The most tasks the file can hold: a larger count loads as no tasks at all.
inline constexpr int kMaxTasks = 32767;

// schedule.ini beside settings.ini.
QString SchedulePath();

// Writes the whole list in one atomic replace; an empty list deletes the file. False when it could not be written,
// or when the list holds more than kMaxTasks, which the file could not give back: the old file then stays.
bool SaveSchedule(const TaskList& rows, const QString& path);
// Appends the tasks of the file to the list.
void LoadSchedule(TaskList& rows, const QString& path);

} // namespace corvane
