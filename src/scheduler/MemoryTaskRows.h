// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

#include <QList>

namespace corvane {

// A task list without a window: for the logic's tests and benchmarks.
class MemoryTaskRows final : public TaskRows
{
public:
    // Row 1 of the list is rows[0]: every position the methods below take counts from 1.
    QList<ScheduledTask> rows;
    // 0 while no row is selected; Select stores only a position from 1 to Count.
    int selected = 0;

    int Count() const override { return int(rows.size()); }
    // A position outside 1..Count gives a default-constructed task through QList::value rather
    // than reading past the list.
    ScheduledTask Row(int position) const override { return rows.value(position - 1); }
    // Like ScheduleTag and When below, this expects a position from 1 to Count.
    bool IsActive(int position) const override { return rows.at(position - 1).active; }
    QString ScheduleTag(int position) const override { return rows.at(position - 1).scheduleTag; }
    QString When(int position) const override { return rows.at(position - 1).when; }
    void SetRow(int position, const ScheduledTask& task) override
    {
        // A position outside the list changes nothing; the row is replaced in place, never
        // inserted.
        if (position >= 1 && position <= rows.size()) {
            rows[position - 1] = task;
        }
    }
    void Add(ScheduledTask task) override { rows.append(std::move(task)); }
    void Reserve(int count) override { rows.reserve(count); }
    void Remove(int position) override
    {
        if (position >= 1 && position <= rows.size()) {
            rows.removeAt(position - 1);
        }
    }
    void Clear() override { rows.clear(); }
    int Selected() const override { return selected; }
    bool Select(int position) override
    {
        // A position outside the list returns false and keeps the previous selection: with 3 rows,
        // Select(4) leaves selected as it was.
        if (position < 1 || position > rows.size()) {
            return false;
        }
        selected = position;
        return true;
    }
};

} // namespace corvane
