// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a faked clock (libfaketime, sixty times as fast), with --dry-run: nothing happens to this
// machine, the power operation is printed.
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace corvane::test;

namespace {

std::unique_ptr<QProcess> StartFaked(const RealBinary& binary, const QString& start, const QStringList& words,
                                     int speed = 60, const QString& shellSetUp = {})
{
    // libfaketime preloaded into the program itself, not through the faketime wrapper: the process started is
    // Corvane, so stopping it leaves nothing behind.
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(binary.Folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CORVANE_LIBFAKETIME));
    environment.insert(QStringLiteral("FAKETIME"), QStringLiteral("@%1 x%2").arg(start).arg(speed));
    environment.insert(QStringLiteral("FAKETIME_DONT_RESET"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    if (!shellSetUp.isEmpty()) {
        // The shell sets up the limits the program inherits, then becomes the program.
        process->start(QStringLiteral("/bin/sh"),
                       QStringList{QStringLiteral("-c"), shellSetUp + QStringLiteral("; exec \"$0\" \"$@\""),
                                   binary.Path(), QStringLiteral("--dry-run")} +
                           words);
        return process;
    }
    process->start(binary.Path(), QStringList{QStringLiteral("--dry-run")} + words);
    return process;
}

} // namespace

class tst_endtoend : public QObject
{
    Q_OBJECT

private slots:
    void AutotimerAcrossMidnightShutsDown();
    void ShortAutotimerIsRefused();
    void OnceTaskShutsDownAndLeavesTheFile();
    void TaskFiresWhileAnEarlierMessageWaits();
    void UnwritableSettingsKeepTheCountdownFromFiring();
    void MistypedDryRunPerformsNothing();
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
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: ExitWindowsEx(13, -1) -> ")), qPrintable(lines[0]));
    // Five faked minutes are five real seconds; firing at the start would take well under one.
    QVERIFY2(elapsed.elapsed() >= 4000, qPrintable(QString::number(elapsed.elapsed())));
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
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: ExitWindowsEx(25, -1) -> ")), qPrintable(lines[0]));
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
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: ExitWindowsEx(25, -1) -> ")), qPrintable(lines[0]));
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

CORVANE_TEST_MAIN(tst_endtoend)
#include "tst_endtoend.moc"
