// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/modShutdown.h"

#include "common/Globals.h"
#include "platform/Platform.h"
#include "shell/frmMain.h"

namespace corvane {

void QuitProgram()
{
    IsQuitting = true;
    if (frmMain* window = frmMain::Instance()) {
        window->close();
    }
    platform::session().EndProcess(0);
}

} // namespace corvane
