// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Power.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The eight actions, by the index both action lists hold them in.
using ActionKind = qint16;

enum : ActionKind
{
    ActionShutdown = 0,
    ActionReboot = 1,
    ActionLogOff = 2,
    ActionBlackScreen = 3,
    ActionHibernate = 4,
    ActionSuspend = 5,
    ActionExecuteFile = 6,
    ActionDisplayMessage = 7,
    // Added after the eight first ones, so that the numbers and names files hold keep their meaning.
    ActionLockScreen = 8,
};

// Where an action to perform comes from.
enum class ActionOrigin
{
    Countdown,
    Task,
    CommandLine,
};

// One action to perform, with all it needs: the file and parameters of Execute File, the text of Display Message.
struct ActionRequest
{
    ActionKind kind = ActionShutdown;
    QString file;
    QString parameters;
    QString message;
    ActionOrigin origin = ActionOrigin::Countdown;
    int taskRow = 0;     // a task's position in the list when it fell due
    QString taskComment; // and its comment
};

// The inhibitors that hold this action back: logind's "shutdown" ones for Shutdown and Reboot, its "sleep" ones
// for Suspend and Hibernate; none for the others, which logind does not hold back.
QList<platform::Inhibitor> BlockersOf(int kind, const QList<platform::Inhibitor>& inhibitors);
// "Firefox: Downloading files (blocks)", one line for each; in English for the log, or translated for a window.
QStringList BlockerLines(const QList<platform::Inhibitor>& blockers, bool translated = false);

// Whence it comes, as the log, the history and --status name it: "countdown", "task 2 "Go home"", "command line".
QString OriginText(const ActionRequest& request);
QString TaskOriginText(int row, const QString& comment);

// The names stored in scheduled tasks, in English whatever the language: files, the log, the history and --status
// use them, and a name read from a file is compared with them.
const QStringList& ActionNames();
// The same names as the task list, the task editor and messages show them, in the user's language; "" outside the
// kinds. A list of them is indexed by kind: the stored name comes from the index, never from the shown text.
QString ActionShownName(int kind);
QStringList ShownActionNames();
// The shown name of a stored one; a name that names no action is shown as it is written.
QString ShownNameOf(const QString& storedName);
// The main window's list items (value 3 is written "Black screen" there), shown.
QStringList MainWindowActionItems();

// The action a stored name stands for, read as a hand-edited file may hold it: blanks around it and letter case do
// not count. None for a name that names no action, which must never be taken for one.
std::optional<ActionKind> ActionKindFromName(const QString& name);
// The same, with 0 for a name that names no action: for a choice the user sees and confirms, never for performing.
ActionKind ActionIndexFromName(const QString& name);
// The sentence that announces the action, without a full stop; "" outside 0..7.
QString ActionNotice(int kind);
// Shutdown, Reboot and Log Off end the session.
bool IsSessionEndingAction(int kind);

} // namespace corvane
