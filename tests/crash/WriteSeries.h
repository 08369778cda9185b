// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskList.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QString>

namespace corvane::test {

// A long series of writes to settings.ini and schedule.ini in AppFolder(), through the program's own routines:
// options stored with WriteSetting under the keys the option handlers use, tasks added, edited, ticked and
// removed in a TaskList and saved with SaveSchedule. The same seed and the same files give the same series, so
// a process killed part way can be replayed elsewhere to learn what each file held before and after the write
// it was killed in.
class WriteSeries
{
public:
    // Loads the task list from schedule.ini as the program does at its start.
    explicit WriteSeries(quint32 seed);

    // Performs the next write; false when the program's routine reported a failure.
    bool Next();
    int Done() const { return m_done; }

    // What the files should read as after the writes done so far, kept apart from the program's own structures:
    // the settings stored since the series began ("section/key" -> value as read), and every task in order.
    const QMap<QString, QString>& ExpectedSettings() const { return m_settings; }
    const QList<ScheduledTask>& ExpectedTasks() const { return m_expected; }

private:
    bool WriteOneSetting();
    bool ChangeTasks();
    ScheduledTask RandomTask();
    QString RandomText(int maxLength, bool lineBreaks);

    QRandomGenerator m_random;
    TaskList m_tasks;
    QList<ScheduledTask> m_expected;
    QMap<QString, QString> m_settings;
    int m_done = 0;
};

} // namespace corvane::test
