// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actions/ActionCatalogue.h"
#include "scheduler/ScheduledTask.h"

#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>

namespace corvane {

// What the due check needs from the main window, read afresh on every scan.
struct DueCheckContext
{
    std::function<bool()> schedulingEnabled;
    std::function<int()> maximalDelay;
    // The task's action: the list has already been changed when it is called.
    std::function<void(const ActionRequest& request)> perform;
};

// Performs the ticked tasks whose moment has come, each once: a Once task is removed and a repeating one
// stamped with today's date before its action runs. The scan starts again after each performed task.
void CheckScheduledTasks(TaskRows& rows, const DueCheckContext& context);

// The ticked task that falls due next, as the due check would find it, from the local time now on.
struct NextTask
{
    int position = 0;
    ScheduledTask task;
    QDateTime moment; // local time
};
std::optional<NextTask> NextDueTask(const TaskRows& rows, const QDateTime& now);

// The times of day the local clock skips on a day it is put forward, as seconds of the day: from start up to, not
// including, end (02:00:00 to 03:00:00 in much of Europe on the last Sunday of March).
struct SkippedTimes
{
    int start = 0;
    int end = 0;
    friend bool operator==(const SkippedTimes&, const SkippedTimes&) = default;
};
std::optional<SkippedTimes> SkippedTimesOn(const QDate& day);

} // namespace corvane
