// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/modShutdown.h"

#include "common/ProgramFolder.h"
#include "kit/Windows.h"
#include "platform/Platform.h"

#include <QWidget>

namespace corvane {

void QuitProgram()
{
    // The main window is closed for good first, so its unload handling runs before the process
    // ends with exit code 0.
    CloseMainWindowForGood();
    platform::session().EndProcess(0);
}

} // namespace corvane
