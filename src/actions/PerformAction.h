// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actions/ActionCatalogue.h"

#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace corvane {

// What carrying out an action needs from the main window and its sections, read when it is needed.
struct ActionContext
{
    QWidget* window = nullptr; // its title tells of the wait after the pre-shutdown program
    std::function<void()> saveSchedule;
    std::function<bool()> countdownRunning;
    std::function<void()> stopCountdown;
    std::function<bool()> forceShutdown;
    std::function<bool()> confirmShutdown;
    std::function<bool()> launchProgramEnabled;
    // The program launched before a session-ending action, and its parameters.
    std::function<std::pair<QString, QString>()> preShutdownProgram;
    std::function<QString()> waitAfterLaunch;
};

// Carries out an action: the countdown's, or a scheduled task's once the due check has changed the list.
void PerformAction(const ActionContext& context, const ActionRequest& request);

// Opens the pre-shutdown program, when one is chosen and enabled, and holds the whole program still for the chosen
// number of seconds.
void LaunchPreShutdownProgram(const ActionContext& context);

} // namespace corvane
