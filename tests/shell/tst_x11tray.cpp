// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with --dry-run in a tray of its own: Xvfb with trayer as the XEmbed tray host, the icon found
// and pressed with the X tools, as a user on an X11 desktop would.
#include "MainWindowFixture.h"
#include "PrivateBus.h"
#include "PrivateDisplay.h"
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "timesync/TimeServers.h"

#include <QApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;

namespace {

// The program runs with --dry-run, and every window says so.
const QString kTitle = QStringLiteral("Corvane 3.62 (dry run)");

// A task that falls due once at the moment given: a Display Message, or the action named.
QByteArray MessageTaskAt(const QDateTime& moment, const QByteArray& action = "Display Message")
{
    const QByteArray time = moment.time().toString(QStringLiteral("HH:mm:ss")).toLatin1();
    const QByteArray date = moment.date().toString(QStringLiteral("d.M.yyyy")).toLatin1();
    return "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=Reminder\r\n[SubItems1]\r\n 1=" + action +
           "\r\n[SubItems1Tag]\r\n 1=never\r\n[SubItems2]\r\n 1=" + time + " " + date +
           "\r\n[SubItems2Tag]\r\n 1=Time to go\r\n[Checked]\r\n 1=True\r\n[Tag]\r\n 1=o-" + time + date + "\r\n";
}

} // namespace

class tst_x11tray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void MinimizedStartWaitsInTheTrayUntilTheIconIsPressed();
    void MessageClosedWhileInTheTrayLeavesTheProgramRunning();
    void MenuExitEndsWithoutSavingThePosition();
    void DryRunSaysSoInTheTitle();
    void SecondStartBringsTheWindowOutOfTheTray();
    void BlackScreenCoversTheScreenOutOfTheTaskbar();

private:
    // The program started with "minimized" and MinimizeToTray=1, its icon docked and its window unmapped.
    bool StartInTray(const QByteArray& schedule = {});
    bool StartInTray(const QByteArray& schedule, const QProcessEnvironment& environment);
    QStringList Icons() const { return m_display->DockedIcons(QStringLiteral("corvane")); }

    std::unique_ptr<PrivateDisplay> m_display;
    std::unique_ptr<RealBinary> m_binary;
    std::unique_ptr<QProcess> m_program;
};

void tst_x11tray::init()
{
    for (const char* tool : {"xwininfo", "xprop", "xdotool"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (Debian packages x11-utils and xdotool; scripts/setup "
                                           "installs them)")
                                .arg(QLatin1String(tool))));
    }
    m_display = std::make_unique<PrivateDisplay>();
    if (const QString failed = m_display->StartServer(); !failed.isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("no X server of our own: ") + failed));
    }
    if (const QString failed = m_display->StartTrayHost(); !failed.isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("no tray host: ") + failed));
    }
    m_binary = std::make_unique<RealBinary>();
}

void tst_x11tray::cleanup()
{
    if (m_program) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
    m_program.reset();
    m_binary.reset();
    m_display.reset();
}

bool tst_x11tray::StartInTray(const QByteArray& schedule)
{
    return StartInTray(schedule, m_display->Environment());
}

bool tst_x11tray::StartInTray(const QByteArray& schedule, const QProcessEnvironment& environment)
{
    const QString folder = m_binary->Folder();
    // A task may be late by the longest delay offered and still run: a slow start must not make it miss its second.
    if (!WriteBytes(folder + QStringLiteral("/settings.ini"), SettingsWith({"MinimizeToTray=1", "MaxDeflection=15"})) ||
        !WriteBytes(folder + QStringLiteral("/timeservers.txt"), DefaultTimeServers()) ||
        (!schedule.isEmpty() && !WriteBytes(folder + QStringLiteral("/schedule.ini"), schedule))) {
        return false;
    }
    m_program.reset(m_binary->Start({QStringLiteral("--dry-run"), QStringLiteral("minimized")}, environment));
    if (!QTest::qWaitFor([this] { return Icons().size() == 1; }, 15000)) {
        qWarning("no icon docked: %s", m_program->readAllStandardError().constData());
        return false;
    }
    // The window exists, unmapped: it never showed on the way to the tray.
    return !m_display->TopLevel(kTitle).isEmpty() && !m_display->Viewable(m_display->TopLevel(kTitle));
}

void tst_x11tray::MinimizedStartWaitsInTheTrayUntilTheIconIsPressed()
{
    QVERIFY(StartInTray());
    const QString icon = Icons().constFirst();
    // Stays so: nothing maps the window by itself.
    QTest::qWait(500);
    QVERIFY(!m_display->Viewable(m_display->TopLevel(kTitle)));
    QVERIFY(m_display->Viewable(icon));

    QVERIFY(m_display->Tool(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QStringLiteral("--window"), icon, QStringLiteral("4"),
                             QStringLiteral("4"), QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(QTest::qWaitFor([this] { return m_display->Viewable(m_display->TopLevel(kTitle)); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(Icons(), QStringList{}, 10000);
    QCOMPARE(m_program->state(), QProcess::Running);
}

// Qt ends a program when its last visible window closes; with the main window hidden in the tray, a message window
// is the last one.
void tst_x11tray::MessageClosedWhileInTheTrayLeavesTheProgramRunning()
{
    QVERIFY(StartInTray(MessageTaskAt(QDateTime::currentDateTime().addSecs(3))));
    QString message;
    QVERIFY(QTest::qWaitFor(
        [&] {
            message = m_display->TopLevel(QStringLiteral("Corvane Message (dry run)"));
            return m_display->Viewable(message);
        },
        15000));
    // The message window has the keyboard, and closes on any key.
    QVERIFY(m_display->Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
    QVERIFY(QTest::qWaitFor([&] { return m_display->TopLevel(QStringLiteral("Corvane Message (dry run)")).isEmpty(); },
                            10000));
    QTest::qWait(1500);
    QCOMPARE(m_program->state(), QProcess::Running);
    QCOMPARE(Icons().size(), 1);
    QVERIFY(!m_display->Viewable(m_display->TopLevel(kTitle)));
}

void tst_x11tray::MenuExitEndsWithoutSavingThePosition()
{
    QVERIFY(StartInTray());
    QVERIFY(m_display->Tool(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QStringLiteral("--window"), Icons().constFirst(),
                             QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("click"), QStringLiteral("3")}));
    // The menu is the program's only window on the screen; it has the keyboard, and "e" is Exit's mnemonic.
    QVERIFY(
        QTest::qWaitFor([this] { return m_display->ViewableTopLevels(QStringLiteral("corvane")).size() == 1; }, 10000));
    QVERIFY(m_display->Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("e")}));
    QVERIFY(m_program->waitForFinished(10000));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
    const QByteArray settings = ReadBytes(m_binary->Folder() + QStringLiteral("/settings.ini"));
    QVERIFY2(settings.contains("\r\nfrmMainX=\r\nfrmMainY=\r\n"), settings.constData());
}

// What the window manager and the task switcher show: a window started with --dry-run never passes for the real
// thing.
void tst_x11tray::DryRunSaysSoInTheTitle()
{
    m_program.reset(m_binary->Start({QStringLiteral("--dry-run")}, m_display->Environment()));
    QVERIFY(QTest::qWaitFor([this] { return m_display->Viewable(m_display->TopLevel(kTitle)); }, 15000));
    QVERIFY(m_display->TopLevel(QStringLiteral("Corvane 3.62")).isEmpty());
}

// A launcher's click while the program waits in the tray: the window comes out, and the second start ends
// quietly instead of leaving a message box that says nothing useful.
void tst_x11tray::SecondStartBringsTheWindowOutOfTheTray()
{
    PrivateBus bus;
    QVERIFY(bus.Start());
    QProcessEnvironment environment = m_display->Environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    QVERIFY(StartInTray({}, environment));

    std::unique_ptr<QProcess> second(m_binary->Start({QStringLiteral("--dry-run")}, environment));
    QVERIFY2(second->waitForFinished(15000), "the second start must not wait for anyone");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAllStandardError().contains("already running"));
    QVERIFY(QTest::qWaitFor([this] { return m_display->Viewable(m_display->TopLevel(kTitle)); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(Icons(), QStringList{}, 10000);
    QCOMPARE(m_program->state(), QProcess::Running);
}

// The black screen is titled as the program is, asks to stay out of the taskbar and the pager, and still covers
// the whole screen and takes the key that lifts it.
void tst_x11tray::BlackScreenCoversTheScreenOutOfTheTaskbar()
{
    QVERIFY(StartInTray(MessageTaskAt(QDateTime::currentDateTime().addSecs(3), "Black Screen")));
    const QString title = QStringLiteral("Corvane (dry run)");
    QString black;
    QVERIFY(QTest::qWaitFor(
        [&] {
            black = m_display->TopLevel(title);
            return m_display->Viewable(black);
        },
        15000));
    QString states;
    QVERIFY(m_display->Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), black, QStringLiteral("_NET_WM_STATE")},
                            &states));
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_FULLSCREEN",
                              "_NET_WM_STATE_ABOVE"}) {
        QVERIFY2(states.contains(QLatin1String(state)), qPrintable(states));
    }
    QString geometry;
    QVERIFY(m_display->Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), black}, &geometry));
    for (const char* line :
         {"Absolute upper-left X:  0\n", "Absolute upper-left Y:  0\n", "Width: 1024\n", "Height: 768\n"}) {
        QVERIFY2(geometry.contains(QLatin1String(line)), qPrintable(geometry));
    }
    QVERIFY(m_display->Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}));
    QVERIFY(QTest::qWaitFor([&] { return m_display->TopLevel(title).isEmpty(); }, 10000));
    QCOMPARE(m_program->state(), QProcess::Running);
}

CORVANE_TEST_MAIN(tst_x11tray)
#include "tst_x11tray.moc"
