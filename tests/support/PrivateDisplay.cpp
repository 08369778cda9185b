// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateDisplay.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

namespace corvane::test {

PrivateDisplay::PrivateDisplay()
{
    // It never exits by itself: when a test dies without stopping it, it goes too.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

PrivateDisplay::~PrivateDisplay()
{
    Stop();
}

bool PrivateDisplay::Installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool PrivateDisplay::Start()
{
    if (m_server.state() != QProcess::NotRunning) {
        return false;
    }
    // -displayfd: the server takes the first display number whose lock it gets, and writes it to its standard
    // output once it accepts connections; no number is guessed, none raced for with other tests, no sleep.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000)) {
        return false;
    }
    QByteArray said;
    const QDeadlineTimer deadline(30000);
    while (!said.contains('\n') && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
        m_server.waitForReadyRead(100);
        said += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!said.contains('\n') || !ok) {
        qWarning().noquote() << "Xvfb did not start:" << m_server.readAllStandardError();
        Stop();
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

void PrivateDisplay::Stop()
{
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(2000);
    }
}

QProcessEnvironment PrivateDisplay::Environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("DISPLAY"), m_display);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    base.remove(QStringLiteral("XAUTHORITY"));
    return base;
}

bool PrivateDisplay::Xdotool(const QStringList& arguments, QString* output, int timeoutMs) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(timeoutMs) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0) {
        qWarning().noquote() << "xdotool" << arguments.join(QLatin1Char(' '))
                             << "failed:" << xdotool.readAllStandardError();
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return false;
    }
    if (output) {
        *output = QString::fromUtf8(xdotool.readAllStandardOutput());
    }
    return true;
}

} // namespace corvane::test
