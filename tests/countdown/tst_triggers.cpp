// SPDX-License-Identifier: GPL-3.0-or-later
// A countdown that waits for a program to end or for the user to leave the machine alone: how it starts, fires,
// is told of and kept, on the fake platform; and once with a real child process, the real process list and pidfd
// and the real timer.
#include "countdown/Countdown.h"
#include "countdown/TimerSection.h"
#include "countdown/frmMsg.h"
#include "countdown/frmPickProgram.h"
#include "platform/linux/LinuxActivity.h"
#include "shell/TrayTip.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeWidget>

using namespace corvane;
using namespace corvane::test;

// Q_DECLARE_METATYPE lets Countdown be used as a QTest data column, which addColumn<Countdown> and
// QFETCH(Countdown, ...) below need.
Q_DECLARE_METATYPE(corvane::Countdown)

namespace {

// The last field is what the settings store as ProgramStarted (1000 here, 10 for kShell), so
// together with the pid it names this one process and not a later one that reuses the pid.
const platform::RunningProgram kRender{4242, QStringLiteral("blender"), QStringLiteral("blender -b scene.blend -a"),
                                       1000};
const platform::RunningProgram kShell{17, QStringLiteral("bash"), QStringLiteral("/bin/bash --login"), 10};

// Hibernate fires without ending the process; its call tells when it fired.
int Fired(const MainWindowFixture& f)
{
    return f.fake.SleepCalls().size();
}

QComboBox* List(const MainWindowFixture& f, const char* name)
{
    // Widgets are looked up by object name; findChild returns null when no child has that name, so
    // a renamed widget makes the test crash rather than fail.
    return f.window->findChild<QComboBox*>(QLatin1String(name));
}

QString BoxText(const MainWindowFixture& f)
{
    return f.window->findChild<QLabel*>(QStringLiteral("lblTimeLeft"))->text();
}

// The user picks the program from the list the picker shows, by typing part of its name; false when the filter
// did not leave exactly one (the picker is then cancelled, so that no window is left waiting).
bool PickProgram(const MainWindowFixture& f, const QString& filter)
{
    bool picked = false;
    // The handler is set before the click because the click is what opens the picker; picked is
    // captured by reference and read only after the click returns.
    OnNextModal([filter, &picked](QWidget* modal) {
        auto* picker = qobject_cast<frmPickProgram*>(modal);
        if (!picker) {
            // Any other modal is closed at once, so the click below still returns and picked stays
            // false.
            modal->close();
            return;
        }
        // Typing into the filter narrows lstPrograms the same way ProgramsMatching does below, for
        // example "blender" keeps only kRender.
        QTest::keyClicks(picker->txtFilter, filter);
        if (picker->lstPrograms->topLevelItemCount() != 1) {
            qWarning("the filter %s left %d programs", qPrintable(filter), picker->lstPrograms->topLevelItemCount());
            picker->reject();
            return;
        }
        picked = true;
        // Return on the list accepts its one remaining item, which fills txtProgram with the
        // program's name.
        QTest::keyClick(picker->lstPrograms, Qt::Key_Return);
    });
    f.window->findChild<QPushButton*>(QStringLiteral("cmdPickProgram"))->click();
    return picked;
}

} // namespace

// Each private slot is one test, and a slot ending in _data feeds its rows to the slot of the same
// name.
class tst_triggers : public QObject
{
    Q_OBJECT

private slots:
    void BoxTextAndCondition_data();
    void BoxTextAndCondition();
    void IdleMomentStaysUntilInput();
    void ProgramsMatchingFilter();
    void ProgramEndFiresAfterItsDelay();
    void ProgramAlreadyGoneFiresAtOnce();
    void ProgramStartIsRefused_data();
    void ProgramStartIsRefused();
    void InputStartsTheIdleWaitAgain();
    void NoIdleSourceDisablesTheChoice();
    void ChoicesAreKept();
    void WaitsAreToldWhereTheMomentWouldBe();
    void AutotimerKeepsTheThreeMinuteRule_data();
    void AutotimerKeepsTheThreeMinuteRule();
    void RealChildEndingFiresWithinATick();
};

void tst_triggers::BoxTextAndCondition_data()
{
    QTest::addColumn<Countdown>("countdown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("condition");
    // A fixed UTC moment keeps the expected texts independent of the clock and the time zone of
    // the machine.
    const QDateTime now(QDate(2026, 12, 13), QTime(22, 0, 0), Qt::UTC);
    Countdown time;
    time.moment = now.addSecs(3 * 3600 + 61);
    // The moment is 3*3600+61 = 10861 s ahead, and the box is asked 400 ms later, leaving 10860.6
    // s. It still shows 3:01:01, so a part second counts as a whole one. A plain time wait has no
    // condition text.
    QTest::newRow("time") << time << "3:01:01" << "";
    Countdown program;
    program.trigger = CountdownTrigger::ProgramEnds;
    program.program = QStringLiteral("firefox");
    QTest::newRow("program running") << program << "until firefox ends" << "when firefox ends";
    program.programEnded = true;
    program.moment = now.addSecs(300);
    // Once the program has ended, the countdown is a plain time wait on its delay moment, so the
    // condition text is empty again.
    QTest::newRow("program ended, its delay") << program << "0:05:00" << "";
    Countdown idle;
    idle.trigger = CountdownTrigger::Inactivity;
    idle.idleMinutes = 15;
    idle.idleMilliseconds = 192999;
    // 192999 ms shows as 3:12: the 0.999 s is dropped, not rounded up as the time left is.
    QTest::newRow("idle") << idle << "after 15 min idle, idle now 3:12" << "after 15 min idle";
    idle.idleMilliseconds = 0;
    QTest::newRow("idle, just touched") << idle << "after 15 min idle, idle now 0:00" << "after 15 min idle";
    idle.idleMilliseconds = 75 * 60000 + 3000;
    // Past an hour the idle time stays in minutes: 75*60000+3000 ms shows as 75:03, not as hours.
    QTest::newRow("idle past an hour") << idle << "after 15 min idle, idle now 75:03" << "after 15 min idle";
    idle.idleMilliseconds.reset();
    // With idleMilliseconds reset, the desktop gave no reading, which the box shows as unknown
    // rather than as zero.
    QTest::newRow("idle time not told") << idle << "after 15 min idle, idle time unknown" << "after 15 min idle";
}

void tst_triggers::BoxTextAndCondition()
{
    QFETCH(Countdown, countdown);
    QFETCH(QString, box);
    QFETCH(QString, condition);
    const QDateTime now(QDate(2026, 12, 13), QTime(22, 0, 0), Qt::UTC);
    QCOMPARE(CountdownBoxText(countdown, now.addMSecs(400)), box);
    QCOMPARE(WaitCondition(countdown), condition);
}

void tst_triggers::IdleMomentStaysUntilInput()
{
    const QDateTime start(QDate(2026, 12, 13), QTime(22, 0, 0), Qt::UTC);
    // With nothing set yet and 60000 ms already idle, 15 minutes of idleness are reached 14
    // minutes after start.
    const QDateTime first = IdleMoment({}, start, 60000, 15);
    QCOMPARE(first, start.addSecs(14 * 60));
    // Readings a second off either way, as ticks and readings fall on other parts of a second, keep it.
    QCOMPARE(IdleMoment(first, start.addSecs(10), 69999, 15), first);
    QCOMPARE(IdleMoment(first, start.addSecs(10), 71000, 15), first);
    // Input moves it on by what the idle time lost.
    QCOMPARE(IdleMoment(first, start.addSecs(10), 2000, 15), start.addSecs(10 + 15 * 60 - 2));
}

void tst_triggers::ProgramsMatchingFilter()
{
    const QList<platform::RunningProgram> programs = {kRender, kShell};
    // An empty filter returns the whole list, in the order given.
    QCOMPARE(ProgramsMatching(programs, QString()), programs);
    QCOMPARE(ProgramsMatching(programs, QStringLiteral("BLEND")), QList<platform::RunningProgram>{kRender});
    // The filter is trimmed and matched without regard to case against the command line as well as
    // the name: "login" is found only in kShell's "/bin/bash --login".
    QCOMPARE(ProgramsMatching(programs, QStringLiteral(" login ")), QList<platform::RunningProgram>{kShell});
    QCOMPARE(ProgramsMatching(programs, QStringLiteral("scene.blend -a")), QList<platform::RunningProgram>{kRender});
    QVERIFY(ProgramsMatching(programs, QStringLiteral("firefox")).isEmpty());
}

void tst_triggers::ProgramEndFiresAfterItsDelay()
{
    MainWindowFixture f;
    f.fake.programs = {kRender, kShell};
    // DefaultAction=4 is the hibernate action counted by Fired, Trigger=1 waits for a program, and
    // ProgramDelay=2 is the minutes waited after it ends.
    f.Start(SettingsWith({"DefaultAction=4", "Trigger=1", "ProgramDelay=2"}));
    QVERIFY(PickProgram(f, QStringLiteral("blender")));
    QCOMPARE(f.window->findChild<QLineEdit*>(QStringLiteral("txtProgram"))->text(), QStringLiteral("blender"));
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    QVERIFY(f.window->Timer().IsRunning());
    // The fake records each platform call as text, so this shows the watch was asked for by
    // kRender's pid.
    QVERIFY(f.fake.calls.contains(QStringLiteral("WatchProgram(4242)")));
    QCOMPARE(BoxText(f), QStringLiteral("until blender ends"));
    // However long the program runs, nothing happens before it ends.
    QVERIFY(f.Tick(3 * 86400));
    QCOMPARE(Fired(f), 0);
    QVERIFY(!f.window->Timer().SecondsToGo());
    f.fake.EndProgram(4242);
    // The end reaches the countdown through the event loop rather than through a tick, hence the
    // QTRY.
    QTRY_VERIFY(f.window->Timer().Countdown().programEnded);
    QCOMPARE(Fired(f), 0);
    // The 2 minutes of ProgramDelay become 2*60 = 120 s, counted from the end.
    QCOMPARE(f.window->Timer().SecondsToGo(), 120);
    QCOMPARE(f.window->Timer().Volume().FadeSeconds(), 120); // the fade spreads over the minutes waited
    // After 119 of the 120 seconds, the box shows the one second left, and the last tick fires.
    QVERIFY(f.Tick(119));
    QCOMPARE(BoxText(f), QStringLiteral("0:00:01"));
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1));
    QCOMPARE(Fired(f), 1);
    QVERIFY(!f.window->Timer().IsRunning());
}

void tst_triggers::ProgramAlreadyGoneFiresAtOnce()
{
    MainWindowFixture f;
    f.fake.programs = {kRender};
    // With no ProgramDelay in the settings, the end leads straight to the action.
    f.Start(SettingsWith({"DefaultAction=4", "Trigger=1"}));
    QVERIFY(PickProgram(f, QStringLiteral("blender")));
    // The pid is ended after the pick but before activation, so the watch starts on a process
    // already gone.
    f.fake.EndProgram(4242); // ended while the user read the list
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    // No tick: its end is told by the event loop alone.
    QTRY_COMPARE(Fired(f), 1);
}

void tst_triggers::ProgramStartIsRefused_data()
{
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("watchError");
    QTest::addColumn<QString>("refusal");
    // Each row makes activation fail for one reason, and that reason's text is the only message
    // shown.
    QTest::newRow("none picked") << false << "0" << "" << "Please choose the program to wait for.";
    QTest::newRow("delay not a number")
        << true << "5x" << "" << "The minutes to wait after the program must be a whole number from 0 to 1000.";
    QTest::newRow("delay beyond 1000")
        << true << "1001" << "" << "The minutes to wait after the program must be a whole number from 0 to 1000.";
    // The fake's watchError becomes the platform's refusal to watch, and its text is carried into
    // the message after the program's name.
    QTest::newRow("not watchable") << true << "0" << "Function not implemented"
                                   << "Corvane cannot watch blender: Function not implemented";
}

void tst_triggers::ProgramStartIsRefused()
{
    QFETCH(bool, picked);
    QFETCH(QString, delay);
    QFETCH(QString, watchError);
    QFETCH(QString, refusal);
    MainWindowFixture f;
    f.fake.programs = {kRender};
    f.fake.watchError = watchError;
    f.Start(SettingsWith({"DefaultAction=4", "Trigger=1"}));
    if (picked) {
        QVERIFY(PickProgram(f, QStringLiteral("blender")));
    }
    // The delay is set in every row, "0" where the delay is not what is tested, so that only the
    // row's own fault remains.
    List(f, "cmbProgramDelay")->setEditText(delay);
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    QVERIFY(!f.window->Timer().IsRunning());
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, refusal);
    // After a refusal the trigger list is still enabled, so the user can change the choice and try
    // again.
    QVERIFY(List(f, "cmbTrigger")->isEnabled());
}

void tst_triggers::InputStartsTheIdleWaitAgain()
{
    MainWindowFixture f;
    f.fake.idleMilliseconds = 0;
    // Trigger=2 waits for idleness; WarnMinutes=1 asks for a notice one minute before the action.
    f.Start(SettingsWith({"DefaultAction=4", "Trigger=2", "IdleMinutes=15", "WarnMinutes=1"}));
    QCOMPARE(List(f, "cmbTrigger")->currentIndex(), 2);
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    QVERIFY(f.window->Timer().IsRunning());
    QCOMPARE(f.window->Timer().Volume().FadeSeconds(), 0); // no moment to fade towards
    // Each step sets the fake's idle reading and then runs one tick, which is when the countdown
    // reads it.
    const auto idleFor = [&f](qint64 seconds) {
        f.fake.idleMilliseconds = quint64(seconds) * 1000;
        return f.Tick(1);
    };
    // At 14 of 15 idle minutes, one minute is left, which is the one minute of WarnMinutes and so
    // brings the notice.
    QVERIFY(idleFor(14 * 60));
    QCOMPARE(BoxText(f), QStringLiteral("after 15 min idle, idle now 14:00"));
    QCOMPARE(f.window->Timer().SecondsToGo(), 60);
    QVERIFY(f.fake.calls.filter(QStringLiteral("Notify(Hibernate at")).size() == 1); // warned a minute ahead
    // A key pressed: the wait starts again, and the action does not come a minute later.
    QVERIFY(idleFor(3));
    QCOMPARE(f.window->Timer().SecondsToGo(), 15 * 60 - 3);
    // Just one second short of 15 minutes, nothing fires yet; at 15 minutes the action comes and
    // the timer stops.
    QVERIFY(idleFor(15 * 60 - 1));
    QCOMPARE(Fired(f), 0);
    QVERIFY(idleFor(15 * 60));
    QCOMPARE(Fired(f), 1);
    QVERIFY(!f.window->Timer().IsRunning());
}

void tst_triggers::NoIdleSourceDisablesTheChoice()
{
    // One run starts without arguments and one with "autotimer", which arms the stored choice on
    // its own at start.
    for (const QString& commandLine : {QString(), QStringLiteral("autotimer")}) {
        MainWindowFixture f;
        // Unlike the other tests, this fixture gets no idleMilliseconds, so the fake reports no
        // idle source.
        f.Start(SettingsWith({"DefaultAction=4", "Trigger=2", "IdleMinutes=30"}), commandLine);
        QComboBox* trigger = List(f, "cmbTrigger");
        const auto* model = qobject_cast<QStandardItemModel*>(trigger->model());
        // Item 2 is the idle choice and item 1 the program choice; only the idle one is turned
        // off, and its tooltip tells why.
        QVERIFY(!model->item(2)->isEnabled());
        QVERIFY(model->item(2)->toolTip().startsWith(
            QStringLiteral("This desktop does not tell how long it has been idle")));
        QVERIFY(model->item(1)->isEnabled());
        // The stored choice stays: falling back to the time would arm an action of minutes nobody asked for.
        QCOMPARE(trigger->currentIndex(), 2);
        QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("fraIdle"))->isVisibleTo(f.window));
        if (commandLine.isEmpty()) {
            // Only the plain start needs the click; with autotimer the refusal comes at start, and
            // in both cases exactly one message is shown.
            f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
        }
        QVERIFY(!f.window->Timer().IsRunning());
        QCOMPARE(f.fake.shownMessages.size(), 1);
        QCOMPARE(f.fake.shownMessages[0].text, QStringLiteral("This desktop does not tell how long it has been idle."));
        // An hour of ticks brings no action, and the settings still hold Trigger=2.
        QVERIFY(f.Tick(3600));
        QCOMPARE(Fired(f), 0);
        QVERIFY(f.Settings().contains("Trigger=2"));
    }
}

void tst_triggers::ChoicesAreKept()
{
    QByteArray written;
    {
        MainWindowFixture f;
        f.fake.programs = {kRender, kShell};
        f.fake.idleMilliseconds = 0;
        f.Start();
        List(f, "cmbTrigger")->setCurrentIndex(2);
        List(f, "cmbIdleMinutes")->setEditText(QStringLiteral("40"));
        List(f, "cmbProgramDelay")->setEditText(QStringLiteral("7"));
        QVERIFY(PickProgram(f, QStringLiteral("login")));
        // "many" is not a number, so the 7 stays as the stored delay.
        List(f, "cmbProgramDelay")->setEditText(QStringLiteral("many")); // not a number: the 7 stays
        // The settings as written by this first window become the start of the windows below.
        written = f.Settings();
        // Picking "login" stores kShell's pid, start and name alongside the trigger, idle minutes
        // and delay.
        for (const char* line : {"Trigger=2", "IdleMinutes=40", "ProgramDelay=7", "ProgramPid=17",
                                 "ProgramStarted=10", "ProgramName=bash"}) {
            QVERIFY2(written.contains(line), line);
        }
    }
    for (const bool stillRuns : {true, false}) {
        MainWindowFixture f;
        // One run has kShell still running under the stored pid and start; the other has no
        // programs at all.
        f.fake.programs = stillRuns ? QList<platform::RunningProgram>{kShell} : QList<platform::RunningProgram>{};
        f.fake.idleMilliseconds = 0;
        f.Start(written);
        QCOMPARE(List(f, "cmbTrigger")->currentIndex(), 2);
        QCOMPARE(List(f, "cmbIdleMinutes")->currentText(), QStringLiteral("40"));
        QCOMPARE(List(f, "cmbProgramDelay")->currentText(), QStringLiteral("7"));
        // A program is known again only while the very process runs.
        QCOMPARE(f.window->findChild<QLineEdit*>(QStringLiteral("txtProgram"))->text(),
                 stillRuns ? QStringLiteral("bash") : QStringLiteral("(none)"));
    }
}

void tst_triggers::WaitsAreToldWhereTheMomentWouldBe()
{
    MainWindowFixture f;
    f.fake.programs = {kRender};
    f.fake.idleMilliseconds = 0;
    // DefaultAction=0 is the action shown as "Shutdown".
    f.Start(SettingsWith({"DefaultAction=0", "Trigger=1"}));
    QVERIFY(PickProgram(f, QStringLiteral("blender")));
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    const QList<platform::PendingAction> pending = f.window->Pending();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending[0].action, QStringLiteral("Shutdown"));
    // A wait for a program has no moment, so the pending entry tells what it waits for instead.
    QVERIFY(!pending[0].moment.isValid());
    QCOMPARE(pending[0].waitsFor, QStringLiteral("when blender ends"));
    f.window->showMinimized();
    QCOMPARE(f.fake.trayToolTip, QStringLiteral("Corvane: Shutdown when blender ends"));
    // The fake answers No to the next question, so quitting is refused and the timer keeps
    // running.
    f.fake.nextAnswers = {platform::MessageAnswer::No};
    f.window->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    QCOMPARE(f.fake.shownMessages.last().text, QStringLiteral("Shutdown when blender ends will not happen. Quit anyway?"));
    QVERIFY(f.window->Timer().IsRunning());

    // A second click on cmdActivate stops the running countdown before the trigger is changed.
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click(); // stop
    List(f, "cmbTrigger")->setCurrentIndex(2);
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    // One tick after starting the idle wait, the tray text and the pending entry tell of the idle
    // condition. The 15 minutes come with no IdleMinutes in these settings.
    QVERIFY(f.Tick(1));
    QCOMPARE(f.fake.trayToolTip, QStringLiteral("Corvane: Shutdown after 15 min idle"));
    QCOMPARE(f.window->Pending().value(0).waitsFor, QStringLiteral("after 15 min idle"));
}

void tst_triggers::AutotimerKeepsTheThreeMinuteRule_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<QByteArray>("minutes");
    QTest::addColumn<QString>("notice"); // "" when refused
    QTest::newRow("idle 15 min") << QByteArray("Trigger=2") << QByteArray("IdleMinutes=15")
                                 << "Your computer will be automatically shutdown after 15 min idle.";
    QTest::newRow("idle 2 min refused") << QByteArray("Trigger=2") << QByteArray("IdleMinutes=2") << "";
    QTest::newRow("program, 5 min after") << QByteArray("Trigger=1") << QByteArray("ProgramDelay=5")
                                          << "Your computer will be automatically shutdown when blender ends.";
    QTest::newRow("program, at once refused") << QByteArray("Trigger=1") << QByteArray("ProgramDelay=0") << "";
}

void tst_triggers::AutotimerKeepsTheThreeMinuteRule()
{
    QFETCH(QByteArray, trigger);
    QFETCH(QByteArray, minutes);
    QFETCH(QString, notice);
    MainWindowFixture f;
    f.fake.programs = {kRender};
    f.fake.idleMilliseconds = 0;
    // ProgramPid=4242 and ProgramStarted=1000 match kRender, so the stored program is found
    // running at start.
    f.Start(SettingsWith({"DefaultAction=0", trigger, minutes, "ProgramPid=4242", "ProgramStarted=1000"}),
            QStringLiteral("autotimer"));
    // Autotimer starts only the rows with a notice; an idle time of 2 minutes or a delay of 0
    // falls below three minutes and is refused with a message.
    QCOMPARE(f.window->Timer().IsRunning(), !notice.isEmpty());
    if (notice.isEmpty()) {
        QCOMPARE(f.fake.shownMessages.size(), 1);
        QVERIFY(f.fake.shownMessages[0].text.startsWith(QStringLiteral("Countdown time is smaller than three")));
        return;
    }
    // An accepted start shows its notice in the frmMsg window, not among the fake's messages.
    QVERIFY(frmMsg::Instance());
    QCOMPARE(frmMsg::Instance()->lblMsg->text(), notice);
}

void tst_triggers::RealChildEndingFiresWithinATick()
{
    // The real Linux activity source replaces the fake's, so process lists and the watch on the
    // child come from the system.
    platform::LinuxActivity activity;
    MainWindowFixture f;
    f.Start(SettingsWith({"DefaultAction=4", "Trigger=1"}));
    platform::Backend backend = platform::Installed();
    backend.activity = &activity;
    platform::Install(backend);

    // Two seconds, written as no other test's sleep would be: the user's list holds every process of the user.
    const QString seconds = QStringLiteral("2.%1").arg(QCoreApplication::applicationPid());
    QProcess child;
    child.start(QStringLiteral("sleep"), {seconds});
    QVERIFY(child.waitForStarted());
    // The filter is the whole command line, so only this child can be left in the list.
    QVERIFY(PickProgram(f, QStringLiteral("sleep ") + seconds));
    QCOMPARE(f.window->findChild<QLineEdit*>(QStringLiteral("txtProgram"))->text(), QStringLiteral("sleep"));
    f.window->findChild<QPushButton*>(QStringLiteral("cmdActivate"))->click();
    QVERIFY(f.window->Timer().IsRunning());
    // From here the real timer drives the ticks instead of f.Tick.
    f.RunTimer();
    QElapsedTimer since;
    since.start();
    // The clock starts before the wait, so ended marks when the child was seen finished, and no
    // action has come by then.
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(Fired(f), 0);
    const qint64 ended = since.elapsed();
    // The gap from the child's end to the action must stay under a second, shorter than waiting
    // for the next tick to find the process gone.
    QTRY_COMPARE_WITH_TIMEOUT(Fired(f), 1, 3000);
    // Told by the pidfd, not found by a later look: well within the tick's second.
    QVERIFY2(since.elapsed() - ended < 1000, qPrintable(QString::number(since.elapsed() - ended)));
}

CORVANE_TEST_MAIN(tst_triggers)
#include "tst_triggers.moc"
