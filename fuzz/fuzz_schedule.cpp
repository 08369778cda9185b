// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as schedule.ini: loading and the due check never crash, and whatever loaded saves and loads back
// as the same tasks.
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/MemoryTaskRows.h"
#include "scheduler/ScheduleFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static platform::RecordingPlatform* fake = [] {
        auto* created = new platform::RecordingPlatform;
        created->Install();
        return created;
    }();
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    MemoryTaskRows rows;
    LoadSchedule(rows, path);

    fake->now = QDateTime(QDate(2026, 12, 13), QTime(17, 0, 0));
    DueCheckContext context;
    context.schedulingEnabled = [] { return true; };
    context.maximalDelay = [] { return 5; };
    context.perform = [](int, const QString&) {};
    CheckScheduledTasks(rows, context);

    if (rows.Count() == 0) {
        return 0;
    }
    if (!SaveSchedule(rows, path)) {
        std::abort();
    }
    MemoryTaskRows again;
    LoadSchedule(again, path);
    if (again.rows != rows.rows) {
        std::fprintf(stderr, "the saved schedule loads back different\n");
        std::abort();
    }
    return 0;
}
