// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What became of each action, kept for the user who asks afterwards why the machine went down at 22:00.
namespace corvane {

// $XDG_STATE_HOME/corvane/history.log, ~/.local/state/corvane/history.log when that is unset or not absolute.
QString HistoryPath();

// One line, "2026-12-14 22:00:00<TAB>Shutdown<TAB>countdown<TAB>requested", at the end of the history, which keeps
// its last 1000 lines. The file is replaced whole, so a crash or a full disk leaves the old history, never half a
// line. False when it could not be written; the action goes on regardless.
bool AppendHistory(const QString& action, const QString& origin, const QString& result);

// The history as it stands; empty when there is none yet.
QString ReadHistory();

} // namespace corvane
