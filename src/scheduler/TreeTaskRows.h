// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace corvane {

// The task list as the rows of the main window's list view: the comment, action and When columns show three
// slots, the item data holds the tags, the check box the Active flag.
class TreeTaskRows final : public TaskRows
{
public:
    explicit TreeTaskRows(QTreeWidget* view) : m_view(view) {}

    int Count() const override;
    ScheduledTask Row(int position) const override;
    bool IsActive(int position) const override;
    QString ScheduleTag(int position) const override;
    QString When(int position) const override;
    void SetRow(int position, const ScheduledTask& task) override;
    void Add(ScheduledTask task) override;
    void Remove(int position) override;
    void Clear() override;
    int Selected() const override;
    bool Select(int position) override;

    // True while the program itself changes rows: a check box changed then is no user's toggle.
    bool Changing() const { return m_changing > 0; }

private:
    void Fill(QTreeWidgetItem* item, const ScheduledTask& task);

    QTreeWidget* m_view;
    int m_changing = 0;
};

} // namespace corvane
