// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace corvane::test {

// A PulseAudio server of the caller's own: null sinks and a socket in a temporary folder, its own HOME and
// runtime folder there too, no session bus, so neither the machine's sound server nor root's files are touched.
// Start() points this process's PULSE_SERVER at it; the destructor stops it and restores the old value.
class PrivatePulse
{
public:
    PrivatePulse();
    ~PrivatePulse();
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    // Whether the pulseaudio and pactl programs are installed.
    static bool Installed();

    // Starts the server with a null sink of each name, the first the default, and waits until it answers. Starting
    // again after Stop() or Kill() gives a fresh server at the same address.
    bool Start(const QStringList& sinks);
    void Stop();
    // Ends it as a crash would, its socket left behind.
    void Kill();
    bool Running() const { return m_daemon.state() != QProcess::NotRunning; }
    QString Server() const { return QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/native"); }

    // pactl against this server; false when it failed. Its standard output goes to output.
    bool Pactl(const QStringList& arguments, QString* output = nullptr) const;

private:
    QProcessEnvironment Environment() const;

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_previousServer;
    bool m_hadServer = false;
};

} // namespace corvane::test
