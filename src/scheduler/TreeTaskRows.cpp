// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/TreeTaskRows.h"

#include <QTreeWidget>

namespace corvane {

namespace {
// Under this role each column's item data holds a slot that the column does not show: the schedule
// tag, the last run and the action data.
constexpr int kTagRole = Qt::UserRole + 1;
}

int TreeTaskRows::Count() const
{
    return m_view->topLevelItemCount();
}

ScheduledTask TreeTaskRows::Row(int position) const
{
    // topLevelItem gives null for an index out of range, so position 0 or one beyond Count()
    // yields an empty task.
    const QTreeWidgetItem* item = m_view->topLevelItem(position - 1);
    if (!item) {
        return {};
    }
    ScheduledTask task;
    task.comment = item->text(0);
    task.scheduleTag = item->data(0, kTagRole).toString();
    task.active = item->checkState(0) == Qt::Checked;
    task.action = item->text(1);
    task.lastRun = item->data(1, kTagRole).toString();
    task.when = item->text(2);
    task.actionData = item->data(2, kTagRole).toString();
    return task;
}

bool TreeTaskRows::IsActive(int position) const
{
    const QTreeWidgetItem* item = m_view->topLevelItem(position - 1);
    return item && item->checkState(0) == Qt::Checked;
}

QString TreeTaskRows::ScheduleTag(int position) const
{
    const QTreeWidgetItem* item = m_view->topLevelItem(position - 1);
    return item ? item->data(0, kTagRole).toString() : QString();
}

QString TreeTaskRows::When(int position) const
{
    const QTreeWidgetItem* item = m_view->topLevelItem(position - 1);
    return item ? item->text(2) : QString();
}

void TreeTaskRows::Fill(QTreeWidgetItem* item, const ScheduledTask& task)
{
    // A counter rather than a flag: Add increments it before calling Fill, so Fill's own decrement
    // does not end Changing() while Add is still working.
    ++m_changing;
    item->setText(0, task.comment);
    item->setData(0, kTagRole, task.scheduleTag);
    item->setCheckState(0, task.active ? Qt::Checked : Qt::Unchecked);
    item->setText(1, task.action);
    item->setData(1, kTagRole, task.lastRun);
    // A message over several lines shows as one line in the list.
    item->setText(2, task.when);
    item->setData(2, kTagRole, task.actionData);
    --m_changing;
}

void TreeTaskRows::SetRow(int position, const ScheduledTask& task)
{
    if (QTreeWidgetItem* item = m_view->topLevelItem(position - 1)) {
        Fill(item, task);
    }
}

void TreeTaskRows::Add(ScheduledTask task)
{
    ++m_changing;
    auto* item = new QTreeWidgetItem();
    // Made user-checkable so the Active box can be ticked in the view.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    Fill(item, task);
    m_view->addTopLevelItem(item);
    --m_changing;
}

void TreeTaskRows::Remove(int position)
{
    ++m_changing;
    // takeTopLevelItem detaches the item and returns it, or null for a position out of range;
    // deleting it frees the row.
    delete m_view->takeTopLevelItem(position - 1);
    --m_changing;
}

void TreeTaskRows::Clear()
{
    ++m_changing;
    m_view->clear();
    --m_changing;
}

int TreeTaskRows::Selected() const
{
    QTreeWidgetItem* item = m_view->currentItem();
    // Only a current item that is also selected counts; its 0-based index becomes the 1-based
    // position, otherwise 0.
    return item && item->isSelected() ? m_view->indexOfTopLevelItem(item) + 1 : 0;
}

bool TreeTaskRows::Select(int position)
{
    QTreeWidgetItem* item = m_view->topLevelItem(position - 1);
    if (!item) {
        return false;
    }
    // Making the item current and selected is exactly what Selected checks for.
    m_view->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

} // namespace corvane
