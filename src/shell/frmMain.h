// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTimer;
class QToolButton;
class QTreeView;

namespace corvane {

struct CountdownRequest;
class TaskRows;
class TaskList;

// The main window. One exists per process; it is created by InitMainWindow and lives until the program ends.
// Its controls are the working copy of the options, the countdown's settings and the task list.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    static frmMain* Create();
    static frmMain* Instance();

    ~frmMain() override;

    // Timer section and the clock.
    void RefreshTime();
    void RefreshRelativeTimeLabel();
    void RefreshVolumeLabel();
    void SetCountdownState(bool stopped);
    void ConfButtonCheck();
    void ScheduleButtonsCheck();

    // Settings into the controls; the option handlers write each change at once.
    void LoadSettings();
    void RestoreWindowPosition();
    void SaveWindowPosition();

    // Sections and option tabs.
    void DisableSections();
    void DisableOptionFrames();

    // Carries out an action: the countdown's (data NoDataMarker) or a scheduled task's.
    void PerformAction(int kind, const QString& data, bool fromSchedule);
    void LaunchPreShutdownProgram();

    // The task list and its file.
    TaskRows& Tasks();
    void SaveTaskList();
    void LoadTaskList();
    void CheckScheduledTasks();
    void SelectTaskAt(int position);

    // One tick of tmrTime: the four steps in order, each passed over on failure.
    void tmrTime_Timer();

    // clang-format off
    // Banner and section column.
    QLabel* imgIcon; QLabel* lblTitle; QLabel* lblTitleShaddow; QLabel* lblVersion;
    QPushButton* optTimeSetup; QPushButton* optSchedule; QPushButton* optAtomicClock; QPushButton* optOptions;
    QPushButton* optAbout; QFrame* lineDec_0; QFrame* lineDec_1; QPushButton* cmdHelp; QPushButton* cmdExit;
    QGroupBox* fraTime; QGroupBox* fraSchedule; QGroupBox* fraAtomicClock; QGroupBox* fraOptions; QGroupBox* fraAbout;

    // Timer.
    QLabel* lblCurrentTime; QLabel* lblCurrentDate; QLabel* lblSoundVolume;
    QGroupBox* fraAction; QComboBox* cmbActions; QToolButton* cmdConf;
    QGroupBox* fraRelative; QLabel* lblMinutesFromNow; QComboBox* cmbFromNow; QLabel* lblRelativeTime;
    QGroupBox* fraAbsolute; QLabel* lblHours; QLabel* lblMinutes; QLabel* lblSeconds;
    QComboBox* cmbHour; QComboBox* cmbMinute; QComboBox* cmbSecond; QLabel* lblAbsoluteDate;
    QPushButton* cmdCurrentTime; QPushButton* cmdPickDate;
    QGroupBox* fraCountdownOptions; QCheckBox* chkAbsolute; QCheckBox* chkBlackAfter; QCheckBox* chkDecreaseVolume;
    QLabel* lblInfo_48; QComboBox* cmbMinVolume;
    QGroupBox* fraCountdown; QFrame* shpDesign_7; QLabel* lblCountdown; QPushButton* cmdActivate;

    // Schedule.
    QPushButton* cmdAddNew; QPushButton* cmdEdit; QPushButton* cmdRemove; QPushButton* cmdRemoveAll;
    QTreeView* ScheduledTasks;

    // Atomic Clock.
    QComboBox* cmbServerSelect; QPushButton* cmdGetServerTime; QLabel* lblPleaseWait;
    QLabel* lblLocalTime; QLabel* lblLocalDate; QLabel* lblOldTime; QLabel* lblOldDate;
    QTimer* tmrTimeout;

    // Options.
    QTabBar* tsOptions;
    QFrame* fraOptStartUp; QFrame* fraOptMinimizing; QFrame* fraOptShutdown; QFrame* fraOptScheduling;
    QCheckBox* chkAutoStart; QCheckBox* chkRunMinimized; QCheckBox* chkAutoTimer; QCheckBox* chkNoMsg;
    QRadioButton* optMinimizeNormally; QRadioButton* optMinimizeToTray; QCheckBox* chkCloseMinimize;
    QCheckBox* chkForceShutdown; QCheckBox* chkOptLaunchProgram; QPushButton* cmdSelectShutProgram;
    QComboBox* cmbWaitAfterLaunch; QCheckBox* chkShutdownConfirmation; QComboBox* cmbConfirmTimeout;
    QCheckBox* chkEnableScheduling; QComboBox* cmbTimeDeflection;

    // About.
    QLabel* lblInfo_1; QLabel* lblInfo_8; QLabel* lblInfo_9; QLabel* lblInfo_10; QLabel* lblInfo_31;

    QTimer* tmrTime;
    // clang-format on

    // Handlers.
    void optTimeSetup_Click();
    void optSchedule_Click();
    void optAtomicClock_Click();
    void optOptions_Click();
    void optAbout_Click();
    void tsOptions_Click();
    void cmdExit_Click();
    void cmdActivate_Click();
    void cmdPickDate_Click();
    void cmdConf_Click();
    void cmdSelectShutProgram_Click();
    void cmdAddNew_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmbActions_Click();
    void cmbActions_KeyDown();
    void cmbFromNow_Change();
    void cmbFromNow_Click();
    void cmbFromNow_KeyDown();
    void chkAbsolute_Click();
    void cmdCurrentTime_Click();
    void chkDecreaseVolume_Click();
    void cmbMinVolume_Click();
    void chkAutoStart_Click();
    void chkRunMinimized_Click();
    void chkAutoTimer_Click();
    void chkNoMsg_Click();
    void optMinimizeNormally_Click();
    void optMinimizeToTray_Click();
    void chkCloseMinimize_Click();
    void chkForceShutdown_Click();
    void chkOptLaunchProgram_Click();
    void cmbWaitAfterLaunch_Click();
    void chkShutdownConfirmation_Click();
    void cmbConfirmTimeout_Click();
    void chkEnableScheduling_Click();
    void cmbTimeDeflection_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain();

    void BuildBanner();
    void BuildSectionColumn();
    void BuildTimerSection();
    void BuildScheduleSection();
    void BuildAtomicClockSection();
    void BuildOptionsSection();
    void BuildAboutSection();
    void Connect();
    void ScheduleNextTick();
    QFrame* BuildOptionTab(const QString& name, const QString& title, const QString& subtitle);
    void ShowSection(QGroupBox* frame);
    CountdownRequest CountdownState() const;
    void ExecuteFile(const QString& data);
    void DisplayMessage(const QString& data);

    TaskList* m_tasks; // owned by ScheduledTasks, whose model it is
    QButtonGroup* m_sections;
    QButtonGroup* m_minimizeGroup;
};

} // namespace corvane
