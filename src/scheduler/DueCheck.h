// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

#include <functional>

namespace corvane {

// What the due check needs from the main window, read afresh on every scan.
struct DueCheckContext
{
    std::function<bool()> schedulingEnabled;
    std::function<int()> maximalDelay;
    // PerformAction(kind, data, True): the list has already been changed when it is called.
    std::function<void(int kind, const QString& data)> perform;
};

// Performs the ticked tasks whose moment has come, each once: a Once task is removed and a repeating one
// stamped with today's date before its action runs. The scan starts again after each performed task.
void CheckScheduledTasks(TaskRows& rows, const DueCheckContext& context);

// True for "HH:MM:SS" with hours below 24 and minutes and seconds below 60.
bool IsClockText(QStringView text);

} // namespace corvane
