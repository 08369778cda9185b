// SPDX-License-Identifier: GPL-3.0-or-later
// A writer process stores options and saves the task list without pause and is killed with SIGKILL at a random
// moment, again and again in the same folder. After each kill both files must be exactly what they held before
// the write in progress or exactly what that write made of them, read back without loss, and the real program
// (--dry-run) must start on them. The writes are replayed from the same seed in a folder of the test's own,
// without a kill, to learn both states.
//
// CORVANE_CRASH_KILLS (25 by default) sets the number of kills, CORVANE_CRASH_SEED the seed the run is repeated
// from, and CORVANE_CRASH_START_EVERY how often the program is started (after every fifth kill and the last by
// default: each start costs a quarter of a second); tests/crash/crash-writes.sh runs a thousand kills and starts
// the program after each.
#include "WriteSeries.h"

#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/ScheduleFile.h"
#include "settings/ProfileFile.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

#include <signal.h>

using namespace corvane;
using namespace corvane::test;

namespace {

const QString kSettings = QStringLiteral("settings.ini");
const QString kSchedule = QStringLiteral("schedule.ini");

// Both files as they stand; a file that is not there reads as "<missing>".
struct Files
{
    QByteArray settings;
    QByteArray schedule;
    QMap<QString, QString> expectedSettings;
    QList<ScheduledTask> expectedTasks;

    friend bool operator==(const Files& a, const Files& b)
    {
        return a.settings == b.settings && a.schedule == b.schedule;
    }
};

Files Read(const QString& folder)
{
    return Files{
        ReadBytes(folder + QLatin1Char('/') + kSettings), ReadBytes(folder + QLatin1Char('/') + kSchedule), {}, {}};
}

void Lay(const QString& folder, const Files& files)
{
    for (const auto& [name, bytes] : {std::pair{kSettings, files.settings}, std::pair{kSchedule, files.schedule}}) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile::remove(path);
        if (bytes != "<missing>") {
            WriteBytes(path, bytes);
        }
    }
}

int Integer(const char* variable, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok ? value : fallback;
}

// The last number the writer printed whole: the writes it completed.
int CompletedWrites(const QByteArray& output)
{
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0) {
        return 0;
    }
    const qsizetype start = output.lastIndexOf('\n', end - 1) + 1;
    return output.mid(start, end - start).toInt();
}

// What a QSaveFile left when it was killed between giving its new file a name and renaming it into place.
bool IsSaveFileTemporary(const QString& name, QString& of)
{
    static const QRegularExpression pattern(QStringLiteral("^((settings|schedule)\\.ini)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = pattern.match(name);
    of = match.captured(1);
    return match.hasMatch();
}

// The files of a failed round, copied where they outlive the test, so that the program can be tried on them.
void Keep(const QString& folder, const QByteArray& where)
{
    QTemporaryDir kept(QDir::tempPath() + QStringLiteral("/corvane-crash-kept-XXXXXX"));
    kept.setAutoRemove(false);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (name != QLatin1String("corvane")) {
            QFile::copy(folder + QLatin1Char('/') + name, kept.filePath(name));
        }
    }
    qWarning("%s; its files are kept in %s", where.constData(), qPrintable(kept.path()));
}

} // namespace

class tst_crashwrites : public QObject
{
    Q_OBJECT

private slots:
    void KilledWriterLeavesWholeFiles();

private:
    // The files after the first writes of the series, performed in the shadow folder from the files given.
    Files Replay(const Files& start, quint32 seed, int writes, std::optional<Files>& next);
    void CheckReadsBack(const QString& folder, const Files& state);
    void CheckProgramStarts(RealBinary& binary);

    platform::RecordingPlatform m_fake;
    QTemporaryDir m_shadow;
};

Files tst_crashwrites::Replay(const Files& start, quint32 seed, int writes, std::optional<Files>& next)
{
    UseProgramFolder(m_shadow.path() + QLatin1Char('/'));
    Lay(m_shadow.path(), start);
    WriteSeries series(seed);
    Files before;
    for (int i = 0; i <= writes; ++i) {
        if (i == writes) {
            before = Read(m_shadow.path());
            before.expectedSettings = series.ExpectedSettings();
            before.expectedTasks = series.ExpectedTasks();
        }
        if (!series.Next()) {
            qWarning("the replay's write %d failed", i + 1);
            return before;
        }
    }
    next = Read(m_shadow.path());
    next->expectedSettings = series.ExpectedSettings();
    next->expectedTasks = series.ExpectedTasks();
    return before;
}

void tst_crashwrites::CheckReadsBack(const QString& folder, const Files& state)
{
    ProfileFile settings;
    QVERIFY(settings.Load(folder + QLatin1Char('/') + kSettings));
    for (auto it = state.expectedSettings.cbegin(); it != state.expectedSettings.cend(); ++it) {
        const QString section = it.key().section(QLatin1Char('/'), 0, 0);
        const QString key = it.key().section(QLatin1Char('/'), 1);
        QCOMPARE(settings.Value(section, key), it.value());
    }
    TaskList tasks;
    LoadSchedule(tasks, folder + QLatin1Char('/') + kSchedule);
    QCOMPARE(tasks.Count(), state.expectedTasks.size());
    QVERIFY(tasks.All() == state.expectedTasks);
}

void tst_crashwrites::CheckProgramStarts(RealBinary& binary)
{
    const Files before = Read(binary.Folder());
    LoadWatch watch(binary.Folder());
    QElapsedTimer took;
    took.start();
    std::unique_ptr<QProcess> program(binary.Start({QStringLiteral("--dry-run")}));
    const bool loaded = watch.WaitUntilFilesLoaded(*program);
    const QString how = program->state() == QProcess::NotRunning
                            ? QStringLiteral("it ended after %1 ms (%2, exit code %3)")
                                  .arg(took.elapsed())
                                  .arg(program->errorString())
                                  .arg(program->exitCode())
                            : QStringLiteral("it was still starting after %1 ms").arg(took.elapsed());
    program->kill();
    program->waitForFinished(5000);
    const QByteArray said = program->readAllStandardError();
    QVERIFY2(loaded, qPrintable(how + QStringLiteral("; it said: ") + QString::fromUtf8(said)));
    // Any message box of the program's is echoed there: a file it could not use would have been told.
    QVERIFY2(!said.contains("Corvane: "), said.constData());
    QVERIFY(program->readAllStandardOutput().isEmpty());
    const Files after = Read(binary.Folder());
    QCOMPARE(after.settings, before.settings);
    QCOMPARE(after.schedule, before.schedule);
}

void tst_crashwrites::KilledWriterLeavesWholeFiles()
{
    const int kills = Integer("CORVANE_CRASH_KILLS", 25);
    const quint32 seed = quint32(Integer("CORVANE_CRASH_SEED", 18));
    const int startEvery = qMax(1, Integer("CORVANE_CRASH_START_EVERY", 5));
    QRandomGenerator random(seed);

    RealBinary binary;
    m_fake.Install();
    // The files as the program's first start leaves them: the defaults and the scheduling tab's delay.
    UseProgramFolder(binary.Folder() + QLatin1Char('/'));
    CreateDefaultSettings();
    WriteSetting(Setting::MaxDeflection, QStringLiteral("3"));
    const QStringList ownEntries = {QStringLiteral("corvane"), QStringLiteral("portable"), kSchedule, kSettings,
                                    QStringLiteral("timeservers.txt")};

    int writes = 0;
    int oldKept = 0;    // the file being replaced still held its old bytes
    int newInPlace = 0; // it held the new ones: the writer was killed before it could report the write
    int noChange = 0;   // the write in progress would not have changed either file
    int leftovers = 0;
    int starts = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const quint32 roundSeed = random.generate();
        const Files start = Read(binary.Folder());

        QProcess writer;
        writer.start(QStringLiteral(CORVANE_CRASH_WRITER), {binary.Folder(), QString::number(roundSeed)});
        QVERIFY(writer.waitForStarted());
        QThread::usleep(random.bounded(150000));
        QVERIFY2(!writer.waitForFinished(0), writer.readAllStandardError().constData()); // it never ends by itself
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        const QByteArray said = writer.readAllStandardError();
        QVERIFY2(said.isEmpty(), said.constData());
        const int completed = CompletedWrites(writer.readAllStandardOutput());
        writes += completed;
        const QByteArray where = QStringLiteral("kill %1 (seed %2), after write %3 of seed %4")
                                     .arg(kill)
                                     .arg(seed)
                                     .arg(completed)
                                     .arg(roundSeed)
                                     .toUtf8();

        const auto keep = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                Keep(binary.Folder(), where);
            }
        });
        std::optional<Files> after;
        const Files before = Replay(start, roundSeed, completed, after);
        QVERIFY2(after.has_value(), where.constData());
        const Files now = Read(binary.Folder());
        // The write in progress changed one file at most; each is exactly as it was or as that write left it.
        QVERIFY2(now.settings == before.settings || now.settings == after->settings, where.constData());
        QVERIFY2(now.schedule == before.schedule || now.schedule == after->schedule, where.constData());
        const bool changed = now != before;
        if (before == *after) {
            ++noChange;
        } else if (changed) {
            ++newInPlace;
        } else {
            ++oldKept;
        }
        QVERIFY2(m_fake.shownMessages.isEmpty(), qPrintable(m_fake.shownMessages.value(0).text));
        CheckReadsBack(binary.Folder(), changed ? *after : before);
        if (QTest::currentTestFailed()) {
            return;
        }

        QStringList temporaries;
        for (const QString& entry : binary.FolderEntries()) {
            if (ownEntries.contains(entry)) {
                continue;
            }
            // A new file that had its name but was not yet renamed over the old one: whole, and never read.
            QString of;
            QVERIFY2(IsSaveFileTemporary(entry, of), qPrintable(entry + QStringLiteral(" left behind, ") + where));
            const QByteArray bytes = ReadBytes(binary.Folder() + QLatin1Char('/') + entry);
            QVERIFY2(bytes == (of == kSettings ? after->settings : after->schedule), where.constData());
            temporaries << binary.Folder() + QLatin1Char('/') + entry;
        }

        if (kill % startEvery == 0 || kill == kills) {
            CheckProgramStarts(binary);
            ++starts;
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Removed, so that any left after the next kill is the next write's own.
        for (const QString& path : std::as_const(temporaries)) {
            QFile::remove(path);
        }
        leftovers += int(temporaries.size());
    }
    QVERIFY2(writes > 0, "the writer never completed a write before it was killed: nothing was tested");
    qInfo("%d kills from seed %u: %d writes completed; the file of the write in progress held its old bytes %d times "
          "and its new ones %d times, %d writes would have changed nothing; nothing torn, lost or extra; "
          "named temporaries left and removed: %d; the program started and loaded the files %d times",
          kills, seed, writes, oldKept, newInPlace, noChange, leftovers, starts);
}

CORVANE_TEST_MAIN(tst_crashwrites)
#include "tst_crashwrites.moc"
