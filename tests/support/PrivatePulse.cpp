// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivatePulse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace corvane::test {

PrivatePulse::PrivatePulse()
    : m_dir(QDir::tempPath() + QStringLiteral("/corvane-pulse-XXXXXX")), m_previousServer(qgetenv("PULSE_SERVER")),
      m_hadServer(qEnvironmentVariableIsSet("PULSE_SERVER"))
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/home/.config"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/runtime"));
    // The server refuses a runtime folder that others may enter.
    QFile::setPermissions(m_dir.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It never exits by itself: when a test or benchmark dies without stopping it, it goes too.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

PrivatePulse::~PrivatePulse()
{
    Stop();
    if (m_hadServer) {
        qputenv("PULSE_SERVER", m_previousServer);
    } else {
        qunsetenv("PULSE_SERVER");
    }
}

bool PrivatePulse::Installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
}

QProcessEnvironment PrivatePulse::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "PULSE_COOKIE", "PULSE_CLIENTCONFIG",
                             "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_STATE_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    const QString home = m_dir.path() + QStringLiteral("/home");
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/runtime"));
    // The server would announce itself on the session bus.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/corvane-test-session-bus"));
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/corvane-test-system-bus"));
    environment.insert(QStringLiteral("PULSE_SERVER"), Server());
    return environment;
}

bool PrivatePulse::Start(const QStringList& sinks)
{
    if (!m_dir.isValid() || sinks.isEmpty() || Running()) {
        return false;
    }
    QStringList arguments = {
        // No default script: only the modules below. --system=no with a private HOME is what lets root run it.
        QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
        // A busy test machine must not get the server killed for its CPU time or raised above the tests.
        QStringLiteral("--no-cpu-limit"), QStringLiteral("--high-priority=no"), QStringLiteral("--realtime=no"),
        QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
        QStringLiteral("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(m_dir.path())};
    for (const QString& sink : sinks) {
        arguments << QStringLiteral("-L") << QStringLiteral("module-null-sink sink_name=%1").arg(sink);
    }
    m_daemon.setProcessEnvironment(Environment());
    m_daemon.start(QStringLiteral("pulseaudio"), arguments);
    if (!m_daemon.waitForStarted(5000)) {
        return false;
    }
    // The socket takes connections before the sinks are loaded, but answers only once they all are.
    QElapsedTimer timer;
    timer.start();
    while (!Pactl({QStringLiteral("set-default-sink"), sinks.constFirst()})) {
        if (!Running() || timer.elapsed() > 10000) {
            Stop();
            return false;
        }
        QThread::msleep(20);
    }
    qputenv("PULSE_SERVER", Server().toUtf8());
    return true;
}

void PrivatePulse::Stop()
{
    if (!Running()) {
        return;
    }
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

void PrivatePulse::Kill()
{
    if (Running()) {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

bool PrivatePulse::Pactl(const QStringList& arguments, QString* output) const
{
    QProcess pactl;
    pactl.setProcessEnvironment(Environment());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return false;
    }
    if (output) {
        *output = QString::fromUtf8(pactl.readAllStandardOutput());
    }
    return true;
}

} // namespace corvane::test
