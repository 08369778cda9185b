// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with --dry-run on Wayland: a headless Weston of the test's own with its desktop shell, seen and
// driven through the tests' Weston module (support/weston). Weston offers no tray, as several Wayland desktops do
// not: no StatusNotifierWatcher is on the session bus.
#include "MainWindowFixture.h"
#include "PrivateBus.h"
#include "PrivateWayland.h"
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "timesync/TimeServers.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>

#include <memory>

#include <linux/input-event-codes.h>

using namespace corvane::test;
using Window = PrivateWayland::Window;

namespace {

const QString kTitle = QStringLiteral("Corvane 3.62 (dry run)");
const QString kConfirmTitle = QStringLiteral("Shutting down... (dry run)");

// A task that falls due once, secondsAhead from now.
QByteArray TaskIn(const QByteArray& action, int secondsAhead)
{
    const QDateTime moment = QDateTime::currentDateTime().addSecs(secondsAhead);
    const QByteArray time = moment.time().toString(QStringLiteral("HH:mm:ss")).toLatin1();
    const QByteArray date = moment.date().toString(QStringLiteral("d.M.yyyy")).toLatin1();
    return "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=Job\r\n[SubItems1]\r\n 1=" + action +
           "\r\n[SubItems1Tag]\r\n 1=\r\n[SubItems2]\r\n 1=" + time + " " + date +
           "\r\n[SubItems2Tag]\r\n 1=\r\n[Checked]\r\n 1=True\r\n[Tag]\r\n 1=o-" + time + date + "\r\n";
}

QByteArray Describe(const QList<Window>& windows)
{
    QStringList lines;
    for (const Window& window : windows) {
        lines << QStringLiteral("%1 %2 stack %3 %4,%5 %6x%7 [%8] %9 \"%10\"")
                     .arg(window.pid)
                     .arg(window.state)
                     .arg(window.stack)
                     .arg(window.geometry.x())
                     .arg(window.geometry.y())
                     .arg(window.geometry.width())
                     .arg(window.geometry.height())
                     .arg(window.flags.join(QLatin1Char(',')), window.appId, window.title);
    }
    return lines.join(QStringLiteral("; ")).toUtf8();
}

} // namespace

class tst_wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void MainWindowShowsWithItsTitle();
    void BlackScreenCoversTheOutputUntilAKey();
    void UnansweredConfirmationFires_data();
    void UnansweredConfirmationFires();
    void MinimizeWithoutATrayKeepsTheWindowReachable_data();
    void MinimizeWithoutATrayKeepsTheWindowReachable();

private:
    bool Start(const QList<QByteArray>& settings, const QByteArray& schedule = {}, const QStringList& words = {});
    std::optional<Window> Main() { return m_wayland->Titled(kTitle); }
    // The main window shown with the keyboard, so that a key goes to it.
    bool WaitUntilMainHasTheKeyboard();
    // The program's window that is not the main window, shown.
    std::optional<Window> OtherShownWindow();

    PrivateBus m_bus;
    std::unique_ptr<PrivateWayland> m_wayland;
    std::unique_ptr<RealBinary> m_binary;
    std::unique_ptr<QProcess> m_program;
};

void tst_wayland::initTestCase()
{
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    QVERIFY2(QFileInfo::exists(plugin),
             "Qt's Wayland plugin is missing (Debian package qt6-wayland; scripts/setup installs it)");
    // One session bus for the whole run: this process keeps its first connection.
    QVERIFY2(m_bus.Start(), "no private D-Bus");
    QVERIFY(!QDBusConnection::sessionBus()
                 .interface()
                 ->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"))
                 .value());
}

void tst_wayland::init()
{
    m_wayland = std::make_unique<PrivateWayland>();
    const QString failed = m_wayland->Start(QStringLiteral(CORVANE_WESTON_CONTROL));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_binary = std::make_unique<RealBinary>();
}

void tst_wayland::cleanup()
{
    if (m_program) {
        m_program->kill();
        m_program->waitForFinished(5000);
        if (QTest::currentTestFailed()) {
            qWarning("the program said: %s", m_program->readAllStandardError().constData());
            qWarning("the compositor shows: %s", Describe(m_wayland->Windows()).constData());
            qWarning("weston said: %s", qPrintable(m_wayland->Log().right(3000)));
        }
    }
    m_program.reset();
    m_binary.reset();
    m_wayland.reset();
}

bool tst_wayland::Start(const QList<QByteArray>& settings, const QByteArray& schedule, const QStringList& words)
{
    const QString folder = m_binary->Folder();
    if (!WriteBytes(folder + QStringLiteral("/settings.ini"), SettingsWith(settings)) ||
        !WriteBytes(folder + QStringLiteral("/timeservers.txt"), corvane::DefaultTimeServers()) ||
        (!schedule.isEmpty() && !WriteBytes(folder + QStringLiteral("/schedule.ini"), schedule))) {
        return false;
    }
    m_program.reset(m_binary->Start(QStringList{QStringLiteral("--dry-run")} + words, m_wayland->Environment()));
    return m_program->state() == QProcess::Running;
}

bool tst_wayland::WaitUntilMainHasTheKeyboard()
{
    return QTest::qWaitFor(
        [this] {
            const std::optional<Window> main = Main();
            return main && main->Shown() && main->Has("focused");
        },
        30000);
}

std::optional<Window> tst_wayland::OtherShownWindow()
{
    for (const Window& window : m_wayland->Windows()) {
        if (window.pid == m_program->processId() && window.title != kTitle && window.Shown()) {
            return window;
        }
    }
    return std::nullopt;
}

// What the task switcher and the window list show, and the name the desktop finds the menu entry's icon by.
void tst_wayland::MainWindowShowsWithItsTitle()
{
    QVERIFY(Start({}));
    QVERIFY(QTest::qWaitFor([this] { return Main() && Main()->Shown(); }, 30000));
    const Window main = *Main();
    QCOMPARE(main.pid, m_program->processId());
    QCOMPARE(main.appId, QStringLiteral("io.github.corvane.Corvane"));
    QVERIFY2(m_wayland->Output().contains(main.geometry), Describe({main}).constData());
    QVERIFY(!main.geometry.isEmpty());
    QVERIFY(!m_wayland->Titled(QStringLiteral("Corvane 3.62")));
}

void tst_wayland::BlackScreenCoversTheOutputUntilAKey()
{
    // A task may be late by the longest delay offered and still run: a slow start must not make it miss its second.
    QVERIFY(Start({"MaxDeflection=15"}, TaskIn("Black Screen", 4)));
    std::optional<Window> black;
    QVERIFY(QTest::qWaitFor(
        [&] {
            black = OtherShownWindow();
            return black && black->Has("focused");
        },
        30000));
    const QList<Window> windows = m_wayland->Windows();
    QVERIFY2(black->Has("fullscreen"), Describe(windows).constData());
    QCOMPARE(black->geometry, m_wayland->Output());
    // Nothing of the desktop's or the program's lies over it.
    QCOMPARE(black->stack, 0);

    QVERIFY(m_wayland->Keys({KEY_SPACE}));
    QVERIFY(QTest::qWaitFor([this] { return !OtherShownWindow(); }, 10000));
    QVERIFY(Main() && Main()->Shown());
    QCOMPARE(m_program->state(), QProcess::Running);
    QVERIFY(!m_program->readAllStandardOutput().contains("dry-run"));
}

void tst_wayland::UnansweredConfirmationFires_data()
{
    QTest::addColumn<bool>("minimizeFirst");
    QTest::newRow("over the main window") << false;
    // Sent to the compositor's minimize (Escape with "Close minimizes", no tray): the question must not go with it.
    QTest::newRow("with the main window minimized") << true;
}

void tst_wayland::UnansweredConfirmationFires()
{
    QFETCH(bool, minimizeFirst);
    // Time enough to minimize the window before the task falls due, even on a slow start.
    QVERIFY(Start({"MaxDeflection=15", "ShutDownConfirmation=1", "ShutdownConfirmationTimeout=3", "CloseMinimize=1"},
                  TaskIn("Shutdown", minimizeFirst ? 8 : 4)));
    if (minimizeFirst) {
        QVERIFY(WaitUntilMainHasTheKeyboard());
        QVERIFY(m_wayland->Keys({KEY_ESC}));
        QVERIFY(QTest::qWaitFor([this] { return Main() && !Main()->Shown(); }, 10000));
        QVERIFY2(!m_wayland->Titled(kConfirmTitle), "the task fell due before the window was minimized");
    }
    std::optional<Window> question;
    QVERIFY(QTest::qWaitFor(
        [&] {
            question = m_wayland->Titled(kConfirmTitle);
            return question && question->Shown();
        },
        30000));
    QVERIFY2(!m_program->readAllStandardOutput().contains("dry-run"), "performed before the question showed");
    const std::optional<Window> main = Main();
    QVERIFY(main);
    QVERIFY2(!main->Shown() || question->stack < main->stack, Describe(m_wayland->Windows()).constData());

    QVERIFY2(m_program->waitForFinished(30000), "the unanswered question never let the shutdown through");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(m_program->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("dry-run: power off")), qPrintable(lines[0]));
}

void tst_wayland::MinimizeWithoutATrayKeepsTheWindowReachable_data()
{
    QTest::addColumn<QList<QByteArray>>("settings");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("secondStart"); // the way back: a second start rather than the compositor's switcher
    QTest::newRow("the minimized start word")
        << QList<QByteArray>{"MinimizeToTray=1"} << QStringList{"minimized"} << false << false;
    QTest::newRow("Escape with Close minimizes")
        << QList<QByteArray>{"MinimizeToTray=1", "CloseMinimize=1"} << QStringList{} << true << false;
    QTest::newRow("Escape with Close minimizes, back through a second start")
        << QList<QByteArray>{"MinimizeToTray=1", "CloseMinimize=1"} << QStringList{} << true << true;
}

// "Minimize to tray" chosen where no tray is: hidden behind an icon nobody shows, the window could never come back.
// The compositor must keep it, shown or minimized, and its own way back (Weston's window switcher, Super+Tab)
// must bring it to the screen.
void tst_wayland::MinimizeWithoutATrayKeepsTheWindowReachable()
{
    QFETCH(QList<QByteArray>, settings);
    QFETCH(QStringList, words);
    QFETCH(bool, escape);
    QFETCH(bool, secondStart);
    LoadWatch loaded(m_binary->Folder());
    QVERIFY(Start(settings, {}, words));
    QVERIFY(loaded.WaitUntilFilesLoaded(*m_program));
    if (escape) {
        QVERIFY(WaitUntilMainHasTheKeyboard());
        QVERIFY(m_wayland->Keys({KEY_ESC}));
    }
    const auto kept = [this] {
        const std::optional<Window> main = Main();
        return main && (main->Shown() || main->state == QLatin1String("hidden"));
    };
    QVERIFY(QTest::qWaitFor(kept, 30000));
    // A hide comes right after the minimize: it must not come at all.
    for (int look = 0; look < 10; ++look) {
        QTest::qWait(200);
        QVERIFY2(kept(), ("the main window left the compositor: " + Describe(m_wayland->Windows())).constData());
    }
    QCOMPARE(m_program->state(), QProcess::Running);

    if (secondStart) {
        // A launcher's click: the running window comes back, and the second start ends quietly.
        std::unique_ptr<QProcess> second(m_binary->Start({QStringLiteral("--dry-run")}, m_wayland->Environment()));
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardError().contains("already running"));
    } else if (!Main()->Shown()) {
        QVERIFY(m_wayland->Keys({KEY_LEFTMETA, KEY_TAB}));
    }
    QVERIFY2(QTest::qWaitFor([this] { return Main() && Main()->Shown(); }, 10000),
             Describe(m_wayland->Windows()).constData());
}

CORVANE_TEST_MAIN(tst_wayland)
#include "tst_wayland.moc"
