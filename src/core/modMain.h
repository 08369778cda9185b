// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

struct MainResult
{
    // False when the process is to end now with exitCode; true when the main window is open.
    bool windowOpen = false;
    int exitCode = 0;
    QString error; // for standard error, when the process ends with a failure
};

// The program's entry: refuses a second copy, performs a power word, or prepares and shows the main window.
MainResult Main();

// The folder with exactly one "/" at its end.
QString FolderPath(const QString& folder);

// Builds and shows the main window; false when there is no graphical display to show it on.
bool InitMainWindow();

} // namespace corvane
