// SPDX-License-Identifier: GPL-3.0-or-later
// What the running program tells and does for scripts over the session bus, on the recording platform: what is
// pending, stopping the countdown, the PendingChanged announcements; the command line's answers; the history.
#include "actions/ActionCatalogue.h"
#include "actions/History.h"
#include "core/Queries.h"
#include "platform/recording/RecordingPlatform.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using platform::PendingAction;

namespace {

// A daily Shutdown at 22:00:00 named "Night", and a Suspend switched off.
const QByteArray kNightTask =
    "[General]\r\nListItemCount= 2\r\n[ListItems]\r\n 1=Night\r\n 2=Off\r\n[SubItems1]\r\n 1=Shutdown\r\n 2=Suspend\r\n"
    "[SubItems1Tag]\r\n 1=never\r\n 2=never\r\n[SubItems2]\r\n 1=22:00:00 Every day\r\n 2=21:00:00 Every day\r\n"
    "[SubItems2Tag]\r\n 1=\r\n 2=\r\n[Checked]\r\n 1=True\r\n 2=False\r\n[Tag]\r\n 1=e-22:00:00\r\n 2=e-21:00:00\r\n";

// Day the fake clock stands on; the expected pending times are built on it.
const QDate kToday(2026, 12, 13);

} // namespace

class tst_instance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void PendingAndCancel();
    void PendingChangedIsAnnouncedOnChangesOnly();
    void CommandLineAnswers_data();
    void CommandLineAnswers();
    void HistoryTellsWhatBecameOfEachAction();
    void HistoryKeepsItsLastThousandLines();
    void HistoryThatCannotBeWrittenHoldsNothingUp();

private:
    MainWindow* StartWithNightTask();

    std::unique_ptr<MainWindowFixture> m_f;
    // Stands in for XDG_STATE_HOME, under which the history file and the blocking file in the last
    // test live.
    QTemporaryDir m_state;
};

void tst_instance::init()
{
    QVERIFY(m_state.isValid());
    // The same folder serves every test, so it is emptied and remade for each one. Otherwise
    // history would carry over between tests.
    QDir(m_state.path()).removeRecursively();
    QDir().mkpath(m_state.path());
    // Set before the fixture is built, so everything started by the fixture sees the temporary
    // state folder.
    qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_instance::cleanup()
{
    m_f.reset();
    qunsetenv("XDG_STATE_HOME");
}

MainWindow* tst_instance::StartWithNightTask()
{
    // Returns null when the schedule cannot be written, so the caller's QVERIFY fails.
    if (!WriteBytes(m_f->folder->path() + QStringLiteral("/schedule.ini"), kNightTask)) {
        return nullptr;
    }
    return m_f->Start();
}

void tst_instance::PendingAndCancel()
{
    MainWindow* w = StartWithNightTask();
    QVERIFY(w);
    const PendingAction night{QStringLiteral("Shutdown"), QDateTime(kToday, QTime(22, 0)),
                              QStringLiteral("task 1 \"Night\"")};
    // Only the enabled task is listed; the switched-off Suspend is left out.
    QCOMPARE(w->window->Pending(), QList<PendingAction>{night});
    QVERIFY(!w->window->CancelCountdown()); // no countdown runs

    w->cmdActivate->click(); // 5 minutes from 14:20:00
    // 14:20:00 plus the default 5 minutes gives 14:25.
    const PendingAction countdown{QStringLiteral("Shutdown"), QDateTime(kToday, QTime(14, 25)),
                                  QStringLiteral("countdown")};
    // The countdown at 14:25 comes first, ahead of the task at 22:00.
    QCOMPARE(w->window->Pending(), (QList<PendingAction>{countdown, night}));

    QVERIFY(w->window->CancelCountdown());
    // The button no longer offers Stop, so the countdown is really off and not merely missing from
    // the list.
    QVERIFY(w->cmdActivate->text() != QStringLiteral("&Stop"));
    QCOMPARE(w->window->Pending(), QList<PendingAction>{night});
    QVERIFY(!w->window->CancelCountdown());

    // Scheduling off: no task is pending.
    w->chkEnableScheduling->setChecked(false);
    QCOMPARE(w->window->Pending(), QList<PendingAction>{});
}

// With the real tick: each change is told once, a quiet second never.
void tst_instance::PendingChangedIsAnnouncedOnChangesOnly()
{
    MainWindow* w = StartWithNightTask();
    QVERIFY(w);
    // Runs the real timer, so the waits below are in real time.
    m_f->RunTimer();
    QTRY_COMPARE(m_f->fake.CallCount("PendingChanged"), 1);
    // Over two seconds with nothing changing must add no announcement.
    QTest::qWait(2200);
    QCOMPARE(m_f->fake.CallCount("PendingChanged"), 1);
    // Starting the countdown is the second change and stopping it the third; the final wait
    // confirms nothing follows.
    w->cmdActivate->click();
    QTRY_COMPARE(m_f->fake.CallCount("PendingChanged"), 2);
    w->cmdActivate->click();
    QTRY_COMPARE(m_f->fake.CallCount("PendingChanged"), 3);
    QTest::qWait(1200);
    QCOMPARE(m_f->fake.CallCount("PendingChanged"), 3);
}

void tst_instance::CommandLineAnswers_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<std::optional<QList<PendingAction>>>("pending");
    QTest::addColumn<std::optional<bool>>("cancels");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    const QList<PendingAction> two = {
        {QStringLiteral("Shutdown"), QDateTime(kToday, QTime(14, 25)), QStringLiteral("countdown")},
        {QStringLiteral("Display Message"), QDateTime(kToday.addDays(1), QTime(9, 0, 5)),
         QStringLiteral("task 3 \"Stand up\"")}};
    // An empty optional stands for a query that no running instance answered.
    const std::optional<QList<PendingAction>> noInstance;
    const std::optional<bool> noAnswer;
    QTest::newRow("status, two pending")
        << "status" << std::optional(two) << noAnswer << 0
        << "Shutdown\t2026-12-13 14:25:00\tcountdown\nDisplay Message\t2026-12-14 09:00:05\ttask 3 \"Stand up\"\n";
    QTest::newRow("status, nothing") << "status" << std::optional(QList<PendingAction>{}) << noAnswer << 0
                                     << "nothing pending\n";
    QTest::newRow("status, no Corvane") << "status" << noInstance << noAnswer << 1 << "";
    QTest::newRow("cancel, stopped") << "cancel" << noInstance << std::optional(true) << 0 << "countdown stopped\n";
    // The instance answered but had no countdown to stop, which also counts as failure.
    QTest::newRow("cancel, none running") << "cancel" << noInstance << std::optional(false) << 1 << "";
    QTest::newRow("cancel, no Corvane") << "cancel" << noInstance << noAnswer << 1 << "";
}

void tst_instance::CommandLineAnswers()
{
    QFETCH(QString, query);
    QFETCH(std::optional<QList<PendingAction>>, pending);
    QFETCH(std::optional<bool>, cancels);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    // No main window here; the queries reach only the fake's runningInstance fields.
    platform::RecordingPlatform fake;
    fake.Install();
    fake.runningInstancePending = pending;
    fake.runningInstanceCancels = cancels;
    const QueryAnswer answer = query == "status" ? StatusOfRunningInstance() : CancelRunningCountdown();
    QCOMPARE(answer.exitCode, exitCode);
    QCOMPARE(answer.out, out);
    // Error text is present exactly when the exit code is non-zero.
    QCOMPARE(answer.err.isEmpty(), exitCode == 0);
}

void tst_instance::HistoryTellsWhatBecameOfEachAction()
{
    MainWindow* w = m_f->Start();
    // A failed sleep must be logged as failed, a successful one as requested.
    m_f->fake.sleepResult = false;
    w->PerformCountdownAction(ActionSuspend);
    m_f->fake.sleepResult = true;
    // Each action gets its own second: 14:20:00, then 14:20:01.
    m_f->fake.AdvanceSeconds(1);
    w->PerformCountdownAction(ActionHibernate);
    m_f->fake.programOptions = {QStringLiteral("--dry-run")};
    m_f->fake.AdvanceSeconds(1);
    // A countdown request recast as task row 2 whose comment holds a tab. The line must still
    // split into four fields, with the tab written as a space.
    ActionRequest task = w->window->CountdownAction(ActionSuspend);
    task.origin = ActionOrigin::Task;
    task.taskRow = 2;
    task.taskComment = QStringLiteral("Tab\there");
    w->window->PerformAction(task);

    const QStringList lines = ReadHistory().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith("2026-12-13 14:20:00\tSuspend\tcountdown\tfailed"), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("2026-12-13 14:20:01\tHibernate\tcountdown\trequested"), qPrintable(lines[1]));
    // Four fields whatever the comment holds, and a dry run never passes for a real action.
    QCOMPARE(lines[2].split('\t').size(), 4);
    QVERIFY2(lines[2].contains("\ttask 2 \"Tab here\"\t"), qPrintable(lines[2]));
    QVERIFY2(lines[2].endsWith(" (dry run)"), qPrintable(lines[2]));
    // The command line's history answer is exactly the file's text.
    QCOMPARE(History().out, ReadHistory());
}

void tst_instance::HistoryKeepsItsLastThousandLines()
{
    platform::RecordingPlatform fake;
    fake.Install();
    QByteArray old;
    for (int i = 1; i <= 1005; ++i) {
        old += "2026-01-01 00:00:00\tShutdown\tcountdown\tline " + QByteArray::number(i) + "\n";
    }
    // The folder is made so the old lines can be written before the append.
    QDir().mkpath(QFileInfo(HistoryPath()).path());
    QVERIFY(WriteBytes(HistoryPath(), old));
    QVERIFY(AppendHistory(QStringLiteral("Reboot"), QStringLiteral("command line"), QStringLiteral("requested")));
    const QStringList lines = ReadHistory().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1000);
    QVERIFY(lines.first().endsWith("line 7"));
    QVERIFY(lines.last().endsWith("\tReboot\tcommand line\trequested"));
}

// A file where the history's folder belongs: the action goes on, the program says so in the log only.
void tst_instance::HistoryThatCannotBeWrittenHoldsNothingUp()
{
    // A plain file takes the name the history folder would need.
    QVERIFY(WriteBytes(m_state.path() + QStringLiteral("/corvane"), "in the way"));
    MainWindow* w = m_f->Start();
    w->PerformCountdownAction(ActionSuspend);
    // The suspend still ran once, and no message box was shown.
    QCOMPARE(m_f->fake.SleepCalls().size(), 1);
    QVERIFY(m_f->fake.shownMessages.isEmpty());
    // The blocking file is left untouched.
    QCOMPARE(ReadBytes(m_state.path() + QStringLiteral("/corvane")), QByteArray("in the way"));
}

CORVANE_TEST_MAIN(tst_instance)
#include "tst_instance.moc"
