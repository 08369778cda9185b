// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace corvane::platform {

enum class WindowSystem
{
    X11,
    // The compositor alone places windows and tells the program nothing of a minimize made from the title bar.
    Wayland,
    Other, // no display, or Qt's offscreen windows
};

// The process and its place in the user's session.
class Session
{
public:
    virtual ~Session() = default;

    // True when this user already runs Corvane. The first caller keeps the claim until it ends.
    virtual bool IsAnotherInstanceRunning() = 0;
    // The words after the program's own path, joined by blanks; empty when there are none.
    virtual QString CommandLine() = 0;
    // Where the program keeps its files; it exists when this returns.
    virtual QString ProgramFolder() = 0;
    // Where the files that come with the program lie (help/index.html, the default timeservers.txt); read only,
    // ends in "/". It may be missing, as in a copy of the bare binary: callers treat its files as optional.
    virtual QString DataFolder() = 0;
    // The path that starts this program again, as the desktop's autostart would run it.
    virtual QString ProgramPath() = 0;
    // The options a new start of the program must keep to run as this one does: "--dry-run" when it was given.
    virtual QStringList ProgramOptions() = 0;
    // Ends the process at once: no window is unloaded and no further code runs.
    [[noreturn]] virtual void EndProcess(int exitCode) = 0;
    // Blocks the one thread; the tick stops meanwhile.
    virtual void Sleep(int milliseconds) = 0;

    virtual WindowSystem Windows() = 0;
    // The running instance, found on the session bus, brings its window forward; false when none answered (no
    // session bus, or an instance too busy or too old to say).
    virtual bool ActivateRunningInstance() = 0;
    // Makes this process the one the session bus knows as Corvane: a later ActivateRunningInstance calls
    // onActivate here. False only when another process already holds the name; without a session bus the lock
    // alone keeps one instance, and this answers true.
    virtual bool ServeActivation(std::function<void()> onActivate) = 0;
};

} // namespace corvane::platform
