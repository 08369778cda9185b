// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modMain.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Guard.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "core/PowerWords.h"
#include "countdown/TimerSection.h"
#include "countdown/frmMsg.h"
#include "platform/Platform.h"
#include "scheduler/ScheduleSection.h"
#include "settings/OptionsSection.h"
#include "settings/modSettings.h"
#include "shell/Windows.h"
#include "shell/frmMain.h"
#include "timesync/AtomicClockSection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>

namespace corvane {

using namespace platform;

QString FolderPath(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

// The first reading of the master volume arrives from the sound server a moment after the connection is made; a
// countdown started at once would show no volume and begin its fade only with the first tick that has one.
void AwaitFirstVolumeReading(TimerSection& timer)
{
    QElapsedTimer waited;
    waited.start();
    while (mixer().GetVolumeValue() < 0 && waited.elapsed() < 250) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    timer.RefreshVolumeLabel();
}

// The "autotimer" start: the Start button pressed with the loaded settings, refused when shorter than three
// minutes, so that a start with the session can never end the session before the user could stop it.
void StartCountdownByItself(frmMain* window)
{
    TimerSection& timer = window->Timer();
    AwaitFirstVolumeReading(timer);
    const QString notice = ActionNotice(timer.ActionIndex());
    timer.cmdActivate_Click();
    if (!timer.IsRunning()) {
        return;
    }
    if (timer.Countdown().seconds < 180) {
        timer.cmdActivate_Click();
        messageBoxes().Show(
            QStringLiteral("Countdown time is smaller than three minutes. Therefore, for safety reasons, "
                           "countdown will not be executed."),
            QStringLiteral("Corvane"), MessageIcon::Information);
        return;
    }
    if (window->Options().NoNoticeOnStartup()) {
        return;
    }
    frmMsg* bar = frmMsg::Load();
    bar->lblMsg->setText(notice + QStringLiteral(" ") + QString::number(timer.Countdown().seconds) +
                         QStringLiteral(" seconds."));
    bar->show();
    SetTopmost(bar, true);
}

// Messages of the start, held back until the program runs: at a start with the session nobody may be there to
// answer them, and tasks falling due meanwhile must run on their second. A question needs its answer at once and
// is asked at once; the same message is shown once however often the start ran into it.
class HeldMessages final : public MessageBoxes
{
public:
    HeldMessages() : m_backend(Installed())
    {
        Backend holding = m_backend;
        holding.messageBoxes = this;
        Install(holding);
    }
    ~HeldMessages() override { Install(m_backend); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    MessageAnswer Show(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons) override
    {
        if (buttons != MessageButtons::Ok) {
            return m_backend.messageBoxes->Show(text, title, icon, buttons);
        }
        const Held message{text, title, icon};
        if (!m_held.contains(message)) {
            m_held << message;
        }
        return MessageAnswer::Ok;
    }

    // Back to the real message boxes, which then show what was held, in order.
    void Release()
    {
        Install(m_backend);
        for (const Held& message : std::as_const(m_held)) {
            Guarded([&message] { messageBoxes().Show(message.text, message.title, message.icon); });
        }
        m_held.clear();
    }

private:
    struct Held
    {
        QString text;
        QString title;
        MessageIcon icon;
        friend bool operator==(const Held&, const Held&) = default;
    };
    Backend m_backend;
    QList<Held> m_held;
};

} // namespace

MainResult Main()
{
    if (session().IsAnotherInstanceRunning()) {
        // A power word comes from a script, a timer job or a launcher, where nobody may be there to close a message
        // box and a wait for one would hold the caller; the exit status and standard error tell it instead.
        if (const PowerWord* word = PowerWordIn(session().CommandLine())) {
            return {false, 1,
                    QStringLiteral("%1 was not performed: Corvane is already running").arg(QLatin1String(word->word))};
        }
        messageBoxes().Show(QStringLiteral("Corvane is already running!"), QStringLiteral("Corvane"),
                            MessageIcon::Information);
        return {false, 0, {}};
    }

    const QString commandLine = session().CommandLine();
    if (!commandLine.trimmed().isEmpty()) {
        if (const PowerWord* word = PowerWordIn(commandLine)) {
            // The process ends just the same; a script that ran the word learns from the exit status whether the
            // system took the request.
            bool done = false;
            Guarded([word, &done] { done = PerformPowerWord(*word); });
            qCInfo(lcAction, "%s from the command line: %s", word->word,
                   done ? "requested" : "failed: the system refused the request or does not support it");
            if (!done) {
                return {false, 1,
                        QStringLiteral("%1 failed: the system refused the request or does not support it")
                            .arg(QLatin1String(word->word))};
            }
            return {false, 0, {}};
        }
    }

    Guarded([] { UseProgramFolder(FolderPath(session().ProgramFolder())); });

    if (!InitMainWindow()) {
        return {false, 1, {}};
    }
    return {true, 0, {}};
}

bool InitMainWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fputs("corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                   stderr);
        return false;
    }
    HeldMessages held;
    Guarded([] {
        if (SettingsFileMissing()) {
            CreateDefaultSettings();
        } else if (const QString problem = SettingsReadProblem(); !problem.isEmpty()) {
            messageBoxes().Show(problem, QStringLiteral("Corvane"), MessageIcon::Exclamation);
        }
    });
    Guarded([] { mixer().GetVolumeControl(); });
    const QString commandLine = session().CommandLine();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The program ends through the main window's unload alone. Left to Qt, the close of a message window shown
    // while the main window waits in the tray would end it, since no other window is visible then.
    QApplication::setQuitOnLastWindowClosed(false);

    frmMain* window = frmMain::Create();
    TimerSection& timer = window->Timer();
    Guarded([window] { window->RestoreWindowPosition(); });
    timer.ShowClock(CurrentTimeText(), CurrentDateText());
    Guarded([&timer] { timer.RefreshVolumeLabel(); });
    window->setWindowTitle(QStringLiteral("Corvane 3.62"));
    timer.FillAbsoluteTimeLists();
    window->Options().FillLists();
    Guarded([&timer] { timer.RefreshRelativeTimeLabel(); });
    Guarded([window] { window->LoadSettings(); });

    if (!commandLine.trimmed().isEmpty()) {
        if (commandLine.contains(QLatin1String("minimized"), Qt::CaseInsensitive)) {
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        }
        if (commandLine.contains(QLatin1String("autotimer"), Qt::CaseInsensitive)) {
            Guarded([window] { StartCountdownByItself(window); });
        }
    }

    Guarded([window] { window->Schedule().LoadTaskList(); });
    Guarded([window] { window->AtomicClock().LoadTimeServers(); });
    Guarded([window] { window->Schedule().ScheduleButtonsCheck(); });
    QApplication::restoreOverrideCursor();
    // A "minimized" start that went to the tray has hidden the window already; showing it would put it on the
    // taskbar as well.
    if (!window->InTray()) {
        window->show();
    }
    window->Started();
    // The task list is loaded and the tick runs: whatever the start has to say may now wait for an answer.
    held.Release();
    return true;
}

} // namespace corvane
