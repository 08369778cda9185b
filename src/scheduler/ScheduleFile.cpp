// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/ScheduleFile.h"

#include "common/Escaping.h"
#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "settings/ProfileFile.h"

#include <QFile>

#include <limits>
#include <vector>

namespace corvane {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kListItems = QStringLiteral("ListItems");
const QString kSubItems1 = QStringLiteral("SubItems1");
const QString kSubItems1Tag = QStringLiteral("SubItems1Tag");
const QString kSubItems2 = QStringLiteral("SubItems2");
const QString kSubItems2Tag = QStringLiteral("SubItems2Tag");
const QString kChecked = QStringLiteral("Checked");
const QString kTag = QStringLiteral("Tag");

// The number with the blank of its sign position, as the keys have always been formed; built on the stack, since
// a save forms one for each of up to 32767 tasks.
class Key
{
public:
    explicit Key(int position)
    {
        char16_t digits[16];
        qsizetype count = 0;
        do {
            digits[count++] = char16_t(u'0' + position % 10);
            position /= 10;
        } while (position > 0);
        m_text[m_size++] = u' ';
        while (count > 0) {
            m_text[m_size++] = digits[--count];
        }
    }
    operator QStringView() const { return QStringView(m_text, m_size); }

private:
    char16_t m_text[16];
    qsizetype m_size = 0;
};

} // namespace

QString SchedulePath()
{
    return AppFolder + QStringLiteral("schedule.ini");
}

bool SaveSchedule(const TaskRows& rows, const QString& path)
{
    const int count = rows.Count();
    if (count == 0) {
        return !QFile::exists(path) || QFile::remove(path);
    }
    // One new file, renamed over the old one: a crash or a full disk never leaves the schedule half written
    // or gone, and keys of tasks removed since, or lines added by hand, do not survive a save.
    // The file is written section by section, as it stands: the same text as the key-by-key writes of the
    // task order would give, without assembling it in memory first.
    std::vector<ScheduledTask> tasks;
    tasks.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        tasks.push_back(rows.Row(i));
    }
    ProfileWriter file(path);
    file.BeginSection(kGeneral);
    file.Add(u"ListItemCount", Key(count));
    const auto section = [&file, &tasks](const QString& name, const auto& textOf) {
        file.BeginSection(name);
        for (size_t i = 0; i < tasks.size(); ++i) {
            const QString& text = textOf(tasks[i]);
            // Plain one-line texts, nearly all of them, go in without an encoded copy.
            if (NeedsEncoding(text)) {
                file.Add(Key(int(i) + 1), EncodeValue(text));
            } else {
                file.Add(Key(int(i) + 1), text);
            }
        }
    };
    const QString trueText = QStringLiteral("True");
    const QString falseText = QStringLiteral("False");
    section(kListItems, [](const ScheduledTask& task) -> const QString& { return task.comment; });
    section(kSubItems1, [](const ScheduledTask& task) -> const QString& { return task.action; });
    section(kSubItems1Tag, [](const ScheduledTask& task) -> const QString& { return task.lastRun; });
    section(kSubItems2, [](const ScheduledTask& task) -> const QString& { return task.when; });
    section(kSubItems2Tag, [](const ScheduledTask& task) -> const QString& { return task.actionData; });
    section(kChecked, [&](const ScheduledTask& task) -> const QString& { return task.active ? trueText : falseText; });
    section(kTag, [](const ScheduledTask& task) -> const QString& { return task.scheduleTag; });
    return file.Commit();
}

void LoadSchedule(TaskRows& rows, const QString& path)
{
    if (!FileExists(path)) {
        return;
    }
    ProfileFile file;
    if (!file.Load(path)) {
        return;
    }
    const QString countText = ReadLimit(file.Value(kGeneral, QStringLiteral("ListItemCount")));
    if (countText.isEmpty()) {
        return;
    }
    const double count = RoundHalfEven(LeadingNumber(countText));
    if (count < 1 || count > std::numeric_limits<qint16>::max()) {
        return; // a count beyond the list's limit loads nothing
    }
    const auto read = [&file](const QString& section, QStringView key) {
        return ReadLimit(DecodeValue(file.Value(section, key)));
    };
    rows.Reserve(rows.Count() + int(count));
    for (int i = 1; i <= int(count); ++i) {
        const Key key(i);
        ScheduledTask task;
        task.comment = read(kListItems, key);
        task.action = read(kSubItems1, key);
        task.when = read(kSubItems2, key);
        task.scheduleTag = read(kTag, key);
        task.lastRun = read(kSubItems1Tag, key);
        task.active = read(kChecked, key) == QLatin1String("True");
        task.actionData = read(kSubItems2Tag, key);
        rows.Add(std::move(task));
    }
}

} // namespace corvane
