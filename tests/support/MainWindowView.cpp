// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowView.h"

#include "scheduler/ScheduleSection.h"

#include <QTest>

namespace corvane::test {

namespace {
// Looks up a control by its object name and ends the test run with qFatal when none matches. A
// renamed or removed control therefore fails once, naming the control, when the view is built,
// instead of showing up later as a null pointer inside some test.
template <typename T> T* Find(QWidget* window, const char* name)
{
    // findChild searches all descendants, not only direct children. If several objects share the
    // name, Qt returns the match nearest to the window, and which one wins among equally near
    // matches is undefined.
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) {
        // qFatal does not return, so the return below never gives null.
        qFatal("the main window has no %s", name);
    }
    return found;
}
} // namespace

// Resolves every control once, in the order the fields are declared. The view keeps raw pointers
// and deletes none of them, so the frmMain it was given must outlive it.
MainWindow::MainWindow(frmMain* window) : window(window)
{
    imgIcon = Find<QLabel>(window, "imgIcon");
    lblTitle = Find<QLabel>(window, "lblTitle");
    lblTitleShaddow = Find<QLabel>(window, "lblTitleShaddow");
    lblVersion = Find<QLabel>(window, "lblVersion");
    optTimeSetup = Find<QPushButton>(window, "optTimeSetup");
    optSchedule = Find<QPushButton>(window, "optSchedule");
    optAtomicClock = Find<QPushButton>(window, "optAtomicClock");
    optOptions = Find<QPushButton>(window, "optOptions");
    optAbout = Find<QPushButton>(window, "optAbout");
    lineDec_0 = Find<QFrame>(window, "lineDec_0");
    lineDec_1 = Find<QFrame>(window, "lineDec_1");
    cmdHelp = Find<QPushButton>(window, "cmdHelp");
    cmdExit = Find<QPushButton>(window, "cmdExit");
    fraTime = Find<QGroupBox>(window, "fraTime");
    fraSchedule = Find<QGroupBox>(window, "fraSchedule");
    fraAtomicClock = Find<QGroupBox>(window, "fraAtomicClock");
    fraOptions = Find<QGroupBox>(window, "fraOptions");
    fraAbout = Find<QGroupBox>(window, "fraAbout");
    lblCurrentTime = Find<QLabel>(window, "lblCurrentTime");
    lblCurrentDate = Find<QLabel>(window, "lblCurrentDate");
    lblSoundVolume = Find<QLabel>(window, "lblSoundVolume");
    fraAction = Find<QGroupBox>(window, "fraAction");
    cmbActions = Find<QComboBox>(window, "cmbActions");
    cmdConf = Find<QToolButton>(window, "cmdConf");
    fraRelative = Find<QGroupBox>(window, "fraRelative");
    lblMinutesFromNow = Find<QLabel>(window, "lblMinutesFromNow");
    cmbFromNow = Find<QComboBox>(window, "cmbFromNow");
    lblRelativeTime = Find<QLabel>(window, "lblRelativeTime");
    fraAbsolute = Find<QGroupBox>(window, "fraAbsolute");
    lblHours = Find<QLabel>(window, "lblHours");
    lblMinutes = Find<QLabel>(window, "lblMinutes");
    lblSeconds = Find<QLabel>(window, "lblSeconds");
    cmbHour = Find<QComboBox>(window, "cmbHour");
    cmbMinute = Find<QComboBox>(window, "cmbMinute");
    cmbSecond = Find<QComboBox>(window, "cmbSecond");
    lblAbsoluteDate = Find<QLabel>(window, "lblAbsoluteDate");
    cmdCurrentTime = Find<QPushButton>(window, "cmdCurrentTime");
    cmdPickDate = Find<QPushButton>(window, "cmdPickDate");
    fraCountdownOptions = Find<QGroupBox>(window, "fraCountdownOptions");
    chkAbsolute = Find<QCheckBox>(window, "chkAbsolute");
    chkBlackAfter = Find<QCheckBox>(window, "chkBlackAfter");
    chkDecreaseVolume = Find<QCheckBox>(window, "chkDecreaseVolume");
    lblInfo_48 = Find<QLabel>(window, "lblInfo_48");
    cmbMinVolume = Find<QComboBox>(window, "cmbMinVolume");
    fraCountdown = Find<QGroupBox>(window, "fraCountdown");
    shpDesign_7 = Find<QFrame>(window, "shpDesign_7");
    lblCountdown = Find<QLabel>(window, "lblCountdown");
    lblTimeLeft = Find<QLabel>(window, "lblTimeLeft");
    cmdActivate = Find<QPushButton>(window, "cmdActivate");
    cmdAddNew = Find<QPushButton>(window, "cmdAddNew");
    cmdEdit = Find<QPushButton>(window, "cmdEdit");
    cmdRemove = Find<QPushButton>(window, "cmdRemove");
    cmdRemoveAll = Find<QPushButton>(window, "cmdRemoveAll");
    ScheduledTasks = Find<QTreeView>(window, "ScheduledTasks");
    cmbServerSelect = Find<QComboBox>(window, "cmbServerSelect");
    cmdGetServerTime = Find<QPushButton>(window, "cmdGetServerTime");
    lblPleaseWait = Find<QLabel>(window, "lblPleaseWait");
    lblLocalTime = Find<QLabel>(window, "lblLocalTime");
    lblLocalDate = Find<QLabel>(window, "lblLocalDate");
    lblOldTime = Find<QLabel>(window, "lblOldTime");
    lblOldDate = Find<QLabel>(window, "lblOldDate");
    // QTimer is a QObject rather than a widget, but findChild works on any QObject. It is found
    // only if it is parented somewhere under the window.
    tmrTimeout = Find<QTimer>(window, "tmrTimeout");
    tsOptions = Find<QTabBar>(window, "tsOptions");
    fraOptStartUp = Find<QFrame>(window, "fraOptStartUp");
    fraOptMinimizing = Find<QFrame>(window, "fraOptMinimizing");
    fraOptShutdown = Find<QFrame>(window, "fraOptShutdown");
    fraOptScheduling = Find<QFrame>(window, "fraOptScheduling");
    chkAutoStart = Find<QCheckBox>(window, "chkAutoStart");
    chkRunMinimized = Find<QCheckBox>(window, "chkRunMinimized");
    chkAutoTimer = Find<QCheckBox>(window, "chkAutoTimer");
    chkNoMsg = Find<QCheckBox>(window, "chkNoMsg");
    optMinimizeNormally = Find<QRadioButton>(window, "optMinimizeNormally");
    optMinimizeToTray = Find<QRadioButton>(window, "optMinimizeToTray");
    chkCloseMinimize = Find<QCheckBox>(window, "chkCloseMinimize");
    chkForceShutdown = Find<QCheckBox>(window, "chkForceShutdown");
    chkOptLaunchProgram = Find<QCheckBox>(window, "chkOptLaunchProgram");
    cmdSelectShutProgram = Find<QPushButton>(window, "cmdSelectShutProgram");
    cmbWaitAfterLaunch = Find<QComboBox>(window, "cmbWaitAfterLaunch");
    chkShutdownConfirmation = Find<QCheckBox>(window, "chkShutdownConfirmation");
    cmbConfirmTimeout = Find<QComboBox>(window, "cmbConfirmTimeout");
    chkEnableScheduling = Find<QCheckBox>(window, "chkEnableScheduling");
    cmbTimeDeflection = Find<QComboBox>(window, "cmbTimeDeflection");
    lblInfo_1 = Find<QLabel>(window, "lblInfo_1");
    lblInfo_8 = Find<QLabel>(window, "lblInfo_8");
    lblInfo_9 = Find<QLabel>(window, "lblInfo_9");
    lblInfo_10 = Find<QLabel>(window, "lblInfo_10");
    lblInfo_31 = Find<QLabel>(window, "lblInfo_31");
    tmrTime = Find<QTimer>(window, "tmrTime");
    // The menu and its actions are found like the widgets, so they must sit under the window in
    // the object tree. Being only added to a widget does not make them findable.
    mnuCorvaneMenu = Find<QMenu>(window, "mnuCorvaneMenu");
    mnuRestore = Find<QAction>(window, "mnuRestore");
    mnuHelp = Find<QAction>(window, "mnuHelp");
    mnuExit = Find<QAction>(window, "mnuExit");
}

// Goes through Schedule() on every call rather than caching, so a test always gets the list the
// schedule section currently holds. The reference stays valid as long as what Schedule() returns
// does.
TaskList& MainWindow::Tasks() const
{
    return window->Schedule().Tasks();
}

// Saves through the schedule section, the same path the window itself uses.
void MainWindow::SaveTaskList() const
{
    window->Schedule().SaveTaskList();
}

} // namespace corvane::test
