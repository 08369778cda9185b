// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// One scheduled task: the seven slots of one row of the task list.
struct ScheduledTask
{
    QString comment;     // row text, column Comment
    QString action;      // sub-item 1 text, column Action: one of the eight action names
    QString lastRun;     // sub-item 1 tag: "never", a date text, or empty for a task created as Once
    QString when;        // sub-item 2 text, column When: "17:00:00 24.12.2009", "07:30:00 Every day", ...
    QString actionData;  // sub-item 2 tag: "parameters*file" or the message
    QString scheduleTag; // row tag, as ScheduleTag reads and writes it: "o-17:00:0024.12.2009", "e-07:30:00", ...
    bool active = false; // the row's check box

    friend bool operator==(const ScheduledTask&, const ScheduledTask&) = default;
};

// What an Execute File or a Display Message task carries, apart from the row it is stored in.
struct TaskData
{
    QString file;
    QString parameters;
    QString message;
};

// The task list, addressed by position from 1 to Count(), in the order the rows were added or loaded.
class TaskRows
{
public:
    virtual ~TaskRows() = default;

    virtual int Count() const = 0;
    virtual ScheduledTask Row(int position) const = 0;
    // The slots the due check reads for every row each second, without copying the rest.
    virtual bool IsActive(int position) const { return Row(position).active; }
    virtual QString ScheduleTagText(int position) const { return Row(position).scheduleTag; }
    virtual QString When(int position) const { return Row(position).when; }
    virtual void SetRow(int position, const ScheduledTask& task) = 0;
    virtual void Add(ScheduledTask task) = 0;
    virtual void Remove(int position) = 0;
    virtual void Clear() = 0;
    // 0 when no row is selected.
    virtual int Selected() const = 0;
    // False when there is no row at that position.
    virtual bool Select(int position) = 0;
};

// The text after the last "*" (the file of an Execute File task), "" when there is no "*".
QString TextAfterLastStar(const QString& text);
// The text before the last "*" (the parameters), "" when there is no "*".
QString TextBeforeLastStar(const QString& text);

} // namespace corvane
