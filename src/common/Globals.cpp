// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Globals.h"

namespace corvane {

QString AppFolder;
QString SettingsPath;
bool ConfirmShutdown = false;
QString ActionFile;
QString ActionFileParameters;
QString ActionMessage;
QString PreShutdownProgram;
QString PreShutdownParameters;
QString TaskFile;
QString TaskParameters;

void ResetProcessValues()
{
    AppFolder.clear();
    SettingsPath.clear();
    ConfirmShutdown = false;
    ActionFile.clear();
    ActionFileParameters.clear();
    ActionMessage.clear();
    PreShutdownProgram.clear();
    PreShutdownParameters.clear();
    TaskFile.clear();
    TaskParameters.clear();
}

} // namespace corvane
