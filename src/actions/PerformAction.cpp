// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out any action, the countdown's or a scheduled task's.
#include "actions/PerformAction.h"

#include "actions/ActionCatalogue.h"
#include "actions/History.h"
#include "actions/frmBlack.h"
#include "actions/frmConfirm.h"
#include "actions/frmMessagebox.h"
#include "actions/modShutdown.h"
#include "common/Bilingual.h"
#include "common/Guard.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "kit/Windows.h"
#include "platform/Platform.h"

#include <QWidget>

namespace corvane {

namespace {

// "Execute File "/usr/bin/backup"": what is performed.
QString What(const ActionRequest& request)
{
    // A kind outside the names list, such as 12, reads "action 12" instead of failing.
    QString what = ActionNames().value(request.kind, QStringLiteral("action %1").arg(request.kind));
    if (request.kind == ActionExecuteFile) {
        what += QStringLiteral(" \"%1\"").arg(request.file);
    }
    return what;
}

// The journal's line and the history's: "Shutdown from task 2 "Go home": requested".
void Log(const ActionRequest& request, const QString& outcome)
{
    qCInfo(lcAction, "%s from %s: %s", qUtf8Printable(What(request)), qUtf8Printable(OriginText(request)),
           qUtf8Printable(outcome));
    Guarded([&] { AppendHistory(What(request), OriginText(request), outcome); });
}

void ExecuteFile(const ActionRequest& request)
{
    const QString& file = request.file;
    const auto tell = [&request](const Bilingual& message) {
        // The message carries "\r\n" before the file name so that the name sits on its own line in
        // the box; the log drops it, so "…file: \r\n/path" becomes "…file: /path".
        Log(request, QStringLiteral("failed: ") + QString(message.english).replace(QStringLiteral("\r\n"), QString()));
        platform::messageBoxes().Show(message.shown, QStringLiteral("Corvane"), platform::MessageIcon::Information);
    };
    // A blank or whitespace-only file name is never passed to the shell.
    if (file.trimmed().isEmpty()) {
        tell(Bilingual("PerformAction", "No file selected!"));
        return;
    }
    const platform::ShellResult result = platform::shell().Run(file, request.parameters);
    const QString line = QStringLiteral("\r\n") + file;
    // Only Started is logged as a success; every other outcome is logged as "failed:" and shown in
    // an information box.
    switch (result.outcome) {
    case platform::ShellOutcome::Started:
        Log(request, QStringLiteral("started"));
        break;
    case platform::ShellOutcome::NoApplication:
        tell(Bilingual("PerformAction", "There is no program associated with the file: %1").arg(line));
        break;
    case platform::ShellOutcome::NotFound:
        tell(Bilingual("PerformAction", "File which should be executed now does not exist!"));
        break;
    case platform::ShellOutcome::ProgramFailed:
        // A program that is there but would not start is no missing file: saying so would send the user looking
        // for the wrong fault.
        tell(Bilingual("PerformAction", "The program could not be started: %1").arg(line));
        break;
    case platform::ShellOutcome::NotExecutable:
        tell(Bilingual("PerformAction",
                       "The file is not executable. To let it run, make it executable with chmod +x or "
                       "in its Properties: %1")
                 .arg(line));
        break;
    case platform::ShellOutcome::FolderWithoutApplication:
        tell(Bilingual("PerformAction", "This is a folder, and no program is set up to open folders: %1").arg(line));
        break;
    case platform::ShellOutcome::ApplicationFailed:
        // The detail, when present, names the program that should have opened the file.
        tell(result.detail.isEmpty()
                 ? Bilingual("PerformAction", "The program that opens this file could not be started: %1").arg(line)
                 : Bilingual("PerformAction", "%1, the program that opens this file, could not be started: %2")
                       .arg(result.detail)
                       .arg(line));
        break;
    case platform::ShellOutcome::NeedsShell:
        // A detail of a single double quote means an unclosed quote; any other detail is the shell
        // character that was found, quoted in the message.
        tell(result.detail == QLatin1String("\"")
                 ? Bilingual("PerformAction", "A double quote in the command is not closed: %1").arg(line)
                 : Bilingual("PerformAction",
                             "Commands run without a shell, so %1 means nothing in them. Put it in "
                             "double quotes to pass it on as it is, or put the command in a script: %2")
                       .arg(result.detail)
                       .arg(line));
        break;
    }
}

void DisplayMessage(const QString& message)
{
    auto* window = new frmMessagebox();
    window->SetMessage(message);
    // Data windows are closed before the message is shown. The message is made topmost only when
    // no modal window is open.
    CloseDataWindows();
    window->show();
    if (OpenModalWindows() == 0) {
        SetTopmost(window, true);
    }
}

} // namespace

void PerformAction(const ActionContext& context, const ActionRequest& request)
{
    const int kind = request.kind;
    // The due check has removed or stamped the task: the file holds that before the action can end anything.
    if (request.origin == ActionOrigin::Task) {
        Guarded([&context] { context.saveSchedule(); });
    }
    // The countdown is stopped only when it is running.
    Guarded([&context] {
        if (context.countdownRunning()) {
            context.stopCountdown();
        }
    });
    Guarded([] {
        // The cursor is shown again before the black screen closes.
        if (frmBlack* black = frmBlack::Instance()) {
            black->xShowCursor();
            black->close();
        }
    });
    // Asked before the confirmation, so that it can name them, and the failure message after.
    QList<platform::Inhibitor> blockers;
    // Empty for any kind other than Shutdown, Reboot, Suspend or Hibernate, so only those can name
    // blockers.
    Guarded([&blockers, kind] { blockers = BlockersOf(kind, platform::power().Inhibitors()); });
    if (IsSessionEndingAction(kind)) {
        // A true result from ConfirmAction ends the request as cancelled. Log Off is never offered
        // as forced, whatever the setting says. The pre-shutdown program runs only after the
        // confirmation has passed.
        if (context.confirmShutdown() && ConfirmAction(kind, blockers, context.forceShutdown() && kind != ActionLogOff)) {
            Log(request, QStringLiteral("cancelled in the confirmation window"));
            return;
        }
        Guarded([&context] { LaunchPreShutdownProgram(context); });
    }
    const bool force = context.forceShutdown();
    // What held it back, in place of a refusal that names nobody.
    QStringList holding;
    // Only blocking inhibitors are named in a refusal; delaying ones cannot cause it.
    for (const platform::Inhibitor& one : std::as_const(blockers)) {
        if (one.mode == QLatin1String("block")) {
            holding << one.who + QStringLiteral(" (") + one.why + QLatin1Char(')');
        }
    }
    // With no blocker, the usual text is kept; with one, it becomes "It is held back by Firefox
    // (Downloading files)."
    const auto refusal = [&holding](const Bilingual& usual) {
        return holding.isEmpty()
                   ? usual
                   : Bilingual("PerformAction", "It is held back by %1.").arg(holding.join(QStringLiteral(", ")));
    };
    // The log keeps the English text and the box shows the translated one, as a critical message.
    const auto failed = [&request](const Bilingual& message) {
        Log(request, QStringLiteral("failed: ") + message.english);
        platform::messageBoxes().Show(message.shown, QStringLiteral("Corvane"), platform::MessageIcon::Critical);
    };
    // The log and the history keep who held it back even when it went ahead: a delay, or a block overridden.
    const QString heldBy = blockers.isEmpty()
                               ? QString()
                               : QStringLiteral("; held back by ") + BlockerLines(blockers).join(QStringLiteral(", "));
    // For example "requested, forced; held back by Firefox: Downloading files (blocks)".
    const auto done = [&request, &heldBy](bool forced) {
        Log(request, (forced ? QStringLiteral("requested, forced") : QStringLiteral("requested")) + heldBy);
    };
    // The program ends once the session is on its way out. A request the system refused (a polkit prompt
    // cancelled, an inhibitor, no logind) is told instead: vanishing then would look like success.
    // failure: "Shutdown has failed. %1", %1 saying why.
    const auto endSession = [&failed, &done, &refusal](platform::PowerOperation end, bool forced, Bilingual failure) {
        // The program quits only after a success has been logged. On failure, the %1 in the
        // failure text is filled with the refusal.
        if (platform::power().Perform(end, forced)) {
            done(forced);
            QuitProgram();
            return;
        }
        failed(
            failure.arg(refusal(Bilingual("PerformAction", "Your system refused the request or doesn't support it."))));
    };
    switch (kind) {
    case ActionShutdown:
        endSession(platform::PowerOperation::PowerOff, force, Bilingual("PerformAction", "Shutdown has failed. %1"));
        break;
    case ActionReboot:
        endSession(platform::PowerOperation::Reboot, force, Bilingual("PerformAction", "Reboot has failed. %1"));
        break;
    case ActionLogOff:
        // Log off always passes false, whatever the force setting.
        endSession(platform::PowerOperation::LogOff, false, Bilingual("PerformAction", "Log off has failed. %1"));
        break;
    case ActionBlackScreen:
        CloseDataWindows();
        frmBlack::Load()->Open();
        Log(request, QStringLiteral("shown"));
        break;
    case ActionHibernate:
        // Hibernate and Suspend log success but do not quit, so the program is still running on
        // resume.
        if (platform::power().Hibernate(force)) {
            done(force);
        } else {
            failed(Bilingual("PerformAction", "Hibernate has failed. %1")
                       .arg(refusal(Bilingual("PerformAction", "Your system doesn't support this feature."))));
        }
        break;
    case ActionSuspend:
        if (platform::power().Suspend(force)) {
            done(force);
        } else {
            failed(Bilingual("PerformAction", "Suspend has failed. %1")
                       .arg(refusal(Bilingual("PerformAction", "Your system doesn't support this feature."))));
        }
        break;
    case ActionExecuteFile:
        ExecuteFile(request);
        break;
    case ActionDisplayMessage:
        DisplayMessage(request.message);
        Log(request, QStringLiteral("shown"));
        break;
    case ActionLockScreen:
        // Locking takes no force flag, and its failure names no blockers.
        if (platform::power().LockScreen()) {
            Log(request, QStringLiteral("requested"));
        } else {
            failed(Bilingual("PerformAction", "Lock Screen has failed. Your system doesn't support this feature."));
        }
        break;
    default:
        // Any kind outside 0..8 is logged and nothing is performed.
        Log(request, QStringLiteral("not performed: no such action"));
        break;
    }
}

void LaunchPreShutdownProgram(const ActionContext& context)
{
    const auto [program, parameters] = context.preShutdownProgram();
    // With no program, or with launching disabled, there is neither a launch nor a wait.
    if (program.trimmed().isEmpty() || !context.launchProgramEnabled()) {
        return;
    }
    using enum platform::ShellOutcome;
    const platform::ShellOutcome result = platform::shell().Run(program, parameters).outcome;
    // Like a missing file and a missing association, these say why nothing could be opened: nothing runs to wait for.
    if (result == NoApplication || result == NotFound || result == NotExecutable ||
        result == FolderWithoutApplication || result == ApplicationFailed || result == NeedsShell) {
        return;
    }
    const QString wait = context.waitAfterLaunch();
    if (context.window) {
        // The title shows the wait text as stored, before it is parsed, and repaint makes it
        // visible before the sleep blocks.
        context.window->setWindowTitle(QCoreApplication::translate("PerformAction", "Waiting %1 seconds!").arg(wait));
        context.window->repaint();
    }
    // The leading number of the wait text, rounded, is turned into milliseconds; the sleep blocks
    // the whole program for that long.
    platform::session().Sleep(int(RoundHalfEven(LeadingNumber(wait))) * 1000);
}

} // namespace corvane
