// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Session.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace corvane::platform {

class LinuxSession final : public Session
{
public:
    LinuxSession(QStringList words, bool dryRun) : m_words(std::move(words)), m_dryRun(dryRun) {}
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
    bool ServeActivation(std::function<void()> onActivate) override;

    // Where the per-user instance lock lives.
    static QString LockFilePath();

private:
    QStringList m_words;
    bool m_dryRun = false;
    std::unique_ptr<QObject> m_busObject;
    int m_lockFd = -1;
    int m_instanceAnswer = -1; // -1 not asked yet, else 0 or 1
};

} // namespace corvane::platform
