// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command line's questions to the running Corvane, and its history: answered on standard output for scripts,
// with no window.
namespace corvane {

struct QueryAnswer
{
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// One line per pending action, "Shutdown<TAB>2026-12-14 22:00:00<TAB>countdown", soonest first; "nothing pending"
// when there is none. Status 1 when no Corvane runs.
QueryAnswer StatusOfRunningInstance();
// Stops the running countdown: status 0 when one was stopped, 1 when none ran or no Corvane runs.
QueryAnswer CancelRunningCountdown();
// The history file as it stands.
QueryAnswer History();

} // namespace corvane
