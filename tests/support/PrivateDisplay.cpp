// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateDisplay.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace corvane::test {

namespace {

// setChildProcessModifier runs in the child between fork and exec, so the death signal is armed
// before trayer or Xvfb even starts and cannot be missed.
void EndWithParent(QProcess& process)
{
    // Neither server nor tray host ends by itself: when a test dies without stopping them, they go too.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Does nothing if the process is not running. Otherwise it sends SIGTERM, allows 5 s, then sends
// SIGKILL and waits up to 2 s more.
void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

// Checks first, then tests the deadline, sleeping 50 ms between tries. A check that passes late
// still counts, and with 10000 ms it runs roughly two hundred times before giving up.
template <typename Check> bool WaitFor(Check check, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!check()) {
        if (waited.elapsed() > milliseconds) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

} // namespace

// The modifiers must be set before start() to apply. The tray host's stdout and stderr are merged,
// so the readAll in StartTrayHost reports both when the panel never shows.
PrivateDisplay::PrivateDisplay()
{
    EndWithParent(m_server);
    EndWithParent(m_trayHost);
    m_trayHost.setProcessChannelMode(QProcess::MergedChannels);
}

// Stops the tray host before the server, since the host is a client of that server.
PrivateDisplay::~PrivateDisplay()
{
    Stop(m_trayHost);
    Stop(m_server);
}

// -displayfd 1 makes Xvfb pick a free display number and write it to stdout. If it writes "3\n",
// the name becomes ":3". -noreset keeps the server from resetting when its last client disconnects
// between tests. Returns "" on success, otherwise the reason.
QString PrivateDisplay::StartServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        return QStringLiteral("Xvfb is not installed (Debian package xvfb; scripts/setup installs it)");
    }
    // The server writes the display number it found free to the descriptor once it takes connections.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(5000)) {
        return QStringLiteral("Xvfb did not start: %1").arg(m_server.errorString());
    }
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    // The number can arrive in pieces, so output is accumulated until a newline. The loop stops
    // early if the server exits.
    while (!number.contains('\n') && waited.elapsed() < 10000 && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        return QStringLiteral("Xvfb gave no display number");
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return {};
}

// Requires StartServer first, because Environment() uses m_name as DISPLAY.
QString PrivateDisplay::StartTrayHost()
{
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty()) {
        return QStringLiteral("trayer is not installed (Debian package trayer; scripts/setup installs it)");
    }
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1")); // GTK would look for a session bus
    m_trayHost.setProcessEnvironment(environment);
    m_trayHost.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                              QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                              QStringLiteral("--width"), QStringLiteral("200"), QStringLiteral("--heighttype"),
                              QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("32")});
    if (!m_trayHost.waitForStarted(5000)) {
        return QStringLiteral("trayer did not start: %1").arg(m_trayHost.errorString());
    }
    // Its panel is shown once the tray in it has claimed the screen's tray selection.
    if (!WaitFor([this] { return Viewable(TrayPanel()); }, 10000)) {
        // Reads the merged stdout and stderr captured so far, to explain the failure.
        return QStringLiteral("trayer showed no panel: %1").arg(QString::fromLocal8Bit(m_trayHost.readAll()));
    }
    return {};
}

QProcessEnvironment PrivateDisplay::Environment() const
{
    return Environment(QProcessEnvironment::systemEnvironment());
}

// WAYLAND_DISPLAY is removed and QT_QPA_PLATFORM is forced to xcb, so a Qt program cannot pick
// Wayland. DBUS_SYSTEM_BUS_ADDRESS is left as base has it.
QProcessEnvironment PrivateDisplay::Environment(QProcessEnvironment base) const
{
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    base.insert(QStringLiteral("DISPLAY"), m_name);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                QStringLiteral("unix:path=/nonexistent/corvane-test-session-bus"));
    return base;
}

// Counts a 10 s timeout, a crash or a nonzero exit code as failure and kills the tool. output is
// written only on success and left untouched otherwise.
bool PrivateDisplay::Tool(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    return true;
}

// Tool's result is not checked: on failure the listing stays empty, so every caller's pattern
// fails to match and the caller reports "none" or false.
QString PrivateDisplay::Windows(const QStringList& arguments) const
{
    QString listing;
    Tool(QStringLiteral("xwininfo"), arguments, &listing);
    return listing;
}

// -root -children lists the root's direct children, which are the top-level windows since no
// window manager reparents them. The title is escaped, so a "." in it matches only a dot. The
// first matching line in listing order wins.
QString PrivateDisplay::TopLevel(const QString& title) const
{
    // 0x400006 "Corvane 3.62": ("corvane" "corvane")  468x402+278+183  +278+183
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"%1\":").arg(QRegularExpression::escape(title)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(Windows({QStringLiteral("-root"), QStringLiteral("-children")}));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Matches lines whose class pair has windowClass as its second string. Each candidate costs one
// more xwininfo run to check its map state.
QStringList PrivateDisplay::ViewableTopLevels(const QString& windowClass) const
{
    const QRegularExpression line(
        QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\(\"[^\"]*\" \"%1\"\\)").arg(QRegularExpression::escape(windowClass)),
        QRegularExpression::MultilineOption);
    QStringList windows;
    auto it = line.globalMatch(Windows({QStringLiteral("-root"), QStringLiteral("-children")}));
    while (it.hasNext()) {
        const QString window = it.next().captured(1);
        if (Viewable(window)) {
            windows << window;
        }
    }
    return windows;
}

// An empty id returns false without running a tool. A window that does not exist makes xwininfo
// fail, which leaves the listing empty and also gives false.
bool PrivateDisplay::Viewable(const QString& window) const
{
    return !window.isEmpty() &&
           Windows({QStringLiteral("-id"), window}).contains(QStringLiteral("Map State: IsViewable"));
}

// Trayer's own top-level window, recognised by the title "panel" and the class pair ("panel"
// "trayer").
QString PrivateDisplay::TrayPanel() const
{
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"panel\": \\(\"panel\" \"trayer\"\\)"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(Windows({QStringLiteral("-root"), QStringLiteral("-children")}));
    return match.hasMatch() ? match.captured(1) : QString();
}

// -tree lists the whole subtree under the panel, so an icon matches at any depth inside it, mapped
// or not. With no panel, the list is empty.
QStringList PrivateDisplay::DockedIcons(const QString& windowClass) const
{
    const QString panel = TrayPanel();
    if (panel.isEmpty()) {
        return {};
    }
    const QRegularExpression line(
        QStringLiteral("^\\s*(0x[0-9a-f]+) .*\\(\"[^\"]*\" \"%1\"\\)").arg(QRegularExpression::escape(windowClass)),
        QRegularExpression::MultilineOption);
    QStringList icons;
    auto it = line.globalMatch(Windows({QStringLiteral("-tree"), QStringLiteral("-id"), panel}));
    while (it.hasNext()) {
        icons << it.next().captured(1);
    }
    return icons;
}

} // namespace corvane::test
