// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Bilingual.h"
#include "scheduler/TaskList.h"

#include <QString>

namespace corvane {

// The most tasks the file can hold: a larger count loads as no tasks at all.
inline constexpr int kMaxTasks = 32767;

// schedule.ini beside settings.ini.
QString SchedulePath();

// Writes the whole list in one atomic replace; an empty list deletes the file. False, with the reason in why, when
// it could not be written, when the list holds more than kMaxTasks, which the file could not give back, or when the
// file there could not be read: the tasks in it would be lost. The old file then stays.
bool SaveSchedule(const TaskList& rows, const QString& path, Bilingual* why = nullptr);
// The same, with the reason as the user reads it.
bool SaveSchedule(const TaskList& rows, const QString& path, QString* why);
// Appends the tasks of the file to the list. "" when the file was read or there is none; otherwise why it was not
// read, as the user is told it.
Bilingual LoadSchedule(TaskList& rows, const QString& path);

} // namespace corvane
