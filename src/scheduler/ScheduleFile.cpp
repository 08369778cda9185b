// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/ScheduleFile.h"

#include "common/Escaping.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/ReadFile.h"
#include "settings/ProfileFile.h"

#include <QFile>

namespace corvane {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kCountKey = QStringLiteral("ListItemCount");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// One key per task in each, in the order a saved file holds them. Checked holds the Active flag, the others a text.
struct TaskSection
{
    QString name;
    QString ScheduledTask::*text;
};
// clang-format off
const TaskSection kTaskSections[] = {
    {QStringLiteral("ListItems"), &ScheduledTask::comment},
    {QStringLiteral("SubItems1"), &ScheduledTask::action},
    {QStringLiteral("SubItems1Tag"), &ScheduledTask::lastRun},
    {QStringLiteral("SubItems2"), &ScheduledTask::when},
    {QStringLiteral("SubItems2Tag"), &ScheduledTask::actionData},
    {QStringLiteral("Checked"), nullptr},
    {QStringLiteral("Tag"), &ScheduledTask::scheduleTag},
};
// clang-format on

// The number after the blank of its sign position, as the count is written and the keys have always been formed.
QString Key(int position)
{
    return QLatin1Char(' ') + QString::number(position);
}

} // namespace

QString SchedulePath()
{
    return AppFolder() + QStringLiteral("schedule.ini");
}

bool SaveSchedule(const TaskList& rows, const QString& path, Bilingual* why)
{
    const auto fail = [why](const Bilingual& reason) {
        if (why) {
            *why = reason;
        }
        return false;
    };
    switch (ProbeFile(path)) {
    case FileState::Readable:
    case FileState::Missing:
        break;
    case FileState::NotRegular:
        return fail(Bilingual("ScheduleFile", "it is not a regular file"));
    case FileState::Unreadable:
        // The tasks the file holds were never read: replacing it would lose them.
        return fail(Bilingual("ScheduleFile", "the file there cannot be read, so it is left as it is"));
    }
    const int count = rows.Count();
    if (count == 0) {
        QFile file(path);
        return !file.exists() || file.remove() || fail(Bilingual::Plain(file.errorString()));
    }
    if (count > kMaxTasks) {
        return fail(Bilingual("ScheduleFile", "the list holds more than %1 tasks").arg(kMaxTasks));
    }
    // One new file, renamed over the old one: a crash or a full disk never leaves the schedule half written
    // or gone, and keys of tasks removed since, or lines added by hand, do not survive a save.
    // The file is written section by section as it stands, without assembling it in memory first: the sections
    // in the order the task-by-task writes create them, keys in position order, each key with its blank.
    const QList<ScheduledTask> tasks = rows.All();
    QList<QByteArray> keys;
    keys.reserve(count);
    for (int i = 1; i <= count; ++i) {
        keys.append(Key(i).toLatin1());
    }
    ProfileWriter file(path);
    file.BeginSection(kGeneral);
    file.Add(kCountKey, Key(count));
    for (const TaskSection& section : kTaskSections) {
        file.BeginSection(section.name);
        for (int i = 0; i < count; ++i) {
            const ScheduledTask& task = tasks[i];
            if (section.text) {
                file.Add(keys[i], EncodeValue(task.*section.text));
            } else {
                file.Add(keys[i], task.active ? kTrue : kFalse);
            }
        }
    }
    return file.Commit() || fail(Bilingual::Plain(file.Error()));
}

bool SaveSchedule(const TaskList& rows, const QString& path, QString* why)
{
    Bilingual reason;
    const bool saved = SaveSchedule(rows, path, &reason);
    if (why) {
        *why = reason.shown;
    }
    return saved;
}

Bilingual LoadSchedule(TaskList& rows, const QString& path)
{
    QByteArray bytes;
    switch (ReadWholeFile(path, bytes)) {
    case FileState::Readable:
        break;
    case FileState::Missing:
        return {};
    case FileState::NotRegular:
        return Bilingual("ScheduleFile", "Unable to read the task list! %1 is not a regular file. Corvane leaves it as "
                                         "it is and starts with an empty list.")
            .arg(path);
    case FileState::Unreadable:
        return Bilingual("ScheduleFile", "Unable to read the task list! Please check if you have got read permissions "
                                         "to %1. Corvane leaves the file as it is and starts with an empty list.")
            .arg(path);
    }
    ProfileFile file;
    file.Read(std::move(bytes));
    const QString countText = ReadLimit(file.Value(kGeneral, kCountKey));
    if (countText.isEmpty()) {
        return {};
    }
    const double number = RoundHalfEven(LeadingNumber(countText));
    if (number < 1 || number > kMaxTasks) {
        return {}; // a count beyond the list's limit loads nothing
    }
    const int count = int(number);
    // A key missing from a section leaves its slot empty (and the task unticked), as a missing key reads "".
    QList<ScheduledTask> tasks(count);
    // Each section's numbered keys as they stand, rather than a look-up for every key: the same keys and values,
    // at a fraction of the cost for the largest list. Blanks around a key name do not count: " 1" is also the
    // key "1" an earlier build wrote.
    for (const TaskSection& section : kTaskSections) {
        file.ForEachNumberedKey(section.name, quint32(count), [&tasks, &section](quint32 key, QString stored) {
            if (key < 1) {
                return;
            }
            ScheduledTask& task = tasks[qsizetype(key) - 1];
            QString value = ReadLimit(DecodeValue(std::move(stored)));
            if (section.text) {
                task.*section.text = std::move(value);
            } else {
                task.active = value == kTrue; // "true" is no tick
            }
        });
    }
    rows.Append(std::move(tasks));
    return {};
}

} // namespace corvane
