// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace corvane::platform {

// Thrown by the fake EndProcess so that "no further code runs" holds in a test process that must go on.
struct ProcessEnded
{
    int exitCode = 0;
};

// A backend that records what it is asked to do and answers from a script. One shared call log keeps the
// order of calls across the interfaces: "Run(/usr/bin/backup, --now)", "Sleep(10000)", "PowerOff(forced)", ...
class RecordingPlatform final : public Power,
                                public Clock,
                                public Session,
                                public MessageBoxes,
                                public Autostart,
                                public Locale,
                                public Shell,
                                public FileDialogs,
                                public Mixer,
                                public Tray,
                                public Notifier,
                                public Activity
{
public:
    RecordingPlatform();
    ~RecordingPlatform() override;

    // Makes this the installed backend until it is destroyed.
    void Install();

    struct ShownMessage
    {
        QString text;
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
    };

    QStringList calls;
    QList<QDateTime> callTimes; // the clock's reading at each of calls
    QList<ShownMessage> shownMessages;

    // Script.
    bool sessionEndResult = true; // what PowerOff, Reboot and LogOff answer
    bool sleepResult = true;      // what Suspend and Hibernate answer
    bool lockResult = true;       // what LockScreen answers
    QList<Inhibitor> inhibitors;  // what Inhibitors answers
    bool anotherInstanceRunning = false;
    bool runningInstanceAnswers = true; // what ActivateRunningInstance answers
    bool busNameHeldByAnother = false;  // ServeInstance then answers false
    // What another running instance answers to PendingOfRunningInstance and CancelRunningCountdown.
    std::optional<QList<PendingAction>> runningInstancePending;
    std::optional<bool> runningInstanceCancels;
    WindowSystem windowSystem = WindowSystem::X11;
    QString commandLine;
    QString programFolder; // empty: a temporary folder of the fake's own, never a real one
    QString dataFolder;    // empty: an empty folder of the fake's own; otherwise returned as it stands
    QString programPath = QStringLiteral("/usr/bin/corvane");
    QStringList programOptions;
    QDateTime now = QDateTime(QDate(2008, 3, 5), QTime(7, 4, 9));
    // With Set, SetSystemTime moves now to the moment set, as the system's clock would.
    SetTimeResult setSystemTimeResult = SetTimeResult::Set;
    QList<MessageAnswer> nextAnswers; // taken from the front; Ok (or Yes, or No where No is the default) when empty
    // Runs while a message box is "open", as the program's own ticks would run inside a real one.
    std::function<void()> whileMessageShown;
    QString autostartEntry; // the command line of the autostart entry; "" when there is none
    QString ansiCodePage = QStringLiteral("1252");
    ShellOutcome shellOutcome = ShellOutcome::Started;
    QString shellDetail;              // given with shellOutcome
    QList<QString> nextOpenFileNames; // taken from the front; "" (cancelled) when empty
    // The volume the sound system holds: read back as set, as a device would.
    qint32 volumeValue = 65535;
    bool soundServerRunning = true; // false: GetVolumeControl False, reads -1, writes False
    bool trayAvailable = true;      // false: the desktop offers no notification area
    // The icon as the desktop would show it.
    bool trayIconShown = false;
    QString trayToolTip;
    QMenu* trayMenu = nullptr;
    bool notificationServer = true;  // false: no server on the session bus, every Notify undelivered
    bool notificationButtons = true; // the server shows buttons ("actions" among its capabilities)
    QList<RunningProgram> programs;  // the user's programs, newest first, as UserPrograms answers
    QString watchError;              // non-empty: WatchProgram refuses with it
    std::optional<quint64> idleMilliseconds; // nothing: no desktop tells the idle time

    int CallCount(const QString& call) const { return calls.count(call); }
    // The power calls in their order; those that ended the session (power off, reboot, log off); those that put
    // the machine to sleep.
    QStringList PowerCalls() const;
    QStringList SessionEndCalls() const;
    QStringList SleepCalls() const;
    void ClearCalls()
    {
        calls.clear();
        callTimes.clear();
    }
    void AdvanceSeconds(qint64 seconds) { now = now.addSecs(seconds); }
    // A press on the icon as the tray reports it, even with no icon shown, as a report queued before the icon
    // went away would come.
    void ActivateTray(TrayActivation reason);
    // A second start reaching this one over the session bus, as ActivateRunningInstance would from elsewhere.
    void ActivateFromSecondStart();
    // The user presses a button of the index-th notification sent (0 the first); false when it had none.
    bool ChooseOnNotification(int index, NotificationChoice choice);
    // What a script asking this one over the session bus would get.
    QList<PendingAction> PendingAsServed() const;
    bool CancelAsServed() const;
    // The program ends: it leaves the list, and those watching it hear of it as the pidfd would tell them.
    void EndProgram(qint64 pid);
    // From here on the clock runs on from now with real time, so that real timers see its seconds pass.
    void RunClock();
    QDateTime Now() const;

    // Power
    bool PowerOff(bool forced) override;
    bool Reboot(bool forced) override;
    bool LogOff(bool forced) override;
    bool Suspend(bool forced) override;
    bool Hibernate(bool forced) override;
    bool LockScreen() override;
    QList<Inhibitor> Inhibitors() override;

    // Clock
    SystemTime GetLocalTime() override;
    QDateTime CurrentUtc() override;
    SetTimeResult SetSystemTime(const SystemTime& utc) override;

    // Session
    bool IsAnotherInstanceRunning() override;
    QString CommandLine() override;
    QString ProgramFolder() override;
    QString DataFolder() override;
    QString ProgramPath() override;
    QStringList ProgramOptions() override;
    [[noreturn]] void EndProcess(int exitCode) override;
    void Sleep(int milliseconds) override;
    WindowSystem Windows() override;
    bool ActivateRunningInstance() override;
    bool ServeInstance(InstanceService service) override;
    void AnnouncePendingChanged() override;
    std::optional<QList<PendingAction>> PendingOfRunningInstance() override;
    std::optional<bool> CancelRunningCountdown() override;

    // MessageBoxes
    MessageAnswer Show(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons) override;

    // Autostart
    bool Enable(const QString& commandLine) override;
    bool Disable() override;
    bool IsEnabled() override;

    // Locale
    QString GetLocaleInfo(quint32 locale, quint32 item) override;
    bool TranslateCharsetInfo(quint32 codePage, int& charset) override;

    // Shell
    ShellResult Open(const QString& target) override;
    ShellResult Run(const QString& file, const QString& parameters) override;

    // FileDialogs
    QString GetOpenFileName(const QString& presetFile) override;

    // Mixer
    bool GetVolumeControl() override;
    qint32 GetVolumeValue() override;
    bool SetVolumeValue(quint32 value) override;

    // Tray
    bool IsAvailable() override;
    void Show(const QString& toolTip) override;
    void Hide() override;
    void SetToolTip(const QString& toolTip) override;
    void SetMenu(QMenu* menu) override;
    void SetActivationHandler(std::function<void(TrayActivation)> handler) override;
    void ShowMessage(const QString& title, const QString& text) override;

    // Notifier: "Notify(summary | body)", with " [Cancel, Show]" when the buttons were offered and shown.
    void Notify(const Notification& notification, std::function<void(NotificationChoice)> chosen,
                std::function<void()> undelivered) override;

    // Activity: "WatchProgram(pid)"
    QList<RunningProgram> UserPrograms() override;
    std::optional<RunningProgram> Find(const RunningProgram& program) override;
    std::unique_ptr<ProgramWatch> WatchProgram(const RunningProgram& program, std::function<void()> ended,
                                               QString& error) override;
    std::optional<quint64> IdleMilliseconds() override;
    QString IdleSource() override;

private:
    void Record(const QString& call);
    bool RecordPower(const QString& operation, bool forced, bool result);

    std::shared_ptr<QTemporaryDir> m_scratch;
    std::shared_ptr<QTemporaryDir> m_dataScratch;
    QElapsedTimer m_runningSince;
    bool m_running = false;
    std::function<void(TrayActivation)> m_trayHandler;
    QList<std::function<void(NotificationChoice)>> m_notificationChoices;
    InstanceService m_service;
    struct Watcher
    {
        qint64 pid;
        std::weak_ptr<std::function<void()>> ended;
    };
    QList<Watcher> m_watchers;
    Backend m_previous;
    bool m_installed = false;
};

} // namespace corvane::platform
