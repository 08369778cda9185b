// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/TaskList.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace corvane::test {

// The main window as a test reaches it: its controls found by their object names, whichever section owns them.
struct MainWindow
{
    // Aborts the run if any named control is missing, so a constructed view has no null control
    // pointers.
    explicit MainWindow(frmMain* window);

    TaskList& Tasks() const;
    void SaveTaskList() const;
    // Runs the window's tick handler directly, so a test advances the clock display and countdown
    // logic without waiting for a real timer interval.
    void tmrTime_Timer() const { window->tmrTime_Timer(); }
    // The countdown's action of that kind, as its moment performs it.
    void PerformCountdownAction(int kind) const { window->PerformAction(window->CountdownAction(kind)); }
    // Takes a request the test built itself, bypassing whatever the countdown would derive.
    void PerformAction(const ActionRequest& request) const { window->PerformAction(request); }

    // Not owned. Every pointer below refers to a descendant of this window, so all of them dangle
    // once it is destroyed.
    frmMain* window;
    // clang-format off
    QLabel* imgIcon;
    QLabel* lblTitle;
    QLabel* lblTitleShaddow;
    QLabel* lblVersion;
    QPushButton* optTimeSetup;
    QPushButton* optSchedule;
    QPushButton* optAtomicClock;
    QPushButton* optOptions;
    QPushButton* optAbout;
    QFrame* lineDec_0;
    QFrame* lineDec_1;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;
    QGroupBox* fraTime;
    QGroupBox* fraSchedule;
    QGroupBox* fraAtomicClock;
    QGroupBox* fraOptions;
    QGroupBox* fraAbout;
    QLabel* lblCurrentTime;
    QLabel* lblCurrentDate;
    QLabel* lblSoundVolume;
    QGroupBox* fraAction;
    QComboBox* cmbActions;
    QToolButton* cmdConf;
    QGroupBox* fraRelative;
    QLabel* lblMinutesFromNow;
    QComboBox* cmbFromNow;
    QLabel* lblRelativeTime;
    QGroupBox* fraAbsolute;
    QLabel* lblHours;
    QLabel* lblMinutes;
    QLabel* lblSeconds;
    QComboBox* cmbHour;
    QComboBox* cmbMinute;
    QComboBox* cmbSecond;
    QLabel* lblAbsoluteDate;
    QPushButton* cmdCurrentTime;
    QPushButton* cmdPickDate;
    QGroupBox* fraCountdownOptions;
    QCheckBox* chkAbsolute;
    QCheckBox* chkBlackAfter;
    QCheckBox* chkDecreaseVolume;
    QLabel* lblInfo_48;
    QComboBox* cmbMinVolume;
    QGroupBox* fraCountdown;
    QFrame* shpDesign_7;
    QLabel* lblCountdown;
    QLabel* lblTimeLeft;
    QPushButton* cmdActivate;
    QPushButton* cmdAddNew;
    QPushButton* cmdEdit;
    QPushButton* cmdRemove;
    QPushButton* cmdRemoveAll;
    // The scheduled-task view. A test reads rows through its model().
    QTreeView* ScheduledTasks;
    QComboBox* cmbServerSelect;
    QPushButton* cmdGetServerTime;
    QLabel* lblPleaseWait;
    QLabel* lblLocalTime;
    QLabel* lblLocalDate;
    QLabel* lblOldTime;
    QLabel* lblOldDate;
    // A timer rather than a widget. Tests can inspect isActive() or interval() but cannot see it.
    QTimer* tmrTimeout;
    QTabBar* tsOptions;
    QFrame* fraOptStartUp;
    QFrame* fraOptMinimizing;
    QFrame* fraOptShutdown;
    QFrame* fraOptScheduling;
    QCheckBox* chkAutoStart;
    QCheckBox* chkRunMinimized;
    QCheckBox* chkAutoTimer;
    QCheckBox* chkNoMsg;
    QRadioButton* optMinimizeNormally;
    QRadioButton* optMinimizeToTray;
    QCheckBox* chkCloseMinimize;
    QCheckBox* chkForceShutdown;
    QCheckBox* chkOptLaunchProgram;
    QPushButton* cmdSelectShutProgram;
    QComboBox* cmbWaitAfterLaunch;
    QCheckBox* chkShutdownConfirmation;
    QComboBox* cmbConfirmTimeout;
    QCheckBox* chkEnableScheduling;
    QComboBox* cmbTimeDeflection;
    QLabel* lblInfo_1;
    QLabel* lblInfo_8;
    QLabel* lblInfo_9;
    QLabel* lblInfo_10;
    QLabel* lblInfo_31;
    // The timer found by the name "tmrTime". Ticks are driven through tmrTime_Timer() above rather
    // than by letting it fire.
    QTimer* tmrTime;
    QMenu* mnuCorvaneMenu;
    QAction* mnuRestore;
    QAction* mnuHelp;
    QAction* mnuExit;
    // clang-format on
};

} // namespace corvane::test
