// SPDX-License-Identifier: GPL-3.0-or-later
// The largest task list the file can hold, 32767 tasks: saving, loading and the per-second due check, beside
// plain reads and writes of the same bytes. Loading is timed twice: into the list alone, and into the list as the
// model of a list view like the main window's, which is what the program really fills at start.
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kTasks = 32767;

TaskList& FullList()
{
    static TaskList* rows = [] {
        auto* list = new TaskList;
        for (int i = 0; i < kTasks; ++i) {
            const QString time =
                QStringLiteral("%1:%2:00").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
            switch (i % 3) {
            case 0:
                list->Add({QStringLiteral("Lunch %1").arg(i), QStringLiteral("Display Message"),
                           QStringLiteral("never"), time + QStringLiteral(" Every day"),
                           QStringLiteral("Time for lunch"), QStringLiteral("e-") + time, true});
                break;
            case 1:
                list->Add({QStringLiteral("Backup %1").arg(i), QStringLiteral("Execute File"),
                           QStringLiteral("12.12.2026"), time + QStringLiteral(" Specified days"),
                           QStringLiteral("--quiet*/usr/bin/backup"),
                           QStringLiteral("x-") + time + QStringLiteral("mwf"), true});
                break;
            default:
                list->Add({QStringLiteral("Night %1").arg(i), QStringLiteral("Shutdown"), QString(),
                           time + QStringLiteral(" 24.12.2027"), QString(),
                           QStringLiteral("o-") + time + QStringLiteral("24.12.2027"), true});
                break;
            }
        }
        return list;
    }();
    return *rows;
}

struct Files
{
    QTemporaryDir dir;
    QString schedule = dir.filePath(QStringLiteral("schedule.ini"));
    QString plain = dir.filePath(QStringLiteral("plain.ini"));
    QByteArray bytes;
    Files()
    {
        SaveSchedule(FullList(), schedule);
        QFile file(schedule);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

Files& files()
{
    static Files f;
    return f;
}

void BM_SaveSchedule(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveSchedule(FullList(), files().schedule));
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

void BM_PlainWrite(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        QFile file(files().plain);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(files().bytes));
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

void BM_LoadSchedule(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        TaskList rows;
        LoadSchedule(rows, files().schedule);
        benchmark::DoNotOptimize(rows.Count());
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

void BM_PlainRead(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        QFile file(files().schedule);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

// The least any text loader does with the same file: read it, decode it, and cut it into its lines, one string
// each. Set beside the raw read, it shows how much of loading is making a quarter of a million strings.
void BM_PlainReadAsLines(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        QFile file(files().schedule);
        file.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

// The task list shown in a list view set up as the main window's, which the program loads into at start.
TaskList& WindowList()
{
    static TaskList* list = [] {
        auto* view = new QTreeView;
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        auto* created = new TaskList(view);
        view->setModel(created);
        view->resize(400, 300);
        view->show();
        return created;
    }();
    return *list;
}

void BM_LoadScheduleIntoWindowList(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        TaskList& rows = WindowList();
        rows.Clear();
        LoadSchedule(rows, files().schedule);
        benchmark::DoNotOptimize(rows.Count());
    }
    state.SetBytesProcessed(state.iterations() * files().bytes.size());
}

// One tick's check over every task, all of them ticked, with nothing due: the time is 23:59:59, and no task stands
// at that second.
void BM_CheckScheduledTasksNoneDue(benchmark::State& state)
{
    platform::RecordingPlatform fake;
    fake.Install();
    fake.now = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59));
    DueCheckContext context;
    context.schedulingEnabled = [] { return true; };
    context.maximalDelay = [] { return 0; };
    int performed = 0;
    context.perform = [&performed](const ActionRequest&) { ++performed; };
    for (auto _ : state) {
        CheckScheduledTasks(FullList(), context);
    }
    if (performed != 0) {
        state.SkipWithError("a task fell due");
    }
}

} // namespace

BENCHMARK(BM_SaveSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSchedule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadAsLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckScheduledTasksNoneDue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScheduleIntoWindowList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
