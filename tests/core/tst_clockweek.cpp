// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with --dry-run through the clock's changes of a year in Berlin's zone, visited in jumps: the
// test sets the wall clock through libfaketime's timestamp file, preloaded into the program, and lets it run in real
// time around each moment that matters. Hibernate and Suspend print a line each time and leave the program running,
// so the lines tell which tasks fired; the countdown's forced reboot ends it. Any action performed stops a running
// countdown, so the countdown and the scheduled tasks each have a run of their own.
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimeZone>

using namespace corvane::test;

namespace {

const QByteArray kHibernate = "dry-run: hibernate (forced)";
const QByteArray kSuspend = "dry-run: suspend (forced)";
const QByteArray kReboot = "dry-run: reboot (forced)";

// The program's clock, from now on running in real time from moment (local to Berlin, offset given). libfaketime
// reads "+N" or "-N" seconds from the real time.
void SetClock(const QString& file, const QString& moment)
{
    const QDateTime wanted = QDateTime::fromString(moment, Qt::ISODate);
    QVERIFY2(wanted.isValid(), qPrintable(moment));
    const qint64 offset = QDateTime::currentDateTimeUtc().secsTo(wanted);
    QVERIFY(WriteBytes(file, (offset >= 0 ? "+" : "") + QByteArray::number(offset) + "\n"));
}

} // namespace

class tst_clockweek : public QObject
{
    Q_OBJECT

private slots:
    void ACountdownAcrossMidnightAndTheSpringChange();
    void MinutesFromNowAreElapsedTime_data();
    void MinutesFromNowAreElapsedTime();
    void AMomentPassedInSleepFiresOnWaking_data();
    void AMomentPassedInSleepFiresOnWaking();
    void AStartMessageNobodyAnswersHoldsNoTaskBack();
    void AYearOfScheduledTasks();

private:
    // Starts the program in binary's folder with its wall clock read from the file clock, at moment once it has
    // loaded its files.
    void Start(const RealBinary& binary, const QString& clock, const QString& moment, const QStringList& arguments);
    // Starts the program with a countdown by itself ("autotimer") that hibernates, set up by the given lines of
    // settings.ini's [Time] section.
    void StartCountdown(const RealBinary& binary, const QString& clock, const QString& moment, const QByteArray& time);
    // Reads what the program printed until its count of line reaches expected, or timeoutMs passes.
    int WaitForLines(const QByteArray& line, int expected, int timeoutMs);

    std::unique_ptr<QProcess> m_process;
    QByteArray m_printed;
};

void tst_clockweek::Start(const RealBinary& binary, const QString& clock, const QString& moment,
                          const QStringList& arguments)
{
    // The clock runs from the moment on while the program starts, which may take seconds on a busy machine; the
    // steps that follow wait until it has loaded its files. (A clock standing still, libfaketime's other way,
    // kept the program from ever getting so far under AddressSanitizer.)
    SetClock(clock, moment);
    LoadWatch watch(binary.Folder());
    m_printed.clear();
    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(binary.Folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_LIBFAKETIME));
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clock);
    environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    // The wall clock jumps as the test says; the timers keep real time, so the program ticks once a real second.
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    m_process->start(binary.Path(), arguments);
    QVERIFY(m_process->waitForStarted(10000));
    QVERIFY(watch.WaitUntilFilesLoaded(*m_process));
}

int tst_clockweek::WaitForLines(const QByteArray& line, int expected, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_printed.count(line) < expected && !deadline.hasExpired() && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(100);
        m_printed += m_process->readAllStandardOutput();
    }
    m_printed += m_process->readAllStandardOutput();
    return int(m_printed.count(line));
}

void tst_clockweek::ACountdownAcrossMidnightAndTheSpringChange()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nDefaultAction=1\r\nForceShutdown=1\r\nShutDownConfirmation=0\r\n"
                       "[Time]\r\nRelativeMinutes=1000\r\n"));
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/timeservers.txt"), "time.nist.gov\r\n"));
    const QString clock = binary.Folder() + QStringLiteral("/clock");
    // 1000 minutes from a start some seconds after 23:59:30 winter time: the moment comes 16 hours and 40 minutes
    // later, at 17:39:30 summer time and the seconds the start took, whatever the clock does in between.
    Start(binary, clock, QStringLiteral("2027-03-27T23:59:30+01:00"),
          {QStringLiteral("--dry-run"), QStringLiteral("autotimer")});
    // Past midnight, a time earlier than the moment's: not due.
    SetClock(clock, QStringLiteral("2027-03-28T00:00:05+01:00"));
    QCOMPARE(WaitForLines(kReboot, 1, 4000), 0);
    // The hour skipped in spring.
    SetClock(clock, QStringLiteral("2027-03-28T01:59:57+01:00"));
    QCOMPARE(WaitForLines(kReboot, 1, 5000), 0);
    // The same time of day as the start's, 1000 minutes later by the watch but an hour less of elapsed time.
    SetClock(clock, QStringLiteral("2027-03-28T16:39:34+02:00"));
    QCOMPARE(WaitForLines(kReboot, 1, 4000), 0);
    // Asleep until shortly before the moment: the forced reboot at it, and the program ends.
    SetClock(clock, QStringLiteral("2027-03-28T17:39:24+02:00"));
    QVERIFY2(WaitForLines(kReboot, 1, 45000) == 1, m_printed.constData());
    QVERIFY(m_process->waitForFinished(15000));
    QCOMPARE(m_process->exitCode(), 0);
    QCOMPARE(m_printed.count("dry-run:"), 1);
}

void tst_clockweek::StartCountdown(const RealBinary& binary, const QString& clock, const QString& moment,
                                   const QByteArray& time)
{
    QVERIFY(
        WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                   "[General]\r\nDefaultAction=4\r\nForceShutdown=1\r\nNoNoticeOnStartup=1\r\nEnableScheduling=1\r\n"
                   "[Time]\r\n" +
                       time));
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/timeservers.txt"), "time.nist.gov\r\n"));
    Start(binary, clock, moment, {QStringLiteral("--dry-run"), QStringLiteral("autotimer")});
}

void tst_clockweek::MinutesFromNowAreElapsedTime_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QByteArray>("minutes");
    QTest::addColumn<QString>("before"); // some seconds before the moment
    // 5 minutes from 01:59:40 winter time are 03:04:40 summer time, not 02:04:40, which the clock skips.
    QTest::newRow("the spring night") << "2027-03-28T01:59:40+01:00" << QByteArray("5") << "2027-03-28T03:04:32+02:00";
    // 3 minutes in the first pass of the repeated hour are 3 minutes, not an hour and 3 minutes.
    QTest::newRow("the autumn night") << "2027-10-31T02:10:00+02:00" << QByteArray("3") << "2027-10-31T02:12:32+02:00";
}

void tst_clockweek::MinutesFromNowAreElapsedTime()
{
    QFETCH(QString, start);
    QFETCH(QByteArray, minutes);
    QFETCH(QString, before);
    RealBinary binary;
    const QString clock = binary.Folder() + QStringLiteral("/clock");
    StartCountdown(binary, clock, start, "RelativeMinutes=" + minutes + "\r\n");
    SetClock(clock, before);
    QCOMPARE(WaitForLines(kHibernate, 1, 3000), 0);
    // The start itself took a moment: the countdown is due some seconds later.
    QVERIFY2(WaitForLines(kHibernate, 1, 30000) == 1, m_printed.constData());
    m_process->kill();
    m_process->waitForFinished();
}

void tst_clockweek::AMomentPassedInSleepFiresOnWaking_data()
{
    QTest::addColumn<QByteArray>("time");
    QTest::newRow("15 minutes from 23:50") << QByteArray("RelativeMinutes=15\r\n");
    QTest::newRow("23:55:00 today") << QByteArray("UseAbsoluteTime=1\r\nAbsoluteHour=23\r\nAbsoluteMin=55\r\n"
                                                  "AbsoluteSec=0\r\n");
}

void tst_clockweek::AMomentPassedInSleepFiresOnWaking()
{
    QFETCH(QByteArray, time);
    RealBinary binary;
    const QString clock = binary.Folder() + QStringLiteral("/clock");
    StartCountdown(binary, clock, QStringLiteral("2026-12-13T23:50:00+01:00"), time);
    QCOMPARE(WaitForLines(kHibernate, 1, 2000), 0);
    // The laptop slept from a few seconds after the start until 00:30, past the moment and past midnight.
    SetClock(clock, QStringLiteral("2026-12-14T00:30:00+01:00"));
    QVERIFY2(WaitForLines(kHibernate, 1, 15000) == 1, m_printed.constData());
    m_process->kill();
    m_process->waitForFinished();
}

void tst_clockweek::AStartMessageNobodyAnswersHoldsNoTaskBack()
{
    // Started with the session, a countdown the start refuses: its message waits for somebody who is not there,
    // while the task due a few seconds later runs on its second.
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=Night\r\n[SubItems1]\r\n 1=Suspend\r\n"
                       "[SubItems1Tag]\r\n 1=never\r\n[SubItems2]\r\n 1=18:00:10 Every day\r\n"
                       "[SubItems2Tag]\r\n 1=\r\n[Checked]\r\n 1=True\r\n[Tag]\r\n 1=e-18:00:10\r\n"));
    const QString clock = binary.Folder() + QStringLiteral("/clock");
    StartCountdown(binary, clock, QStringLiteral("2026-12-13T18:00:00+01:00"), "RelativeMinutes=0.4\r\n");
    SetClock(clock, QStringLiteral("2026-12-13T18:00:05+01:00"));
    QVERIFY2(WaitForLines(kSuspend, 1, 15000) == 1, m_printed.constData());
    QVERIFY(m_process->readAllStandardError().contains("Incorrect time."));
    m_process->kill();
    m_process->waitForFinished();
}

void tst_clockweek::AYearOfScheduledTasks()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nForceShutdown=1\r\nEnableScheduling=1\r\nMaxDeflection=3\r\n"));
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/timeservers.txt"), "time.nist.gov\r\n"));
    // Past midnight every day; in the hour skipped in spring (and repeated in autumn) every day; at noon on
    // weekdays; once on a Monday afternoon.
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 4\r\n"
                       "[ListItems]\r\n 1=Night\r\n 2=Small hours\r\n 3=Noon\r\n 4=Afternoon\r\n"
                       "[SubItems1]\r\n 1=Hibernate\r\n 2=Suspend\r\n 3=Hibernate\r\n 4=Suspend\r\n"
                       "[SubItems1Tag]\r\n 1=never\r\n 2=never\r\n 3=never\r\n 4=\r\n"
                       "[SubItems2]\r\n 1=00:00:02 Every day\r\n 2=02:30:00 Every day\r\n"
                       " 3=12:00:00 Specified days\r\n 4=14:00:00 29.3.2027\r\n"
                       "[SubItems2Tag]\r\n 1=\r\n 2=\r\n 3=\r\n 4=\r\n"
                       "[Checked]\r\n 1=True\r\n 2=True\r\n 3=True\r\n 4=True\r\n"
                       "[Tag]\r\n 1=e-00:00:02\r\n 2=e-02:30:00\r\n 3=x-12:00:00mtwhf\r\n"
                       " 4=o-14:00:0029.3.2027\r\n"));
    const QString clock = binary.Folder() + QStringLiteral("/clock");
    Start(binary, clock, QStringLiteral("2027-03-27T23:59:45+01:00"), {QStringLiteral("--dry-run")});
    // Three seconds before midnight, once the program is up, or back to it when the start took longer.
    SetClock(clock, QStringLiteral("2027-03-27T23:59:57+01:00"));

    // Midnight: the daily task two seconds after it.
    QCOMPARE(WaitForLines(kHibernate, 1, 20000), 1);
    // The spring change: 01:59:59 is followed by 03:00:00; the task at 02:30:00 runs then, once.
    SetClock(clock, QStringLiteral("2027-03-28T01:59:57+01:00"));
    QCOMPARE(WaitForLines(kSuspend, 1, 15000), 1);
    QCOMPARE(WaitForLines(kSuspend, 2, 4000), 1);
    // Asleep until Monday 11:59:57: nothing that fell due meanwhile runs; noon on a weekday does.
    SetClock(clock, QStringLiteral("2027-03-29T11:59:57+02:00"));
    QCOMPARE(WaitForLines(kHibernate, 2, 15000), 2);
    // The clock set back over noon by hand: the task stamped today does not run again.
    SetClock(clock, QStringLiteral("2027-03-29T11:59:57+02:00"));
    QCOMPARE(WaitForLines(kHibernate, 3, 6000), 2);
    // Asleep over the Once task's moment, 14:00:00: it is missed, and stays.
    SetClock(clock, QStringLiteral("2027-03-29T13:59:30+02:00"));
    QTest::qWait(2000);
    SetClock(clock, QStringLiteral("2027-03-29T14:30:00+02:00"));
    QCOMPARE(WaitForLines(kSuspend, 2, 4000), 1);
    // The autumn change: 02:30:00 comes twice; the daily task runs the first time only.
    SetClock(clock, QStringLiteral("2027-10-31T02:29:57+02:00"));
    QCOMPARE(WaitForLines(kSuspend, 2, 15000), 2);
    SetClock(clock, QStringLiteral("2027-10-31T02:29:57+01:00"));
    QCOMPARE(WaitForLines(kSuspend, 3, 6000), 2);
    QCOMPARE(m_printed.count(kHibernate), 2);
    QCOMPARE(m_printed.count("dry-run:"), 4); // nothing else was performed
    m_process->kill();
    m_process->waitForFinished();
    // The Once task missed in its sleep is still in the file; the others were stamped with their last day.
    const QByteArray schedule = ReadBytes(binary.Folder() + QStringLiteral("/schedule.ini"));
    QVERIFY2(schedule.contains(" 4=Afternoon\r\n"), schedule.constData());
    QVERIFY2(schedule.contains(" 2=31.10.2027\r\n"), schedule.constData());
}

CORVANE_TEST_MAIN(tst_clockweek)
#include "tst_clockweek.moc"
