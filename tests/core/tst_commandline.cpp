// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as a user would start it, with --dry-run so nothing happens to this machine.
#include "PrivateBus.h"
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane::test;

namespace {

// Builds the lock path from the test's own XDG_RUNTIME_DIR, read again on each call;
// SecondStartShowsTheMessage uses a path in the config folder instead once it removes that
// variable from the child's environment.
QString LockFile()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/corvane.lock");
}

// Checks the condition first, so one that already holds returns true without waiting; otherwise it
// polls every 50 ms until the condition holds or the limit passes. QTest::qWait keeps the event
// loop running between polls, so process output and signals keep arriving. With the default 15000
// ms that is roughly 300 polls before false is returned.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

// Only a process still running is killed, and up to five seconds are allowed for it to end, so the
// lock it held is given up before the next test starts another instance.
void Stop(QProcess* process)
{
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
}

} // namespace

// Each slot starts the built binary as a separate process and judges it only from outside: exit
// status and code, standard output and error, the process holding the lock, and the files around
// it.
class tst_commandline : public QObject
{
    Q_OBJECT

private slots:
    void PowerWordPrintsOneLineAndEnds_data();
    void PowerWordPrintsOneLineAndEnds();
    void UnknownOptionStopsEverything_data();
    void UnknownOptionStopsEverything();
    void PowerWordInCapitalsStartsTheProgram();
    void SecondStartShowsTheMessage_data();
    void SecondStartShowsTheMessage();
    void PowerWordWhileAnotherRunsIsPerformed_data();
    void PowerWordWhileAnotherRunsIsPerformed();
    void ScriptsAskTheRunningInstance();
    void OnlyThisUsersProgramsAreAnswered();
    void SimultaneousStartsLeaveOneRunning();
    void KilledInstanceDoesNotBlockTheNextStart();
};

void tst_commandline::PowerWordPrintsOneLineAndEnds_data()
{
    // Each row pairs the words on the command line with the operation text the dry run must print
    // before " -> "; the two-word row expects the reboot rather than the log off.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("call");
    QTest::newRow("shutdownforce") << QStringList{"shutdownforce"} << "power off (forced)";
    QTest::newRow("shutdownnormal") << QStringList{"shutdownnormal"} << "power off";
    QTest::newRow("rebootnormal") << QStringList{"rebootnormal"} << "reboot";
    QTest::newRow("rebootforce") << QStringList{"rebootforce"} << "reboot (forced)";
    QTest::newRow("logoff") << QStringList{"logoff"} << "log off (forced)";
    QTest::newRow("hibernateforce") << QStringList{"hibernateforce"} << "hibernate (forced)";
    QTest::newRow("hibernatenormal") << QStringList{"hibernatenormal"} << "hibernate";
    QTest::newRow("suspendnormal") << QStringList{"suspendnormal"} << "suspend";
    QTest::newRow("suspendforce") << QStringList{"suspendforce"} << "suspend (forced)";
    QTest::newRow("logoff with rebootforce reboots") << QStringList{"logoff", "rebootforce"} << "reboot (forced)";
    QTest::newRow("after a slash") << QStringList{"/shutdownforce"} << "power off (forced)";
}

void tst_commandline::PowerWordPrintsOneLineAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, call);
    RealBinary binary;
    // Snapshot of the binary's folder, compared at the end to show the dry run created or removed
    // nothing there.
    const QStringList folderBefore = binary.FolderEntries();
    const QString home = qEnvironmentVariable("HOME");
    const QString history = home + QStringLiteral("/.local/state/corvane/history.log");
    // The history file is removed first so that homeBefore never lists it; the removeOne further
    // down then fails unless this run wrote it anew.
    QFile::remove(history);
    const QStringList homeBefore = FilesBelow(home);

    std::unique_ptr<QProcess> process(binary.Start(QStringList{"--dry-run"} + arguments));
    QVERIFY2(process->waitForFinished(15000), "a power word must end the program without a window");
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);

    // SkipEmptyParts drops the empty piece after the final newline, so exactly one printed line
    // gives a size of 1.
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // Only the prefix up to the arrow is fixed; whatever the program prints after " -> " is left
    // free.
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: ") + call + QStringLiteral(" -> ")), qPrintable(lines[0]));
    QCOMPARE(binary.FolderEntries(), folderBefore);
    // Nothing but the line of the history, which tells afterwards what was asked of the machine.
    QStringList homeAfter = FilesBelow(home);
    QVERIFY(homeAfter.removeOne(QStringLiteral(".local/state/corvane/history.log")));
    QCOMPARE(homeAfter, homeBefore);
}

void tst_commandline::UnknownOptionStopsEverything_data()
{
    // Each row holds the arguments and the exact argument the error message must name in quotes.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("a mistyped --dry-run before a power word")
        << QStringList{"--dry-run=1", "shutdownforce"} << "--dry-run=1";
    QTest::newRow("misspelt help") << QStringList{"--dry-run", "--hepl"} << "--hepl";
    QTest::newRow("an option of another program") << QStringList{"--dry-run", "--bogus"} << "--bogus";
    QTest::newRow("a short option") << QStringList{"--dry-run", "-v"} << "-v";
    // Dashes a word processor puts in place of "-" and "--". The real --dry-run comes too, so that a program that
    // took one for a word would only print the power operation.
    const auto pasted = [](char16_t dash) {
        const QString option = QString(QChar(dash)) + QStringLiteral("dry-run");
        return QStringList{option, QStringLiteral("--dry-run"), QStringLiteral("suspendnormal")};
    };
    QTest::newRow("en dash U+2013") << pasted(u'\u2013') << "\u2013dry-run";
    QTest::newRow("em dash U+2014") << pasted(u'\u2014') << "\u2014dry-run";
    QTest::newRow("minus sign U+2212") << pasted(u'\u2212') << "\u2212dry-run";
    QTest::newRow("hyphen U+2010") << pasted(u'\u2010') << "\u2010dry-run";
    QTest::newRow("non-breaking hyphen U+2011") << pasted(u'\u2011') << "\u2011dry-run";
    QTest::newRow("figure dash U+2012") << pasted(u'\u2012') << "\u2012dry-run";
    QTest::newRow("horizontal bar U+2015") << pasted(u'\u2015') << "\u2015dry-run";
    QTest::newRow("small hyphen-minus U+FE63") << pasted(u'\uFE63') << "\uFE63dry-run";
    QTest::newRow("fullwidth hyphen-minus U+FF0D") << pasted(u'\uFF0D') << "\uFF0Ddry-run";
    QTest::newRow("an en dash before a power word")
        << QStringList{"--dry-run", "\u2013shutdownforce"} << "\u2013shutdownforce";
}

void tst_commandline::UnknownOptionStopsEverything()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    RealBinary binary;
    const QStringList folderBefore = binary.FolderEntries();
    // Started without a forced --dry-run, since each row supplies its own, or none that is valid.
    std::unique_ptr<QProcess> process(binary.Start(arguments));
    QVERIFY2(process->waitForFinished(15000), "an unknown option must end the program at once, without a window");
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    // Exit code 2 marks a rejected command line, unlike the 0 of a performed power word and the 1
    // of a script query with nothing to report.
    QCOMPARE(process->exitCode(), 2);
    QVERIFY(process->readAllStandardOutput().isEmpty()); // nothing performed, not even printed
    const QString said = QString::fromLocal8Bit(process->readAllStandardError());
    // The message must open the standard error output, so no other text may come before it.
    QVERIFY2(said.startsWith(QStringLiteral("corvane: unknown option '%1'\n").arg(named)), qPrintable(said));
    // A dash that looks like "-" is named, or the user would stare at an option that seems right.
    if (named.front() != QLatin1Char('-')) {
        // Example: for U+2013 the code unit 0x2013 is written in base 16 with width 4 and zero
        // padding as "2013", giving "U+2013"; for U+FE63 the "fe63" becomes "FE63" after toUpper.
        const QString code = QStringLiteral("U+%1").arg(named.front().unicode(), 4, 16, QLatin1Char('0')).toUpper();
        QVERIFY2(said.contains(QStringLiteral("begins with %1,").arg(code)), qPrintable(said));
    }
    QVERIFY(said.contains(QStringLiteral("Usage: corvane")));
    QCOMPARE(binary.FolderEntries(), folderBefore);
}

// A power word in capitals is not taken as one: the program starts as usual, takes the lock and
// keeps running, and prints no operation.
void tst_commandline::PowerWordInCapitalsStartsTheProgram()
{
    RealBinary binary;
    std::unique_ptr<QProcess> process(binary.Start({"--dry-run", "SHUTDOWNFORCE"}));
    // The lock holder matching the child's pid shows that this instance got past its start and is
    // running.
    QVERIFY(WaitFor([&] { return LockHolder(LockFile()) == process->processId(); }));
    // waitForFinished returning false after one second means the process is still alive.
    QVERIFY2(!process->waitForFinished(1000), "the window should stay open");
    QVERIFY(process->readAllStandardOutput().isEmpty());
    Stop(process.get());
}

void tst_commandline::SecondStartShowsTheMessage_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("lock in the runtime folder") << true;
    // Another user can plant a file where a shared temporary folder would hold the lock, and so let two instances
    // run every task twice: the lock goes to the user's config folder instead.
    QTest::newRow("no runtime folder, a link planted in the shared temporary folder") << false;
}

void tst_commandline::SecondStartShowsTheMessage()
{
    QFETCH(bool, runtimeFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString lockFile = LockFile();
    // Created in both rows but used only when the runtime folder is removed.
    QTemporaryDir shared;
    if (!runtimeFolder) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), shared.path());
        ::chmod(QFile::encodeName(shared.path()).constData(), 01777); // as /tmp is
        // A dangling symbolic link named corvane-<uid>.lock, pointing at a file that does not
        // exist, in the folder TMPDIR now names.
        QVERIFY(QFile::link(shared.filePath(QStringLiteral("nowhere")),
                            shared.filePath(QStringLiteral("corvane-%1.lock").arg(::getuid()))));
        lockFile = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/corvane/corvane.lock");
    }
    RealBinary binary;
    std::unique_ptr<QProcess> first(binary.Start({"--dry-run"}, environment));
    // The second start waits until the first holds the lock, so the second is always the one
    // refused.
    QVERIFY(WaitFor([&] { return LockHolder(lockFile) == first->processId(); }));

    std::unique_ptr<QProcess> second(binary.Start({"--dry-run", "minimized"}, environment));
    QByteArray said;
    // Standard error is collected across polls because the message may arrive in several reads,
    // and each readAllStandardError call consumes what it returns.
    QVERIFY(WaitFor([&] {
        second->waitForReadyRead(50);
        said += second->readAllStandardError();
        return said.contains("Corvane is already running!");
    }));
    // It waits for the user to close the message, having performed nothing.
    QVERIFY(second->readAllStandardOutput().isEmpty());
    // The refused start has not taken the lock from the first instance.
    QCOMPARE(LockHolder(lockFile), first->processId());
    // The second is stopped before the first, so the lock holder never changes while the refused
    // process is still running.
    Stop(second.get());
    Stop(first.get());
}

void tst_commandline::PowerWordWhileAnotherRunsIsPerformed_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The text the child's standard output must begin with.
    QTest::addColumn<QString>("line");
    QTest::newRow("shutdownforce") << QStringList{"shutdownforce"} << "dry-run: power off (forced)";
    QTest::newRow("suspendnormal with a start-up word") << QStringList{"minimized", "suspendnormal"}
                                                        << "dry-run: suspend";
}

// A launcher's "Suspend Now" while the window waits in the tray, a script or a timer job: the word touches nothing
// of the running instance's, and waits on no message box nobody sees.
void tst_commandline::PowerWordWhileAnotherRunsIsPerformed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // Another instance, as far as the program can tell: the lock is held.
    QFile lock(LockFile());
    // The test process itself opens the lock file, so the child finds the file present and locked.
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // flock returns 0 when the exclusive, non-blocking lock is granted; a failure here means
    // something else already holds it.
    QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);

    RealBinary binary;
    std::unique_ptr<QProcess> process(binary.Start(QStringList{"--dry-run"} + arguments));
    QVERIFY2(process->waitForFinished(15000), "a power word must not wait for anyone");
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(process->readAllStandardOutput()).startsWith(line));
    QVERIFY(!process->readAllStandardError().contains("already running"));
    // The test process still holds the lock afterwards: the power word ran without taking it or
    // waiting for it.
    QCOMPARE(LockHolder(LockFile()), QCoreApplication::applicationPid());
}

// --status, --cancel and --history against the real program on a session bus of the test's own.
void tst_commandline::ScriptsAskTheRunningInstance()
{
    // A private bus, so the script queries reach only the instance started here and not one in the
    // user's real session.
    PrivateBus bus;
    QVERIFY(bus.Start());
    QTemporaryDir state;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    // A fresh state folder, so --history lists only what this test causes.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    RealBinary binary;
    // Returns standard output only when the process ends within 15 s with the expected code;
    // otherwise it logs the arguments, the code and standard error, and returns "<failed>", which
    // no comparison below accepts.
    const auto ask = [&](const QStringList& arguments, int exitCode) {
        std::unique_ptr<QProcess> process(binary.Start(arguments, environment));
        if (!process->waitForFinished(15000) || process->exitCode() != exitCode) {
            qWarning() << arguments << "ended with" << process->exitCode() << process->readAllStandardError();
            return QStringLiteral("<failed>");
        }
        return QString::fromLocal8Bit(process->readAllStandardOutput());
    };

    // With no instance on the bus, --status ends with 1 and prints nothing.
    QCOMPARE(ask({"--status"}, 1), QString());
    // A fresh profile's countdown: a Shutdown five minutes ahead.
    std::unique_ptr<QProcess> first(binary.Start({"--dry-run", "autotimer"}, environment));
    QVERIFY(WaitFor([&] { return LockHolder(LockFile()) == first->processId(); }));
    // Asked while it starts, it may have nothing pending yet.
    QString status;
    QVERIFY(WaitFor([&] {
        status = ask({"--status"}, 0);
        return status.endsWith(QStringLiteral("countdown\n"));
    }));
    // chopped(1) drops the final newline before the tab split; a status such as
    // "Shutdown<TAB>moment<TAB>countdown" gives three fields.
    const QStringList fields = status.chopped(1).split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[0], QStringLiteral("Shutdown"));
    const QDateTime moment = QDateTime::fromString(fields[1], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The moment must lie about 300 s ahead, within 10 s either way: a difference of 297 s gives
    // 3, which passes.
    QVERIFY2(qAbs(QDateTime::currentDateTime().secsTo(moment) - 300) <= 10, qPrintable(fields[1]));
    QCOMPARE(fields[2], QStringLiteral("countdown"));

    QCOMPARE(ask({"--cancel"}, 0), QStringLiteral("countdown stopped\n"));
    // A second --cancel finds nothing to stop and ends with 1.
    QCOMPARE(ask({"--cancel"}, 1), QString());
    QCOMPARE(ask({"--status"}, 0), QStringLiteral("nothing pending\n"));

    // A power word given while the instance runs is still performed, and it is recorded in the
    // history read next.
    QVERIFY(ask({"--dry-run", "suspendnormal"}, 0).startsWith("dry-run: suspend"));
    const QString history = ask({"--history"}, 0);
    // History entries are tab-separated: the word, where it came from, and the outcome, each
    // ending in a newline.
    QVERIFY2(history.contains("\tsuspendnormal\tcommand line\trequested (dry run)\n"), qPrintable(history));
    Stop(first.get());
    // Once the instance is stopped, --status reports no instance again, as at the start.
    QCOMPARE(ask({"--status"}, 1), QString());
}

// A session bus may let other users in (a loose policy, a TCP address): Cancel would then drop this user's shutdown
// at a stranger's word. The program answers only its own user's processes.
void tst_commandline::OnlyThisUsersProgramsAreAnswered()
{
    // Running a query as another user needs the privilege to change uid, which only root has here.
    if (::getuid() != 0) {
        QSKIP("asking as another user needs root (CI runs as root)");
    }
    QTemporaryDir folder;
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    // A bus policy that lets any user connect, send and own names; EXTERNAL authentication tells
    // the bus each client's uid, so the program can still compare it with its own.
    QVERIFY(WriteBytes(config, "<busconfig><type>session</type><listen>unix:path=" +
                                   QFile::encodeName(folder.filePath(QStringLiteral("bus"))) +
                                   "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                   "<allow own=\"*\"/></policy></busconfig>"));
    QProcess daemon;
    // --print-address=1 writes the bus address to file descriptor 1, the daemon's standard output,
    // read below.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForStarted(5000));
    // canReadLine is checked first because the whole line may already be buffered, in which case
    // waitForReadyRead would wait for nothing.
    QVERIFY(WaitFor([&] { return daemon.canReadLine() || daemon.waitForReadyRead(100); }));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    ::chmod(QFile::encodeName(folder.filePath(QStringLiteral("bus"))).constData(), 0777);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    RealBinary binary;
    std::unique_ptr<QProcess> first(binary.Start({"--dry-run", "autotimer"}, environment));
    // A copy every user may run, for the questions.
    const QString asker = folder.filePath(QStringLiteral("corvane"));
    QVERIFY(QFile::copy(binary.Path(), asker));
    // Read and execute rights for others are added to the copy's existing permissions.
    QVERIFY(QFile::setPermissions(asker, QFile::permissions(asker) | QFile::ExeOther | QFile::ReadOther));
    // Runs the copy, optionally behind a prefix command, with HOME set to /tmp and no runtime
    // folder, so the asker's environment does not point into this user's folders; it returns the
    // exit code and standard output and ignores whether the wait timed out.
    const auto ask = [&](const QStringList& prefix, const QString& query) {
        QProcess process;
        QProcessEnvironment asked = environment;
        asked.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
        asked.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        process.setProcessEnvironment(asked);
        const QStringList command = prefix + QStringList{asker, query};
        // The first word of the command is setpriv when a prefix is given, or else the copy
        // itself.
        process.start(command.first(), command.mid(1));
        process.waitForFinished(15000);
        return std::make_pair(process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()));
    };
    // Polled because the autotimer's countdown may not be pending when the instance first answers.
    QVERIFY(WaitFor([&] { return ask({}, QStringLiteral("--status")).second.endsWith(QStringLiteral("countdown\n")); }));

    // setpriv switches real and effective uid and gid to 65534 and clears supplementary groups;
    // "--" ends its own options.
    const QStringList nobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), QStringLiteral("--")};
    // Both questions from the other user get code 1, the same as when nothing answers.
    QCOMPARE(ask(nobody, QStringLiteral("--cancel")).first, 1);
    QCOMPARE(ask(nobody, QStringLiteral("--status")).first, 1);
    // Untouched: its own user still finds the countdown running, and may stop it.
    QVERIFY(ask({}, QStringLiteral("--status")).second.endsWith(QStringLiteral("countdown\n")));
    QCOMPARE(ask({}, QStringLiteral("--cancel")).first, 0);
    Stop(first.get());
    // The daemon was started with --nofork, so killing this QProcess ends the bus itself.
    daemon.kill();
    daemon.waitForFinished(5000);
}

void tst_commandline::SimultaneousStartsLeaveOneRunning()
{
    RealBinary binary;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < 6; ++i) {
        // Built by hand rather than with Start, so that all six can be launched back to back in
        // the loop below.
        auto* process = new QProcess();
        process->setWorkingDirectory(binary.Folder());
        processes.emplace_back(process);
    }
    // Every process is started before any output is read, so all six race for the lock at once.
    for (auto& process : processes) {
        process->start(binary.Path(), {"--dry-run"});
    }
    std::vector<QByteArray> said(processes.size());
    // Counts the processes whose collected standard error holds the refusal; said keeps earlier
    // reads because each read consumes the output.
    const auto refused = [&] {
        int count = 0;
        for (size_t i = 0; i < processes.size(); ++i) {
            said[i] += processes[i]->readAllStandardError();
            count += said[i].contains("Corvane is already running!") ? 1 : 0;
        }
        return count;
    };
    // Five of the six must be refused; if the count never reaches five within the limit, the test
    // fails.
    QVERIFY(WaitFor([&] { return refused() == 5; }));
    const qint64 holder = LockHolder(LockFile());
    int running = 0;
    for (size_t i = 0; i < processes.size(); ++i) {
        if (!said[i].contains("Corvane is already running!")) {
            ++running;
            // The one process not refused must be the lock holder and still running.
            QCOMPARE(processes[i]->processId(), holder);
            QCOMPARE(processes[i]->state(), QProcess::Running);
        }
    }
    QCOMPARE(running, 1);
    for (auto& process : processes) {
        Stop(process.get());
    }
}

void tst_commandline::KilledInstanceDoesNotBlockTheNextStart()
{
    RealBinary binary;
    std::unique_ptr<QProcess> first(binary.Start({"--dry-run"}));
    QVERIFY(WaitFor([&] { return LockHolder(LockFile()) == first->processId(); }));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));

    // A power word that runs and exits with 0 shows the leftover lock did not stop the next start.
    std::unique_ptr<QProcess> next(binary.Start({"--dry-run", "shutdownforce"}));
    QVERIFY(next->waitForFinished(15000));
    QCOMPARE(next->exitCode(), 0);
    QVERIFY(next->readAllStandardOutput().startsWith("dry-run: power off (forced)"));
}

CORVANE_TEST_MAIN(tst_commandline)
#include "tst_commandline.moc"
