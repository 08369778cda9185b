// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modMain.h"

#include "common/Globals.h"
#include "common/Guard.h"
#include "core/PowerWords.h"
#include "platform/Platform.h"
#include "shell/frmMain.h"

#include <QApplication>

#include <cstdio>

namespace corvane {

using namespace platform;

MainResult Main()
{
    if (session().IsAnotherInstanceRunning()) {
        IsQuitting = true;
        messageBoxes().Show(QStringLiteral("Corvane is already running!"), QStringLiteral("Corvane"),
                            MessageIcon::Information);
        return {false, 0};
    }

    const QString commandLine = session().CommandLine();
    if (!commandLine.trimmed().isEmpty()) {
        if (const PowerWord* word = PowerWordIn(commandLine)) {
            // A failed power operation is not reported: the process ends just the same.
            Guarded([word] { PerformPowerWord(*word); });
            return {false, 0};
        }
    }

    Guarded([] {
        AppFolder = session().ProgramFolder();
        if (!AppFolder.endsWith(QLatin1Char('/'))) {
            AppFolder += QLatin1Char('/');
        }
    });
    SettingsPath = AppFolder + QStringLiteral("settings.ini");
    IsQuitting = false;
    IsStarting = true;

    if (!InitMainWindow()) {
        return {false, 1};
    }
    return {true, 0};
}

bool InitMainWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fputs("corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                   stderr);
        return false;
    }
    frmMain* window = frmMain::Create();
    window->setWindowTitle(QStringLiteral("Corvane 3.62"));
    window->show();
    IsStarting = false;
    return true;
}

} // namespace corvane
