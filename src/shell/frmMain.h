// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actions/ActionCatalogue.h"
#include "platform/Session.h"
#include "settings/Options.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class QTimer;

namespace corvane {

class AboutSection;
class AtomicClockSection;
class OptionsSection;
class ScheduleSection;
class SystemTray;
class TimerSection;

// The main window: the banner, the column of section buttons, the five sections, the one-second tick and the
// closing rules. One exists per process; it is created by InitMainWindow and lives until the program ends.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    static frmMain* Create();
    static frmMain* Instance();

    ~frmMain() override;

    TimerSection& Timer() const { return *m_timer; }
    ScheduleSection& Schedule() const { return *m_schedule; }
    AtomicClockSection& AtomicClock() const { return *m_atomicClock; }
    OptionsSection& Options() const { return *m_options; }

    // The start's steps, in their order: the window placed, its lists filled, the stored settings loaded, the
    // start-up words of the command line acted on ("minimized", "autotimer"), the task list and the time servers
    // loaded.
    void Prepare(const QString& commandLine);
    // The window is prepared: from now on a change of a control is the user's, and stored.
    void Started();
    bool IsStarting() const { return m_starting; }
    // The window waits in the tray, its icon shown there.
    bool InTray() const;
    // The running countdown and the ticked task that falls due next, soonest first.
    QList<platform::PendingAction> Pending() const;
    // Stops the running countdown as its Stop button does; false when none ran.
    bool CancelCountdown();
    // The window to the front and focused: out of the tray, or unminimized, or the modal window that holds it.
    void BringForward();
    // The program is ending for real, not merely minimizing on a close.
    bool IsQuitting() const { return m_quitting; }

    // The stored options and the countdown's last settings into the sections.
    void LoadSettings();
    void RestoreWindowPosition();
    void SaveWindowPosition();

    // Carries out an action: the countdown's or a scheduled task's.
    void PerformAction(const ActionRequest& request);
    // The countdown's action of that kind, with the file, parameters and message configured for it.
    ActionRequest CountdownAction(int kind) const;
    // The options, as read at the start and changed since.
    corvane::Options& Settings() { return m_settings; }

    // One tick of tmrTime: the sections' steps in order, each passed over on failure.
    void tmrTime_Timer();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    frmMain();

    QWidget* BuildBanner();
    QVBoxLayout* BuildSectionColumn();
    QPushButton* SectionButton(const QString& name, const QString& caption, const QString& tooltip);
    void ScheduleNextTick();
    void DisableSections();
    void ShowSection(QGroupBox* section);
    void cmdExit_Click();
    void cmdHelp_Click();
    void ConnectShell();
    // Minimizing: to the tray when the option says so and the desktop has one, else the taskbar keeps the window.
    void Form_Resize();
    // Where the window system never reports a minimize (Wayland), the program's own minimize requests (Close or
    // Escape when they minimize, the "minimized" word) go to the tray directly when it is chosen and there.
    bool TrayTakesMinimizeRequests() const;
    // The tray icon's tip as the countdown stands.
    QString TrayTip() const;
    // Offers the choice of minimizing to the tray only where the desktop has one; asked again whenever the
    // Options section comes to the front, so a tray that appears later is found without polling.
    void RefreshTrayChoice();

    QList<platform::PendingAction> m_announcedPending;
    bool m_quitting = false; // ending for real: a close must not merely minimize
    bool m_starting = true;
    // settings.ini, read as the window is made, before it is placed; each section stores its changes through it.
    corvane::Options m_settings;
    TimerSection* m_timer;
    ScheduleSection* m_schedule;
    AtomicClockSection* m_atomicClock;
    OptionsSection* m_options;
    AboutSection* m_about;
    SystemTray* m_tray = nullptr;
    QButtonGroup* m_sections;
    QStackedLayout* m_stack;
    // The window was placed before the window manager framed it; once, with the frame, it is kept on the screen.
    bool m_placedWithFrame = false;
    QTimer* tmrTime;
};

} // namespace corvane
