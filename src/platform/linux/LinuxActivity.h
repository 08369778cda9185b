// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Activity.h"

namespace corvane::platform {

// Programs from /proc, watched through a pidfd; the idle time from the desktop that counts it: Mutter's IdleMonitor
// on GNOME, org.freedesktop.ScreenSaver on KDE, the X11 screen saver extension elsewhere on X11.
class LinuxActivity final : public Activity
{
public:
    QList<RunningProgram> UserPrograms() override;
    std::optional<RunningProgram> Find(const RunningProgram& program) override;
    std::unique_ptr<ProgramWatch> WatchProgram(const RunningProgram& program, std::function<void()> ended,
                                               QString& error) override;
    std::optional<quint64> IdleMilliseconds() override;
    QString IdleSource() override;

    enum class IdleFrom
    {
        None,
        Mutter,
        ScreenSaver,
        X11,
    };

private:
    std::optional<quint64> Ask(IdleFrom source);

    IdleFrom m_idleFrom = IdleFrom::None;
};

// The program /proc tells of under pid, when it runs: its name, command line and start; nothing for a process that
// has ended, a zombie or a kernel thread.
std::optional<RunningProgram> ReadProcess(const QString& procFolder, qint64 pid);

} // namespace corvane::platform
