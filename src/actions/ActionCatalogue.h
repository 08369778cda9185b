// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

// The data argument of PerformAction when the action has no data of its own or the countdown's configured data is
// meant: "none" between two no-break spaces, which a message typed with ordinary spaces can never equal.
inline const QString NoDataMarker = QStringLiteral("\u00A0none\u00A0");

// The names stored in scheduled tasks and shown in the task list and the task editor.
const QStringList& ActionNames();
// The main window's list items (value 3 is written "Black screen" there).
const QStringList& MainWindowActionItems();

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
