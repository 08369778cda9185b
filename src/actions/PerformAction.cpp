// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out any action, the countdown's or a scheduled task's.
#include "actions/PerformAction.h"

#include "actions/ActionCatalogue.h"
#include "actions/History.h"
#include "actions/frmBlack.h"
#include "actions/frmConfirm.h"
#include "actions/frmMessagebox.h"
#include "actions/modShutdown.h"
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
    const auto tell = [&request](const QString& message) {
        Log(request, QStringLiteral("failed: ") + QString(message).replace(QStringLiteral("\r\n"), QString()));
        platform::messageBoxes().Show(message, QStringLiteral("Corvane"), platform::MessageIcon::Information);
    };
    if (file.trimmed().isEmpty()) {
        tell(QStringLiteral("No file selected!"));
        return;
    }
    const platform::ShellResult result = platform::shell().Run(file, request.parameters);
    const QString line = QStringLiteral("\r\n") + file;
    switch (result.outcome) {
    case platform::ShellOutcome::Started:
        Log(request, QStringLiteral("started"));
        break;
    case platform::ShellOutcome::NoApplication:
        tell(QStringLiteral("There is no program associated with the file: ") + line);
        break;
    case platform::ShellOutcome::NotFound:
        tell(QStringLiteral("File which should be executed now does not exist!"));
        break;
    case platform::ShellOutcome::ProgramFailed:
        // A program that is there but would not start is no missing file: saying so would send the user looking
        // for the wrong fault.
        tell(QStringLiteral("The program could not be started: ") + line);
        break;
    case platform::ShellOutcome::NotExecutable:
        tell(QStringLiteral("The file is not executable. To let it run, make it executable with chmod +x or in its "
                            "Properties: ") +
             line);
        break;
    case platform::ShellOutcome::FolderWithoutApplication:
        tell(QStringLiteral("This is a folder, and no program is set up to open folders: ") + line);
        break;
    case platform::ShellOutcome::ApplicationFailed:
        tell((result.detail.isEmpty()
                  ? QStringLiteral("The program that opens this file could not be started: ")
                  : QStringLiteral("%1, the program that opens this file, could not be started: ").arg(result.detail)) +
             line);
        break;
    case platform::ShellOutcome::NeedsShell:
        tell((result.detail == QLatin1String("\"")
                  ? QStringLiteral("A double quote in the command is not closed: ")
                  : QStringLiteral("Commands run without a shell, so %1 means nothing in them. Put it in double quotes "
                                   "to pass it on as it is, or put the command in a script: ")
                        .arg(result.detail)) +
             line);
        break;
    }
}

void DisplayMessage(const QString& message)
{
    auto* window = new frmMessagebox();
    window->SetMessage(message);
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
    Guarded([&context] {
        if (context.countdownRunning()) {
            context.stopCountdown();
        }
    });
    Guarded([] {
        if (frmBlack* black = frmBlack::Instance()) {
            black->xShowCursor();
            black->close();
        }
    });
    if (IsSessionEndingAction(kind)) {
        if (context.confirmShutdown() && ConfirmAction(kind)) {
            Log(request, QStringLiteral("cancelled in the confirmation window"));
            return;
        }
        Guarded([&context] { LaunchPreShutdownProgram(context); });
    }
    const bool force = context.forceShutdown();
    const auto failed = [&request](const QString& message) {
        Log(request, QStringLiteral("failed: ") + message);
        platform::messageBoxes().Show(message, QStringLiteral("Corvane"), platform::MessageIcon::Critical);
    };
    const auto done = [&request](bool forced) {
        Log(request, forced ? QStringLiteral("requested, forced") : QStringLiteral("requested"));
    };
    // The program ends once the session is on its way out. A request the system refused (a polkit prompt
    // cancelled, an inhibitor, no logind) is told instead: vanishing then would look like success.
    const auto endSession = [&failed, &done](platform::PowerOperation end, bool forced, const QString& name) {
        if (platform::power().Perform(end, forced)) {
            done(forced);
            QuitProgram();
            return;
        }
        failed(name + QStringLiteral(" has failed. Your system refused the request or doesn't support it."));
    };
    switch (kind) {
    case ActionShutdown:
        endSession(platform::PowerOperation::PowerOff, force, QStringLiteral("Shutdown"));
        break;
    case ActionReboot:
        endSession(platform::PowerOperation::Reboot, force, QStringLiteral("Reboot"));
        break;
    case ActionLogOff:
        endSession(platform::PowerOperation::LogOff, false, QStringLiteral("Log off"));
        break;
    case ActionBlackScreen:
        CloseDataWindows();
        frmBlack::Load()->Open();
        Log(request, QStringLiteral("shown"));
        break;
    case ActionHibernate:
        if (platform::power().Hibernate(force)) {
            done(force);
        } else {
            failed(QStringLiteral("Hibernate has failed. Your system doesn't support this feature."));
        }
        break;
    case ActionSuspend:
        if (platform::power().Suspend(force)) {
            done(force);
        } else {
            failed(QStringLiteral("Suspend has failed. Your system doesn't support this feature."));
        }
        break;
    case ActionExecuteFile:
        ExecuteFile(request);
        break;
    case ActionDisplayMessage:
        DisplayMessage(request.message);
        Log(request, QStringLiteral("shown"));
        break;
    default:
        Log(request, QStringLiteral("not performed: no such action"));
        break;
    }
}

void LaunchPreShutdownProgram(const ActionContext& context)
{
    const auto [program, parameters] = context.preShutdownProgram();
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
        context.window->setWindowTitle(QStringLiteral("Waiting ") + wait + QStringLiteral(" seconds!"));
        context.window->repaint();
    }
    platform::session().Sleep(int(RoundHalfEven(LeadingNumber(wait))) * 1000);
}

} // namespace corvane
