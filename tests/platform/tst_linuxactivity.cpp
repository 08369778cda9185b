// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux activity backend: the process list read from /proc (the real one, and a made one for the odd cases),
// programs watched through a pidfd, and the idle time from mock desktops on a private session bus.
#include "platform/linux/LinuxActivity.h"

#include "PrivateBus.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::platform;
using corvane::test::PrivateBus;
using corvane::test::WriteBytes;

namespace {
// Bus names and object paths the mocks register under; IdleTime expects LinuxActivity to ask these
// two services.
const QString kMutter = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// A stat line as the kernel writes it, with the start time where it stands, the 22nd field.
QByteArray Stat(qint64 pid, const QByteArray& name, char state, quint64 started)
{
    // Fields 1 to 3 are the pid, the name in parentheses and the state letter; the loop then adds
    // 18 zeros for fields 4 to 21. For example, Stat(300, "make", 'Z', 9) starts "300 (make) Z 0
    // 0" and has 9 as its 22nd field.
    QByteArray line = QByteArray::number(pid) + " (" + name + ") " + state;
    for (int field = 4; field <= 21; ++field) {
        line += " 0";
    }
    // Two more fields follow the start time, so a reader that took the last field would get it
    // wrong.
    return line + ' ' + QByteArray::number(started) + " 0 0\n";
}
} // namespace

// Tests of process reading from a made /proc tree and from the real one, of end-of-program
// watches, and of idle time from mock D-Bus services.
class tst_linuxactivity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ReadProcess_data();
    void ReadProcess();
    void ListHasTheNewestFirst();
    void WatchSeesTheEnd();
    void EndedOrReplacedIsToldFromTheEventLoop();
    void IdleTime_data();
    void IdleTime();

private:
    // One bus daemon for the whole test case: started once in initTestCase, with its mocks cleared
    // after every test function.
    PrivateBus m_bus;
};

void tst_linuxactivity::initTestCase()
{
    QVERIFY2(m_bus.Start(), "dbus-daemon could not be started");
}

void tst_linuxactivity::cleanup()
{
    // Runs after every test function and every data row, so a Mutter or ScreenSaver mock from one
    // IdleTime row never answers in the next.
    m_bus.StopMocks();
}

void tst_linuxactivity::ReadProcess_data()
{
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<QByteArray>("cmdline");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<quint64>("started");
    // cmdline holds NUL-separated words, so each literal gives its length; 25 is "firefox-esr"
    // (11) plus NUL plus "--new-window" (12) plus NUL. The words read back joined by single
    // blanks.
    QTest::newRow("plain") << Stat(300, "firefox-esr", 'S', 123456) << QByteArray("firefox-esr\0--new-window\0", 25)
                           << true << "firefox-esr" << "firefox-esr --new-window" << quint64(123456);
    // A name may hold blanks and parentheses; only the last ")" ends it.
    QTest::newRow("odd name") << Stat(300, "a) (b c", 'R', 77) << QByteArray("./odd\0", 6) << true << "a) (b c"
                              << "./odd" << quint64(77);
    // The kernel cuts names to 15 bytes; the program's first word has the whole of it.
    QTest::newRow("cut name") << Stat(300, "thunderbird-bin", 'S', 9) << QByteArray("/usr/lib/thunderbird-binary\0", 28)
                              << true << "thunderbird-binary" << "/usr/lib/thunderbird-binary" << quint64(9);
    // State Z, a zombie, is not reported even though its cmdline is present.
    QTest::newRow("zombie") << Stat(300, "make", 'Z', 9) << QByteArray("make\0", 5) << false << "" << "" << quint64(0);
    QTest::newRow("kernel thread") << Stat(300, "kworker/0:1", 'I', 9) << QByteArray() << false << "" << ""
                                   << quint64(0);
    // Ends long before the 22nd field, so there is no start time and the line is rejected.
    QTest::newRow("cut short") << QByteArray("300 (x) S 1 2") << QByteArray("x\0", 2) << false << "" << ""
                               << quint64(0);
    QTest::newRow("not a stat line") << QByteArray("garbage") << QByteArray("x\0", 2) << false << "" << ""
                                     << quint64(0);
}

void tst_linuxactivity::ReadProcess()
{
    QFETCH(QByteArray, stat);
    QFETCH(QByteArray, cmdline);
    QFETCH(bool, found);
    // A throwaway root with a single "300" directory; ReadProcess takes the root as an argument,
    // so it can read this tree instead of /proc.
    QTemporaryDir proc;
    QVERIFY(QDir(proc.path()).mkdir(QStringLiteral("300")));
    QVERIFY(WriteBytes(proc.filePath(QStringLiteral("300/stat")), stat));
    QVERIFY(WriteBytes(proc.filePath(QStringLiteral("300/cmdline")), cmdline));
    const std::optional<RunningProgram> program = corvane::platform::ReadProcess(proc.path(), 300);
    QCOMPARE(program.has_value(), found);
    // There is no directory for pid 301, and a missing process gives an empty optional rather than
    // an error.
    QVERIFY(!corvane::platform::ReadProcess(proc.path(), 301)); // gone
    if (!found) {
        return;
    }
    QTEST(program->name, "name");
    QTEST(program->commandLine, "commandLine");
    QTEST(program->started, "started");
    QCOMPARE(program->pid, 300);
}

void tst_linuxactivity::ListHasTheNewestFirst()
{
    QProcess older;
    older.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(older.waitForStarted());
    // Without the pause both children could share one start tick, and the newest-first order would
    // then not be testable.
    QTest::qWait(50); // the kernel counts starts in hundredths of a second
    QProcess newer;
    newer.start(QStringLiteral("sleep"), {QStringLiteral("31")});
    QVERIFY(newer.waitForStarted());
    LinuxActivity activity;
    const QList<RunningProgram> programs = activity.UserPrograms();
    qsizetype olderAt = -1;
    qsizetype newerAt = -1;
    for (qsizetype i = 0; i < programs.size(); ++i) {
        QVERIFY(programs[i].pid != QCoreApplication::applicationPid()); // never this one
        // Records the index where each child's pid turns up; -1 remains if it is not listed.
        olderAt = programs[i].pid == older.processId() ? i : olderAt;
        newerAt = programs[i].pid == newer.processId() ? i : newerAt;
    }
    QVERIFY(olderAt >= 0 && newerAt >= 0);
    QVERIFY(newerAt < olderAt);
    QCOMPARE(programs[newerAt].name, QStringLiteral("sleep"));
    // Only the tail is checked, since the first word may carry a path in front of "sleep".
    QVERIFY(programs[newerAt].commandLine.endsWith(QStringLiteral("sleep 31")));
    QVERIFY(activity.Find(programs[newerAt]));
    older.kill();
    newer.kill();
    // Waiting reaps both children, so no zombie is left for Find to match.
    QVERIFY(older.waitForFinished() && newer.waitForFinished());
    // Find on the record taken earlier must fail once that process is gone.
    QVERIFY(!activity.Find(programs[newerAt]));
}

void tst_linuxactivity::WatchSeesTheEnd()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("1")});
    QVERIFY(child.waitForStarted());
    LinuxActivity activity;
    const std::optional<RunningProgram> program = corvane::platform::ReadProcess(QStringLiteral("/proc"), child.processId());
    QVERIFY(program);
    int ended = 0;
    QString error;
    // On failure WatchProgram returns null and writes the reason into error, which the next check
    // prints.
    const std::unique_ptr<ProgramWatch> watch = activity.WatchProgram(*program, [&ended] { ++ended; }, error);
    QVERIFY2(watch, qPrintable(error));
    // "sleep 1" is still running at 300 ms, so a callback by this time would be premature.
    QTest::qWait(300);
    QCOMPARE(ended, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 5000);
    // A further 100 ms with no second call shows the watch reports the end only once.
    QTest::qWait(100);
    QCOMPARE(ended, 1); // told once
}

void tst_linuxactivity::EndedOrReplacedIsToldFromTheEventLoop()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    const std::optional<RunningProgram> running =
        corvane::platform::ReadProcess(QStringLiteral("/proc"), child.processId());
    QVERIFY(running);
    LinuxActivity activity;
    // The same process id with another start: the program chosen is not this one, and has ended.
    RunningProgram replaced = *running;
    replaced.started += 1;
    // And a program that is gone altogether.
    child.kill();
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0")});
    QVERIFY(gone.waitForStarted());
    // Built by hand with a start time of 1 for a pid whose process is reaped before the watch
    // begins.
    const RunningProgram ended{gone.processId(), QStringLiteral("sleep"), QStringLiteral("sleep 0"), 1};
    QVERIFY(gone.waitForFinished());
    QVERIFY(child.waitForFinished());
    // A live process whose start time is then put off by one, so the watch must treat it as
    // replaced rather than running.
    QProcess another;
    another.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(another.waitForStarted());
    RunningProgram other = *corvane::platform::ReadProcess(QStringLiteral("/proc"), another.processId());
    other.started += 1;
    for (const RunningProgram& program : {ended, other}) {
        int told = 0;
        QString error;
        const std::unique_ptr<ProgramWatch> watch = activity.WatchProgram(program, [&told] { ++told; }, error);
        QVERIFY2(watch, qPrintable(error));
        QCOMPARE(told, 0); // never from inside the call
        // QTRY_COMPARE spins the event loop, which is where the callback for an already ended or
        // replaced program is delivered.
        QTRY_COMPARE(told, 1);
    }
    another.kill();
    QVERIFY(another.waitForFinished());
}

void tst_linuxactivity::IdleTime_data()
{
    QTest::addColumn<QString>("mutter");     // the reply's code; "" for no Mutter
    QTest::addColumn<QString>("screenSaver"); // the same for org.freedesktop.ScreenSaver
    QTest::addColumn<qint64>("idle");         // -1: none
    QTest::addColumn<QString>("source");
    // The reply code is Python run by the mock; it returns the typed D-Bus value that the method
    // signature declares.
    QTest::newRow("GNOME") << "ret = dbus.UInt64(42000)" << "" << qint64(42000) << "GNOME";
    QTest::newRow("KDE") << "" << "ret = dbus.UInt32(7000)" << qint64(7000) << "KDE";
    // With both services answering, the Mutter value wins.
    QTest::newRow("GNOME asked first") << "ret = dbus.UInt64(5)" << "ret = dbus.UInt32(9)" << qint64(5) << "GNOME";
    // GNOME's own screen saver refuses the call.
    QTest::newRow("screen saver refuses")
        << "" << "raise dbus.exceptions.DBusException('no', name='org.freedesktop.DBus.Error.NotSupported')"
        << qint64(-1) << "";
    // No service on the bus gives no idle time and an empty source.
    QTest::newRow("none") << "" << "" << qint64(-1) << "";
}

void tst_linuxactivity::IdleTime()
{
    QFETCH(QString, mutter);
    QFETCH(QString, screenSaver);
    QFETCH(qint64, idle);
    QFETCH(QString, source);
    if (!mutter.isEmpty()) {
        QVERIFY(m_bus.StartMock(kMutter, kMutterPath, kMutter));
        // "t" is the D-Bus code for an unsigned 64-bit reply and "u" for a 32-bit one, matching
        // the values each mock returns.
        QVERIFY(PrivateBus::AddMethod(kMutter, kMutterPath, kMutter, QStringLiteral("GetIdletime"), {},
                                      QStringLiteral("t"), mutter));
    }
    if (!screenSaver.isEmpty()) {
        QVERIFY(m_bus.StartMock(kSaver, kSaverPath, kSaver));
        QVERIFY(PrivateBus::AddMethod(kSaver, kSaverPath, kSaver, QStringLiteral("GetSessionIdleTime"), {},
                                      QStringLiteral("u"), screenSaver));
    }
    // Created only after the row's mocks are registered on the bus.
    LinuxActivity activity;
    const std::optional<quint64> read = activity.IdleMilliseconds();
    // An empty optional is mapped to -1 so it can be compared with the data column.
    QCOMPARE(read ? qint64(*read) : -1, idle);
    QCOMPARE(activity.IdleSource(), source);
}

CORVANE_TEST_MAIN(tst_linuxactivity)
#include "tst_linuxactivity.moc"
