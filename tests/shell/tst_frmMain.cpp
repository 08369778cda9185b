// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: started by InitMainWindow on the fake clock and the recording platform.
#include "actions/ActionCatalogue.h"
#include "actions/frmBlack.h"
#include "actions/frmConfirm.h"
#include "actions/frmInput.h"
#include "actions/frmMessagebox.h"
#include "actions/frmSelectFile.h"
#include "common/ProgramFolder.h"
#include "core/modMain.h"
#include "countdown/frmGetDate.h"
#include "countdown/frmMsg.h"
#include "kit/ModalWindows.h"
#include "platform/linux/LinuxMessageBoxes.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/frmAddTask.h"
#include "settings/OptionsSection.h"
#include "settings/modSettings.h"
#include "shell/TitleSuffix.h"
#include "shell/frmMain.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::RecordingPlatform;

// Lets WindowSystem travel through the first column of WindowPlacement_data.
Q_DECLARE_METATYPE(corvane::platform::WindowSystem)

namespace {
// The settings file as the first start leaves it: the created defaults plus MaxDeflection=3 as the
// last line of [General]. CreateDefaultSettings does not write that line, so the start-up writes
// it.
const QByteArray kDefaults =
    "[General]\r\nRunOnStartup=0\r\nAutoTimer=0\r\nRunMinimized=0\r\nMinimizeToTray=1\r\n"
    "DefaultAction=0\r\nFileName=\r\nFileParameters=\r\nMessage=Alert!\r\nForceShutdown=1\r\n"
    "MinVolume=0\r\nCloseMinimize=0\r\nShutDownConfirmation=1\r\n"
    "ShutdownConfirmationTimeout=10\r\nNoNoticeOnStartup=0\r\nDecreaseVolume=0\r\n"
    "EnableScheduling=1\r\nStartProgram=0\r\nStartProgramFile=\r\nStartProgramParams=\r\n"
    "StartProgramTime=\r\nMaxDeflection=3\r\n[Time]\r\nUseAbsoluteTime=0\r\nRelativeMinutes=5\r\n"
    "AbsoluteHour=-1\r\nAbsoluteMin=-1\r\nAbsoluteSec=-1\r\n[WindowPos]\r\nfrmMainX=\r\n"
    "frmMainY=\r\n";

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void FirstStartCreatesTheDefaults();
    void SecondStartWritesNothing();
    void DefaultAbsoluteHour_data();
    void DefaultAbsoluteHour();
    void LoadSettingsRules_data();
    void LoadSettingsRules();
    void GuardedHandlersWriteNothingWhileStarting();
    void ForceShutdownLivesInTheSettingsOnly();
    void AutostartBoxesFollowAutostart();
    void AutostartEntryFollowsTheBoxes();
    void SectionsAndTabs();
    void HiddenSectionsIgnoreTheirShortcuts();
    void RelativeTimeLabel_data();
    void RelativeTimeLabel();
    void TickKeepsTheClockLabels();
    void WindowPlacement_data();
    void WindowPlacement();
    void CurrentTimeFillsTheAbsoluteTime();
    void FixedSizeWindowsOfferNoMaximize();
    void FixedSizeWindowsStayUnmaximized();
    void DialogsOpenOverTheMainWindow_data();
    void DialogsOpenOverTheMainWindow();
    void DryRunMarksEveryTitle_data();
    void DryRunMarksEveryTitle();

private:
    // Starts the main window through the fixture, with settings as the bytes of the file.
    // FirstStartCreatesTheDefaults uses the default empty array, and that start ends with
    // kDefaults on disk.
    MainWindow* Start(const QByteArray& settings = {}) { return m_f->Start(settings); }
    // Read afresh on each call, so writes made after the start show up.
    QByteArray SettingsBytes() const { return m_f->Settings(); }

    // Built anew in init and destroyed in cleanup, so each test has its own fake clock, recording
    // platform and settings folder.
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_frmMain::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_frmMain::cleanup()
{
    m_f.reset();
}

void tst_frmMain::FirstStartCreatesTheDefaults()
{
    MainWindow* w = Start();
    // The start-up writes exactly kDefaults, MaxDeflection included.
    QCOMPARE(SettingsBytes(), kDefaults);
    QCOMPARE(w->window->windowTitle(), QStringLiteral("Corvane 3.62"));
    QVERIFY(!frmMain::Instance()->IsStarting());
    QVERIFY(!w->chkAutoStart->isChecked());
    // isEnabledTo(fraOptStartUp) checks the boxes' own state, because the Options section as a
    // whole is disabled while Time Setup is shown. These three boxes depend on autostart, which is
    // off.
    QVERIFY(!w->chkRunMinimized->isEnabledTo(w->fraOptStartUp) && !w->chkAutoTimer->isEnabledTo(w->fraOptStartUp) &&
            !w->chkNoMsg->isEnabledTo(w->fraOptStartUp));
    QVERIFY(w->optMinimizeToTray->isChecked());
    QCOMPARE(w->cmbActions->currentText(), QStringLiteral("Shutdown"));
    QVERIFY(w->chkForceShutdown->isChecked());
    QVERIFY(!w->chkDecreaseVolume->isChecked());
    QCOMPARE(w->cmbMinVolume->currentText(), QStringLiteral("0"));
    QVERIFY(w->chkShutdownConfirmation->isChecked());
    QVERIFY(w->window->Options().ShutdownConfirmation());
    QCOMPARE(w->cmbConfirmTimeout->currentText(), QStringLiteral("10"));
    QVERIFY(w->chkEnableScheduling->isChecked());
    QCOMPARE(w->cmbTimeDeflection->currentText(), QStringLiteral("3"));
    QVERIFY(!w->chkOptLaunchProgram->isChecked());
    QCOMPARE(w->cmbWaitAfterLaunch->currentText(), QStringLiteral("0"));
    QCOMPARE(w->cmbFromNow->currentText(), QStringLiteral("5"));
    // The fixture's clock reads 14:20:00 unless a test sets it; the label shows that time plus the
    // default 5 minutes.
    QCOMPARE(w->lblRelativeTime->text(), QStringLiteral("14:25:00"));
    QCOMPARE(w->window->CountdownAction(ActionDisplayMessage).message, QStringLiteral("Alert!"));
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
    QVERIFY(!w->cmdConf->isEnabled());
    QVERIFY(!w->cmdEdit->isEnabledTo(w->fraSchedule) && !w->cmdRemove->isEnabledTo(w->fraSchedule) &&
            w->cmdAddNew->isEnabledTo(w->fraSchedule));
    QCOMPARE(w->ScheduledTasks->model()->columnCount(), 3);
    QCOMPARE(w->ScheduledTasks->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("When"));
    QCOMPARE(m_f->fake.calls.filter(QStringLiteral("Autostart")), QStringList{}); // the entry stays as it is
    QVERIFY(m_f->fake.shownMessages.isEmpty());
}

// The second start reads the file the first one left behind. The 20 ms wait puts the two starts
// apart, so any rewrite, even of the same bytes, would leave a later modification time on a file
// system that keeps that fine a resolution.
void tst_frmMain::SecondStartWritesNothing()
{
    Start();
    // Deleting the instance ends the first window, so the next Start builds a fresh frmMain.
    delete frmMain::Instance();
    const QByteArray afterFirst = SettingsBytes();
    const QDateTime modified = QFileInfo(SettingsPath()).lastModified();
    QTest::qWait(20);
    Start();
    QCOMPARE(SettingsBytes(), afterFirst);
    QCOMPARE(QFileInfo(SettingsPath()).lastModified(), modified);
}

// With no absolute time stored (AbsoluteHour=-1), the hour list shows the hour the clock reaches
// five minutes on, with minute and second at 0. For example, 14:55 plus 5 is 15:00, giving 15;
// 14:54:59 plus 5 is 14:59:59, still 14; 23:57:30 plus 5 is 00:02:30, giving 0.
void tst_frmMain::DefaultAbsoluteHour_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QStringList>("absolute");
    QTest::newRow("23:57 points past midnight") << QTime(23, 57, 30) << QStringList{"0", "0", "0"};
    QTest::newRow("14:20") << QTime(14, 20, 0) << QStringList{"14", "0", "0"};
    QTest::newRow("14:55 points into the next hour") << QTime(14, 55, 0) << QStringList{"15", "0", "0"};
    QTest::newRow("14:54 stays") << QTime(14, 54, 59) << QStringList{"14", "0", "0"};
}

void tst_frmMain::DefaultAbsoluteHour()
{
    QFETCH(QTime, now);
    QFETCH(QStringList, absolute);
    m_f->fake.now.setTime(now);
    MainWindow* w = Start();
    QCOMPARE((QStringList{w->cmbHour->currentText(), w->cmbMinute->currentText(), w->cmbSecond->currentText()}),
             absolute);
}

// Each row puts one line into the default settings, starts the window, and checks what the control
// shows and what the file holds afterwards. A value that is not on a list is shown as a listed
// entry: 37 as 35, 250 as 95, 75 as 60 and 23.7 as 23. An hour of 24 leaves the list with no
// choice at all. Some rows store the shown value back (MinVolume, MaxDeflection 7 as 3,
// MinimizeToTray 2 as 0, DecreaseVolume 1.0 as 1); the others keep the line as it was.
void tst_frmMain::LoadSettingsRules_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored"); // the line in the file after start-up
    QTest::newRow("wait 300") << QByteArray("StartProgramTime=300") << "cmbWaitAfterLaunch"
                              << "300" << QByteArray("StartProgramTime=300");
    QTest::newRow("wait 299 held at 60") << QByteArray("StartProgramTime=299") << "cmbWaitAfterLaunch"
                                         << "60" << QByteArray("StartProgramTime=299");
    QTest::newRow("wait -5 raised to 0") << QByteArray("StartProgramTime=-5") << "cmbWaitAfterLaunch"
                                         << "0" << QByteArray("StartProgramTime=-5");
    QTest::newRow("action 9 is Shutdown") << QByteArray("DefaultAction=9") << "cmbActions"
                                          << "Shutdown" << QByteArray("DefaultAction=9");
    QTest::newRow("action 7") << QByteArray("DefaultAction=7") << "cmbActions"
                              << "Display Message" << QByteArray("DefaultAction=7");
    QTest::newRow("floor 37 shown and stored as 35") << QByteArray("MinVolume=37") << "cmbMinVolume"
                                                     << "35" << QByteArray("MinVolume=35");
    QTest::newRow("floor 250 beyond the list") << QByteArray("MinVolume=250") << "cmbMinVolume"
                                               << "95" << QByteArray("MinVolume=95");
    QTest::newRow("hour 23.7 selects 23") << QByteArray("AbsoluteHour=23.7") << "cmbHour"
                                          << "23" << QByteArray("AbsoluteHour=23.7");
    QTest::newRow("hour 24 leaves the list without a choice") << QByteArray("AbsoluteHour=24") << "cmbHour"
                                                              << "" << QByteArray("AbsoluteHour=24");
    QTest::newRow("timeout 75 names no entry") << QByteArray("ShutdownConfirmationTimeout=75") << "cmbConfirmTimeout"
                                               << "60" << QByteArray("ShutdownConfirmationTimeout=75");
    QTest::newRow("delay 10") << QByteArray("MaxDeflection=10") << "cmbTimeDeflection"
                              << "10" << QByteArray("MaxDeflection=10");
    QTest::newRow("delay 7 is not offered") << QByteArray("MaxDeflection=7") << "cmbTimeDeflection"
                                            << "3" << QByteArray("MaxDeflection=3");
    QTest::newRow("minutes 45") << QByteArray("RelativeMinutes=45") << "cmbFromNow"
                                << "45" << QByteArray("RelativeMinutes=45");
    QTest::newRow("minutes 0 keep the designed 5") << QByteArray("RelativeMinutes=0") << "cmbFromNow"
                                                   << "5" << QByteArray("RelativeMinutes=0");
    QTest::newRow("tray flag 2 minimizes to the taskbar") << QByteArray("MinimizeToTray=2") << "optMinimizeNormally"
                                                          << "true" << QByteArray("MinimizeToTray=0");
    QTest::newRow("flag 1.0 is on") << QByteArray("StartProgram=1.0") << "chkOptLaunchProgram"
                                    << "true" << QByteArray("StartProgram=1.0");
    QTest::newRow("flag 2 is off") << QByteArray("EnableScheduling=2") << "chkEnableScheduling"
                                   << "false" << QByteArray("EnableScheduling=2");
    QTest::newRow("unguarded box rewrites its flag") << QByteArray("DecreaseVolume=1.0") << "chkDecreaseVolume"
                                                     << "true" << QByteArray("DecreaseVolume=1");
}

void tst_frmMain::LoadSettingsRules()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    MainWindow* w = Start(SettingsWith({line}));
    // The control is looked up by objectName, so each row's name must match a widget inside the
    // main window.
    QObject* widget = w->window->findChild<QObject*>(control);
    QVERIFY(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QCOMPARE(list->currentText(), shown);
    } else {
        // Check boxes and radio buttons both have a checked property, so optMinimizeNormally is
        // read the same way as the chk boxes.
        QCOMPARE(widget->property("checked").toBool() ? QStringLiteral("true") : QStringLiteral("false"), shown);
    }
    // The CRLFs on both sides match a whole line, so StartProgramTime=300 cannot match a longer
    // value. On failure, the whole file is printed.
    QVERIFY2(SettingsBytes().contains("\r\n" + stored + "\r\n"), SettingsBytes().constData());
}

// Each changed value is one that a handler would write back differently or act on. The "1.0" flags
// would become "1", as DecreaseVolume does in LoadSettingsRules, and RunOnStartup would touch the
// autostart entry. An identical file afterwards shows that these handlers write nothing while the
// window is starting.
void tst_frmMain::GuardedHandlersWriteNothingWhileStarting()
{
    QByteArray settings = kDefaults;
    settings.replace("CloseMinimize=0", "CloseMinimize=1.0")
        .replace("StartProgram=0", "StartProgram=1.0")
        .replace("ShutdownConfirmationTimeout=10", "ShutdownConfirmationTimeout=20")
        .replace("StartProgramTime=", "StartProgramTime=30")
        .replace("RunOnStartup=0", "RunOnStartup=1.0")
        .replace("RunMinimized=0", "RunMinimized=1.0")
        .replace("AutoTimer=0", "AutoTimer=1.0");
    MainWindow* w = Start(settings);
    QCOMPARE(SettingsBytes(), settings);
    QVERIFY(w->chkCloseMinimize->isChecked() && w->chkOptLaunchProgram->isChecked() && w->chkRunMinimized->isChecked());
    QCOMPARE(w->cmbConfirmTimeout->currentText(), QStringLiteral("20"));
    QCOMPARE(m_f->fake.calls.filter(QStringLiteral("Autostart")), QStringList{}); // the autostart entry stays as it is
}

void tst_frmMain::ForceShutdownLivesInTheSettingsOnly()
{
    // A stored 0 unticks the box and is left in the file as it was.
    MainWindow* w = Start(SettingsWith({"ForceShutdown=0"}));
    QVERIFY(!w->chkForceShutdown->isChecked());
    QVERIFY(SettingsBytes().contains("\r\nForceShutdown=0\r\n"));

    // Calls recorded during start-up are dropped, so the check below sees only those made by
    // ticking the box.
    m_f->fake.ClearCalls();
    w->chkForceShutdown->setChecked(true);
    QVERIFY(SettingsBytes().contains("\r\nForceShutdown=1\r\n"));
    w->chkForceShutdown->setChecked(false);
    QCOMPARE(m_f->fake.calls, QStringList{}); // nothing outside settings.ini
    QVERIFY(SettingsBytes().contains("\r\nForceShutdown=0\r\n"));
}

void tst_frmMain::AutostartBoxesFollowAutostart()
{
    MainWindow* w = Start(SettingsWith({"RunOnStartup=1"}));
    // Checking against the parent leaves out the state of the enclosing section, which is disabled
    // while another section is shown.
    const auto enabled = [](QWidget* box) { return box->isEnabledTo(box->parentWidget()); };
    QVERIFY(enabled(w->chkRunMinimized) && enabled(w->chkAutoTimer) && enabled(w->chkNoMsg));
    w->chkRunMinimized->setChecked(true);
    w->chkAutoStart->setChecked(false);
    // Unticking autostart disables the three boxes that only matter at login.
    QVERIFY(!enabled(w->chkRunMinimized) && !enabled(w->chkAutoTimer) && !enabled(w->chkNoMsg));
    QVERIFY(w->chkRunMinimized->isChecked()); // its tick stays
    // RunMinimized=1 was stored when the box was ticked, while it was still enabled.
    QVERIFY(SettingsBytes().contains("\r\nRunOnStartup=0\r\n"));
    QVERIFY(SettingsBytes().contains("\r\nRunMinimized=1\r\n"));
    w->chkAutoStart->setChecked(true);
    QVERIFY(enabled(w->chkRunMinimized));
    // Ticking autostart again writes the entry with the options of the boxes already ticked. The
    // fixture's program path is /usr/bin/corvane unless a test sets another.
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/usr/bin/corvane\" minimized"));
}

void tst_frmMain::AutostartEntryFollowsTheBoxes()
{
    // A path with a space in it shows that the entry quotes the program.
    m_f->fake.programPath = QStringLiteral("/opt/My Tools/corvane");
    MainWindow* w = Start();
    w->chkAutoStart->setChecked(true);
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/opt/My Tools/corvane\""));
    QVERIFY(SettingsBytes().contains("\r\nRunOnStartup=1\r\n"));
    w->chkRunMinimized->setChecked(true);
    // The options follow the quoted path, and minimized comes before autotimer.
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/opt/My Tools/corvane\" minimized"));
    w->chkAutoTimer->setChecked(true);
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/opt/My Tools/corvane\" minimized autotimer"));
    w->chkRunMinimized->setChecked(false);
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/opt/My Tools/corvane\" autotimer"));
    QVERIFY(SettingsBytes().contains("\r\nAutoTimer=1\r\n"));
    w->chkAutoStart->setChecked(false);
    // Unticking autostart removes the entry and stores the key.
    QVERIFY(m_f->fake.autostartEntry.isEmpty());
    QVERIFY(SettingsBytes().contains("\r\nRunOnStartup=0\r\n"));
    // Off again with the entry already gone only stores the key.
    w->chkAutoStart->setChecked(true);
    // The entry is gone before the box is unticked, and ClearCalls leaves only the calls that this
    // untick makes.
    m_f->fake.autostartEntry.clear();
    m_f->fake.ClearCalls();
    w->chkAutoStart->setChecked(false);
    QCOMPARE(m_f->fake.calls.filter(QStringLiteral("DisableAutostart")), QStringList{});
    QVERIFY(SettingsBytes().contains("\r\nRunOnStartup=0\r\n"));
    // A program trying things out with --dry-run starts the same way at the next login.
    m_f->fake.programOptions = {QStringLiteral("--dry-run")};
    w->chkAutoStart->setChecked(true);
    // --dry-run comes right after the path and before the box options. By now RunMinimized is off
    // and AutoTimer is still on.
    QCOMPARE(m_f->fake.autostartEntry, QStringLiteral("\"/opt/My Tools/corvane\" --dry-run autotimer"));
}

void tst_frmMain::SectionsAndTabs()
{
    MainWindow* w = Start();
    // At start only Time Setup is enabled, and the atomic clock section stays hidden until it is
    // chosen. Choosing a section enables it and disables the one shown before.
    QVERIFY(w->fraTime->isEnabled());
    QVERIFY(!w->fraSchedule->isEnabled() && !w->fraOptions->isEnabled() && !w->fraAtomicClock->isEnabled());
    QVERIFY(w->fraAtomicClock->isHidden());

    QTest::mouseClick(w->optOptions, Qt::LeftButton);
    QVERIFY(w->fraOptions->isEnabled() && !w->fraTime->isEnabled());
    // The Options section opens on its first tab, Startup, and only the frame of the tab in front
    // is enabled.
    QCOMPARE(w->tsOptions->currentIndex(), 0);
    QVERIFY(w->fraOptStartUp->isEnabled() && !w->fraOptMinimizing->isEnabled());

    w->tsOptions->setCurrentIndex(1);
    QVERIFY(w->fraOptMinimizing->isEnabled() && !w->fraOptStartUp->isEnabled());
    QTest::mouseClick(w->optTimeSetup, Qt::LeftButton);
    QVERIFY(!w->fraOptions->isEnabled());
    QTest::mouseClick(w->optOptions, Qt::LeftButton);
    // The tab that was in front when Options was left is still in front on coming back.
    QCOMPARE(w->tsOptions->currentIndex(), 1);
    QVERIFY(w->fraOptMinimizing->isEnabled());

    QTest::mouseClick(w->optAtomicClock, Qt::LeftButton);
    QVERIFY(w->fraAtomicClock->isVisible() && w->fraAtomicClock->isEnabled());
    QTest::mouseClick(w->optSchedule, Qt::LeftButton);
    QVERIFY(w->fraAtomicClock->isHidden());
    QVERIFY(w->fraSchedule->isEnabled() && w->optSchedule->isChecked() && !w->optAtomicClock->isChecked());

    QTest::mouseClick(w->optAbout, Qt::LeftButton);
    QTest::mouseClick(w->optTimeSetup, Qt::LeftButton);
    QVERIFY(w->fraAbout->isEnabled()); // stays enabled behind the others once shown
}

// An Alt shortcut reaches only widgets that are enabled, so the disabled Options and Schedule
// sections must let theirs pass without effect.
void tst_frmMain::HiddenSectionsIgnoreTheirShortcuts()
{
    MainWindow* w = Start();
    w->window->activateWindow();
    // Keys go only to the active window, so the test waits until the window system has made it
    // active.
    QVERIFY(QTest::qWaitForWindowActive(w->window));
    const QByteArray before = SettingsBytes();
    // Through the window, as the window system delivers keys, so that shortcuts are looked up. A mnemonic
    // clicks its button after a short animation.
    const auto press = [w](Qt::Key key) {
        QTest::keyClick(w->window->windowHandle(), key, Qt::AltModifier);
        QTest::qWait(250);
    };
    press(Qt::Key_B); // "Ena&ble Scheduling", Options section
    press(Qt::Key_F); // "Always &Force Shutdown", Options section
    press(Qt::Key_E); // "&Edit", Schedule section
    QVERIFY(w->chkEnableScheduling->isChecked());
    QVERIFY(w->chkForceShutdown->isChecked());
    // None of the three shortcuts changed a box or wrote the file.
    QCOMPARE(SettingsBytes(), before);
    press(Qt::Key_V); // "Decrease Sound &Volume Slowly", Timer section
    QVERIFY(w->chkDecreaseVolume->isChecked());
    QVERIFY(SettingsBytes().contains("\r\nDecreaseVolume=1\r\n"));
    press(Qt::Key_O); // "&Options": the Startup tab comes to the front and its shortcuts come alive
    QVERIFY(w->fraOptions->isEnabled());
    press(Qt::Key_R); // "&Run Corvane On System Startup"
    QVERIFY(w->chkAutoStart->isChecked());
    QVERIFY(SettingsBytes().contains("\r\nRunOnStartup=1\r\n"));
}

// The clock is set to 10:00:30, and the label shows that time plus the entered minutes. Halves
// round to even, so 2.5 gives 2 and 3.5 gives 4. A leading number counts, so "15 min" is 15. 1000
// minutes is 16 h 40 min, which carries past midnight to 02:40:30. Zero, words, an empty entry and
// 40000, which is more than a signed 16-bit count holds, all give "Wrong number".
void tst_frmMain::RelativeTimeLabel_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::newRow("two and a half gives 2") << "2.5"
                                            << "10:02:30";
    QTest::newRow("three and a half gives 4") << "3.5"
                                              << "10:04:30";
    QTest::newRow("15 and letters") << "15 min"
                                    << "10:15:30";
    QTest::newRow("1000") << "1000"
                          << "02:40:30";
    QTest::newRow("negative") << "-10"
                              << "10:-10:30";
    QTest::newRow("zero") << "0"
                          << "Wrong number";
    QTest::newRow("letters") << "soon"
                             << "Wrong number";
    QTest::newRow("empty") << ""
                           << "Wrong number";
    QTest::newRow("beyond a 16-bit count") << "40000"
                                           << "Wrong number";
}

void tst_frmMain::RelativeTimeLabel()
{
    QFETCH(QString, entry);
    QFETCH(QString, label);
    m_f->fake.now.setTime(QTime(10, 0, 30));
    MainWindow* w = Start();
    w->cmbFromNow->setEditText(entry);
    QCOMPARE(w->lblRelativeTime->text(), label);
    // The entry is stored as typed, whether or not it makes a valid number.
    QVERIFY(SettingsBytes().contains("\r\nRelativeMinutes=" + entry.toUtf8() + "\r\n"));
}

void tst_frmMain::TickKeepsTheClockLabels()
{
    // One second before the year changes, so a single tick crosses midnight and the year.
    m_f->fake.now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    MainWindow* w = Start();
    m_f->fake.AdvanceSeconds(1);
    // The timer handler is called directly after the fake clock moves, instead of waiting for a
    // real timer to fire.
    w->tmrTime_Timer();
    QCOMPARE(w->lblCurrentTime->text(), QStringLiteral("00:00:00"));
    // Dates show day.month.year without leading zeros.
    QCOMPARE(w->lblCurrentDate->text(), QStringLiteral("1.1.2027"));
    QCOMPARE(w->lblLocalTime->text(), QStringLiteral("00:00:00"));
    QCOMPARE(w->lblLocalDate->text(), QStringLiteral("1.1.2027"));
    QCOMPARE(w->lblRelativeTime->text(), QStringLiteral("00:05:00"));
    QCOMPARE(w->lblAbsoluteDate->text(), QStringLiteral("Current"));
}

// Window positions are stored in twips, 15 to a pixel, as the conversions in WindowPlacement show.
// A window is placed only when both coordinates are stored; otherwise it is centred. The two
// negative lefts both come to the screen edge, a left with no screen under it centres the window,
// and the rows' tops land 1000 twips above the lowest position. Under Wayland, stored values are
// neither used nor rewritten.
void tst_frmMain::WindowPlacement_data()
{
    QTest::addColumn<platform::WindowSystem>("windows");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("top");
    QTest::addColumn<QString>("expected"); // "x,y" in twips; "centre"; "unplaced": left where the system puts it
    using enum platform::WindowSystem;
    QTest::newRow("nothing stored") << X11 << QByteArray("") << QByteArray("") << "centre";
    QTest::newRow("left without top") << X11 << QByteArray("300") << QByteArray("") << "centre";
    QTest::newRow("plain") << X11 << QByteArray("300") << QByteArray("450") << "300,450";
    QTest::newRow("left -150 comes to the edge") << X11 << QByteArray("-150") << QByteArray("0") << "0,0";
    QTest::newRow("left -201 becomes 0") << X11 << QByteArray("-201") << QByteArray("0") << "0,0";
    QTest::newRow("past the right edge, on no screen: centred")
        << X11 << QByteArray("999999") << QByteArray("0") << "centre";
    QTest::newRow("top -200") << X11 << QByteArray("0") << QByteArray("-200") << "0,maxT-1000";
    QTest::newRow("top at the lowest position") << X11 << QByteArray("0") << QByteArray("maxT") << "0,maxT-1000";
    // What a Wayland session stored before its place stopped being saved: the offset of Qt's own decoration.
    QTest::newRow("a Wayland session's -45, -450") << X11 << QByteArray("-45") << QByteArray("-450") << "0,maxT-1000";
    QTest::newRow("another window system: plain") << Other << QByteArray("300") << QByteArray("450") << "300,450";
    QTest::newRow("Wayland: a stored place neither used nor changed")
        << Wayland << QByteArray("300") << QByteArray("450") << "unplaced";
    QTest::newRow("Wayland: nothing stored stays so") << Wayland << QByteArray("") << QByteArray("") << "unplaced";
    QTest::newRow("Wayland: an old decoration's offset")
        << Wayland << QByteArray("-45") << QByteArray("-450") << "unplaced";
}

void tst_frmMain::WindowPlacement()
{
    QFETCH(platform::WindowSystem, windows);
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, top);
    QFETCH(QString, expected);
    MainWindow* probe = Start();
    // The probe window only measures the screen and the window's size, and it is deleted before
    // the real start.
    const QRect screen = probe->window->screen()->geometry();
    // The window is placed before it is shown, when it has no frame yet: its size is what counts.
    const int maxLeft = (screen.width() - probe->window->width()) * 15;
    const int maxTop = (screen.height() - probe->window->height()) * 15;
    delete probe->window;
    // A "maxT" in a row's top becomes the lowest position in twips, as measured on this screen.
    top.replace("maxT", QByteArray::number(maxTop));
    m_f->fake.windowSystem = windows;
    MainWindow* w = Start(SettingsWith({"frmMainX=" + left, "frmMainY=" + top}));
    // Positions are taken relative to the screen's top-left, so a screen that is not at the origin
    // gives the same numbers.
    const QPoint at = w->window->pos() - screen.topLeft();
    if (expected == "unplaced") {
        // An unset WA_Moved means the program never placed the window and left that to the
        // compositor.
        QVERIFY(!w->window->testAttribute(Qt::WA_Moved));
        w->window->move(w->window->pos() + QPoint(30, 40)); // as the user would: it is not the place to save
        // Positions are saved when the window closes for good, and the stored lines must still be
        // the ones the row started with.
        CloseMainWindowForGood();
        const QByteArray kept = "\r\nfrmMainX=" + left + "\r\nfrmMainY=" + top + "\r\n";
        QVERIFY2(SettingsBytes().contains(kept), SettingsBytes().constData());
        return;
    }
    if (expected == "centre") {
        // The window is centred in whole pixels, using integer division of the space left over.
        QCOMPARE(at, QPoint((screen.width() - w->window->width()) / 2, (screen.height() - w->window->height()) / 2));
        return;
    }
    // "maxT-1000" becomes the lowest position minus 1000 twips, as computed on this screen.
    expected.replace("maxL", QString::number(maxLeft)).replace("maxT-1000", QString::number(maxTop - 1000));
    const QStringList xy = expected.split(',');
    // Twips become pixels here, so "300,450" gives 20,30.
    QCOMPARE(at, QPoint(qRound(xy[0].toDouble() / 15), qRound(xy[1].toDouble() / 15)));
    // Saved back in twips when the program ends.
    const QByteArray saved = "\r\nfrmMainX=" + QByteArray::number(w->window->x() * 15) +
                             "\r\nfrmMainY=" + QByteArray::number(w->window->y() * 15);
    CloseMainWindowForGood();
    QVERIFY2(SettingsBytes().contains(saved), SettingsBytes().constData());
}

void tst_frmMain::CurrentTimeFillsTheAbsoluteTime()
{
    m_f->fake.now.setTime(QTime(9, 5, 7));
    MainWindow* w = Start();
    w->chkAbsolute->setChecked(true);
    w->cmdCurrentTime->click();
    // The clock's 09:05:07 fills the lists as 9, 5 and 7, without leading zeros.
    QCOMPARE((QStringList{w->cmbHour->currentText(), w->cmbMinute->currentText(), w->cmbSecond->currentText()}),
             (QStringList{"9", "5", "7"}));
}

// Each fixed-size window must ask for its own buttons, leave out maximize, keep close, and have
// equal minimum and maximum sizes. Only the main window is also checked for minimize.
void tst_frmMain::FixedSizeWindowsOfferNoMaximize()
{
    MainWindow* w = Start();
    // The dialogs are owned here and deleted when the test ends. frmAddTask takes the main
    // window's schedule, and frmMessagebox takes no parent.
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new frmAddTask(&w->window->Schedule()));
    dialogs.emplace_back(new frmConfirm(w->window));
    dialogs.emplace_back(new frmInput(w->window));
    dialogs.emplace_back(new frmSelectFile(w->window));
    dialogs.emplace_back(new frmGetDate(w->window));
    dialogs.emplace_back(new frmMessagebox());
    QList<QWidget*> windows{w->window};
    for (const auto& dialog : dialogs) {
        windows << dialog.get();
    }
    for (QWidget* window : windows) {
        // The buttons asked for count only with CustomizeWindowHint; without it the window manager adds its own.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY2(flags & Qt::CustomizeWindowHint, qPrintable(window->objectName()));
        QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), qPrintable(window->objectName()));
        QVERIFY2(flags & Qt::WindowCloseButtonHint, qPrintable(window->objectName()));
        // Equal minimum and maximum sizes are what make the window fixed-size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }
    QVERIFY(w->window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Qt's own Wayland decoration draws a maximize button on every window, whatever its flags and sizes say, and the
// button asks the window for the maximized state: a window of fixed size takes it back at once.
void tst_frmMain::FixedSizeWindowsStayUnmaximized()
{
    MainWindow* w = Start();
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new frmAddTask(&w->window->Schedule()));
    dialogs.emplace_back(new frmConfirm(w->window));
    dialogs.emplace_back(new frmGetDate(w->window));
    dialogs.emplace_back(new frmMessagebox());
    QList<QWidget*> windows{w->window};
    for (const auto& dialog : dialogs) {
        windows << dialog.get();
    }
    for (QWidget* window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize size = window->size();
        // The maximized state is toggled on the native window, as a decoration's button would ask,
        // not through QWidget.
        window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
        // QTRY retries until both the widget and its native window have dropped the maximized
        // state.
        QTRY_VERIFY2(!(window->windowState() & Qt::WindowMaximized) &&
                         !(window->windowHandle()->windowStates() & Qt::WindowMaximized),
                     qPrintable(window->objectName()));
        // The size stays what it was before the request.
        QCOMPARE(window->size(), size);
    }
}

// Every dialog is tried with the main window shown, then the two that can open while it sits
// hidden in the tray. Each row's name is the expected objectName, or the class name for
// QMessageBox.
void tst_frmMain::DialogsOpenOverTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("mainShown"); // false: hidden, as in the tray
    for (const char* window :
         {"frmConfirm", "frmAddTask", "frmGetDate", "frmInput", "frmSelectFile", "QMessageBox", "frmMessagebox"}) {
        QTest::newRow(window) << QString::fromLatin1(window) << true;
    }
    QTest::newRow("QMessageBox, the main window in the tray") << "QMessageBox" << false;
    QTest::newRow("frmMessagebox, the main window in the tray") << "frmMessagebox" << false;
}

// Each dialog as the program opens it belongs to the main window, so that a Wayland compositor, which alone places
// windows there, can open it over the main window. With the main window hidden it belongs to none.
void tst_frmMain::DialogsOpenOverTheMainWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, mainShown);
    MainWindow* w = Start(SettingsWith({"ShutDownConfirmation=1", "Message=Time to go"}));
    if (!mainShown) {
        w->window->hide();
    }
    QString opened; // the dialog is gone once its routine returns
    QWindow* parent = nullptr;
    // A dialog without an objectName is named by its class. The native window it is transient for
    // is what decides where a compositor opens it.
    const auto note = [&](QWidget* dialog) {
        opened = dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                : dialog->objectName();
        parent = dialog->windowHandle()->transientParent();
    };
    // Closing the modal dialog lets the routine that opened it return.
    const auto noteAndClose = [&](QWidget* dialog) {
        note(dialog);
        dialog->close();
    };
    // frmMessagebox is looked for among the visible top-level widgets once the action has opened
    // it, not through OnNextModal.
    if (window == "frmMessagebox") {
        w->PerformCountdownAction(ActionDisplayMessage);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == window && top->isVisible()) {
                note(top);
            }
        }
    } else {
        // OnNextModal runs noteAndClose on the next modal dialog that opens, from inside the call
        // below that opens it.
        OnNextModal(noteAndClose);
        if (window == "frmConfirm") {
            ConfirmAction(ActionShutdown);
        } else if (window == "frmAddTask") {
            QTest::mouseClick(w->optSchedule, Qt::LeftButton);
            w->cmdAddNew->click();
        } else if (window == "frmGetDate") {
            w->chkAbsolute->setChecked(true);
            w->window->findChild<QPushButton*>("cmdPickDate")->click();
        } else if (window == "frmInput") {
            AskForMessage(QStringLiteral("Please enter your message"), QString(), w->window);
        } else if (window == "frmSelectFile") {
            QString file;
            QString parameters;
            AskForFile(file, parameters);
        } else {
            platform::LinuxMessageBoxes().Show(QStringLiteral("Alert!"), QStringLiteral("Corvane"),
                                               platform::MessageIcon::Information, platform::MessageButtons::Ok);
        }
    }
    QCOMPARE(opened, window);
    // The transient parent is the main window's native window, or null while the main window is
    // hidden.
    QCOMPARE(parent, mainShown ? w->window->windowHandle() : nullptr);
}

// Each row names a window and the title it must show with " (dry run)" added.
void tst_frmMain::DryRunMarksEveryTitle_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << "frmMain"
                                 << "Corvane 3.62 (dry run)";
    QTest::newRow("main window waiting after the pre-shutdown program") << "waiting"
                                                                        << "Waiting 5 seconds! (dry run)";
    QTest::newRow("confirmation") << "frmConfirm"
                                  << "Shutting down... (dry run)";
    QTest::newRow("task editor") << "frmAddTask"
                                 << "Scheduled Task (dry run)";
    QTest::newRow("date picker") << "frmGetDate"
                                 << "Select Date (dry run)";
    QTest::newRow("file selection") << "frmSelectFile"
                                    << "File Selection (dry run)";
    QTest::newRow("message entry") << "frmInput"
                                   << "Corvane Input (dry run)";
    QTest::newRow("message window") << "frmMessagebox"
                                    << "Corvane Message (dry run)";
    QTest::newRow("message box") << "QMessageBox"
                                 << "Corvane (dry run)";
    QTest::newRow("black screen") << "frmBlack"
                                  << "Corvane (dry run)";
    QTest::newRow("notice bar, untitled") << "frmMsg"
                                          << "Corvane (dry run)";
}

// Each window as the program opens it, while the suffix that --dry-run installs is in place.
void tst_frmMain::DryRunMarksEveryTitle()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    // The suffix is in place for as long as dryRun lives, which covers every window this test
    // opens.
    const TitleSuffix dryRun(QStringLiteral(" (dry run)"));
    // With no confirmation and a program to start 5 seconds before shutting down, the shutdown
    // action goes straight to the waiting title.
    MainWindow* w = Start(SettingsWith(
        {"ShutDownConfirmation=0", "StartProgram=1", "StartProgramTime=5", "StartProgramFile=/usr/bin/backup"}));
    QString shown;
    if (window == "frmMain") {
        shown = w->window->windowTitle();
    } else if (window == "waiting") {
        // The title is set on a window already shown, and stays while the program sleeps.
        QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, w->PerformCountdownAction(ActionShutdown));
        shown = w->window->windowTitle();
    } else if (window == "QMessageBox") {
        OnNextModal([&shown](QWidget* box) {
            shown = box->windowTitle();
            box->close();
        });
        platform::LinuxMessageBoxes().Show(QStringLiteral("Alert!"), QStringLiteral("Corvane"),
                                           platform::MessageIcon::Information, platform::MessageButtons::Ok);
    } else if (window == "frmBlack") {
        w->PerformCountdownAction(ActionBlackScreen);
        shown = frmBlack::Instance()->windowTitle();
        frmBlack::Instance()->xShowCursor();
        frmBlack::Instance()->close();
    } else if (window == "frmMsg") {
        // frmMsg sets no title of its own, so it shows the program name with the suffix.
        frmMsg* bar = frmMsg::Load();
        bar->show();
        shown = bar->windowTitle();
        bar->close();
    } else {
        // The remaining windows are built directly, owned here and deleted at the end of the test.
        std::unique_ptr<QWidget> opened;
        if (window == "frmConfirm") {
            opened.reset(new frmConfirm(w->window));
        } else if (window == "frmAddTask") {
            opened.reset(new frmAddTask(&w->window->Schedule()));
        } else if (window == "frmGetDate") {
            opened.reset(new frmGetDate(w->window));
        } else if (window == "frmSelectFile") {
            opened.reset(new frmSelectFile(w->window));
        } else if (window == "frmInput") {
            opened.reset(new frmInput(w->window));
        } else if (window == "frmMessagebox") {
            opened.reset(new frmMessagebox());
        }
        // A name with no branch above leaves opened empty, and the test fails here.
        QVERIFY(opened);
        opened->show();
        shown = opened->windowTitle();
    }
    QCOMPARE(shown, title);
}

CORVANE_TEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
