// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <QtGlobal>

namespace corvane::platform {

namespace {
// Install copies the backend here. Each accessor reads its pointer at call time, so the next call
// sees a new install.
Backend g_backend;

// A missing service stops the program with a message naming it, such as "no mixer backend
// installed", instead of letting it be dereferenced as null.
template <typename T> T& Require(T* service, const char* name)
{
    if (!service) {
        qFatal("corvane: no %s backend installed", name);
    }
    return *service;
}
} // namespace

void Install(const Backend& backend)
{
    // Replaces the whole set. A field left null here makes its accessor fail afterwards, even if
    // an earlier install filled it.
    g_backend = backend;
}

const Backend& Installed()
{
    return g_backend;
}

Power& power()
{
    return Require(g_backend.power, "power");
}

Clock& clock()
{
    return Require(g_backend.clock, "clock");
}

Session& session()
{
    return Require(g_backend.session, "session");
}

MessageBoxes& messageBoxes()
{
    return Require(g_backend.messageBoxes, "message box");
}

Autostart& autostart()
{
    return Require(g_backend.autostart, "autostart");
}

Locale& locale()
{
    return Require(g_backend.locale, "locale");
}

Shell& shell()
{
    return Require(g_backend.shell, "shell");
}

FileDialogs& fileDialogs()
{
    return Require(g_backend.fileDialogs, "file dialog");
}

Mixer& mixer()
{
    return Require(g_backend.mixer, "mixer");
}

Tray& tray()
{
    return Require(g_backend.tray, "tray");
}

Notifier& notifier()
{
    return Require(g_backend.notifier, "notifier");
}

Activity& activity()
{
    return Require(g_backend.activity, "activity");
}

} // namespace corvane::platform
