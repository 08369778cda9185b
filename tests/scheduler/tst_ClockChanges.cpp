// SPDX-License-Identifier: GPL-3.0-or-later
// The due check across the clock's changes, in a zone with daylight saving time (the test runs with
// TZ=Europe/Berlin): the hour skipped in spring, the hour repeated in autumn, a clock set back or forward by hand.
#include "clock/modTime.h"
#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/TaskList.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(corvane::ScheduledTask)

using namespace corvane;
using corvane::platform::RecordingPlatform;

namespace {

ScheduledTask Task(const QString& when, const QString& tag)
{
    return ScheduledTask{
        QStringLiteral("Go home"), QStringLiteral("Hibernate"), QStringLiteral("never"), when, QString(), tag, true};
}

// Runs the due check once a second from start for so many seconds; the moments (local clock texts) a task fired.
QStringList Ticks(RecordingPlatform& fake, TaskList& rows, const QDateTime& start, int seconds, int delay = 3)
{
    QStringList fired;
    DueCheckContext context;
    context.schedulingEnabled = [] { return true; };
    context.maximalDelay = [delay] { return delay; };
    context.perform = [&fired](const ActionRequest&) { fired << CurrentTimeText(); };
    fake.now = start;
    for (int i = 0; i < seconds; ++i) {
        CheckScheduledTasks(rows, context);
        fake.AdvanceSeconds(1);
    }
    return fired;
}

} // namespace

class tst_ClockChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void Skipped_data();
    void Skipped();
    void SkippedTimeRunsOnceAfterTheChange_data();
    void SkippedTimeRunsOnceAfterTheChange();
    void RepeatedHourRunsOnce();
    void ClockSetBackAfterATaskRanRunsItNotAgain();
    void ClockPutForwardOverATaskSkipsIt();

private:
    RecordingPlatform m_fake;
};

void tst_ClockChanges::initTestCase()
{
    QVERIFY2(qEnvironmentVariable("TZ") == QLatin1String("Europe/Berlin"), "the test runs in Berlin's time zone");
    m_fake.Install();
}

void tst_ClockChanges::init() {}

void tst_ClockChanges::Skipped_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("start"); // -1: none
    QTest::addColumn<int>("end");
    QTest::newRow("spring forward, 28 March 2027") << QDate(2027, 3, 28) << 7200 << 10800;
    QTest::newRow("the day before") << QDate(2027, 3, 27) << -1 << -1;
    QTest::newRow("fall back, 31 October 2027: nothing skipped") << QDate(2027, 10, 31) << -1 << -1;
    QTest::newRow("an ordinary winter day") << QDate(2026, 12, 13) << -1 << -1;
}

void tst_ClockChanges::Skipped()
{
    QFETCH(QDate, day);
    QFETCH(int, start);
    QFETCH(int, end);
    const std::optional<SkippedTimes> skipped = SkippedTimesOn(day);
    QCOMPARE(skipped.has_value(), start >= 0);
    if (skipped) {
        QCOMPARE(*skipped, (SkippedTimes{start, end}));
    }
}

void tst_ClockChanges::SkippedTimeRunsOnceAfterTheChange_data()
{
    QTest::addColumn<ScheduledTask>("task");
    QTest::addColumn<QStringList>("fired");
    QTest::addColumn<int>("left");
    QTest::newRow("every day at 02:30: at 03:00:00, once")
        << Task("02:30:00 Every day", "e-02:30:00") << QStringList{"03:00:00"} << 1;
    QTest::newRow("once at 02:30 that day: at 03:00:00, then gone")
        << Task("02:30:00 28.3.2027", "o-02:30:0028.3.2027") << QStringList{"03:00:00"} << 0;
    QTest::newRow("Sundays at 02:00:00, the first skipped second")
        << Task("02:00:00 Specified days", "x-02:00:00u") << QStringList{"03:00:00"} << 1;
    QTest::newRow("every day at 03:00:00, as always")
        << Task("03:00:00 Every day", "e-03:00:00") << QStringList{"03:00:00"} << 1;
    QTest::newRow("every day at 01:59:59, as always")
        << Task("01:59:59 Every day", "e-01:59:59") << QStringList{"01:59:59"} << 1;
}

void tst_ClockChanges::SkippedTimeRunsOnceAfterTheChange()
{
    QFETCH(ScheduledTask, task);
    QFETCH(QStringList, fired);
    QFETCH(int, left);
    TaskList rows;
    rows.Append({task});
    // 01:59:50 to 03:10:00: the clock goes from 01:59:59 straight to 03:00:00.
    QCOMPARE(Ticks(m_fake, rows, QDateTime(QDate(2027, 3, 28), QTime(1, 59, 50)), 610), fired);
    QCOMPARE(rows.Count(), left);
}

void tst_ClockChanges::RepeatedHourRunsOnce()
{
    // 31 October 2027: 02:00:00 to 02:59:59 comes twice; a task in that hour runs the first time only.
    TaskList rows;
    rows.Append({Task("02:30:00 Every day", "e-02:30:00"), Task("02:45:00 31.10.2027", "o-02:45:0031.10.2027")});
    const QDateTime start(QDate(2027, 10, 31), QTime(2, 0, 0)); // the first 02:00:00, summer time
    QCOMPARE(Ticks(m_fake, rows, start, 2 * 3600 + 60), (QStringList{"02:30:00", "02:45:00"}));
    QCOMPARE(rows.Count(), 1);
    QCOMPARE(rows.Row(1).lastRun, QStringLiteral("31.10.2027"));
}

void tst_ClockChanges::ClockSetBackAfterATaskRanRunsItNotAgain()
{
    TaskList rows;
    rows.Append({Task("17:00:00 Every day", "e-17:00:00")});
    const QDateTime start(QDate(2026, 12, 14), QTime(16, 59, 58));
    QCOMPARE(Ticks(m_fake, rows, start, 10), QStringList{"17:00:00"});
    // Set back an hour by hand: the same day, so the stamp holds it.
    QCOMPARE(Ticks(m_fake, rows, start.addSecs(-3600), 3600 + 10), QStringList{});
    // The next day it runs again.
    QCOMPARE(Ticks(m_fake, rows, start.addDays(1), 10), QStringList{"17:00:00"});
}

void tst_ClockChanges::ClockPutForwardOverATaskSkipsIt()
{
    // Put forward by hand (or a machine asleep): a moment the clock never shows is missed, as designed; only the
    // clock's own change in spring is caught up.
    TaskList rows;
    rows.Append({Task("17:00:00 14.12.2026", "o-17:00:0014.12.2026")});
    QCOMPARE(Ticks(m_fake, rows, QDateTime(QDate(2026, 12, 14), QTime(16, 0, 0)), 10), QStringList{});
    QCOMPARE(Ticks(m_fake, rows, QDateTime(QDate(2026, 12, 14), QTime(18, 0, 0)), 10), QStringList{});
    QCOMPARE(rows.Count(), 1);
}

CORVANE_TEST_MAIN(tst_ClockChanges)
#include "tst_ClockChanges.moc"
