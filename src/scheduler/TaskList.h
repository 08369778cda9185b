// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduledTask.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QItemSelectionModel>
#include <QList>

#include <memory>
#include <vector>

namespace corvane {

// The task list: the model behind the main window's list view (Comment, Action and When columns, the Active
// flag as the first column's check box), and the same list without a view for the logic and its tests.
//
// Rows read from a saved schedule.ini keep pointing into the file's bytes and are decoded when read, so loading
// even the largest list costs little more than reading the file, and a view only ever decodes what it shows.
// A row set or added anew holds its own texts.
class TaskList final : public QAbstractTableModel, public TaskRows
{
    Q_OBJECT

public:
    // A row's six texts, in the order a saved file holds their sections.
    enum Slot
    {
        SlotComment,
        SlotAction,
        SlotLastRun,
        SlotWhen,
        SlotActionData,
        SlotScheduleTag,
        kSlots
    };
    // A row as it stands in a saved file: where each text begins (its line's CR ends it), and which of them are
    // plain: within the read limit and not encoded, so that their bytes, as UTF-8, are exactly their text. Only a
    // plain text's length is kept; it fits in a byte.
    struct LoadedRow
    {
        quint32 at[kSlots];
        quint8 length[kSlots]; // of a plain text
        quint8 plain;          // bit 1 << slot
        bool active;
    };

    explicit TaskList(QObject* parent = nullptr);
    ~TaskList() override;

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

    // Many rows at the end in one step: one change for a view, however many rows.
    void Append(const QList<ScheduledTask>& tasks);
    // Rows that point into file, the bytes of a saved schedule: every text in it is followed by a CR. False, and
    // nothing added, when the bytes held would pass 4 GB.
    bool AppendLoaded(const QByteArray& file, std::vector<LoadedRow>&& rows);
    // One text of a row; "" when there is no row at that position.
    QString Text(int position, Slot slot) const;
    // Every row, decoded.
    QList<ScheduledTask> All() const;
    // A text's bytes as its line in a saved file holds them, when those read back as exactly the text; null
    // otherwise (the row was set since, or the text needs decoding).
    QByteArrayView StoredText(int position, Slot slot) const;
    // A text of a row set or added anew, without a copy; null for a row as loaded.
    const QString* HeldText(int position, Slot slot) const;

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
    // The text of the row at index (from 0).
    QString Decode(size_t index, Slot slot) const;
    // Lets go of the loaded bytes once no row points into them.
    void ForgetLoadedBytes();

    // Side by side, one entry per row: as loaded, and the texts of a row set anew (null while it is as loaded).
    // A load hands its rows over whole, without a copy.
    std::vector<LoadedRow> m_rows;
    std::vector<std::unique_ptr<ScheduledTask>> m_held;
    QByteArray m_loaded;
    QItemSelectionModel m_selection;
};

} // namespace corvane
