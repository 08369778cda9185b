// SPDX-License-Identifier: GPL-3.0-or-later
// The warnings before an action, from the real program with --dry-run on a faked clock (libfaketime, sixty times as
// fast), to python3-dbusmock's notification server on a private session bus.
#include "PrivateBus.h"
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace corvane::test;

namespace {

// The notification service name and object path that the mock serves and whose recorded calls
// Notifications() reads.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Starts the real program with --dry-run and the given words under libfaketime, its clock set to
// start and run sixty times as fast; the caller owns the process and waits for it.
std::unique_ptr<QProcess> StartFaked(const RealBinary& binary, const QString& start, const QStringList& words)
{
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(binary.Folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // "@" fixes the starting moment and "x60" speeds the clock up, so eight faked minutes pass in
    // about eight real seconds.
    environment.insert(QStringLiteral("FAKETIME"), QStringLiteral("@%1 x60").arg(start));
    environment.insert(QStringLiteral("FAKETIME_DONT_RESET"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_LIBFAKETIME));
    // The program's state goes to the binary's own temporary folder, not to the user's.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), binary.Folder());
    process->setProcessEnvironment(environment);
    process->start(binary.Path(), QStringList{QStringLiteral("--dry-run")} + words);
    return process;
}

// The summary and body of each Notify the server received.
QStringList Notifications()
{
    QStringList shown;
    for (const QString& call : PrivateBus::Calls(kService, kPath)) {
        if (call.startsWith(QLatin1String("Notify("))) {
            // Notify("Corvane", 0, "corvane", "summary", "body", actions, hints, -1): the mock's text quotes the
            // strings as they are, so the body's own quotes stay.
            const QString head = QStringLiteral("\"corvane\", \"");
            // For Notify(..., "corvane", "S", "B", actions, hints, -1): from is just past the
            // opening quote of S, and to is the last quote-comma-blank, which closes B; both is
            // S", "B, cut finds the separator, and mid(cut + 4) skips its four characters to give
            // B.
            const qsizetype from = call.indexOf(head) + head.size();
            const qsizetype to = call.lastIndexOf(QStringLiteral("\", "));
            const QString both = call.mid(from, to - from);
            const qsizetype cut = both.indexOf(QStringLiteral("\", \""));
            // Each Notify adds two strings, summary then body, so two warnings give a list of
            // four.
            shown << both.left(cut) << both.mid(cut + 4);
        }
    }
    return shown;
}

// Settings for a countdown to 12:06:00 by the clock, forced shutdown and no confirmation, in the
// program's CRLF lines.
const QByteArray kCountdownAt1206 = "[General]\r\nDefaultAction=0\r\nForceShutdown=1\r\nShutDownConfirmation=0\r\n"
                                    "[Time]\r\nUseAbsoluteTime=1\r\nAbsoluteHour=12\r\nAbsoluteMin=6\r\n"
                                    "AbsoluteSec=0\r\n";

} // namespace

// Runs the real program against a mocked notification server on a private session bus and checks
// its warnings, the Cancel action and that a missing or silent server delays nothing.
class tst_notifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void CountdownAndTaskAreWarnedOfAtTheirLeadTimes();
    void CancelFromTheNotificationStopsTheCountdown();
    void NoServerOrASilentOneHoldsNothingUp();

private:
    // Started once for the test case; each test starts its own mocks and stops them at its end.
    PrivateBus m_bus;
};

void tst_notifications::initTestCase()
{
    QVERIFY(m_bus.Start());
}

void tst_notifications::CountdownAndTaskAreWarnedOfAtTheirLeadTimes()
{
    // The template advertises body text and actions, which lets the warnings carry a body and a
    // Cancel action.
    QVERIFY(m_bus.StartTemplate(QStringLiteral("notification_daemon"), kService,
                                QStringLiteral("{\"capabilities\": \"body actions\"}")));
    {
        RealBinary binary;
        QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"), kCountdownAt1206));
        // Starting at 11:58:00 leaves eight faked minutes to 12:06:00, about eight real seconds,
        // well inside the sixty-second wait.
        auto process = StartFaked(binary, QStringLiteral("2026-12-13 11:58:00"), {QStringLiteral("autotimer")});
        QVERIFY2(process->waitForFinished(60000), "the countdown never ended the program");
        QVERIFY(process->readAllStandardOutput().startsWith("dry-run: power off (forced) -> "));
        // Two warnings, at five minutes and at one minute before the action.
        QCOMPARE(Notifications(), (QStringList{"Shutdown at 12:06:00", "In 5 minutes, from the countdown.",
                                               "Shutdown at 12:06:00", "In 1 minute, from the countdown."}));
    }
    // Clears the recorded calls so the task's part reads only its own warnings.
    PrivateBus::ClearCalls(kService, kPath);
    {
        // A task's, with no countdown: a dry run's suspension lets the program go on.
        RealBinary binary;
        corvane::TaskList tasks;
        // A single task, due at 12:04:00 and named Lunch, that suspends.
        tasks.Append({corvane::ScheduledTask{QStringLiteral("Lunch"), QStringLiteral("Suspend"), QString(),
                                             QStringLiteral("12:04:00 13.12.2026"), QString(),
                                             QStringLiteral("o-12:04:0013.12.2026"), true}});
        QVERIFY(corvane::SaveSchedule(tasks, binary.Folder() + QStringLiteral("/schedule.ini")));
        // No words: the schedule alone drives this run.
        auto process = StartFaked(binary, QStringLiteral("2026-12-13 11:58:00"), {});
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        // Reads stdout in 100 ms steps until the dry-run suspend line appears or sixty seconds
        // pass, then kills the program, which would not end by itself.
        while (!said.contains("dry-run: suspend") && waited.elapsed() < 60000) {
            process->waitForReadyRead(100);
            said += process->readAllStandardOutput();
        }
        QVERIFY2(said.contains("dry-run: suspend"), said.constData());
        process->kill();
        process->waitForFinished(5000);
        QCOMPARE(Notifications(), (QStringList{"Suspend at 12:04:00", "In 5 minutes, from the task \"Lunch\".",
                                               "Suspend at 12:04:00", "In 1 minute, from the task \"Lunch\"."}));
    }
    m_bus.StopMocks();
}

void tst_notifications::CancelFromTheNotificationStopsTheCountdown()
{
    QVERIFY(m_bus.StartTemplate(QStringLiteral("notification_daemon"), kService,
                                QStringLiteral("{\"capabilities\": \"body actions\"}")));
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"), kCountdownAt1206));
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 11:58:00"), {QStringLiteral("autotimer")});
    // Two strings mean that the five-minute warning, the first Notify, has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(Notifications().size() == 2, 20000);
    // The template numbers its notifications from 1; the user presses Cancel on the first.
    QVERIFY(PrivateBus::MockCall(kService, kPath, QStringLiteral("EmitSignal"),
                                 {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"),
                                  QStringLiteral("us"), QVariantList{uint(1), QStringLiteral("cancel")}})
                .isValid());
    // Eight faked minutes: past the moment.
    QVERIFY2(!process->waitForFinished(8000), "the countdown ended the program");
    // No dry-run action was printed, so the cancelled countdown never acted.
    QVERIFY(!process->readAllStandardOutput().contains("dry-run"));
    QCOMPARE(Notifications().size(), 2); // no one minute's warning of a countdown that no longer runs
    process->kill();
    process->waitForFinished(5000);
    m_bus.StopMocks();
}

void tst_notifications::NoServerOrASilentOneHoldsNothingUp()
{
    // The first pass runs with no notification server at all; the second runs with one that takes
    // calls and never answers.
    for (const bool silent : {false, true}) {
        if (silent) {
            // Takes the calls and never answers.
            QVERIFY(m_bus.StartMock(kService, kPath, QStringLiteral("org.freedesktop.Notifications")));
            // Notify takes susssasa{sv}i and returns u, GetCapabilities takes nothing and returns
            // as; both sleep thirty seconds.
            for (const char* method : {"GetCapabilities", "Notify"}) {
                QVERIFY(PrivateBus::AddMethod(kService, kPath, QStringLiteral("org.freedesktop.Notifications"),
                                              QLatin1String(method), method[0] == 'N' ? "susssasa{sv}i" : "",
                                              method[0] == 'N' ? "u" : "as",
                                              QStringLiteral("__import__('time').sleep(30)")));
            }
        }
        RealBinary binary;
        QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"), kCountdownAt1206));
        auto process = StartFaked(binary, QStringLiteral("2026-12-13 11:58:00"), {QStringLiteral("autotimer")});
        // Eight faked minutes are eight real seconds; a tick waiting on the silent server would wait its thirty.
        QVERIFY2(process->waitForFinished(20000), "the countdown never ended the program");
        QVERIFY(process->readAllStandardOutput().startsWith("dry-run: power off (forced) -> "));
        // Stops the silent mock so no server is left for the next pass or test.
        m_bus.StopMocks();
    }
}

CORVANE_TEST_MAIN(tst_notifications)
#include "tst_notifications.moc"
