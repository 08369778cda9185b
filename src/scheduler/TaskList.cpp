// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/TaskList.h"

#include "common/Escaping.h"
#include "settings/ProfileFile.h"

#include <cstring>
#include <limits>

namespace corvane {

namespace {

QString ScheduledTask::*const kSlotMembers[TaskList::kSlots] = {
    &ScheduledTask::comment, &ScheduledTask::action,     &ScheduledTask::lastRun,
    &ScheduledTask::when,    &ScheduledTask::actionData, &ScheduledTask::scheduleTag,
};

// The slot each column shows.
constexpr TaskList::Slot kColumnSlots[] = {TaskList::SlotComment, TaskList::SlotAction, TaskList::SlotWhen};
constexpr int kColumns = 3;

} // namespace

TaskList::TaskList(QObject* parent) : QAbstractTableModel(parent), m_selection(this) {}

TaskList::~TaskList() = default;

QByteArrayView TaskList::StoredText(int position, Slot slot) const
{
    if (!Exists(position)) {
        return {};
    }
    const size_t index = size_t(position - 1);
    const LoadedRow& row = m_rows[index];
    if (m_held[index] || !(row.plain & (1u << slot))) {
        return {};
    }
    return QByteArrayView(m_loaded.constData() + row.at[slot], row.length[slot]);
}

const QString* TaskList::HeldText(int position, Slot slot) const
{
    if (!Exists(position)) {
        return nullptr;
    }
    const ScheduledTask* held = m_held[size_t(position - 1)].get();
    return held ? &(held->*kSlotMembers[slot]) : nullptr;
}

QString TaskList::Decode(size_t index, Slot slot) const
{
    if (const ScheduledTask* held = m_held[index].get()) {
        return held->*kSlotMembers[slot];
    }
    const LoadedRow& row = m_rows[index];
    const char* const begin = m_loaded.constData() + row.at[slot];
    if (row.plain & (1u << slot)) {
        return QString::fromUtf8(begin, row.length[slot]);
    }
    const char* const end = static_cast<const char*>(std::memchr(begin, '\r', size_t(m_loaded.constEnd() - begin)));
    return ReadLimit(DecodeValue(QString::fromUtf8(begin, end - begin)));
}

int TaskList::Count() const
{
    return int(m_rows.size());
}

ScheduledTask TaskList::Row(int position) const
{
    if (!Exists(position)) {
        return {};
    }
    const size_t index = size_t(position - 1);
    if (m_held[index]) {
        return *m_held[index];
    }
    ScheduledTask task;
    for (int slot = 0; slot < kSlots; ++slot) {
        task.*kSlotMembers[slot] = Decode(index, Slot(slot));
    }
    task.active = m_rows[index].active;
    return task;
}

bool TaskList::IsActive(int position) const
{
    if (!Exists(position)) {
        return false;
    }
    const size_t index = size_t(position - 1);
    return m_held[index] ? m_held[index]->active : m_rows[index].active;
}

QString TaskList::Text(int position, Slot slot) const
{
    return Exists(position) ? Decode(size_t(position - 1), slot) : QString();
}

QString TaskList::ScheduleTag(int position) const
{
    return Text(position, SlotScheduleTag);
}

QString TaskList::When(int position) const
{
    return Text(position, SlotWhen);
}

void TaskList::SetRow(int position, const ScheduledTask& task)
{
    if (!Exists(position)) {
        return;
    }
    m_held[size_t(position - 1)] = std::make_unique<ScheduledTask>(task);
    ForgetLoadedBytes();
    emit dataChanged(index(position - 1, 0), index(position - 1, kColumns - 1));
}

void TaskList::Add(ScheduledTask task)
{
    const int row = Count();
    beginInsertRows({}, row, row);
    m_rows.push_back(LoadedRow{});
    m_held.push_back(std::make_unique<ScheduledTask>(std::move(task)));
    endInsertRows();
}

void TaskList::Append(const QList<ScheduledTask>& tasks)
{
    if (tasks.isEmpty()) {
        return;
    }
    beginInsertRows({}, Count(), Count() + int(tasks.size()) - 1);
    m_rows.resize(m_rows.size() + size_t(tasks.size()));
    m_held.reserve(m_held.size() + size_t(tasks.size()));
    for (const ScheduledTask& task : tasks) {
        m_held.push_back(std::make_unique<ScheduledTask>(task));
    }
    endInsertRows();
}

bool TaskList::AppendLoaded(const QByteArray& file, std::vector<LoadedRow>&& rows)
{
    if (quint64(m_loaded.size()) + quint64(file.size()) > std::numeric_limits<quint32>::max()) {
        return false; // beyond what a row's places can point to
    }
    if (rows.empty()) {
        return true;
    }
    beginInsertRows({}, Count(), Count() + int(rows.size()) - 1);
    if (m_rows.empty() && m_loaded.isEmpty()) {
        m_rows = std::move(rows);
        m_loaded = file;
    } else {
        // Rows loaded earlier keep their places: the new bytes go after theirs.
        const quint32 shift = quint32(m_loaded.size());
        m_loaded.append(file);
        m_rows.reserve(m_rows.size() + rows.size());
        for (LoadedRow& row : rows) {
            for (quint32& at : row.at) {
                at += shift;
            }
            m_rows.push_back(row);
        }
    }
    m_held.resize(m_rows.size());
    endInsertRows();
    return true;
}

QList<ScheduledTask> TaskList::All() const
{
    QList<ScheduledTask> tasks;
    tasks.reserve(Count());
    for (int i = 1; i <= Count(); ++i) {
        tasks.append(Row(i));
    }
    return tasks;
}

void TaskList::Remove(int position)
{
    if (!Exists(position)) {
        return;
    }
    beginRemoveRows({}, position - 1, position - 1);
    m_rows.erase(m_rows.begin() + (position - 1));
    m_held.erase(m_held.begin() + (position - 1));
    endRemoveRows();
    ForgetLoadedBytes();
}

void TaskList::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_held.clear();
    m_loaded.clear();
    endResetModel();
}

void TaskList::ForgetLoadedBytes()
{
    if (m_loaded.isEmpty()) {
        return;
    }
    for (const auto& held : m_held) {
        if (!held) {
            return;
        }
    }
    m_loaded.clear();
}

int TaskList::Selected() const
{
    const QModelIndex current = m_selection.currentIndex();
    return current.isValid() && m_selection.isSelected(current.siblingAtColumn(0)) ? current.row() + 1 : 0;
}

bool TaskList::Select(int position)
{
    if (!Exists(position)) {
        return false;
    }
    m_selection.setCurrentIndex(index(position - 1, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

int TaskList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

int TaskList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TaskList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !Exists(index.row() + 1) || index.column() >= kColumns) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Decode(size_t(index.row()), kColumnSlots[index.column()]);
    }
    if (role == Qt::CheckStateRole && index.column() == 0) {
        return IsActive(index.row() + 1) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

QVariant TaskList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
        return {};
    }
    static const char* const texts[] = {"Comment", "Action", "When"};
    static const char* const keys[] = {"comment", "action", "time"};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromLatin1(texts[section]);
    case Qt::UserRole:
        return QString::fromLatin1(keys[section]);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags TaskList::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

bool TaskList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || !Exists(index.row() + 1)) {
        return false;
    }
    const size_t at = size_t(index.row());
    const bool active = value.toInt() == Qt::Checked;
    bool& stored = m_held[at] ? m_held[at]->active : m_rows[at].active;
    if (stored == active) {
        return true;
    }
    stored = active;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ActiveToggledByUser(index.row() + 1);
    return true;
}

} // namespace corvane
