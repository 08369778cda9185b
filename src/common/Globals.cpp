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
bool SelectingActionFile = false;
QString TaskFile;
QString TaskParameters;
QString TaskMessage;
bool IsFillingTaskEditor = false;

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
    SelectingActionFile = false;
    TaskFile.clear();
    TaskParameters.clear();
    TaskMessage.clear();
    IsFillingTaskEditor = false;
}

} // namespace corvane
