// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with --dry-run, mostly on a faked clock (libfaketime, up to sixty times as fast): nothing
// happens to this machine, the power operation or the clock setting is printed. Where the program reaches the
// sound server, the network or the screen, those are the test's own: a private PulseAudio, a Daytime server on a
// loopback port, an Xvfb display.
#include "platform/linux/LinuxActivity.h"

#include "PrivateDisplay.h"
#include "PrivatePulse.h"
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

using namespace corvane::test;

namespace {

// overrides: variables the program gets beside, or instead of, the test's own.
std::unique_ptr<QProcess> StartFaked(const RealBinary& binary, const QString& start, const QStringList& words,
                                     int speed = 60, const QString& shellSetUp = {},
                                     const QProcessEnvironment& overrides = {})
{
    // libfaketime preloaded into the program itself, not through the faketime wrapper: the process started is
    // Corvane, so stopping it leaves nothing behind.
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(binary.Folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(overrides);
    environment.insert(QStringLiteral("FAKETIME"), QStringLiteral("@%1 x%2").arg(start).arg(speed));
    environment.insert(QStringLiteral("FAKETIME_DONT_RESET"), QStringLiteral("1"));
    if (!shellSetUp.isEmpty()) {
        // The shell sets up the limits the program inherits, then becomes the program. The preload is the
        // program's alone: the sanitizer's runtime and libfaketime together hang an uninstrumented shell at once.
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral("/bin/sh"),
                       QStringList{QStringLiteral("-c"),
                                   shellSetUp + QStringLiteral("; LD_PRELOAD=\"$1\"; export LD_PRELOAD; shift; "
                                                               "exec \"$0\" \"$@\""),
                                   binary.Path(), QStringLiteral(CORVANE_LIBFAKETIME), QStringLiteral("--dry-run")} +
                           words);
        return process;
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_LIBFAKETIME));
    process->setProcessEnvironment(environment);
    process->start(binary.Path(), QStringList{QStringLiteral("--dry-run")} + words);
    return process;
}

// The louder channel of the sink as the server holds it, on the server's scale (100 % is 65536); -1 when pactl
// failed.
qint64 SinkVolume(const PrivatePulse& pulse, const QString& sink)
{
    // "Volume: front-left: 30000 /  46% / -20.28 dB,   front-right: 30000 /  46% / -20.28 dB"
    QString output;
    if (!pulse.Pactl({QStringLiteral("get-sink-volume"), sink}, &output)) {
        return -1;
    }
    static const QRegularExpression raw(QStringLiteral(":\\s+(\\d+) /"));
    qint64 louder = -1;
    for (auto it = raw.globalMatch(output); it.hasNext();) {
        louder = std::max(louder, it.next().captured(1).toLongLong());
    }
    return louder;
}

// The per cent the program shows for a raw server volume: its 65535 is the server's 65536, so both scales give
// the same fraction.
double Percent(qint64 raw)
{
    return double(raw) * 100 / 65536;
}

QString Join(const QList<qint64>& numbers)
{
    QStringList texts;
    for (const qint64 number : numbers) {
        texts << QString::number(number);
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

class tst_endtoend : public QObject
{
    Q_OBJECT

private slots:
    void AutotimerAcrossMidnightShutsDown();
    void ShortAutotimerIsRefused();
    void ProgramEndStartsTheCountdownsLastMinutes();
    void OnceTaskShutsDownAndLeavesTheFile();
    void TaskFiresWhileAnEarlierMessageWaits();
    void UnwritableSettingsKeepTheCountdownFromFiring();
    void MistypedDryRunPerformsNothing();
    void EmptyOrOddSettingsKeepTheSchedule_data();
    void EmptyOrOddSettingsKeepTheSchedule();
    void AutotimerFadesTheVolumeToItsFloor();
    void SynchronizeInTheWindowSetsTheServersTime();
};

void tst_endtoend::AutotimerAcrossMidnightShutsDown()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nDefaultAction=0\r\nForceShutdown=1\r\nShutDownConfirmation=1\r\n"
                       "ShutdownConfirmationTimeout=2\r\n[Time]\r\nRelativeMinutes=5\r\n"));
    QElapsedTimer elapsed;
    elapsed.start();
    // 23:58:00 plus five minutes: the action time 00:03:00 lies on the next day.
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 23:58:00"), {QStringLiteral("autotimer")});
    QVERIFY2(process->waitForFinished(60000), "the countdown never ended the program");
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off (forced) -> ")), qPrintable(lines[0]));
    // Five faked minutes are five real seconds; firing at the start would take well under one.
    QVERIFY2(elapsed.elapsed() >= 4000, qPrintable(QString::number(elapsed.elapsed())));
}

void tst_endtoend::ProgramEndStartsTheCountdownsLastMinutes()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(child.waitForStarted());
    // The process is listed as the program once the kernel has its command line.
    std::optional<corvane::platform::RunningProgram> program;
    QTRY_VERIFY((program = corvane::platform::ReadProcess(QStringLiteral("/proc"), child.processId())) &&
                program->name == QStringLiteral("sleep"));
    RealBinary binary;
    // Kept from an earlier start while the program still runs; three minutes after its end, as the start with the
    // session asks at least.
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       QStringLiteral("[General]\r\nDefaultAction=0\r\nShutDownConfirmation=0\r\n[Time]\r\n"
                                      "Trigger=1\r\nProgramDelay=3\r\nProgramPid=%1\r\nProgramStarted=%2\r\n")
                           .arg(program->pid)
                           .arg(program->started)
                           .toUtf8()));
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 17:00:00"), {QStringLiteral("autotimer")});
    QVERIFY(process->waitForStarted());
    // However long a busy machine takes to start it, the program is ended only once the wait is armed.
    QByteArray log;
    QDeadlineTimer armed(30000);
    while (!log.contains("waits for sleep") && !armed.hasExpired() && process->state() == QProcess::Running) {
        process->waitForReadyRead(200);
        log += process->readAllStandardError();
    }
    QVERIFY2(log.contains("waits for sleep"), log.constData());
    // Nothing comes while the program runs.
    QVERIFY(!process->waitForFinished(2000));
    child.terminate();
    QVERIFY(child.waitForFinished(10000));
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    QVERIFY2(process->waitForFinished(60000), "the program's end never started the last minutes");
    QCOMPARE(process->exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off")), qPrintable(lines[0]));
    log += process->readAllStandardError();
    QVERIFY2(log.contains("Shutdown from the countdown: sleep has ended"), log.constData());
    // Three faked minutes after the end are three real seconds.
    QVERIFY2(sinceEnd.elapsed() >= 2500, qPrintable(QString::number(sinceEnd.elapsed())));
}

void tst_endtoend::ShortAutotimerIsRefused()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nDefaultAction=0\r\n[Time]\r\nRelativeMinutes=2\r\n"));
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 12:00:00"), {QStringLiteral("autotimer")});
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("three minutes") && waited.elapsed() < 20000) {
        process->waitForReadyRead(100);
        said += process->readAllStandardError();
    }
    QVERIFY2(said.contains("Countdown time is smaller than three minutes."), said.constData());
    process->kill();
    process->waitForFinished(5000);
    QVERIFY(!process->readAllStandardOutput().contains("dry-run"));
}

void tst_endtoend::OnceTaskShutsDownAndLeavesTheFile()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nForceShutdown=0\r\nShutDownConfirmation=1\r\nShutdownConfirmationTimeout=3\r\n"
                       "EnableScheduling=1\r\nMaxDeflection=15\r\n"));
    // Written by hand: a Once Shutdown task ten seconds ahead, and an Every day task that stays.
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 2\r\n[ListItems]\r\n1=Go home\r\n2=Lunch\r\n"
                       "[SubItems1]\r\n1=Shutdown\r\n2=Display Message\r\n[SubItems1Tag]\r\n1=\r\n2=never\r\n"
                       "[SubItems2]\r\n1=18:00:10 13.12.2026\r\n2=12:30:00 Every day\r\n"
                       "[SubItems2Tag]\r\n1=\r\n2=Lunch!\r\n[Checked]\r\n1=True\r\n2=True\r\n"
                       "[Tag]\r\n1=o-18:00:1013.12.2026\r\n2=e-12:30:00\r\n"));
    QElapsedTimer elapsed;
    elapsed.start();
    // At twice the speed, with the longest delay: a busy machine still catches the task's second.
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 18:00:00"), {}, 2);
    QVERIFY2(process->waitForFinished(60000), "the task never ended the program");
    QCOMPARE(process->exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off -> ")), qPrintable(lines[0]));
    QVERIFY2(elapsed.elapsed() >= 4000, qPrintable(QString::number(elapsed.elapsed()))); // ten faked seconds
    const QByteArray schedule = ReadBytes(binary.Folder() + QStringLiteral("/schedule.ini"));
    QVERIFY(schedule.contains("ListItemCount= 1\r\n"));
    QVERIFY(!schedule.contains("Go home"));
    QVERIFY(schedule.contains("1=Lunch\r\n"));
}

void tst_endtoend::TaskFiresWhileAnEarlierMessageWaits()
{
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nForceShutdown=0\r\nShutDownConfirmation=0\r\nEnableScheduling=1\r\n"
                       "MaxDeflection=3\r\n"));
    // A program that is not there, whose message nobody answers; then a shutdown three seconds later.
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 2\r\n[ListItems]\r\n1=Backup\r\n2=Go home\r\n"
                       "[SubItems1]\r\n1=Execute File\r\n2=Shutdown\r\n[SubItems1Tag]\r\n1=never\r\n2=\r\n"
                       "[SubItems2]\r\n1=18:00:02 Every day\r\n2=18:00:05 13.12.2026\r\n"
                       "[SubItems2Tag]\r\n1=*/nowhere/backup\r\n2=\r\n[Checked]\r\n1=True\r\n2=True\r\n"
                       "[Tag]\r\n1=e-18:00:02\r\n2=o-18:00:0513.12.2026\r\n"));
    QElapsedTimer elapsed;
    elapsed.start();
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 18:00:00"), {}, 1);
    QVERIFY2(process->waitForFinished(30000), "the shutdown never came while the first task's message waited");
    QCOMPARE(process->exitCode(), 0);
    QVERIFY(process->readAllStandardError().contains("File which should be executed now does not exist!"));
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off -> ")), qPrintable(lines[0]));
    QVERIFY2(elapsed.elapsed() >= 4000, qPrintable(QString::number(elapsed.elapsed()))); // not before its second
}

void tst_endtoend::UnwritableSettingsKeepTheCountdownFromFiring()
{
    // 22:30 at 23:00 is tomorrow's. The start stores the absolute time first; with no file growing beyond zero
    // bytes that fails, and its message waits unanswered while the tick runs on.
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nDefaultAction=0\r\nForceShutdown=1\r\nShutDownConfirmation=0\r\n"
                       "[Time]\r\nUseAbsoluteTime=1\r\nAbsoluteHour=22\r\nAbsoluteMin=30\r\nAbsoluteSec=0\r\n"));
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 23:00:00"), {QStringLiteral("autotimer")}, 1,
                              QStringLiteral("trap '' XFSZ; ulimit -f 0"));
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("Unable to write settings!") && waited.elapsed() < 20000) {
        process->waitForReadyRead(100);
        said += process->readAllStandardError();
    }
    QVERIFY2(said.contains("Unable to write settings!"), said.constData());
    QVERIFY2(!process->waitForFinished(3000), "the countdown fired while the start's message waited");
    QVERIFY(!process->readAllStandardOutput().contains("dry-run"));
    process->kill();
    process->waitForFinished(5000);
}

void tst_endtoend::EmptyOrOddSettingsKeepTheSchedule_data()
{
    QTest::addColumn<QString>("settings"); // "fifo" for a FIFO in its place
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("garbled") << "\x01\xfe[Gen\r\n==\r\n" << QByteArray();
    // Opened as a file, a FIFO held the start for ever.
    QTest::newRow("a FIFO") << "fifo" << QByteArray("is not a regular file");
}

void tst_endtoend::EmptyOrOddSettingsKeepTheSchedule()
{
    // Settings that say nothing are the defaults: scheduling on, the confirmation shown (it lets the shutdown
    // through after its ten seconds).
    QFETCH(QString, settings);
    QFETCH(QByteArray, said);
    RealBinary binary;
    const QString path = binary.Folder() + QStringLiteral("/settings.ini");
    if (settings == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        QVERIFY(WriteBytes(path, settings.toLatin1()));
    }
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/timeservers.txt"), "time.nist.gov\r\n"));
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n1=Go home\r\n[SubItems1]\r\n1=Shutdown\r\n"
                       "[SubItems1Tag]\r\n1=\r\n[SubItems2]\r\n1=18:00:05 13.12.2026\r\n[SubItems2Tag]\r\n1=\r\n"
                       "[Checked]\r\n1=True\r\n[Tag]\r\n1=o-18:00:0513.12.2026\r\n"));
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 18:00:00"), {}, 1);
    // The program may stay on after it: the place of its window cannot be stored in a FIFO, and says so.
    QVERIFY(process->waitForStarted(10000));
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains('\n') && waited.elapsed() < 60000 && process->state() == QProcess::Running) {
        process->waitForReadyRead(100);
        out += process->readAllStandardOutput();
    }
    process->kill();
    process->waitForFinished(5000);
    out += process->readAllStandardOutput();
    QVERIFY2(out.startsWith("dry-run: power off"), out.constData());
    QCOMPARE(out.count('\n'), 1);
    QVERIFY(process->readAllStandardError().contains(said));
    if (settings == QLatin1String("fifo")) {
        QVERIFY(!QFileInfo(path).isFile()); // left as it is
    }
}

void tst_endtoend::MistypedDryRunPerformsNothing()
{
    RealBinary binary;
    auto process = StartFaked(binary, QStringLiteral("2026-12-13 18:00:00"),
                              {QStringLiteral("--dry-run=1"), QStringLiteral("shutdownforce")}, 1);
    QVERIFY(process->waitForFinished(15000));
    QCOMPARE(process->exitCode(), 2);
    QVERIFY(process->readAllStandardOutput().isEmpty());
    QVERIFY(process->readAllStandardError().startsWith("corvane: unknown option '--dry-run=1'"));
}

void tst_endtoend::AutotimerFadesTheVolumeToItsFloor()
{
    if (!PrivatePulse::Installed()) {
        QSKIP("pulseaudio or pactl is not installed (Debian packages pulseaudio, pulseaudio-utils)");
    }
    const QString sink = QStringLiteral("corvane_fade");
    PrivatePulse pulse;
    QVERIFY2(pulse.Start({sink}), "the private pulseaudio did not start");
    QCOMPARE(SinkVolume(pulse, sink), 65536); // a null sink starts at 100 %

    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/settings.ini"),
                       "[General]\r\nDefaultAction=0\r\nForceShutdown=1\r\nShutDownConfirmation=0\r\n"
                       "DecreaseVolume=1\r\nMinVolume=50\r\n[Time]\r\nRelativeMinutes=5\r\n"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), pulse.Server());
    // Ten times as fast: the 300 ticks of the countdown, one fade step each, come a tenth of a real second apart,
    // so a busy machine that holds the program up for less than that costs no step.
    auto process =
        StartFaked(binary, QStringLiteral("2026-12-13 17:00:00"), {QStringLiteral("autotimer")}, 10, {}, environment);

    QList<qint64> readings{65536};
    const QDeadlineTimer deadline(180000);
    while (!process->waitForFinished(250) && !deadline.hasExpired()) {
        const qint64 volume = SinkVolume(pulse, sink);
        if (volume >= 0 && volume != readings.constLast()) {
            readings << volume;
        }
    }
    QVERIFY2(process->state() == QProcess::NotRunning, "the countdown never ended the program");
    QCOMPARE(process->exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off (forced) -> ")), qPrintable(lines[0]));

    const qint64 last = SinkVolume(pulse, sink);
    if (last != readings.constLast()) {
        readings << last;
    }
    const QByteArray seen = Join(readings).toLatin1();
    // Step by step while the countdown ran, never up again: not one jump to the floor.
    for (qsizetype i = 1; i < readings.size(); ++i) {
        QVERIFY2(readings[i] < readings[i - 1], seen.constData());
    }
    QVERIFY2(readings.size() >= 8, seen.constData());
    // At the floor when the action came, below it by no more than a step. A fade worked out before the first
    // volume reading came in removes one unit a tick and ends near 100 %.
    QVERIFY2(Percent(last) <= 50.5, seen.constData());
    QVERIFY2(Percent(last) >= 49, seen.constData());
}

void tst_endtoend::SynchronizeInTheWindowSetsTheServersTime()
{
    PrivateDisplay display;
    if (const QString why = display.StartServer(); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const auto xdotool = [&display](const QStringList& arguments, QString* output = nullptr) {
        return display.Tool(QStringLiteral("xdotool"), arguments, output);
    };

    QTcpServer daytime;
    QVERIFY(daytime.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QElapsedTimer answered; // from the server's reply on: the program cannot have held it longer
    connect(&daytime, &QTcpServer::newConnection, &daytime, [&daytime, &connections, &answered] {
        while (QTcpSocket* client = daytime.nextPendingConnection()) {
            ++connections;
            answered.start();
            client->setParent(&daytime);
            client->write("\n54839 09-01-08 17:52:43 00 0 0 547.6 UTC(NIST) *\n");
            client->disconnectFromHost();
        }
    });
    RealBinary binary;
    QVERIFY(WriteBytes(binary.Folder() + QStringLiteral("/timeservers.txt"),
                       QStringLiteral("127.0.0.1:%1\r\n").arg(daytime.serverPort()).toLatin1()));

    QProcess corvane;
    corvane.setWorkingDirectory(binary.Folder());
    QProcessEnvironment environment = display.Environment(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/corvane-test-pulse"));
    corvane.setProcessEnvironment(environment);
    corvane.start(binary.Path(), {QStringLiteral("--dry-run")});
    QVERIFY(corvane.waitForStarted(10000));

    QVERIFY(
        QTest::qWaitFor([&] { return !display.TopLevel(QStringLiteral("Corvane 3.62 (dry run)")).isEmpty(); }, 120000));
    const QString window = display.TopLevel(QStringLiteral("Corvane 3.62 (dry run)"));
    QVERIFY(QTest::qWaitFor([&] { return display.Viewable(window); }, 60000));
    QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
    // The section buttons are one group: from the Timer button, which has the focus at the start, the arrow keys
    // press the next ones. ("&Timer" and "A&tomic Clock" share their mnemonic, which only moves the focus.)
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down")}));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+s")}));

    QByteArray out;
    QByteArray err;
    const QDeadlineTimer deadline(60000);
    // This machine's clock is years from the server's: the program asks first, and the user says yes.
    QElapsedTimer asked;
    // Any end of the exchange says so: done, or "Unable to ..." when it got nowhere.
    while (!err.contains("Synchronization done!") && !err.contains("Unable to") &&
           corvane.state() == QProcess::Running && !deadline.hasExpired()) {
        QTest::qWait(50); // the Daytime server answers from this loop
        out += corvane.readAllStandardOutput();
        err += corvane.readAllStandardError();
        const QString question = display.TopLevel(QStringLiteral("Corvane (dry run)"));
        if (!asked.isValid() && err.contains("\n\nSet your clock to the time server's time?\n") &&
            display.Viewable(question)) {
            asked.start();
            QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question}));
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        }
    }
    corvane.kill();
    corvane.waitForFinished(10000);
    out += corvane.readAllStandardOutput();
    err += corvane.readAllStandardError();
    QVERIFY2(asked.isValid(), err.constData());
    QVERIFY2(err.contains("Corvane: Synchronization done!\n"), err.constData());
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // The server's moment, and the time the question stood open on top of it.
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral("^dry-run: set the clock to (2009-01-08 17:52:\\d\\d(\\.\\d{3})?) UTC -> "))
            .match(lines[0]);
    QVERIFY2(set.hasMatch(), qPrintable(lines[0]));
    const QDateTime moment =
        QDateTime::fromString(set.captured(1), set.captured(2).isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                                         : QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const qint64 later = QDateTime(QDate(2009, 1, 8), QTime(17, 52, 43)).msecsTo(moment);
    QVERIFY2(later >= 0 && later <= answered.elapsed(), qPrintable(lines[0]));
    QCOMPARE(connections, 1);
}

CORVANE_TEST_MAIN(tst_endtoend)
#include "tst_endtoend.moc"
