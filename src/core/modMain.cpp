// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modMain.h"

#include "actions/History.h"
#include "common/Guard.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "core/PowerWords.h"
#include "platform/Platform.h"
#include "settings/modSettings.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace corvane {

using namespace platform;

QString FolderPath(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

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

namespace {

// A start without power words while Corvane runs: the running window comes forward, out of the tray too, as a
// desktop's launcher expects of a program that runs once. The message is left for a running instance that cannot
// be reached (no session bus, or one busy waiting on a program before shutting down).
MainResult AnotherInstanceRuns()
{
    if (!session().ActivateRunningInstance()) {
        messageBoxes().Show(QCoreApplication::translate("modMain", "Corvane is already running!"),
                            QStringLiteral("Corvane"), MessageIcon::Information);
    }
    return {false, 0, {}};
}

// What the running program offers second starts, scripts and the desktop over the session bus. The window may
// not exist yet, or no longer: nothing is pending then.
platform::InstanceService MainWindowService()
{
    platform::InstanceService service;
    service.activate = [] {
        if (frmMain* window = frmMain::Instance()) {
            window->BringForward();
        }
    };
    service.pending = [] {
        frmMain* window = frmMain::Instance();
        return window ? window->Pending() : QList<platform::PendingAction>{};
    };
    service.cancel = [] {
        frmMain* window = frmMain::Instance();
        return window && window->CancelCountdown();
    };
    return service;
}

} // namespace

MainResult Main()
{
    const QString commandLine = session().CommandLine();
    // A power word touches none of the program's files and no running Corvane's: it is performed whether or not
    // one runs, so a launcher's "Suspend Now" works while the window waits in the tray. The process ends just the
    // same; a script that ran the word learns from the exit status whether the system took the request.
    if (const PowerWord* word = PowerWordIn(commandLine)) {
        bool done = false;
        Guarded([word, &done] { done = PerformPowerWord(*word); });
        const QString outcome =
            done ? QStringLiteral("requested") : QStringLiteral("failed: the system refused the request or does not support it");
        qCInfo(lcAction, "%s from the command line: %s", word->word, qUtf8Printable(outcome));
        Guarded([word, &outcome] { AppendHistory(QLatin1String(word->word), QStringLiteral("command line"), outcome); });
        if (!done) {
            return {false, 1,
                    QCoreApplication::translate("modMain",
                                                "%1 failed: the system refused the request or does not support it")
                        .arg(QLatin1String(word->word))};
        }
        return {false, 0, {}};
    }

    if (session().IsAnotherInstanceRunning()) {
        return AnotherInstanceRuns();
    }
    // The lock answers for this user's instances wherever its folder can be used; the name on the session bus
    // also catches an instance whose lock could not be taken.
    if (!session().ServeInstance(MainWindowService())) {
        return AnotherInstanceRuns();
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
        const QByteArray said =
            (QCoreApplication::translate("modMain", "corvane: no graphical display to show the main window on "
                                                    "(DISPLAY and WAYLAND_DISPLAY are unset)") +
             QLatin1Char('\n'))
                .toLocal8Bit();
        std::fputs(said.constData(), stderr);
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
    window->Prepare(commandLine);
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
