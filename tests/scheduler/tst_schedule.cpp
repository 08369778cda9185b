// SPDX-License-Identifier: GPL-3.0-or-later
// The task record, schedule.ini and the due check, without a window.
#include "actions/ActionCatalogue.h"
#include "common/Escaping.h"
#include "common/Globals.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/MemoryTaskRows.h"
#include "scheduler/ScheduleFile.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::RecordingPlatform;

namespace {

ScheduledTask Task(const QString& comment, const QString& action, const QString& lastRun, const QString& when,
                   const QString& data, bool active, const QString& tag)
{
    return ScheduledTask{comment, action, lastRun, when, data, tag, active};
}

QList<ScheduledTask> FourTasks()
{
    return {
        Task("Lunch", "Display Message", "never", "12:30:00 Every day", "Time for lunch", true, "e-12:30:00"),
        Task("Backup", "Execute File", "13.12.2026", "22:15:00 Specified days", "/quiet*/home/ann/backup.sh", true,
             "x-22:15:00mwf"),
        Task("None", "Black Screen", "", "17:00:00 24.12.2026", "", false, "o-17:00:0024.12.2026"),
        Task("Evening", "Shutdown", "never", "23:00:00 Specified days", "", true, "x-23:00:00"),
    };
}

// A due check on the recording clock, recording what it performs.
struct Scheduler
{
    RecordingPlatform fake;
    MemoryTaskRows rows;
    bool enabled = true;
    int delay = 3;
    QStringList performed; // "kind:data"
    std::function<void()> onPerform;

    Scheduler()
    {
        ResetProcessValues();
        fake.Install();
    }
    void At(const QDateTime& moment) { fake.now = moment; }
    void Check()
    {
        DueCheckContext context;
        context.schedulingEnabled = [this] { return enabled; };
        context.maximalDelay = [this] { return delay; };
        context.perform = [this](int kind, const QString& data) {
            performed << QStringLiteral("%1:%2").arg(kind).arg(data == NoDataMarker ? QStringLiteral("-") : data);
            if (onPerform) {
                onPerform();
            }
        };
        CheckScheduledTasks(rows, context);
    }
};

const QDate kSaturday(2026, 12, 12);
const QDate kSunday(2026, 12, 13);
const QDate kMonday(2026, 12, 14);

} // namespace

class tst_schedule : public QObject
{
    Q_OBJECT

private slots:
    void Stars_data();
    void Stars();
    void FileMatchesTheFormat();
    void EmptyListDeletesTheFile();
    void InterruptedSaveKeepsTheSchedule();
    void MessagesSurviveExactly_data();
    void MessagesSurviveExactly();
    void DamagedFiles_data();
    void DamagedFiles();
    void SaveDropsWhatTheCountLeavesOut();
    void TimeTest_data();
    void TimeTest();
    void LastRunAndWeekdays_data();
    void LastRunAndWeekdays();
    void SameSecondTasksInListOrder();
    void SwitchedOffPerformsNothing();
    void OnceTaskLeavesTheFileBeforeItsAction();
    void ExecuteFileHandsOverItsParameters();
};

void tst_schedule::Stars_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::newRow("parameters and file") << "/quiet*C:\\Tools\\backup.cmd"
                                         << "C:\\Tools\\backup.cmd"
                                         << "/quiet";
    QTest::newRow("no parameters") << "*C:\\Tools\\backup.cmd"
                                   << "C:\\Tools\\backup.cmd"
                                   << "";
    QTest::newRow("stars in the parameters") << "a*b*run.exe"
                                             << "run.exe"
                                             << "a*b";
    QTest::newRow("no star") << "run.exe"
                             << ""
                             << "";
    QTest::newRow("a single star") << "*"
                                   << ""
                                   << "";
}

void tst_schedule::Stars()
{
    QFETCH(QString, data);
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QCOMPARE(TextAfterLastStar(data), file);
    QCOMPARE(TextBeforeLastStar(data), parameters);
}

void tst_schedule::FileMatchesTheFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, "[Leftover]\r\nfrom=an older file\r\n"));
    MemoryTaskRows rows;
    rows.rows = FourTasks();
    QVERIFY(SaveSchedule(rows, path));
    QCOMPARE(ReadBytes(path), ReadBytes(QStringLiteral(CORVANE_TEST_DATA "/schedule_four_tasks.ini")));
    MemoryTaskRows loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.rows, rows.rows);
}

void tst_schedule::EmptyListDeletesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    MemoryTaskRows rows;
    rows.rows = FourTasks();
    QVERIFY(SaveSchedule(rows, path));
    rows.Clear();
    QVERIFY(SaveSchedule(rows, path));
    QVERIFY(!QFile::exists(path));
    MemoryTaskRows loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.Count(), 0);
}

// A save that cannot finish, as on a full disk, reports it and leaves the schedule as it was.
void tst_schedule::InterruptedSaveKeepsTheSchedule()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    MemoryTaskRows rows;
    rows.rows = FourTasks();
    QVERIFY(SaveSchedule(rows, path));
    const QByteArray before = ReadBytes(path);
    for (int i = 0; i < 3000; ++i) { // more than one chunk of the writer
        rows.Add(FourTasks().constFirst());
    }
    bool saved = true;
    WithFileSizeLimit(300000, [&] { saved = SaveSchedule(rows, path); });
    QVERIFY(!saved);
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"schedule.ini"});
}

void tst_schedule::MessagesSurviveExactly_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the value as the file holds it
    QTest::newRow("one line, as typed") << "  Go home, it's 5 \\o/ "
                                        << "  Go home, it's 5 \\o/ ";
    QTest::newRow("two lines") << "Backup done?\nThen go home."
                               << QString::fromUtf8("\u00A0lines\u00A0Backup done?\\nThen go home.");
    QTest::newRow("Windows line ends and a backslash")
        << "a\\b\r\nc" << QString::fromUtf8("\u00A0lines\u00A0a\\\\b\\r\\nc");
    QTest::newRow("text that looks encoded")
        << QString::fromUtf8("\u00A0lines\u00A0x") << QString::fromUtf8("\u00A0lines\u00A0\u00A0lines\u00A0x");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_schedule::MessagesSurviveExactly()
{
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    MemoryTaskRows rows;
    rows.Add(Task("Note", "Display Message", "never", "08:00:00 Every day", message, true, "e-08:00:00"));
    QVERIFY(SaveSchedule(rows, path));
    QVERIFY2(QString::fromUtf8(ReadBytes(path)).contains("[SubItems2Tag]\r\n1=" + stored + "\r\n"),
             ReadBytes(path).constData());
    MemoryTaskRows loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.Row(1).actionData, message);
}

void tst_schedule::DamagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("third"); // comment|active of row 3, or of the last row
    const QByteArray two =
        "[ListItems]\r\n1=A\r\n2=B\r\n[Checked]\r\n1=True\r\n2=true\r\n[Tag]\r\n1=e-10:00:00\r\n2=e-11:00:00\r\n";
    QTest::newRow("count 3, two tasks: a blank third row")
        << ("[General]\r\nListItemCount= 3\r\n" + two) << 3 << "|false";
    QTest::newRow("lower-case true is unticked") << ("[General]\r\nListItemCount=2\r\n" + two) << 2 << "B|false";
    QTest::newRow("count too large for the list") << ("[General]\r\nListItemCount=40000\r\n" + two) << 0 << "";
    QTest::newRow("no count") << two << 0 << "";
    QTest::newRow("count of letters") << ("[General]\r\nListItemCount=many\r\n" + two) << 0 << "";
    QTest::newRow("negative count") << ("[General]\r\nListItemCount=-2\r\n" + two) << 0 << "";
    QTest::newRow("garbage keys and bytes")
        << QByteArray(
               "[General]\r\nListItemCount=1\r\n[ListItems]\r\n=\r\n\xff\xfe=1\r\n 1 =Kept\r\n[Checked]\r\n1=True\r\n")
        << 1 << "Kept|true";
    QTest::newRow("300 characters read back as 254")
        << ("[General]\r\nListItemCount=1\r\n[ListItems]\r\n1=" + QByteArray(300, 'x') + "\r\n") << 1
        << (QString(254, 'x') + "|false");
}

void tst_schedule::DamagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QString, third);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, file));
    MemoryTaskRows rows;
    LoadSchedule(rows, path);
    QCOMPARE(rows.Count(), count);
    if (count > 0) {
        const ScheduledTask last = rows.Row(count);
        QCOMPARE(last.comment + (last.active ? "|true" : "|false"), third);
    }
}

void tst_schedule::SaveDropsWhatTheCountLeavesOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, "[General]\r\nListItemCount=1\r\n[ListItems]\r\n1=A\r\n4=D\r\n5=E\r\n; a note\r\n"));
    MemoryTaskRows rows;
    LoadSchedule(rows, path);
    QCOMPARE(rows.Count(), 1);
    QVERIFY(SaveSchedule(rows, path));
    const QByteArray saved = ReadBytes(path);
    QVERIFY(!saved.contains("4=D") && !saved.contains("a note"));
    QVERIFY(saved.startsWith("[General]\r\nListItemCount= 1\r\n[ListItems]\r\n1=A\r\n[SubItems1]\r\n"));
}

void tst_schedule::TimeTest_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QTime>("tick");
    QTest::addColumn<bool>("due");
    QTest::newRow("delay 3, at the second") << "17:00:00 Every day"
                                            << "e-17:00:00" << 3 << QTime(17, 0, 0) << true;
    QTest::newRow("delay 3, three seconds late") << "17:00:00 Every day"
                                                 << "e-17:00:00" << 3 << QTime(17, 0, 3) << true;
    QTest::newRow("delay 3, four seconds late") << "17:00:00 Every day"
                                                << "e-17:00:00" << 3 << QTime(17, 0, 4) << false;
    QTest::newRow("delay 1, two seconds late") << "17:00:00 Every day"
                                               << "e-17:00:00" << 1 << QTime(17, 0, 2) << false;
    QTest::newRow("a second early") << "17:00:00 Every day"
                                    << "e-17:00:00" << 3 << QTime(16, 59, 59) << false;
    QTest::newRow("Once at 09:00:00, first tick at 09:00:10, delay 5")
        << "09:00:00 13.12.2026"
        << "o-09:00:0013.12.2026" << 5 << QTime(9, 0, 10) << false;
    QTest::newRow("Once today") << "09:00:00 13.12.2026"
                                << "o-09:00:0013.12.2026" << 5 << QTime(9, 0, 1) << true;
    QTest::newRow("Once another day") << "09:00:00 14.12.2026"
                                      << "o-09:00:0014.12.2026" << 5 << QTime(9, 0, 1) << false;
    QTest::newRow("no reach across midnight") << "23:59:58 Every day"
                                              << "e-23:59:58" << 5 << QTime(0, 0, 1) << false;
    QTest::newRow("time written by hand wrongly") << "9:00 Every day"
                                                  << "e-9:00" << 15 << QTime(9, 0, 0) << false;
    QTest::newRow("hour 25") << "25:00:00 Every day"
                             << "e-25:00:00" << 15 << QTime(1, 0, 0) << false;
    QTest::newRow("unknown kind letter") << "17:00:00 Every day"
                                         << "E-17:00:00" << 3 << QTime(17, 0, 0) << false;
}

void tst_schedule::TimeTest()
{
    QFETCH(QString, when);
    QFETCH(QString, tag);
    QFETCH(int, delay);
    QFETCH(QTime, tick);
    QFETCH(bool, due);
    Scheduler s;
    s.delay = delay;
    s.rows.Add(Task("T", "Hibernate", "never", when, "", true, tag));
    s.At(QDateTime(kSunday, tick));
    s.Check();
    QCOMPARE(s.performed.size(), due ? 1 : 0);
    if (tag.startsWith('o')) {
        QCOMPARE(s.rows.Count(), due ? 0 : 1); // a Once task missed stays in the list, ticked
    }
}

void tst_schedule::LastRunAndWeekdays_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("lastRun");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("due");
    QTest::newRow("never run") << "e-17:00:00"
                               << "never" << true << kSunday << true;
    QTest::newRow("already today") << "e-17:00:00"
                                   << "13.12.2026" << true << kSunday << false;
    QTest::newRow("yesterday") << "e-17:00:00"
                               << "12.12.2026" << true << kSunday << true;
    QTest::newRow("later than today (clock set back)") << "e-17:00:00"
                                                       << "1.1.2027" << true << kSunday << true;
    QTest::newRow("empty last run") << "e-17:00:00"
                                    << "" << true << kSunday << true;
    QTest::newRow("unticked") << "e-17:00:00"
                              << "never" << false << kSunday << false;
    QTest::newRow("weekdays on a Saturday") << "x-17:00:00mtwhf"
                                            << "never" << true << kSaturday << false;
    QTest::newRow("weekdays on a Sunday") << "x-17:00:00mtwhf"
                                          << "never" << true << kSunday << false;
    QTest::newRow("weekdays on a Monday") << "x-17:00:00mtwhf"
                                          << "never" << true << kMonday << true;
    QTest::newRow("Sunday letter") << "x-17:00:00u"
                                   << "never" << true << kSunday << true;
    QTest::newRow("letters in capitals") << "x-17:00:00U"
                                         << "never" << true << kSunday << true;
    QTest::newRow("no day chosen") << "x-17:00:00"
                                   << "never" << true << kMonday << false;
}

void tst_schedule::LastRunAndWeekdays()
{
    QFETCH(QString, tag);
    QFETCH(QString, lastRun);
    QFETCH(bool, active);
    QFETCH(QDate, day);
    QFETCH(bool, due);
    Scheduler s;
    const QString when = tag.startsWith('e') ? "17:00:00 Every day" : "17:00:00 Specified days";
    s.rows.Add(Task("T", "Suspend", lastRun, when, "", active, tag));
    s.At(QDateTime(day, QTime(17, 0, 1)));
    s.Check();
    QCOMPARE(s.performed, due ? QStringList{"5:-"} : QStringList{});
    const QString today = QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
    QCOMPARE(s.rows.Row(1).lastRun, due ? today : lastRun); // stamped only when performed
    s.Check();
    QCOMPARE(s.performed.size(), due ? 1 : 0); // never twice the same day
}

void tst_schedule::SameSecondTasksInListOrder()
{
    Scheduler s;
    s.rows.Add(Task("First", "Display Message", "never", "17:00:00 Every day", "one", true, "e-17:00:00"));
    s.rows.Add(Task("Off", "Display Message", "never", "17:00:00 Every day", "off", false, "e-17:00:00"));
    s.rows.Add(Task("Second", "Display Message", "never", "17:00:00 Every day", "two", true, "e-17:00:00"));
    s.rows.Add(Task("Once", "Display Message", "", "17:00:00 13.12.2026", "three", true, "o-17:00:0013.12.2026"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, (QStringList{"7:one", "7:two", "7:three"}));
    QCOMPARE(s.rows.Count(), 3);
    QCOMPARE(s.rows.Row(2).lastRun, QStringLiteral("never")); // the unticked one untouched
    QVERIFY(TaskFile.isEmpty() && TaskParameters.isEmpty());
}

void tst_schedule::SwitchedOffPerformsNothing()
{
    Scheduler s;
    s.enabled = false;
    s.rows.Add(Task("Once", "Hibernate", "", "17:00:00 13.12.2026", "", true, "o-17:00:0013.12.2026"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QVERIFY(s.performed.isEmpty());
    QCOMPARE(s.rows.Count(), 1);
    QVERIFY(s.rows.Row(1).active);
}

void tst_schedule::OnceTaskLeavesTheFileBeforeItsAction()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    Scheduler s;
    s.rows.Add(Task("Stay", "Hibernate", "never", "08:00:00 Every day", "", true, "e-08:00:00"));
    s.rows.Add(Task("Off", "Shutdown", "", "17:00:00 13.12.2026", "", true, "o-17:00:0013.12.2026"));
    QVERIFY(SaveSchedule(s.rows, path));
    QByteArray fileWhenPerformed;
    // As PerformAction does first for a scheduled task: the list is saved, then the action runs.
    s.onPerform = [&] {
        SaveSchedule(s.rows, path);
        fileWhenPerformed = ReadBytes(path);
    };
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, QStringList{"0:-"});
    QVERIFY(fileWhenPerformed.contains("ListItemCount= 1"));
    QVERIFY(!fileWhenPerformed.contains("Off"));
}

void tst_schedule::ExecuteFileHandsOverItsParameters()
{
    Scheduler s;
    s.rows.Add(Task("B", "Execute File", "never", "17:00:00 Every day", "-a*b*/usr/bin/run", true, "e-17:00:00"));
    QString parametersSeen;
    s.onPerform = [&] { parametersSeen = TaskParameters; };
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, QStringList{"6:/usr/bin/run"});
    QCOMPARE(parametersSeen, QStringLiteral("-a*b"));
    QVERIFY(TaskParameters.isEmpty());
}

CORVANE_TEST_MAIN(tst_schedule)
#include "tst_schedule.moc"
