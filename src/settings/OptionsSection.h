// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QList>

#include <memory>

class QBoxLayout;
class QFrame;
class QStackedLayout;

namespace corvane {

class Options;

// The Options section (fraOptions): the four tabs Startup, Minimizing, Shutdown and Scheduling. Each change a
// user makes is written to settings.ini at once by its handler; the rest of the program reads the options here.
class OptionsSection : public QGroupBox
{
    Q_OBJECT

public:
    // settings: the options the tabs show and store each change in.
    OptionsSection(QWidget* parent, Options* settings);
    ~OptionsSection() override;

    // Start-up: the lists' items, then the stored options. Until Started, the handlers that would store what loading
    // sets store nothing.
    void FillLists();
    void LoadSettings();
    void Started() { m_starting = false; }
    // Enables the selected tab's frame and brings it to the front, as a click on the tab does.
    void tsOptions_Click();

    // The tray choice can be taken only where the desktop has a tray; the stored choice is kept either way, and a
    // tooltip tells why the choice is greyed out.
    void SetTrayAvailable(bool available);

    bool NoNoticeOnStartup() const;
    bool MinimizeToTray() const;
    bool CloseMinimize() const;
    bool ForceShutdown() const;
    bool ShutdownConfirmation() const;
    bool LaunchProgramEnabled() const;
    QString WaitAfterLaunch() const;
    // Warnings before the actions that end the session or put the machine to sleep, and their lead times in minutes,
    // the largest first.
    bool WarnBefore() const;
    QList<int> WarnMinutes() const;
    bool SchedulingEnabled() const;
    int MaximalDelay() const;

private:
    void DisableOptionFrames();
    QFrame* BuildOptionTab(QWidget* page, const QString& name, const QString& title, const QString& subtitle,
                           QBoxLayout** content);
    void Connect();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void chkAutoStart_Click();
    void chkRunMinimized_Click();
    void chkAutoTimer_Click();
    void chkNoMsg_Click();
    void optMinimizeNormally_Click();
    void optMinimizeToTray_Click();
    void chkCloseMinimize_Click();
    void chkForceShutdown_Click();
    void chkOptLaunchProgram_Click();
    void cmdSelectShutProgram_Click();
    void cmbWaitAfterLaunch_Click();
    void chkShutdownConfirmation_Click();
    void cmbConfirmTimeout_Click();
    void chkWarnBefore_Click();
    void txtWarnMinutes_Change();
    void chkEnableScheduling_Click();
    void cmbTimeDeflection_Click();

    struct Controls;
    std::unique_ptr<Controls> ui;
    Options* m_settings;
    bool m_starting = true;
    QStackedLayout* m_pages;
};

} // namespace corvane
