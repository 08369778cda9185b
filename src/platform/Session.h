// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvane::platform {

// An action the running program is about to perform.
struct PendingAction
{
    QString action; // its name: "Shutdown", "Display Message"...
    QDateTime moment;
    QString origin; // "countdown", or "task 2 \"Go home\""
    // What a countdown waits for instead of a moment: "when firefox ends", "after 15 min idle"; its moment is then
    // not known.
    QString waitsFor;
    friend bool operator==(const PendingAction&, const PendingAction&) = default;
};

// What the running program offers other processes of the user's session.
struct InstanceService
{
    std::function<void()> activate;                 // bring the window forward
    std::function<QList<PendingAction>()> pending;  // the running countdown and the next due task
    std::function<bool()> cancel;                   // stop the running countdown; false when none ran
};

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
    // Makes this process the one the session bus knows as Corvane, answering later starts, scripts and the desktop
    // through service. False only when another process already holds the name; without a session bus the lock
    // alone keeps one instance, and this answers true.
    virtual bool ServeInstance(InstanceService service) = 0;
    // Tells listeners on the session bus that what is pending has changed.
    virtual void AnnouncePendingChanged() = 0;
    // What the running instance has pending; nullopt when none answered.
    virtual std::optional<QList<PendingAction>> PendingOfRunningInstance() = 0;
    // Stops the running instance's countdown: whether one was stopped; nullopt when none answered.
    virtual std::optional<bool> CancelRunningCountdown() = 0;
};

} // namespace corvane::platform
