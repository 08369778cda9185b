// SPDX-License-Identifier: GPL-3.0-or-later
// The warnings before an action that ends the session or puts the machine to sleep: which are due when, and the
// main window sending them through its tick, with Cancel and Show answered from the notification.
#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "actions/Warnings.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// Every Given case counts back from this moment in seconds.
const QDateTime kMoment(QDate(2026, 12, 13), QTime(22, 0, 0));

// The warnings given for an action at kMoment, first seen by a tick knownBefore seconds ahead, then with a tick at
// each of the seconds-before in ticks: "lead@seconds-before" for each.
QStringList Given(ActionKind kind, int knownBefore, const QList<int>& ticks, const QString& leads = "5, 1")
{
    // One schedule is reused for every tick of a case, so the rows can check that each lead is
    // given only once across all the ticks.
    WarningSchedule schedule;
    const Upcoming action{kind, kMoment, ActionOrigin::Countdown, 0, {}};
    QStringList given;
    // The moment knownBefore is asked first, then each tick in order. A before of 600 asks ten
    // minutes ahead of kMoment.
    for (const int before : QList<int>{knownBefore} + ticks) {
        // The lead minutes are parsed afresh from leads at each tick. The default "5, 1" gives
        // leads of 5 and 1 minutes.
        for (const Warning& warning : schedule.Due({action}, kMoment.addSecs(-before), LeadMinutes(leads))) {
            given << QStringLiteral("%1@%2").arg(warning.leadMinutes).arg(before);
        }
    }
    return given;
}

// Counts down from from to to, both included, matching the falling seconds-before of real ticks.
// EverySecond(599, 1) has 599 entries, and a from below to gives an empty list.
QList<int> EverySecond(int from, int to)
{
    QList<int> seconds;
    for (int s = from; s >= to; --s) {
        seconds << s;
    }
    return seconds;
}

ScheduledTask Task(const QString& comment, const QString& action, const QString& when, const QString& tag)
{
    // Only comment, action, when and tag vary from task to task. The other three fields stay
    // fixed, the last one true.
    return ScheduledTask{comment, action, QStringLiteral("never"), when, QString(), tag, true};
}

MainWindow* StartWithTasks(MainWindowFixture& f, const QList<ScheduledTask>& tasks,
                           const QList<QByteArray>& settings = {})
{
    // The tasks are written to schedule.ini in the fixture's folder before Start. The tests later
    // load that same file to see what the window kept.
    TaskList rows;
    rows.Append(tasks);
    SaveSchedule(rows, f.folder->path() + QStringLiteral("/schedule.ini"));
    return f.Start(SettingsWith(settings));
}

void StartCountdown(MainWindow* w, int minutes)
{
    // The minutes go in as edit text, then Activate starts the countdown. Clicking Activate while
    // a countdown runs stops it.
    w->cmbFromNow->setEditText(QString::number(minutes));
    w->cmdActivate->click();
}

// Ticks for the seconds given, or until a tick ends the process: the ticks run.
int TickFor(MainWindowFixture& f, int seconds)
{
    // When tick i ends the process, i is returned, so a result below seconds means the process
    // ended early. A result equal to seconds cannot tell whether the last tick ended it.
    for (int i = 1; i <= seconds; ++i) {
        if (!f.Tick()) {
            return i;
        }
    }
    return seconds;
}

QStringList Notified(const MainWindowFixture& f)
{
    QStringList notified;
    // Keeps notification and tray message calls in the order they were recorded and drops every
    // other platform call.
    for (const QString& call : f.fake.calls) {
        if (call.startsWith(QLatin1String("Notify(")) || call.startsWith(QLatin1String("TrayMessage("))) {
            notified << call;
        }
    }
    return notified;
}

} // namespace

class tst_warnings : public QObject
{
    Q_OBJECT

private slots:
    void LeadTimesAreRead_data();
    void LeadTimesAreRead();
    void WarningsComeOnceAtTheirLeadTimes_data();
    void WarningsComeOnceAtTheirLeadTimes();
    void CountdownIsWarnedOfThroughTheTick();
    void CancelStopsTheCountdownAndShowBringsTheWindow();
    void CancelSkipsOneRunAndKeepsTheTask();
    void WithoutServerTheTrayTellsOrNothing();
    void RealTickSendsTheWarningOnItsSecond();
};

void tst_warnings::LeadTimesAreRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("minutes");
    // Lead times come back largest first.
    QTest::newRow("default") << "5, 1" << QList<int>{5, 1};
    // Blanks, semicolons and commas all separate values. Duplicates collapse and the rest are
    // sorted in descending order, so " 1 10;5,5 " gives 10, 5, 1.
    QTest::newRow("unordered, repeated, blanks") << " 1 10;5,5 " << QList<int>{10, 5, 1};
    // Zero, negatives, 2000 and words are passed over one by one; the valid values around them are
    // still kept.
    QTest::newRow("out of range and words passed over") << "0, -3, 2000, x, 15" << QList<int>{15};
    QTest::newRow("nothing") << "" << QList<int>{};
}

void tst_warnings::LeadTimesAreRead()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, minutes);
    QCOMPARE(LeadMinutes(stored), minutes);
}

void tst_warnings::WarningsComeOnceAtTheirLeadTimes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("knownBefore");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QStringList>("given");
    // Each lead is given once, on the tick exactly its minutes before the moment: 300 seconds for
    // 5 minutes and 60 seconds for 1 minute.
    QTest::newRow("ten minutes ahead: both, at their seconds")
        << int(ActionShutdown) << 600 << EverySecond(599, 1) << QStringList{"5@300", "1@60"};
    // A lead already passed by one second when the action is first seen still comes, one second
    // late.
    QTest::newRow("exactly five minutes, first tick a second late")
        << int(ActionReboot) << 299 << EverySecond(298, 1) << QStringList{"5@299", "1@60"};
    // When the action is first seen 180 seconds ahead, the 5-minute lead is dropped and only the
    // 1-minute one follows.
    QTest::newRow("three minutes: the one that fits") << int(ActionSuspend) << 180 << EverySecond(179, 1)
                                                      << QStringList{"1@60"};
    // When both leads pass between two ticks, only the nearer 1-minute lead is given, at 30
    // seconds, and nothing comes after it.
    QTest::newRow("clock set forward past both: the nearest only")
        << int(ActionHibernate) << 600 << QList<int>{590, 30, 29, 10} << QStringList{"1@30"};
    // Only the 5-minute lead has passed, so it comes late at 200 seconds, and the 1-minute one
    // still comes on time at 60.
    QTest::newRow("clock set forward past one: late, then the next")
        << int(ActionLogOff) << 600 << QList<int>{590, 200, 100, 60, 59} << QStringList{"5@200", "1@60"};
    // Ticks after the moment, at negative seconds-before, give nothing, even though no warning was
    // given earlier.
    QTest::newRow("past the moment: none") << int(ActionShutdown) << 600 << QList<int>{590, -1, -2}
                                           << QStringList{};
    // Messages and black screen get no warnings, while a lock gets both leads just like a
    // shutdown.
    QTest::newRow("a message is not warned of") << int(ActionDisplayMessage) << 600 << EverySecond(599, 1)
                                                << QStringList{};
    QTest::newRow("black screen neither") << int(ActionBlackScreen) << 600 << EverySecond(599, 1) << QStringList{};
    QTest::newRow("a lock is warned of") << int(ActionLockScreen) << 600 << EverySecond(599, 1)
                                         << QStringList{"5@300", "1@60"};
}

void tst_warnings::WarningsComeOnceAtTheirLeadTimes()
{
    QFETCH(int, kind);
    QFETCH(int, knownBefore);
    QFETCH(QList<int>, ticks);
    QFETCH(QStringList, given);
    QCOMPARE(Given(ActionKind(kind), knownBefore, ticks), given);
}

void tst_warnings::CountdownIsWarnedOfThroughTheTick()
{
    {
        MainWindowFixture f; // 14:20:00
        MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0"}));
        StartCountdown(w, 7); // 14:27:00
        // Ticking to one second short of the action must run every tick without ending the
        // process.
        QCOMPARE(TickFor(f, 7 * 60 - 1), 7 * 60 - 1);
        QCOMPARE(Notified(f),
                 (QStringList{"Notify(Shutdown at 14:27:00 | In 5 minutes, from the countdown.) [Cancel, Show]",
                              "Notify(Shutdown at 14:27:00 | In 1 minute, from the countdown.) [Cancel, Show]"}));
        // The 5-minute warning is stamped 14:22:00, seven minus five minutes after the start. The
        // 1-minute warning is stamped 14:26:00.
        QCOMPARE(f.fake.callTimes[f.fake.calls.indexOf(Notified(f).first())].time(), QTime(14, 22, 0));
        QCOMPARE(f.fake.callTimes[f.fake.calls.indexOf(Notified(f).last())].time(), QTime(14, 26, 0));
        QVERIFY(f.fake.SessionEndCalls().isEmpty());
        // The next tick reaches 14:27:00 and ends the process.
        QVERIFY(!f.Tick());
        QCOMPARE(f.fake.SessionEndCalls(), QStringList{"PowerOff(forced)"});
    }
    {
        // Turned off in the options.
        MainWindowFixture f;
        // With WarnBefore=0 no notification comes in the whole six minutes, yet the action still
        // runs once.
        StartCountdown(f.Start(SettingsWith({"ShutDownConfirmation=0", "WarnBefore=0"})), 6);
        QCOMPARE(TickFor(f, 6 * 60), 6 * 60);
        QVERIFY(Notified(f).isEmpty());
        QCOMPARE(f.fake.SessionEndCalls().size(), 1);
    }
    {
        // Lead times of the user's own.
        MainWindowFixture f;
        // WarnMinutes=2 replaces the default leads, so a single 2-minute warning comes.
        MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0", "WarnMinutes=2"}));
        w->cmbActions->setCurrentIndex(ActionSuspend);
        StartCountdown(w, 6);
        TickFor(f, 6 * 60);
        QCOMPARE(Notified(f),
                 QStringList{"Notify(Suspend at 14:26:00 | In 2 minutes, from the countdown.) [Cancel, Show]"});
        // Suspend shows up as a sleep call rather than a session end.
        QCOMPARE(f.fake.SleepCalls().size(), 1);
    }
}

void tst_warnings::CancelStopsTheCountdownAndShowBringsTheWindow()
{
    {
        MainWindowFixture f;
        MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0"}));
        StartCountdown(w, 6);
        // After 60 ticks the clock reads 14:21:00, five minutes before the 14:26:00 action, so one
        // warning is out.
        QCOMPARE(TickFor(f, 60), 60);
        QCOMPARE(Notified(f).size(), 1);
        // A countdown started anew since is not the one warned of.
        w->cmdActivate->click();
        StartCountdown(w, 6);
        // Cancel on the warning for the stopped countdown leaves the restarted one running, and
        // its button still reads Stop.
        QVERIFY(f.fake.ChooseOnNotification(0, platform::NotificationChoice::Cancel));
        QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Stop"));
        QCOMPARE(TickFor(f, 60), 60);
        // The restarted countdown ends at 14:27:00, so its own 5-minute warning comes at 14:22:00
        // as notification 1.
        QCOMPARE(Notified(f).size(), 2);

        w->optOptions->click(); // away from the Timer section
        f.window->showMinimized();
        // Show brings the window back from minimized, and not into the tray.
        QVERIFY(f.fake.ChooseOnNotification(1, platform::NotificationChoice::Show));
        QVERIFY(!f.window->isMinimized() && !f.window->InTray());
        // Cancel on the current countdown's warning stops it. The button reads Start, and after
        // that no power call and no further warning follow.
        QVERIFY(f.fake.ChooseOnNotification(1, platform::NotificationChoice::Cancel));
        QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
        QCOMPARE(TickFor(f, 6 * 60), 6 * 60);
        QVERIFY(f.fake.PowerCalls().isEmpty());
        QCOMPARE(Notified(f).size(), 2);
    }
    {
        // A server without buttons: the warning alone.
        MainWindowFixture f;
        f.fake.notificationButtons = false;
        StartCountdown(f.Start(SettingsWith({"ShutDownConfirmation=0"})), 3);
        TickFor(f, 3 * 60);
        // A 3-minute countdown gets only the 1-minute warning. Without buttons the warning carries
        // no [Cancel, Show], and choosing on it fails.
        QCOMPARE(Notified(f), QStringList{"Notify(Shutdown at 14:23:00 | In 1 minute, from the countdown.)"});
        QVERIFY(!f.fake.ChooseOnNotification(0, platform::NotificationChoice::Cancel));
    }
}

void tst_warnings::CancelSkipsOneRunAndKeepsTheTask()
{
    {
        MainWindowFixture f; // Sunday 14:20:00
        StartWithTasks(f, {Task("Go home", "Hibernate", "14:30:00 Every day", "e-14:30:00"),
                           Task("", "Reboot", "14:24:00 13.12.2026", "o-14:24:0013.12.2026")},
                       {"ShutDownConfirmation=0"});
        QCOMPARE(TickFor(f, 4 * 60), 4 * 60); // the reboot at 14:24:00: a dry run's process goes on
        f.fake.sessionEndResult = false;
        TickFor(f, 2 * 60);
        // A task without a comment is named by its row number, while one with a comment is named
        // by that comment.
        QCOMPARE(Notified(f),
                 (QStringList{"Notify(Reboot at 14:24:00 | In 1 minute, from task 2.) [Cancel, Show]",
                              "Notify(Hibernate at 14:30:00 | In 5 minutes, from the task \"Go home\".) [Cancel, Show]"}));
        // Cancel on the hibernate warning skips that one run, and no sleep call follows in the
        // next ten minutes.
        QVERIFY(f.fake.ChooseOnNotification(1, platform::NotificationChoice::Cancel));
        TickFor(f, 10 * 60);
        QVERIFY(f.fake.SleepCalls().isEmpty());
        TaskList saved;
        // The reloaded file holds only the Go home row, and the once reboot that ran is gone. The
        // skipped task stays active, with its last run set to the skipped day.
        QVERIFY(LoadSchedule(saved, f.folder->path() + QStringLiteral("/schedule.ini")).isEmpty());
        QCOMPARE(saved.Count(), 1);
        QCOMPARE(saved.Row(1).comment, QStringLiteral("Go home"));
        QVERIFY(saved.Row(1).active);
        QCOMPARE(saved.Row(1).lastRun, QStringLiteral("13.12.2026"));
        const QList<platform::PendingAction> pending = f.window->Pending();
        QCOMPARE(pending.size(), 1);
        // Its next pending moment is the following day at 14:30.
        QCOMPARE(pending[0].moment, QDateTime(QDate(2026, 12, 14), QTime(14, 30)));
    }
    {
        // A Once task skipped stays in the list, unticked.
        MainWindowFixture f;
        StartWithTasks(f, {Task("Night", "Shutdown", "14:23:00 13.12.2026", "o-14:23:0013.12.2026")},
                       {"ShutDownConfirmation=0"});
        QCOMPARE(TickFor(f, 2 * 60), 2 * 60);
        QCOMPARE(Notified(f).size(), 1);
        // Two minutes in, the 1-minute warning for 14:23:00 is out, and it gets cancelled here.
        QVERIFY(f.fake.ChooseOnNotification(0, platform::NotificationChoice::Cancel));
        QCOMPARE(TickFor(f, 2 * 60), 2 * 60);
        QVERIFY(f.fake.PowerCalls().isEmpty());
        TaskList kept;
        QVERIFY(LoadSchedule(kept, f.folder->path() + QStringLiteral("/schedule.ini")).isEmpty());
        // The skipped once task is kept in the list but no longer active, and no power call came
        // at its moment.
        QCOMPARE(kept.Count(), 1);
        QVERIFY(!kept.Row(1).active);
    }
}

void tst_warnings::WithoutServerTheTrayTellsOrNothing()
{
    // Each pass starts a fresh fixture: once minimized into the tray, once left open.
    for (const bool inTray : {true, false}) {
        MainWindowFixture f;
        // With no notification server the warning falls back to a tray message, and that message
        // only comes while the tray icon is shown.
        f.fake.notificationServer = false;
        MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0"}));
        StartCountdown(w, 3);
        if (inTray) {
            f.window->showMinimized();
            QVERIFY(f.fake.trayIconShown);
        }
        QCOMPARE(TickFor(f, 3 * 60 - 1), 3 * 60 - 1);
        QCOMPARE(Notified(f), inTray ? QStringList{"TrayMessage(Shutdown at 14:23:00 | In 1 minute, from the "
                                                   "countdown.)"}
                                     : QStringList{});
        // The action still runs on the next tick either way.
        QVERIFY(!f.Tick());
        QCOMPARE(f.fake.SessionEndCalls(), QStringList{"PowerOff(forced)"});
    }
}

void tst_warnings::RealTickSendsTheWarningOnItsSecond()
{
    MainWindowFixture f; // 14:20:00
    MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0"}));
    StartCountdown(w, 5);
    // The first tick, at 14:20:00 for a 14:25:00 action, gives the 5-minute warning.
    QVERIFY(f.Tick()); // the five minutes' warning
    f.fake.AdvanceSeconds(3 * 60 + 57); // 14:23:58
    // From here the real timer drives the ticks, and the 1-minute warning is awaited for up to
    // five seconds.
    f.RunTimer();
    QTRY_COMPARE_WITH_TIMEOUT(Notified(f).size(), 2, 5000);
    const qsizetype sent = f.fake.calls.indexOf(Notified(f).last());
    // The warning must be stamped 14:24:00, not 14:23:58. It is sent on its own second, not on the
    // first timer run after the clock jump.
    QCOMPARE(f.fake.callTimes[sent].toString(QStringLiteral("HH:mm:ss")), QStringLiteral("14:24:00"));
}

CORVANE_TEST_MAIN(tst_warnings)
#include "tst_warnings.moc"
