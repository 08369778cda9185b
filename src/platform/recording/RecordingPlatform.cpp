// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/RecordingPlatform.h"

#include "platform/CharsetTable.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace corvane::platform {

RecordingPlatform::RecordingPlatform() = default;

// Puts back the backend that was installed before the first Install; a fake that was never
// installed leaves the installed backend untouched.
RecordingPlatform::~RecordingPlatform()
{
    if (m_installed) {
        platform::Install(m_previous);
    }
}

void RecordingPlatform::Install()
{
    // The previous backend is saved only on the first call, so a second Install does not save this
    // fake as its own predecessor and the destructor still restores the real one.
    if (!m_installed) {
        m_previous = Installed();
        m_installed = true;
    }
    // This one object fills every slot of the backend, one per interface it implements, so all
    // their calls land in the same log.
    platform::Install(Backend{this, this, this, this, this, this, this, this, this, this, this, this});
}

// "PowerOff(forced)", "Suspend(normal)".
bool RecordingPlatform::RecordPower(const QString& operation, bool forced, bool result)
{
    Record(operation + (forced ? QStringLiteral("(forced)") : QStringLiteral("(normal)")));
    return result;
}

bool RecordingPlatform::PowerOff(bool forced)
{
    // PowerOff, Reboot and LogOff all answer sessionEndResult, while Suspend and Hibernate answer
    // sleepResult.
    return RecordPower(QStringLiteral("PowerOff"), forced, sessionEndResult);
}

bool RecordingPlatform::Reboot(bool forced)
{
    return RecordPower(QStringLiteral("Reboot"), forced, sessionEndResult);
}

bool RecordingPlatform::LogOff(bool forced)
{
    return RecordPower(QStringLiteral("LogOff"), forced, sessionEndResult);
}

bool RecordingPlatform::Suspend(bool forced)
{
    return RecordPower(QStringLiteral("Suspend"), forced, sleepResult);
}

bool RecordingPlatform::Hibernate(bool forced)
{
    return RecordPower(QStringLiteral("Hibernate"), forced, sleepResult);
}

QList<Inhibitor> RecordingPlatform::Inhibitors()
{
    // Not logged: the scripted list is handed back as it stands.
    return inhibitors;
}

bool RecordingPlatform::LockScreen()
{
    Record(QStringLiteral("LockScreen()"));
    return lockResult;
}

QStringList RecordingPlatform::PowerCalls() const
{
    // Each pattern is anchored at the start and needs the opening bracket, so "LockScreen()" and
    // "Suspend(normal)" match, but entries without brackets, such as "IsAnotherInstanceRunning",
    // never do.
    return calls.filter(QRegularExpression(QStringLiteral("^(PowerOff|Reboot|LogOff|Suspend|Hibernate|LockScreen)\\(")));
}

QStringList RecordingPlatform::SessionEndCalls() const
{
    return calls.filter(QRegularExpression(QStringLiteral("^(PowerOff|Reboot|LogOff)\\(")));
}

QStringList RecordingPlatform::SleepCalls() const
{
    return calls.filter(QRegularExpression(QStringLiteral("^(Suspend|Hibernate)\\(")));
}

QDateTime RecordingPlatform::Now() const
{
    // While running, the scripted moment is advanced by the real milliseconds since RunClock or
    // the last successful SetSystemTime: now at 07:04:09 with 1500 ms elapsed reads 07:04:10.500.
    // AdvanceSeconds moves now and the elapsed time is still added on top.
    return m_running ? now.addMSecs(m_runningSince.elapsed()) : now;
}

void RecordingPlatform::RunClock()
{
    m_running = true;
    // Calling RunClock again restarts the count from now as it stands.
    m_runningSince.start();
}

void RecordingPlatform::Record(const QString& call)
{
    calls << call;
    // callTimes grows in step with calls, so the same index pairs an entry with its time;
    // ClearCalls empties both together.
    callTimes << Now();
}

QDateTime RecordingPlatform::CurrentUtc()
{
    return Now().toUTC();
}

SystemTime RecordingPlatform::GetLocalTime()
{
    const QDateTime moment = Now();
    const QDate date = moment.date();
    const QTime time = moment.time();
    SystemTime t;
    t.year = quint16(date.year());
    t.month = quint16(date.month());
    // Qt counts Monday 1 to Sunday 7, so the remainder maps Sunday to 0 and leaves Monday to
    // Saturday as 1 to 6.
    t.dayOfWeek = quint16(date.dayOfWeek() % 7); // Sunday is 0
    t.day = quint16(date.day());
    t.hour = quint16(time.hour());
    t.minute = quint16(time.minute());
    t.second = quint16(time.second());
    t.milliseconds = quint16(time.msec());
    return t;
}

SetTimeResult RecordingPlatform::SetSystemTime(const SystemTime& utc)
{
    Record(QStringLiteral("SetSystemTime(%1)").arg(UtcText(utc)));
    // The call is logged whatever the result, but the clock moves only when the script answers
    // Set.
    if (setSystemTimeResult == SetTimeResult::Set) {
        const QDateTime moment(QDate(utc.year, utc.month, utc.day),
                               QTime(utc.hour, utc.minute, utc.second, utc.milliseconds), Qt::UTC);
        // Stored as local time, because Now and GetLocalTime read now as the local clock.
        now = moment.toLocalTime();
        // Restarting the timer makes the running clock count on from the moment set instead of
        // from before it; Now ignores the timer unless RunClock was called.
        m_runningSince.restart();
    }
    return setSystemTimeResult;
}

bool RecordingPlatform::IsAnotherInstanceRunning()
{
    Record(QStringLiteral("IsAnotherInstanceRunning"));
    return anotherInstanceRunning;
}

QString RecordingPlatform::CommandLine()
{
    return commandLine;
}

QString RecordingPlatform::ProgramFolder()
{
    // An empty programFolder gives a temporary folder, made on the first call and kept for the
    // fake's lifetime, so every call returns the same path, without a trailing slash.
    if (programFolder.isEmpty()) {
        if (!m_scratch) {
            m_scratch = std::make_shared<QTemporaryDir>();
        }
        return m_scratch->path();
    }
    return programFolder;
}

QString RecordingPlatform::DataFolder()
{
    if (dataFolder.isEmpty()) {
        // Apart from the program folder, whose files tests list.
        if (!m_dataScratch) {
            m_dataScratch = std::make_shared<QTemporaryDir>();
        }
        // Unlike ProgramFolder, this path ends in a slash.
        return m_dataScratch->path() + QLatin1Char('/');
    }
    return dataFolder;
}

QString RecordingPlatform::ProgramPath()
{
    return programPath;
}

QStringList RecordingPlatform::ProgramOptions()
{
    return programOptions;
}

void RecordingPlatform::EndProcess(int exitCode)
{
    Record(QStringLiteral("EndProcess(%1)").arg(exitCode));
    // Logged before the throw, so the exit code is in the log even though the caller never
    // resumes.
    throw ProcessEnded{exitCode};
}

void RecordingPlatform::Sleep(int milliseconds)
{
    Record(QStringLiteral("Sleep(%1)").arg(milliseconds));
    // Whole seconds only: Sleep(1500) moves the clock by 1 second and Sleep(999) does not move it
    // at all.
    AdvanceSeconds(milliseconds / 1000);
}

WindowSystem RecordingPlatform::Windows()
{
    return windowSystem;
}

bool RecordingPlatform::ActivateRunningInstance()
{
    Record(QStringLiteral("ActivateRunningInstance"));
    return runningInstanceAnswers;
}

bool RecordingPlatform::ServeInstance(InstanceService service)
{
    Record(QStringLiteral("ServeInstance"));
    // With the name held elsewhere the service is not kept, so ActivateFromSecondStart,
    // PendingAsServed and CancelAsServed find no callbacks.
    if (busNameHeldByAnother) {
        return false;
    }
    // A later successful call replaces the service kept before.
    m_service = std::move(service);
    return true;
}

void RecordingPlatform::AnnouncePendingChanged()
{
    Record(QStringLiteral("PendingChanged"));
}

std::optional<QList<PendingAction>> RecordingPlatform::PendingOfRunningInstance()
{
    Record(QStringLiteral("PendingOfRunningInstance"));
    return runningInstancePending;
}

std::optional<bool> RecordingPlatform::CancelRunningCountdown()
{
    Record(QStringLiteral("CancelRunningCountdown"));
    return runningInstanceCancels;
}

void RecordingPlatform::ActivateFromSecondStart()
{
    if (m_service.activate) {
        m_service.activate();
    }
}

QList<PendingAction> RecordingPlatform::PendingAsServed() const
{
    // With no pending callback served, the answer is an empty list.
    return m_service.pending ? m_service.pending() : QList<PendingAction>{};
}

bool RecordingPlatform::CancelAsServed() const
{
    // False when no cancel callback was served.
    return m_service.cancel && m_service.cancel();
}

MessageAnswer RecordingPlatform::Show(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons)
{
    // Stored before whileMessageShown runs, so that callback already sees this message among
    // shownMessages.
    shownMessages.append({text, title, icon, buttons});
    Record(QStringLiteral("MessageBox(%1)").arg(text));
    if (whileMessageShown) {
        whileMessageShown();
    }
    // A scripted answer wins even when it is none of the buttons offered.
    if (!nextAnswers.isEmpty()) {
        return nextAnswers.takeFirst();
    }
    // Without a script: YesNoDefaultNo answers No, YesNo and YesNoCancel answer Yes, and every
    // other button set answers Ok.
    if (buttons == MessageButtons::YesNoDefaultNo) {
        return MessageAnswer::No;
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

bool RecordingPlatform::Enable(const QString& commandLine)
{
    Record(QStringLiteral("EnableAutostart(%1)").arg(commandLine));
    // Enabling again overwrites the entry and always succeeds.
    autostartEntry = commandLine;
    return true;
}

bool RecordingPlatform::Disable()
{
    Record(QStringLiteral("DisableAutostart"));
    // True only when an entry was there, so a second Disable in a row answers false.
    const bool removed = !autostartEntry.isEmpty();
    autostartEntry.clear();
    return removed;
}

// Not logged, as a look at the entry changes nothing.
bool RecordingPlatform::IsEnabled()
{
    return !autostartEntry.isEmpty();
}

QString RecordingPlatform::GetLocaleInfo(quint32, quint32 item)
{
    // The locale argument is ignored, and every item other than the default ANSI code page answers
    // an empty string.
    return item == LOCALE_IDEFAULTANSICODEPAGE ? ansiCodePage : QString();
}

bool RecordingPlatform::TranslateCharsetInfo(quint32 codePage, int& charset)
{
    return CharsetOfCodePage(codePage, charset);
}

ShellResult RecordingPlatform::Open(const QString& target)
{
    Record(QStringLiteral("Open(%1)").arg(target));
    // Open and Run share one scripted outcome and detail.
    return {shellOutcome, shellDetail};
}

ShellResult RecordingPlatform::Run(const QString& file, const QString& parameters)
{
    Record(QStringLiteral("Run(%1, %2)").arg(file, parameters));
    return {shellOutcome, shellDetail};
}

QString RecordingPlatform::GetOpenFileName(const QString& presetFile)
{
    Record(QStringLiteral("GetOpenFileName(%1)").arg(presetFile));
    // Each call takes the next queued name; once the queue is empty, every call answers an empty
    // string.
    return nextOpenFileNames.isEmpty() ? QString() : nextOpenFileNames.takeFirst();
}

bool RecordingPlatform::GetVolumeControl()
{
    Record(QStringLiteral("GetVolumeControl"));
    return soundServerRunning;
}

// Not logged: the tick reads the volume every second, as it reads the clock.
qint32 RecordingPlatform::GetVolumeValue()
{
    // With no sound server the read answers -1 and the stored volume is kept.
    return soundServerRunning ? volumeValue : -1;
}

bool RecordingPlatform::SetVolumeValue(quint32 value)
{
    Record(QStringLiteral("SetVolumeValue(%1)").arg(value));
    // The failed write is still logged.
    if (!soundServerRunning) {
        return false;
    }
    // Values beyond the largest qint32 are clamped: 4294967295 is stored as 2147483647.
    volumeValue = qint32(qMin<quint32>(value, quint32(std::numeric_limits<qint32>::max())));
    return true;
}

// Not logged: the main window asks whenever it must choose between the tray and the taskbar.
bool RecordingPlatform::IsAvailable()
{
    return trayAvailable;
}

void RecordingPlatform::Show(const QString& toolTip)
{
    Record(QStringLiteral("TrayShow(%1)").arg(toolTip));
    trayIconShown = true;
    trayToolTip = toolTip;
}

void RecordingPlatform::Hide()
{
    Record(QStringLiteral("TrayHide"));
    // The tooltip is kept, so it is still there when the icon is shown again.
    trayIconShown = false;
}

void RecordingPlatform::SetToolTip(const QString& toolTip)
{
    Record(QStringLiteral("TraySetToolTip(%1)").arg(toolTip));
    trayToolTip = toolTip;
}

void RecordingPlatform::SetMenu(QMenu* menu)
{
    // Kept as given and not logged.
    trayMenu = menu;
}

void RecordingPlatform::SetActivationHandler(std::function<void(TrayActivation)> handler)
{
    m_trayHandler = std::move(handler);
}

void RecordingPlatform::ActivateTray(TrayActivation reason)
{
    // With no handler set, the press is dropped.
    if (m_trayHandler) {
        m_trayHandler(reason);
    }
}

// Shown only over an icon that is there, as a balloon needs one.
void RecordingPlatform::ShowMessage(const QString& title, const QString& text)
{
    // Nothing is logged while the icon is hidden.
    if (trayIconShown) {
        Record(QStringLiteral("TrayMessage(%1 | %2)").arg(title, text));
    }
}

void RecordingPlatform::Notify(const Notification& notification, std::function<void(NotificationChoice)> chosen,
                               std::function<void()> undelivered)
{
    // An undelivered notification is neither logged nor given a slot, so ChooseOnNotification
    // counts only delivered notifications.
    if (!notificationServer) {
        if (undelivered) {
            undelivered();
        }
        return;
    }
    // Buttons need both the notification asking for choices and the server offering them.
    const bool buttons = notification.withChoices && notificationButtons;
    Record(QStringLiteral("Notify(%1 | %2)%3")
               .arg(notification.summary, notification.body,
                    buttons ? QStringLiteral(" [Cancel, Show]") : QString()));
    // Every delivered notification takes one slot, empty when it has no buttons, so slot indices
    // follow the order of delivery.
    m_notificationChoices.append(buttons ? std::move(chosen) : std::function<void(NotificationChoice)>());
}

bool RecordingPlatform::ChooseOnNotification(int index, NotificationChoice choice)
{
    // Out of range or without buttons answers false; the slot is not cleared, so the same
    // notification can be chosen on more than once.
    if (index < 0 || index >= m_notificationChoices.size() || !m_notificationChoices[index]) {
        return false;
    }
    m_notificationChoices[index](choice);
    return true;
}

namespace {
// The watch holds the only strong reference to the ended callback; destroying it lets the weak
// references in m_watchers and in a pending timer expire, so a dropped watch is never told of an
// end.
class RecordingWatch final : public ProgramWatch
{
public:
    explicit RecordingWatch(std::shared_ptr<std::function<void()>> ended) : m_ended(std::move(ended)) {}
    std::shared_ptr<std::function<void()>> m_ended;
};
} // namespace

QList<RunningProgram> RecordingPlatform::UserPrograms()
{
    return programs;
}

std::optional<RunningProgram> RecordingPlatform::Find(const RunningProgram& program)
{
    for (const RunningProgram& running : programs) {
        // Both the pid and the start time must match, so a reused pid with another start time is
        // not found.
        if (running.pid == program.pid && running.started == program.started) {
            return running;
        }
    }
    return std::nullopt;
}

std::unique_ptr<ProgramWatch> RecordingPlatform::WatchProgram(const RunningProgram& program,
                                                              std::function<void()> ended, QString& error)
{
    Record(QStringLiteral("WatchProgram(%1)").arg(program.pid));
    // Refused: the call is logged, error is set, and ended is never called.
    if (!watchError.isEmpty()) {
        error = watchError;
        return nullptr;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(ended));
    // A program that is still listed waits for EndProgram; one that is not is taken as already
    // ended, and ended is queued on the event loop rather than called before WatchProgram returns.
    if (Find(program)) {
        m_watchers.append({program.pid, shared});
    } else {
        QTimer::singleShot(0, [weak = std::weak_ptr<std::function<void()>>(shared)] {
            if (const auto ended = weak.lock(); ended && *ended) {
                // The callback is cleared before it runs, so it runs at most once.
                std::exchange(*ended, nullptr)();
            }
        });
    }
    return std::make_unique<RecordingWatch>(shared);
}

void RecordingPlatform::EndProgram(qint64 pid)
{
    // Every entry with the pid leaves the list.
    programs.removeIf([pid](const RunningProgram& program) { return program.pid == pid; });
    // The list is taken out before any callback runs, so a callback that starts a new watch adds
    // to a fresh list instead of the one being walked; watchers of other pids are put back in
    // order.
    const QList<Watcher> watchers = std::exchange(m_watchers, {});
    for (const Watcher& watcher : watchers) {
        if (watcher.pid != pid) {
            m_watchers.append(watcher);
        } else if (const auto ended = watcher.ended.lock(); ended && *ended) {
            // Watchers of this pid are dropped whether or not their callback still lives, and each
            // live one is cleared before it runs.
            std::exchange(*ended, nullptr)();
        }
    }
}

std::optional<quint64> RecordingPlatform::IdleMilliseconds()
{
    return idleMilliseconds;
}

QString RecordingPlatform::IdleSource()
{
    // Any scripted value, 0 included, names the source "test"; only an empty optional gives an
    // empty string.
    return idleMilliseconds ? QStringLiteral("test") : QString();
}

} // namespace corvane::platform
