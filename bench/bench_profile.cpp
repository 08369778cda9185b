// SPDX-License-Identifier: GPL-3.0-or-later
// The profile engine against plain file I/O of the same bytes, at the largest schedule the file can hold:
// 32767 tasks of seven keys each, written the way the schedule is saved (section by section through
// ProfileWriter) and, for files changed key by key, through ProfileFile in task order.
#include "settings/ProfileFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kTasks = 32767;

const QStringList& Sections()
{
    static const QStringList sections = {"ListItems",    "SubItems1", "SubItems1Tag", "SubItems2",
                                         "SubItems2Tag", "Checked",   "Tag"};
    return sections;
}

QString ValueFor(int section, int task)
{
    switch (section) {
    case 0:
        return QStringLiteral("Backup reminder %1").arg(task);
    case 1:
        return QStringLiteral("Display Message");
    case 2:
        return QStringLiteral("13.12.2026");
    case 3:
        return QStringLiteral("12:30:00 Every day");
    case 4:
        return QStringLiteral("Time for lunch");
    case 5:
        return QStringLiteral("True");
    default:
        return QStringLiteral("e-12:30:00");
    }
}

// The texts as the task list holds them, one row per task, made once: the benchmark times the engine, not the
// formatting.
struct Row
{
    QString key;
    QString values[7];
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> made = [] {
        std::vector<Row> rows(kTasks);
        for (int task = 1; task <= kTasks; ++task) {
            Row& row = rows[size_t(task - 1)];
            row.key = QStringLiteral(" %1").arg(task);
            for (int section = 0; section < 7; ++section) {
                row.values[section] = ValueFor(section, task);
            }
        }
        return rows;
    }();
    return made;
}

ProfileFile BuildSchedule()
{
    ProfileFile profile;
    profile.SetValue(QStringLiteral("General"), QStringLiteral("ListItemCount"), QStringLiteral(" %1").arg(kTasks));
    const QStringList& sections = Sections();
    for (const Row& row : rows()) {
        for (int section = 0; section < 7; ++section) {
            profile.SetValue(sections[section], row.key, row.values[section]);
        }
    }
    return profile;
}

struct Scratch
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QByteArray bytes = BuildSchedule().ToBytes();
};

Scratch& scratch()
{
    static Scratch s;
    return s;
}

// A writer timed here must have written exactly the engine's bytes.
void CheckWrittenBytes(benchmark::State& state)
{
    QFile written(scratch().path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != scratch().bytes) {
        state.SkipWithError("the file differs from the engine's bytes");
    }
}

// The batch write: the whole schedule streamed into a new file, section by section, as SaveSchedule does it.
void BM_BatchWrite(benchmark::State& state)
{
    const QStringList& sections = Sections();
    scratch();
    for (auto _ : state) {
        ProfileWriter writer(scratch().path);
        writer.BeginSection(u"General");
        writer.Add(u"ListItemCount", QStringLiteral(" %1").arg(kTasks));
        for (int section = 0; section < 7; ++section) {
            writer.BeginSection(sections[section]);
            for (const Row& row : rows()) {
                writer.Add(row.key, row.values[section]);
            }
        }
        benchmark::DoNotOptimize(writer.Commit());
    }
    CheckWrittenBytes(state);
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// The same keys set one by one in task order into an in-memory profile, then saved: the path of a file that is
// changed key by key rather than written whole.
void BM_SetManyThenSave(benchmark::State& state)
{
    scratch();
    for (auto _ : state) {
        ProfileFile profile = BuildSchedule();
        benchmark::DoNotOptimize(profile.Save(scratch().path));
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// The same keys set without the save, to tell the engine's bookkeeping from the file's writing.
void BM_SetManyOnly(benchmark::State& state)
{
    scratch();
    for (auto _ : state) {
        ProfileFile profile = BuildSchedule();
        benchmark::DoNotOptimize(profile);
    }
}

// Only the save of keys already set: the engine's writing against the plain writes below.
void BM_SaveOnly(benchmark::State& state)
{
    const ProfileFile profile = BuildSchedule();
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile.Save(scratch().path));
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// The least an INI writer that takes the keys task by task must do for the same save: turn each key and value
// into UTF-8 lines, gathered per section, and replace the file atomically; no lookups, no checks. ProfileFile
// cannot beat this, so it shows how much of BM_SetManyThenSave is bookkeeping.
void BM_MinimalWriter(benchmark::State& state)
{
    const QStringList& sections = Sections();
    for (auto _ : state) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        std::vector<QByteArray> texts(size_t(sections.size()));
        const auto put = [&utf8](QByteArray& text, QStringView key, QStringView value) {
            const qsizetype at = text.size();
            text.resize(at + utf8.requiredSpace(key.size() + value.size()) + 3);
            char* out = utf8.appendToBuffer(text.data() + at, key.trimmed());
            *out++ = '=';
            out = utf8.appendToBuffer(out, value);
            *out++ = '\r';
            *out++ = '\n';
            text.resize(out - text.constData());
        };
        for (const Row& row : rows()) {
            for (int section = 0; section < 7; ++section) {
                put(texts[size_t(section)], row.key, row.values[section]);
            }
        }
        QSaveFile file(scratch().path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("[General]\r\nListItemCount= ") + QByteArray::number(kTasks) + "\r\n");
        for (int section = 0; section < 7; ++section) {
            file.write("[" + sections[section].toUtf8() + "]\r\n");
            file.write(texts[size_t(section)]);
        }
        benchmark::DoNotOptimize(file.commit());
    }
    CheckWrittenBytes(state);
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// One write of the same bytes, as a plain program would do it.
void BM_PlainWrite(benchmark::State& state)
{
    scratch();
    for (auto _ : state) {
        QFile file(scratch().path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(scratch().bytes));
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// The same, made as durable as the engine's save: new file, flush to disk, rename.
void BM_PlainAtomicWrite(benchmark::State& state)
{
    for (auto _ : state) {
        QSaveFile file(scratch().path);
        file.open(QIODevice::WriteOnly);
        file.write(scratch().bytes);
        benchmark::DoNotOptimize(file.commit());
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

void BM_BatchRead(benchmark::State& state)
{
    {
        QFile file(scratch().path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(scratch().bytes);
    }
    for (auto _ : state) {
        ProfileFile profile;
        profile.Load(scratch().path);
        qsizetype total = 0;
        for (const Row& row : rows()) {
            for (const QString& section : Sections()) {
                total += ReadLimit(profile.Value(section, row.key)).size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// Only the load, to tell reading the file into sections from looking the keys up.
void BM_LoadOnly(benchmark::State& state)
{
    {
        QFile file(scratch().path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(scratch().bytes);
    }
    for (auto _ : state) {
        ProfileFile profile;
        benchmark::DoNotOptimize(profile.Load(scratch().path));
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

void BM_PlainRead(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(scratch().path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * scratch().bytes.size());
}

// One key the way settings are written: read the file, change the key, replace the file.
void BM_WriteOneSetting(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    int minutes = 0;
    for (auto _ : state) {
        // A different value each time: storing the value a key already holds writes nothing.
        benchmark::DoNotOptimize(WriteProfileString(path, QStringLiteral("Time"), QStringLiteral("RelativeMinutes"),
                                                    QString::number(++minutes)));
    }
}

} // namespace

BENCHMARK(BM_BatchWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetManyThenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetManyOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainAtomicWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOneSetting)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
