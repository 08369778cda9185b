// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its tray icon on the recording platform: minimizing, the presses and the menu of the icon,
// the ways of closing, and the icon's tip while a countdown runs.
#include "actions/ActionCatalogue.h"
#include "common/ProgramFolder.h"
#include "kit/Icons.h"
#include "kit/ModalWindows.h"
#include "platform/recording/RecordingPlatform.h"
#include "shell/TrayTip.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::TrayActivation;

// Declared so these types can be QTest columns and come back through QFETCH.
Q_DECLARE_METATYPE(QList<TrayActivation>)
Q_DECLARE_METATYPE(corvane::platform::WindowSystem)

namespace {

// A stored position that the window cannot take to the twip (15 twips make a pixel): saving it again changes it.
const QByteArrayList kOddPosition = {"frmMainX=301", "frmMainY=451"};

// All three must agree: the window hidden, the fake's icon up, and the window's own tray state.
bool InTray(const MainWindow* w, const platform::RecordingPlatform& fake)
{
    return !w->window->isVisible() && fake.trayIconShown && w->window->InTray();
}

// Minimized on the taskbar: still visible, with no tray icon and no tray state.
bool OnTaskbar(const MainWindow* w, const platform::RecordingPlatform& fake)
{
    return w->window->isVisible() && w->window->isMinimized() && !fake.trayIconShown && !w->window->InTray();
}

// On screen and not minimized, with the icon gone and the tray state cleared.
bool Shown(const MainWindow* w, const platform::RecordingPlatform& fake)
{
    return w->window->isVisible() && !w->window->isMinimized() && !fake.trayIconShown && !w->window->InTray();
}

} // namespace

class tst_tray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void TipText_data();
    void TipText();
    void Minimizing_data();
    void Minimizing();
    void MinimizedStart_data();
    void MinimizedStart();
    void IconPresses_data();
    void IconPresses();
    void IconMenu();
    void Ending_data();
    void Ending();
    void ConfirmationComesForwardWhileTheWindowStaysHidden();
    void TrayChoiceFollowsTheDesktop();
    void TipFollowsTheRunningCountdown();
    void TrayGoneBringsTheWindowToTheTaskbar();
    void IconKeepsItsShapeInAnySlot_data();
    void IconKeepsItsShapeInAnySlot();
    void WaylandMinimizeRequests_data();
    void WaylandMinimizeRequests();
    void WaylandIconStaysWhileTheTrayIsChosen();
    void SecondStartBringsTheWindowForward_data();
    void SecondStartBringsTheWindowForward();

private:
    // Null when the window did not reach the tray, so each caller checks it first.
    MainWindow* StartInTray(const QByteArrayList& lines = {});

    // Made in init and destroyed in cleanup, so each test function and each data row starts from a
    // fresh fixture.
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_tray::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_tray::cleanup()
{
    m_f.reset();
}

MainWindow* tst_tray::StartInTray(const QByteArrayList& lines)
{
    // The lines go into the settings file the program starts from.
    MainWindow* w = m_f->Start(SettingsWith(lines));
    w->window->showMinimized();
    // A short wait lets the queued events of the window's state change run before it is checked.
    QTest::qWait(1);
    return InTray(w, m_f->fake) ? w : nullptr;
}

void tst_tray::TipText_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<qint64>("seconds"); // -1: no countdown runs
    QTest::addColumn<QString>("tip");
    // A negative second count stands for no countdown: the tip is the name alone.
    QTest::newRow("no countdown") << 0 << qint64(-1) << "Corvane";
    // 754 s is 12 minutes and 34 seconds.
    QTest::newRow("twelve minutes and a half") << 0 << qint64(754) << "Corvane: Shutdown in 0:12:34";
    QTest::newRow("at its moment") << 7 << qint64(0) << "Corvane: Display Message in 0:00:00";
    // 90061 s is 25 h 1 min 1 s: the hours go past 24 and do not wrap into days.
    QTest::newRow("hours past a day") << 1 << qint64(90061) << "Corvane: Reboot in 25:01:01";
    // An action of -1 gives the name alone even with time left.
    QTest::newRow("no action chosen") << -1 << qint64(60) << "Corvane";
}

void tst_tray::TipText()
{
    QFETCH(int, action);
    QFETCH(qint64, seconds);
    QFETCH(QString, tip);
    // The -1 of the table becomes nullopt; any other count is passed as it is.
    QCOMPARE(TrayTip(action, seconds < 0 ? std::nullopt : std::optional<qint64>(seconds)), tip);
}

void tst_tray::Minimizing_data()
{
    QTest::addColumn<QByteArrayList>("settings");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("toTray"); // false: the taskbar
    const QByteArrayList tray = {"MinimizeToTray=1"};
    const QByteArrayList taskbar = {"MinimizeToTray=0"};
    QTest::newRow("to the tray") << tray << true << "minimize" << true;
    QTest::newRow("to the taskbar") << taskbar << true << "minimize" << false;
    QTest::newRow("no tray: the taskbar keeps the window") << tray << false << "minimize" << false;
    QTest::newRow("close button with CloseMinimize, to the tray")
        << (tray + QByteArrayList{"CloseMinimize=1"}) << true << "close" << true;
    QTest::newRow("Escape with CloseMinimize, to the taskbar")
        << (taskbar + QByteArrayList{"CloseMinimize=1"}) << true << "escape" << false;
    QTest::newRow("Escape with CloseMinimize and no tray")
        << (tray + QByteArrayList{"CloseMinimize=1"}) << false << "escape" << false;
}

void tst_tray::Minimizing()
{
    QFETCH(QByteArrayList, settings);
    QFETCH(bool, trayAvailable);
    QFETCH(QString, how);
    QFETCH(bool, toTray);
    // Set before Start, so the program sees the desktop's tray as it opens.
    m_f->fake.trayAvailable = trayAvailable;
    MainWindow* w = m_f->Start(SettingsWith(settings));
    // Minimizing by any of these ways must leave the stored settings as they were.
    const QByteArray before = m_f->Settings();
    // QPointer becomes null if the window is deleted, which would mean the program ended instead
    // of minimizing.
    QPointer<frmMain> window = w->window;
    if (how == "minimize") {
        window->showMinimized();
    } else if (how == "close") {
        window->close();
    } else {
        QTest::keyClick(window, Qt::Key_Escape);
    }
    QTest::qWait(1);
    QVERIFY2(window, "the program ended");
    if (toTray) {
        QVERIFY(InTray(w, m_f->fake));
        // Exactly one tray call, the icon shown with the name as its tip.
        QCOMPARE(m_f->fake.calls.filter("Tray"), QStringList{"TrayShow(Corvane)"});
    } else {
        QVERIFY(OnTaskbar(w, m_f->fake));
        // The taskbar path makes no tray call at all.
        QCOMPARE(m_f->fake.calls.filter("Tray"), QStringList{});
    }
    QCOMPARE(m_f->Settings(), before);
}

void tst_tray::MinimizedStart_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("toTray");
    QTest::newRow("to the tray") << QByteArray("MinimizeToTray=1") << true << true;
    QTest::newRow("to the taskbar") << QByteArray("MinimizeToTray=0") << true << false;
    QTest::newRow("no tray: to the taskbar") << QByteArray("MinimizeToTray=1") << false << false;
}

void tst_tray::MinimizedStart()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, toTray);
    m_f->fake.trayAvailable = trayAvailable;
    // The second argument is the start's request to begin minimized.
    MainWindow* w = m_f->Start(SettingsWith({option}), QStringLiteral("MINIMIZED"));
    QVERIFY(toTray ? InTray(w, m_f->fake) : OnTaskbar(w, m_f->fake));
    // The start has finished, even though the window never came up normally.
    QVERIFY(!frmMain::Instance()->IsStarting());
    if (toTray) {
        // A press on the icon must still bring back a window that started in the tray.
        m_f->fake.ActivateTray(TrayActivation::Press);
        QVERIFY(Shown(w, m_f->fake));
    }
}

void tst_tray::IconPresses_data()
{
    QTest::addColumn<QList<TrayActivation>>("presses");
    QTest::addColumn<bool>("restored");
    // A double click arrives as a press and then a double-click report; the press alone restores.
    QTest::newRow("a press") << QList<TrayActivation>{TrayActivation::Press} << true;
    QTest::newRow("a double click acts through its first press")
        << QList<TrayActivation>{TrayActivation::Press, TrayActivation::DoubleClick} << true;
    QTest::newRow("a second press after the window came back")
        << QList<TrayActivation>{TrayActivation::Press, TrayActivation::Press} << true;
    // Without the press before it, a double-click report restores nothing.
    QTest::newRow("the double-click report alone") << QList<TrayActivation>{TrayActivation::DoubleClick} << false;
    QTest::newRow("the middle button") << QList<TrayActivation>{TrayActivation::Other} << false;
}

void tst_tray::IconPresses()
{
    QFETCH(QList<TrayActivation>, presses);
    QFETCH(bool, restored);
    MainWindow* w = StartInTray();
    QVERIFY(w);
    for (const TrayActivation press : presses) {
        m_f->fake.ActivateTray(press);
    }
    // The rows that do not restore leave the window in the tray.
    if (!restored) {
        QVERIFY(InTray(w, m_f->fake));
        return;
    }
    QVERIFY(Shown(w, m_f->fake));
    // Brought back once: a second restore would remove the icon again.
    QCOMPARE(m_f->fake.calls.filter("Tray"), (QStringList{"TrayShow(Corvane)", "TrayHide"}));
    // Activation can come after the events, so the check waits for it.
    QTRY_VERIFY(w->window->isActiveWindow());
}

void tst_tray::IconMenu()
{
    MainWindow* w = StartInTray();
    QVERIFY(w);
    // The fake holds the menu the program gave the tray: the one it builds itself.
    QCOMPARE(m_f->fake.trayMenu, w->mnuCorvaneMenu);
    QStringList items;
    for (const QAction* action : w->mnuCorvaneMenu->actions()) {
        // A separator reads "-"; other items read object name and text, so both the wiring and the
        // caption are checked.
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + " " + action->text());
    }
    QCOMPARE(items, (QStringList{"mnuRestore &Restore", "mnuHelp &Help", "-", "mnuExit &Exit"}));

    // A tray that only reports the right press leaves the menu to us.
    m_f->fake.ActivateTray(TrayActivation::Context);
    QVERIFY(w->mnuCorvaneMenu->isVisible());
    QVERIFY(InTray(w, m_f->fake));
    // Closed before the next step, so the open menu does not take the events meant for it.
    w->mnuCorvaneMenu->close();

    // A data folder ending in a slash still gives a single slash before help/index.html.
    m_f->fake.dataFolder = QStringLiteral("/usr/share/corvane/");
    w->mnuHelp->trigger();
    // Opened once, by the platform's Open, and the window stays in the tray.
    QCOMPARE(m_f->fake.calls.filter("Open("), QStringList{"Open(/usr/share/corvane/help/index.html)"});
    QVERIFY(InTray(w, m_f->fake));

    // Restore from the menu brings the window back like a press on the icon.
    w->mnuRestore->trigger();
    QVERIFY(Shown(w, m_f->fake));
}

void tst_tray::Ending_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closeMinimize");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("savesPosition");
    // savesPosition: the odd position is written back as 300 and 450.
    QTest::newRow("Exit button") << "exit" << true << true << true;
    QTest::newRow("Alt+F4") << "alt+f4" << true << true << true;
    // Exit from the tray menu ends the program but leaves the stored position as it was.
    QTest::newRow("the tray menu's Exit") << "tray exit" << true << true << false;
    QTest::newRow("close button") << "close" << false << true << true;
    QTest::newRow("Escape") << "escape" << false << true << true;
    // With CloseMinimize the close button and Escape minimize instead of ending, and write
    // nothing.
    QTest::newRow("close button with CloseMinimize") << "close" << true << false << false;
    QTest::newRow("Escape with CloseMinimize") << "escape" << true << false << false;
}

void tst_tray::Ending()
{
    QFETCH(QString, how);
    QFETCH(bool, closeMinimize);
    QFETCH(bool, ends);
    QFETCH(bool, savesPosition);
    MainWindow* w =
        m_f->Start(SettingsWith(kOddPosition + QByteArrayList{closeMinimize ? "CloseMinimize=1" : "CloseMinimize=0"}));
    QPointer<frmMain> window = w->window;
    if (how == "exit") {
        w->cmdExit->click();
    } else if (how == "alt+f4") {
        QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
    } else if (how == "tray exit") {
        // The tray's Exit can only be reached once the window is in the tray.
        window->showMinimized();
        QTest::qWait(1);
        QVERIFY(InTray(w, m_f->fake));
        w->mnuExit->trigger();
    } else if (how == "close") {
        window->close();
    } else {
        QTest::keyClick(window, Qt::Key_Escape);
    }
    QTest::qWait(1);
    // An ended program has deleted its window, which the QPointer shows as null.
    QCOMPARE(window.isNull(), ends);
    QVERIFY(!m_f->fake.trayIconShown || !ends); // the icon goes with the program
    const QByteArray settings = m_f->Settings();
    // The settings file ends its lines with \r\n; the position is written again, or left at 301
    // and 451.
    QVERIFY2(settings.contains(savesPosition ? "frmMainX=300\r\nfrmMainY=450" : "frmMainX=301\r\nfrmMainY=451"),
             settings.constData());
}

void tst_tray::ConfirmationComesForwardWhileTheWindowStaysHidden()
{
    MainWindow* w = StartInTray();
    QVERIFY(w);
    // Counts the z-order changes of the confirmation, that is each time it is raised.
    struct RaiseCounter : QObject
    {
        int raised = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            raised += event->type() == QEvent::ZOrderChange;
            return false;
        }
    } counter;
    bool mainHidden = false;
    bool iconKept = false;
    int raisedByPress = 0;
    // The callback runs while the confirmation is open; what it sees is kept in the flags and
    // checked after PerformCountdownAction returns.
    OnNextModal([&](QWidget* confirm) {
        confirm->installEventFilter(&counter);
        // A press on the icon while the confirmation is open must raise the confirmation, not the
        // main window.
        m_f->fake.ActivateTray(TrayActivation::Press);
        raisedByPress = counter.raised;
        mainHidden = !w->window->isVisible();
        iconKept = m_f->fake.trayIconShown;
        w->mnuRestore->trigger(); // the menu's Restore goes the same way
        // Both the press and Restore must leave the main window hidden.
        mainHidden = mainHidden && !w->window->isVisible();
        // Removed before the dialog closes, so the counter is not used after this callback.
        confirm->removeEventFilter(&counter);
        // Rejecting the confirmation cancels the shutdown, which SessionEndCalls confirms is
        // empty.
        qobject_cast<QDialog*>(confirm)->reject();
    });
    w->PerformCountdownAction(ActionShutdown);
    QVERIFY(raisedByPress > 0);
    QVERIFY(mainHidden);
    QVERIFY(iconKept);
    QCOMPARE(m_f->fake.SessionEndCalls(), QStringList{});
    // With the confirmation gone, the icon brings the main window back.
    m_f->fake.ActivateTray(TrayActivation::Press);
    QVERIFY(Shown(w, m_f->fake));
}

void tst_tray::TrayChoiceFollowsTheDesktop()
{
    m_f->fake.trayAvailable = false;
    MainWindow* w = m_f->Start();
    // isEnabledTo judges the option against its frame alone, whatever page is in front.
    const auto offered = [w] { return w->optMinimizeToTray->isEnabledTo(w->fraOptMinimizing); };
    QVERIFY(!offered());
    QVERIFY(w->optMinimizeNormally->isEnabledTo(w->fraOptMinimizing));
    QCOMPARE(w->optMinimizeToTray->toolTip(),
             QStringLiteral("This desktop offers no system tray: Corvane minimizes to the taskbar instead"));
    // The stored choice is kept for a desktop that has a tray.
    QVERIFY(w->optMinimizeToTray->isChecked());
    // The stored choice is written again as it was, not turned off for lack of a tray.
    QVERIFY(m_f->Settings().contains("\r\nMinimizeToTray=1\r\n"));

    // A tray that appears later is found when the Options come to the front.
    m_f->fake.trayAvailable = true;
    // A tray that comes later goes unnoticed until the Options come to the front again.
    QVERIFY(!offered());
    QTest::mouseClick(w->optOptions, Qt::LeftButton);
    QVERIFY(offered());
    QCOMPARE(w->optMinimizeToTray->toolTip(), QStringLiteral("Corvane will be minimized to system tray"));
    w->window->showMinimized();
    QTest::qWait(1);
    QVERIFY(InTray(w, m_f->fake));
    // The press brings the window back before the tray goes away again.
    m_f->fake.ActivateTray(TrayActivation::Press);

    m_f->fake.trayAvailable = false;
    // Leaving the Options and coming back reads the desktop anew.
    QTest::mouseClick(w->optTimeSetup, Qt::LeftButton);
    QTest::mouseClick(w->optOptions, Qt::LeftButton);
    QVERIFY(!offered());
}

void tst_tray::TipFollowsTheRunningCountdown()
{
    MainWindow* w = m_f->Start();
    w->cmdActivate->click(); // 5 minutes from 14:20:00
    // The button's caption turns into Stop while the countdown runs.
    QVERIFY(w->cmdActivate->text() == QStringLiteral("&Stop"));
    w->window->showMinimized();
    // The icon appears with the time left in its tip, counted from activation.
    QCOMPARE(m_f->fake.calls.filter("Tray"), QStringList{"TrayShow(Corvane: Shutdown in 0:05:00)"});

    // The real tick on the running clock.
    m_f->RunTimer();
    // QTRY waits for the tick of the running timer.
    QTRY_COMPARE(m_f->fake.trayToolTip, QStringLiteral("Corvane: Shutdown in 0:04:59"));
    // Stopping the countdown turns the tip back into the name alone.
    w->cmdActivate->click();
    QTRY_COMPARE(m_f->fake.trayToolTip, QStringLiteral("Corvane"));
    // A tip that stays as it is is not sent again each second.
    QTest::qWait(1200);
    // After 1.2 s, more than one tick, the plain tip has been set exactly once.
    QCOMPARE(m_f->fake.CallCount("TraySetToolTip(Corvane)"), 1);
}

void tst_tray::TrayGoneBringsTheWindowToTheTaskbar()
{
    MainWindow* w = StartInTray();
    QVERIFY(w);
    // The panel holding the tray ends while a modal window of the program is open: that window is reachable by
    // itself, and the main window stays hidden behind it.
    m_f->fake.trayAvailable = false;
    // While this object lives a modal window counts as open; reset ends it.
    auto modal = std::make_optional<ModalWindowCount>();
    // 20 ticks with no tray and a modal open: the main window stays hidden.
    for (int second = 0; second < 20; ++second) {
        m_f->Tick();
    }
    QVERIFY(!w->window->isVisible());
    // Once it has closed, within a few seconds the window is in the taskbar, minimized.
    modal.reset();
    // Stops as soon as the window shows, at most 10 ticks.
    for (int second = 0; second < 10 && !w->window->isVisible(); ++second) {
        m_f->Tick();
    }
    QVERIFY(w->window->isVisible());
    QVERIFY(w->window->isMinimized());
    // The icon is gone along with the tray.
    QVERIFY(!m_f->fake.trayIconShown);
}

void tst_tray::IconKeepsItsShapeInAnySlot_data()
{
    QTest::addColumn<QSize>("slot");
    QTest::newRow("square") << QSize(24, 24);
    // Taller than wide: the drawing must not stretch to the slot's height.
    QTest::newRow("taller than wide, as trayer's") << QSize(22, 30);
    QTest::newRow("wider than tall") << QSize(40, 22);
}

void tst_tray::IconKeepsItsShapeInAnySlot()
{
    QFETCH(QSize, slot);
    // The pixmap must come out at exactly the slot's size, not at a smaller one inside it.
    const QImage image = CorvaneIcon().pixmap(slot).toImage();
    QCOMPARE(image.size(), slot);
    // The round drawing, as wide as it is tall: its visible pixels span a square in the middle of the slot.
    int left = slot.width(), right = -1, top = slot.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    QVERIFY(right >= left && bottom >= top);
    // right - left is the span less one; the two spans may differ by one pixel for rounding.
    QVERIFY2(qAbs((right - left) - (bottom - top)) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(right - left + 1).arg(bottom - top + 1)));
    // Equal margins within one pixel: a 22-pixel drawing in a 40-wide slot spans 9 to 30, leaving
    // 9 on each side.
    QVERIFY(qAbs(left - (slot.width() - 1 - right)) <= 1);
    QVERIFY(qAbs(top - (slot.height() - 1 - bottom)) <= 1);
}

// On Wayland the compositor never says that it minimized a window: the program's own minimize requests go to the
// tray directly, and elsewhere to the compositor.
void tst_tray::WaylandMinimizeRequests_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("toTray"); // false: minimized by the compositor
    // A press on the icon later must bring the window back from the tray.
    QTest::newRow("Escape, to the tray") << QByteArray("MinimizeToTray=1") << true << "escape" << true;
    QTest::newRow("the minimized word, to the tray") << QByteArray("MinimizeToTray=1") << true << "word" << true;
    QTest::newRow("Escape, no tray") << QByteArray("MinimizeToTray=1") << false << "escape" << false;
    QTest::newRow("the minimized word, no tray") << QByteArray("MinimizeToTray=1") << false << "word" << false;
    QTest::newRow("Escape, the taskbar chosen") << QByteArray("MinimizeToTray=0") << true << "escape" << false;
}

void tst_tray::WaylandMinimizeRequests()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, trayAvailable);
    QFETCH(QString, how);
    QFETCH(bool, toTray);
    // Set before Start, so the program takes the Wayland path from the first window.
    m_f->fake.windowSystem = platform::WindowSystem::Wayland;
    m_f->fake.trayAvailable = trayAvailable;
    // CloseMinimize makes Escape minimize; the "word" rows ask for a minimized start instead.
    MainWindow* w = m_f->Start(SettingsWith({option, "CloseMinimize=1"}),
                               how == "word" ? QStringLiteral("minimized") : QString());
    if (how == "escape") {
        QTest::keyClick(w->window, Qt::Key_Escape);
    }
    QTest::qWait(1);
    QVERIFY(toTray ? InTray(w, m_f->fake) : OnTaskbar(w, m_f->fake));
    if (toTray) {
        m_f->fake.ActivateTray(TrayActivation::Press);
        // No check of the icon here, since on Wayland it stays while the window is shown.
        QVERIFY(w->window->isVisible() && !w->window->isMinimized() && !w->window->InTray());
    }
}

void tst_tray::WaylandIconStaysWhileTheTrayIsChosen()
{
    m_f->fake.windowSystem = platform::WindowSystem::Wayland;
    MainWindow* w = m_f->Start(SettingsWith({"MinimizeToTray=1", "CloseMinimize=1"}));
    const auto shownWithIcon = [&] {
        return w->window->isVisible() && !w->window->isMinimized() && !w->window->InTray() &&
               m_f->fake.trayIconShown;
    };
    // With the tray chosen on Wayland the icon is up while the window is shown.
    QVERIFY(shownWithIcon());

    // Escape on Wayland goes straight to the tray.
    QTest::keyClick(w->window, Qt::Key_Escape);
    QVERIFY(InTray(w, m_f->fake));
    w->mnuRestore->trigger();
    QVERIFY(shownWithIcon());
    // Restore must also make the window active, which can come later.
    QTRY_VERIFY(w->window->isActiveWindow());

    // In front, a press sends the window away; behind others, or minimized by the compositor (which the program
    // cannot tell apart), a press maps it anew, which brings it back unminimized.
    m_f->fake.ActivateTray(TrayActivation::Press);
    QVERIFY(InTray(w, m_f->fake));
    m_f->fake.ActivateTray(TrayActivation::Press);
    QVERIFY(shownWithIcon());
    // Another window takes the focus, so the main window is behind.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!w->window->isActiveWindow());
    // Counts the main window's hide and show events, that is each time it is mapped anew.
    struct MapCounter : QObject
    {
        int hidden = 0;
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            hidden += event->type() == QEvent::Hide;
            shown += event->type() == QEvent::Show;
            return false;
        }
    } maps;
    w->window->installEventFilter(&maps);
    // The press from behind unmaps and remaps the window once.
    m_f->fake.ActivateTray(TrayActivation::Press);
    w->window->removeEventFilter(&maps);
    // Exactly one of each: hiding alone would send it away, and more would be a flicker.
    QCOMPARE(maps.hidden, 1);
    QCOMPARE(maps.shown, 1);
    QVERIFY(shownWithIcon());

    // The taskbar chosen: the icon goes, and comes back with the tray.
    w->optMinimizeNormally->setChecked(true);
    QVERIFY(!m_f->fake.trayIconShown);
    // Choosing the tray again brings it back at once.
    w->optMinimizeToTray->setChecked(true);
    QVERIFY(m_f->fake.trayIconShown);

    // A panel that goes away takes the icon; the window, shown, stays as it is, and the icon is back with it.
    m_f->fake.trayAvailable = false;
    // Ten ticks without a tray take the icon away.
    for (int second = 0; second < 10; ++second) {
        m_f->Tick();
    }
    QVERIFY(!m_f->fake.trayIconShown);
    m_f->fake.trayAvailable = true;
    for (int second = 0; second < 10; ++second) {
        m_f->Tick();
    }
    // With the tray back the icon returns and the window, still shown, has not moved into the
    // tray.
    QVERIFY(shownWithIcon());
}

void tst_tray::SecondStartBringsTheWindowForward_data()
{
    // Which window system the fake reports for the row.
    QTest::addColumn<platform::WindowSystem>("windows");
    QTest::addColumn<QString>("where");
    QTest::newRow("X11, from the tray") << platform::WindowSystem::X11 << "tray";
    QTest::newRow("X11, from the taskbar") << platform::WindowSystem::X11 << "taskbar";
    QTest::newRow("X11, behind others") << platform::WindowSystem::X11 << "behind";
    QTest::newRow("Wayland, from the tray") << platform::WindowSystem::Wayland << "tray";
    QTest::newRow("Wayland, behind others") << platform::WindowSystem::Wayland << "behind";
}

void tst_tray::SecondStartBringsTheWindowForward()
{
    QFETCH(platform::WindowSystem, windows);
    QFETCH(QString, where);
    m_f->fake.windowSystem = windows;
    MainWindow* w =
        m_f->Start(SettingsWith({where == "taskbar" ? "MinimizeToTray=0" : "MinimizeToTray=1", "CloseMinimize=1"}));
    QWidget other;
    // Behind rows: another window takes the focus and the main window stays shown.
    if (where == "behind") {
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!w->window->isActiveWindow());
    } else if (windows == platform::WindowSystem::Wayland) {
        // On Wayland the close button, with CloseMinimize, puts the window in the tray.
        w->window->close();
    } else {
        // On X11 minimizing goes to the tray or taskbar by the row's choice.
        w->window->showMinimized();
    }
    QTest::qWait(1);
    // Only the tray rows reach the tray.
    QCOMPARE(w->window->InTray(), where == "tray");

    // What a second start of the program calls.
    w->window->BringForward();

    QVERIFY(w->window->isVisible());
    QVERIFY(!w->window->isMinimized());
    QVERIFY(!w->window->InTray());
    // Only a Wayland tray keeps its icon while the window is shown.
    QCOMPARE(m_f->fake.trayIconShown, windows == platform::WindowSystem::Wayland);
    // The window must also end up active, which can come later.
    QTRY_VERIFY(w->window->isActiveWindow());
}

CORVANE_TEST_MAIN(tst_tray)
#include "tst_tray.moc"
