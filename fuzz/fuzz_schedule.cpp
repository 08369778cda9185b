// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as schedule.ini: loading and the due check never crash, and a list that loaded (of up to 1024 tasks)
// saves and loads back as the same tasks; so does a saved file with one byte changed.
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Fail("cannot write the input");
    }
}

// A few bytes can declare up to 32767 tasks, and saving and loading back that many costs about a second under the
// sanitizers: the fuzzer then spent nearly all its time on the few inputs that declare long lists, at about 200
// inputs a second. Longer lists are still loaded and checked for due tasks; their round trip is the same code
// with more empty rows, and tst_schedule round-trips the longest list.
constexpr int kLongestRoundTrip = 1024;

// The tasks saved and loaded back must be the tasks saved.
void CheckRoundTrip(const TaskList& rows, const QString& path)
{
    if (rows.Count() == 0 || rows.Count() > kLongestRoundTrip) {
        return;
    }
    if (!SaveSchedule(rows, path)) {
        Fail("save failed");
    }
    TaskList again;
    LoadSchedule(again, path);
    if (again.All() != rows.All()) {
        Fail("the saved schedule loads back different");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static platform::RecordingPlatform* fake = [] {
        auto* created = new platform::RecordingPlatform;
        created->Install();
        return created;
    }();
    // The fake records every call; kept over millions of inputs, the records would fill the memory.
    fake->ClearCalls();
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TaskList rows;
    LoadSchedule(rows, path);

    fake->now = QDateTime(QDate(2026, 12, 13), QTime(17, 0, 0));
    DueCheckContext context;
    context.schedulingEnabled = [] { return true; };
    context.maximalDelay = [] { return 5; };
    context.perform = [](const ActionRequest&) {};
    CheckScheduledTasks(rows, context);
    CheckRoundTrip(rows, path);

    // The saved file with one byte changed, as the input's first bytes say.
    if (rows.Count() > 0 && rows.Count() <= kLongestRoundTrip && size >= 3) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray saved = file.readAll();
        file.close();
        saved[(data[0] | data[1] << 8) % saved.size()] = char(data[2]);
        WriteFile(path, saved);
        TaskList changed;
        LoadSchedule(changed, path);
        CheckRoundTrip(changed, path);
    }
    return 0;
}
