// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Session.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace corvane::platform {

// Only declared here; the destructor is defined in the source file, so the unique_ptr below can
// delete it there.
class InstanceObject;

class LinuxSession final : public Session
{
public:
    LinuxSession(QStringList words, bool dryRun);
    ~LinuxSession() override;

    bool IsAnotherInstanceRunning() override;
    QString CommandLine() override;
    QString ProgramFolder() override;
    QString DataFolder() override;
    QString ProgramPath() override;
    QStringList ProgramOptions() override;
    [[noreturn]] void EndProcess(int exitCode) override;
    void Sleep(int milliseconds) override;
    WindowSystem Windows() override;
    bool ActivateRunningInstance() override;
    bool ServeInstance(InstanceService service) override;
    void AnnouncePendingChanged() override;
    std::optional<QList<PendingAction>> PendingOfRunningInstance() override;
    std::optional<bool> CancelRunningCountdown() override;

    // Where the per-user instance lock lives.
    static QString LockFilePath();

private:
    QStringList m_words;
    bool m_dryRun = false;
    // Made once, by the first ServeInstance call, and then kept; AnnouncePendingChanged does
    // nothing while this is still null.
    std::unique_ptr<InstanceObject> m_busObject;
    // Holds the flock taken by IsAnotherInstanceRunning; the destructor closes it, which frees the
    // lock for the next start.
    int m_lockFd = -1;
    // Caching the first answer means later calls neither reopen the file nor try to lock it again
    // while this instance holds it.
    int m_instanceAnswer = -1; // -1 not asked yet, else 0 or 1
};

} // namespace corvane::platform
