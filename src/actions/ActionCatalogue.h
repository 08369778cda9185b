// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

// The index of the first name equal to the text, letter case significant; 0 for anything else.
ActionKind ActionIndexFromName(const QString& name);
// The sentence that announces the action, without a full stop; "" outside 0..7.
QString ActionNotice(int kind);
// Shutdown, Reboot and Log Off end the session.
bool IsSessionEndingAction(int kind);

} // namespace corvane
