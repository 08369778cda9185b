// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as schedule.ini: loading and the due check never crash, the one-pass reading of saved files gives what
// reading key by key gives, and whatever loaded saves and loads back as the same tasks.
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"
#include "settings/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::abort();
    }
}

// The file loaded as the program loads it must hold the tasks a key-by-key reading finds.
void CheckBothReadings(const QString& path)
{
    TaskList rows;
    LoadSchedule(rows, path);
    ProfileFile file;
    file.Load(path);
    TaskList keyByKey;
    LoadScheduleKeyByKey(keyByKey, file);
    if (rows.All() != keyByKey.All()) {
        std::fprintf(stderr, "the one-pass reading differs from the key-by-key one\n");
        std::abort();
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
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    WriteFile(path, input);
    CheckBothReadings(path);
    TaskList rows;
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
    TaskList again;
    LoadSchedule(again, path);
    if (again.All() != rows.All()) {
        std::fprintf(stderr, "the saved schedule loads back different\n");
        std::abort();
    }
    // The saved file with one byte changed, as the input's first bytes say: the one-pass reading must notice
    // every change that matters.
    if (size >= 3) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray saved = file.readAll();
        file.close();
        saved[(data[0] | data[1] << 8) % saved.size()] = char(data[2]);
        WriteFile(path, saved);
        CheckBothReadings(path);
    }
    return 0;
}
