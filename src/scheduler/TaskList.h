// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>

namespace corvane {

// The comment of a task saved without one. Like the action's name and When, it is stored in English and shown in
// the user's language; each is read back through its stored form.
inline constexpr char kNoComment[] = "None";
QString ShownComment(const QString& stored);
QString StoredComment(const QString& shown);
// "12:00:00 Every day" as the list shows it; a date or a text edited by hand is shown as it is.
QString ShownWhen(const QString& stored);

// The task list: the model behind the main window's list view (Comment, Action and When columns, the Active
// flag as the first column's check box), and the same list without a view for the logic and its tests.
class TaskList final : public QAbstractTableModel, public TaskRows
{
    Q_OBJECT

public:
    explicit TaskList(QObject* parent = nullptr);
    ~TaskList() override;

    int Count() const override;
    ScheduledTask Row(int position) const override;
    bool IsActive(int position) const override;
    QString ScheduleTagText(int position) const override;
    QString When(int position) const override;
    void SetRow(int position, const ScheduledTask& task) override;
    void Add(ScheduledTask task) override;
    void Remove(int position) override;
    void Clear() override;
    int Selected() const override;
    bool Select(int position) override;

    // Many rows at the end in one step: one change for a view, however many rows.
    void Append(QList<ScheduledTask> tasks);
    // Every row, in order.
    QList<ScheduledTask> All() const { return m_rows; }

    // The selection a view shows; the list's own, so that the logic selects rows without a view.
    QItemSelectionModel* SelectionModel() { return &m_selection; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The user ticked or cleared a row's box; the program's own changes do not say so.
    void ActiveToggledByUser(int position);

private:
    bool Exists(int position) const { return position >= 1 && position <= Count(); }

    QList<ScheduledTask> m_rows;
    QItemSelectionModel m_selection;
};

} // namespace corvane
