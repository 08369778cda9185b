// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Activity.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/Notifier.h"
#include "platform/Power.h"
#include "platform/Session.h"
#include "platform/Shell.h"
#include "platform/Tray.h"

namespace corvane::platform {

// The backend in force. main.cpp installs the Linux one; tests install the recording one.
struct Backend
{
    // Each field starts null, and its accessor below ends the program if it is still null when
    // called.
    Power* power = nullptr;
    Clock* clock = nullptr;
    Session* session = nullptr;
    MessageBoxes* messageBoxes = nullptr;
    Autostart* autostart = nullptr;
    Locale* locale = nullptr;
    Shell* shell = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Mixer* mixer = nullptr;
    Tray* tray = nullptr;
    Notifier* notifier = nullptr;
    Activity* activity = nullptr;
};

// Copies all twelve pointers at once. It must run before any accessor is used.
void Install(const Backend& backend);
// The set as installed, null fields included, so callers can check whether a service exists
// without stopping the program.
const Backend& Installed();

// Each accessor returns its installed service, or ends the program through qFatal when that
// service is null.
Power& power();
Clock& clock();
Session& session();
MessageBoxes& messageBoxes();
Autostart& autostart();
Locale& locale();
Shell& shell();
FileDialogs& fileDialogs();
Mixer& mixer();
Tray& tray();
Notifier& notifier();
Activity& activity();

} // namespace corvane::platform
