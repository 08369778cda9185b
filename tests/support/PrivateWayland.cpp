// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateWayland.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace corvane::test {

PrivateWayland::PrivateWayland()
{
    // Weston does not end by itself: when a test dies without stopping it, it goes too, and its clients (the
    // shell's panel, the input method) with it once their connection breaks.
    m_weston.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Into a file, which never fills up as an unread pipe would and stops the compositor.
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
}

PrivateWayland::~PrivateWayland()
{
    m_control.abort();
    if (m_weston.state() != QProcess::NotRunning) {
        m_weston.terminate();
        if (!m_weston.waitForFinished(5000)) {
            m_weston.kill();
            m_weston.waitForFinished(2000);
        }
    }
}

QString PrivateWayland::Start(const QString& module)
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        return QStringLiteral("weston is not installed (Debian package weston; scripts/setup installs it)");
    }
    if (!QFileInfo(module).isFile()) {
        return QStringLiteral("the Weston module %1 was not built").arg(module);
    }
    if (!m_runtime.isValid()) {
        return QStringLiteral("no runtime folder: %1").arg(m_runtime.errorString());
    }
    m_socket = QStringLiteral("wayland-corvane-test");
    const QString control = m_runtime.filePath(QStringLiteral("control"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("CORVANE_WESTON_CONTROL"), control);
    m_weston.setProcessEnvironment(environment);
    m_weston.setStandardOutputFile(m_runtime.filePath(QStringLiteral("weston.log")));
    // No configuration file: the user's weston.ini stays out. No idle time: the shell would lock the screen after
    // five minutes.
    m_weston.start(weston,
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + m_socket,
                    QStringLiteral("--width=1024"), QStringLiteral("--height=768"), QStringLiteral("--no-config"),
                    QStringLiteral("--idle-time=0"), QStringLiteral("--modules=") + module});
    if (!m_weston.waitForStarted(5000)) {
        return QStringLiteral("weston did not start: %1").arg(m_weston.errorString());
    }
    // The module listens once the compositor's own socket is there and the shell loaded.
    const QDeadlineTimer deadline(20000);
    while (m_control.state() != QLocalSocket::ConnectedState) {
        if (m_weston.state() == QProcess::NotRunning || deadline.hasExpired()) {
            return QStringLiteral("weston gave no control socket: %1").arg(Log());
        }
        m_control.connectToServer(control);
        if (!m_control.waitForConnected(200)) {
            m_control.abort();
            QThread::msleep(50);
        }
    }
    if (Output().isEmpty()) {
        return QStringLiteral("weston has no output: %1").arg(Log());
    }
    return {};
}

QProcessEnvironment PrivateWayland::Environment(QProcessEnvironment base) const
{
    base.remove(QStringLiteral("DISPLAY"));
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Qt 6.4's Wayland plugin leaves a few objects behind at exit, which a sanitized program ending through main()
    // (a second start) reports as leaks and so fails.
    const QString suppressions = QStringLiteral("suppressions=") + QStringLiteral(CORVANE_WAYLAND_LSAN);
    const QString options = base.value(QStringLiteral("LSAN_OPTIONS"));
    base.insert(QStringLiteral("LSAN_OPTIONS"), options.isEmpty() ? suppressions : options + QLatin1Char(':') + suppressions);
    return base;
}

std::optional<QStringList> PrivateWayland::Ask(const QString& command)
{
    if (m_control.state() != QLocalSocket::ConnectedState) {
        return std::nullopt;
    }
    m_control.write(command.toUtf8() + '\n');
    m_control.flush();
    QStringList lines;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        while (m_control.canReadLine()) {
            const QString line = QString::fromUtf8(m_control.readLine()).chopped(1);
            if (line == QLatin1String("end")) {
                return lines;
            }
            lines << line;
        }
        if (!m_control.waitForReadyRead(int(deadline.remainingTime())) &&
            m_control.state() != QLocalSocket::ConnectedState) {
            break;
        }
    }
    return std::nullopt;
}

QList<PrivateWayland::Window> PrivateWayland::Windows()
{
    QList<Window> windows;
    for (const QString& line : Ask(QStringLiteral("windows")).value_or(QStringList())) {
        // window pid state stack x y width height flags app_id title
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 11 || fields[0] != QLatin1String("window")) {
            continue;
        }
        Window window;
        window.pid = fields[1].toLongLong();
        window.state = fields[2];
        window.stack = fields[3].toInt();
        window.geometry = QRect(fields[4].toInt(), fields[5].toInt(), fields[6].toInt(), fields[7].toInt());
        if (fields[8] != QLatin1String("-")) {
            window.flags = fields[8].split(QLatin1Char(','));
        }
        window.appId = fields[9];
        window.title = fields[10];
        windows << window;
    }
    return windows;
}

std::optional<PrivateWayland::Window> PrivateWayland::Titled(const QString& title)
{
    for (const Window& window : Windows()) {
        if (window.title == title) {
            return window;
        }
    }
    return std::nullopt;
}

QRect PrivateWayland::Output()
{
    for (const QString& line : Ask(QStringLiteral("outputs")).value_or(QStringList())) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 5 && fields[0] == QLatin1String("output")) {
            return QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
        }
    }
    return {};
}

bool PrivateWayland::Keys(const QList<int>& codes)
{
    QStringList words{QStringLiteral("key")};
    for (const int code : codes) {
        words << QString::number(code);
    }
    const std::optional<QStringList> answer = Ask(words.join(QLatin1Char(' ')));
    return answer && answer->isEmpty(); // an error comes as a line
}

QString PrivateWayland::Log() const
{
    QFile log(m_runtime.filePath(QStringLiteral("weston.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

} // namespace corvane::test
