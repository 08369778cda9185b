// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvane::platform {

// One of the user's running programs, as the process list shows it. The process id alone may name another program
// once this one has ended; with the moment it started it names this one only.
struct RunningProgram
{
    qint64 pid = 0;
    QString name;        // "firefox-esr"
    QString commandLine; // its words joined by blanks
    quint64 started = 0; // when it started, in the kernel's clock ticks since boot
    friend bool operator==(const RunningProgram&, const RunningProgram&) = default;
};

// Watching a program end; destroying it stops watching.
class ProgramWatch
{
public:
    virtual ~ProgramWatch() = default;
};

// What the user's session does: the programs running, and how long nobody has touched the keyboard or mouse.
class Activity
{
public:
    virtual ~Activity() = default;

    // The user's own programs, newest first, this one left out.
    virtual QList<RunningProgram> UserPrograms() = 0;
    // The program as it runs now (its name and command line read afresh), when the very process still runs.
    virtual std::optional<RunningProgram> Find(const RunningProgram& program) = 0;
    // Watches the program without polling: ended runs once, from the event loop, when it ends, or soon after this
    // returns when it has ended already. Nothing and the reason in error when it cannot be watched.
    virtual std::unique_ptr<ProgramWatch> WatchProgram(const RunningProgram& program, std::function<void()> ended,
                                                       QString& error) = 0;

    // The milliseconds since the last keyboard or mouse input in the session, as the desktop counts them; nothing
    // when no source of it answers.
    virtual std::optional<quint64> IdleMilliseconds() = 0;
    // Where the idle time comes from ("GNOME", "KDE", "X11"); empty when none answers.
    virtual QString IdleSource() = 0;
};

} // namespace corvane::platform
