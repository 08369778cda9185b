// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Globals.h"

namespace corvane {

QString AppFolder;
QString SettingsPath;
bool IsQuitting = false;
bool IsStarting = false;
qint16 OpenWindowCount = 0;
bool ConfirmShutdown = false;
bool ConfirmCancelled = false;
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
bool TrayIconShown = false;
bool IsExitingFromTray = false;

void ResetProcessValues()
{
    AppFolder.clear();
    SettingsPath.clear();
    IsQuitting = false;
    IsStarting = false;
    OpenWindowCount = 0;
    ConfirmShutdown = false;
    ConfirmCancelled = false;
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
    TrayIconShown = false;
    IsExitingFromTray = false;
}

} // namespace corvane
