// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/TaskList.h"

#include "actions/ActionCatalogue.h"

#include <QCoreApplication>

namespace corvane {

// Only the exact stored kNoComment is translated; every other comment is shown unchanged.
QString ShownComment(const QString& stored)
{
    return stored == QLatin1String(kNoComment) ? QCoreApplication::translate("TaskList", "None") : stored;
}

// The reverse of ShownComment: a shown text equal to the translated "None" is stored as
// kNoComment, so a comment typed as that word also becomes the no-comment marker.
QString StoredComment(const QString& shown)
{
    return shown == QCoreApplication::translate("TaskList", "None") ? QString::fromLatin1(kNoComment) : shown;
}

QString ShownWhen(const QString& stored)
{
    // QT_TRANSLATE_NOOP marks the suffixes for translation but leaves them English here, so one
    // string both matches the stored text and looks up the shown one.
    static constexpr const char* repetitions[] = {QT_TRANSLATE_NOOP("TaskList", "Every day"),
                                                  QT_TRANSLATE_NOOP("TaskList", "Specified days")};
    for (const char* repetition : repetitions) {
        const QString suffix = QLatin1Char(' ') + QLatin1String(repetition);
        // Only the suffix after the space is replaced: "07:30:00 Every day" keeps "07:30:00"; a
        // Once text such as "17:00:00 24.12.2009" matches neither suffix and is returned as it is.
        if (stored.endsWith(suffix)) {
            return stored.chopped(suffix.size()) + QLatin1Char(' ') +
                   QCoreApplication::translate("TaskList", repetition);
        }
    }
    return stored;
}

namespace {

// What each column shows.
QString ScheduledTask::*const kColumnTexts[] = {&ScheduledTask::comment, &ScheduledTask::action, &ScheduledTask::when};
// Must equal the size of kColumnTexts and of the header tables in headerData, which are indexed by
// the same column number.
constexpr int kColumns = 3;

} // namespace

TaskList::TaskList(QObject* parent) : QAbstractTableModel(parent), m_selection(this) {}

TaskList::~TaskList() = default;

int TaskList::Count() const
{
    return int(m_rows.size());
}

ScheduledTask TaskList::Row(int position) const
{
    // Positions are 1-based while m_rows and the model rows are 0-based; a position out of range
    // gives an empty task.
    return Exists(position) ? m_rows[position - 1] : ScheduledTask{};
}

bool TaskList::IsActive(int position) const
{
    return Exists(position) && m_rows[position - 1].active;
}

QString TaskList::ScheduleTagText(int position) const
{
    return Exists(position) ? m_rows[position - 1].scheduleTag : QString();
}

QString TaskList::When(int position) const
{
    return Exists(position) ? m_rows[position - 1].when : QString();
}

void TaskList::SetRow(int position, const ScheduledTask& task)
{
    if (!Exists(position)) {
        return;
    }
    m_rows[position - 1] = task;
    // All three columns of the row are reported changed; no ActiveToggledByUser is emitted, so
    // program changes are not taken for the user's.
    emit dataChanged(index(position - 1, 0), index(position - 1, kColumns - 1));
}

void TaskList::Add(ScheduledTask task)
{
    const int row = Count();
    beginInsertRows({}, row, row);
    m_rows.append(std::move(task));
    endInsertRows();
}

void TaskList::Append(QList<ScheduledTask> tasks)
{
    if (tasks.isEmpty()) {
        return;
    }
    // One insertion covers all new rows: appending three tasks to a list of five announces rows 5
    // to 7.
    beginInsertRows({}, Count(), Count() + int(tasks.size()) - 1);
    if (m_rows.isEmpty()) {
        m_rows = std::move(tasks); // a load into the empty list takes the rows as they are
    } else {
        m_rows.append(std::move(tasks));
    }
    endInsertRows();
}

void TaskList::Remove(int position)
{
    if (!Exists(position)) {
        return;
    }
    beginRemoveRows({}, position - 1, position - 1);
    m_rows.removeAt(position - 1);
    endRemoveRows();
}

void TaskList::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int TaskList::Selected() const
{
    const QModelIndex current = m_selection.currentIndex();
    // A row counts as selected only when the current index is valid and that row's first column is
    // in the selection; the 0-based row becomes a 1-based position.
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
        // kColumnTexts picks the stored slot by column; the switch then maps it to the text the
        // user sees.
        const QString& stored = m_rows[index.row()].*kColumnTexts[index.column()];
        switch (index.column()) {
        case 0:
            return ShownComment(stored);
        case 1:
            return ShownNameOf(stored);
        default:
            return ShownWhen(stored);
        }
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
    static const char* const texts[] = {QT_TR_NOOP("Comment"), QT_TR_NOOP("Action"), QT_TR_NOOP("When")};
    static const char* const keys[] = {"comment", "action", "time"};
    switch (role) {
    case Qt::DisplayRole:
        return tr(texts[section]);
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
    // Any value other than Qt::Checked, including a partly checked state, makes the task inactive.
    const bool active = value.toInt() == Qt::Checked;
    bool& stored = m_rows[index.row()].active;
    if (stored == active) {
        // Setting the state the row already has reports success but emits nothing.
        return true;
    }
    stored = active;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Emitted only here, for a change made through the model, with the 1-based position of the
    // row.
    emit ActiveToggledByUser(index.row() + 1);
    return true;
}

} // namespace corvane
