// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxActivity.h"

#include "common/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane::platform {

namespace {

const QString kProc = QStringLiteral("/proc");

// A watch by pidfd: the descriptor turns readable once the process has ended, whoever its parent is.
class PidfdWatch final : public QObject, public ProgramWatch
{
public:
    PidfdWatch(int pidfd, std::function<void()> ended) : m_pidfd(pidfd), m_ended(std::move(ended))
    {
        if (m_pidfd >= 0) {
            m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
            QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { Ended(); });
        } else {
            // Already gone: told from the event loop all the same, never from inside the call that asked.
            QTimer::singleShot(0, this, [this] { Ended(); });
        }
    }
    ~PidfdWatch() override
    {
        if (m_pidfd >= 0) {
            ::close(m_pidfd);
        }
    }

private:
    void Ended()
    {
        if (m_notifier) {
            m_notifier->setEnabled(false);
        }
        if (auto ended = std::exchange(m_ended, nullptr)) {
            ended();
        }
    }

    int m_pidfd;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_ended;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<RunningProgram> ReadProcess(const QString& procFolder, qint64 pid)
{
    const QString folder = procFolder + QLatin1Char('/') + QString::number(pid);
    const QByteArray stat = ReadAll(folder + QStringLiteral("/stat"));
    // "pid (name) state ppid ...": the name may hold blanks and parentheses; the last ")" ends it.
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = stat.mid(close + 2).simplified().split(' ');
    // From the state on, the start time is the 20th field.
    if (fields.size() < 20 || fields.at(0) == "Z" || fields.at(0) == "X") {
        return std::nullopt;
    }
    QByteArray words = ReadAll(folder + QStringLiteral("/cmdline"));
    if (words.isEmpty()) {
        return std::nullopt; // a kernel thread, or a process on its way out
    }
    while (words.endsWith('\0')) {
        words.chop(1);
    }
    RunningProgram program;
    program.pid = pid;
    program.started = fields.at(19).toULongLong();
    program.name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
    const qsizetype firstEnd = words.indexOf('\0');
    const QString first = QFileInfo(QString::fromUtf8(firstEnd < 0 ? words : words.left(firstEnd))).fileName();
    // The kernel keeps 15 bytes of the name; the program's own first word tells the rest.
    if (program.name.size() >= 15 && first.startsWith(program.name)) {
        program.name = first;
    }
    program.commandLine = QString::fromUtf8(words.replace('\0', ' '));
    return program;
}

QList<RunningProgram> LinuxActivity::UserPrograms()
{
    QList<RunningProgram> programs;
    const uint uid = ::getuid();
    const qint64 self = ::getpid();
    for (const QFileInfo& entry : QDir(kProc).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.fileName().toLongLong(&numeric);
        if (!numeric || pid == self || entry.ownerId() != uid) {
            continue;
        }
        if (std::optional<RunningProgram> program = ReadProcess(kProc, pid)) {
            programs.append(std::move(*program));
        }
    }
    std::sort(programs.begin(), programs.end(), [](const RunningProgram& a, const RunningProgram& b) {
        return a.started != b.started ? a.started > b.started : a.pid > b.pid;
    });
    return programs;
}

std::optional<RunningProgram> LinuxActivity::Find(const RunningProgram& program)
{
    std::optional<RunningProgram> now = ReadProcess(kProc, program.pid);
    return now && now->started == program.started ? now : std::nullopt;
}

std::unique_ptr<ProgramWatch> LinuxActivity::WatchProgram(const RunningProgram& program, std::function<void()> ended,
                                                          QString& error)
{
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(program.pid), 0));
    if (pidfd < 0 && errno != ESRCH) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcPlatform, "cannot watch process %lld: %s", program.pid, qUtf8Printable(error));
        return nullptr;
    }
    // The descriptor holds the process now: if the id still names the program chosen, its end is the one seen.
    if (pidfd >= 0 && !Find(program)) {
        ::close(pidfd);
        return std::make_unique<PidfdWatch>(-1, std::move(ended));
    }
    return std::make_unique<PidfdWatch>(pidfd, std::move(ended));
}

namespace {

std::optional<quint64> AskBus(const QString& service, const QString& path, const QString& interface,
                              const QString& method)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    // Asked each second while the wait runs: a desktop that hangs must not hold the tick up.
    constexpr int kTimeoutMs = 250;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    // Asking must not start a service of another desktop that happens to be installed.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const quint64 value = reply.arguments().constFirst().toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

std::optional<quint64> AskX11()
{
    // Under Wayland an X server (Xwayland) sees only its own clients' input: its idle time would be wrong.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        return std::nullopt;
    }
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_screensaver_id);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!extension || !extension->present || !screen) {
        return std::nullopt;
    }
    xcb_screensaver_query_info_reply_t* info = xcb_screensaver_query_info_reply(
        connection, xcb_screensaver_query_info(connection, screen->root), nullptr);
    if (!info) {
        return std::nullopt;
    }
    const quint64 idle = info->ms_since_user_input;
    std::free(info);
    return idle;
}

} // namespace

std::optional<quint64> LinuxActivity::Ask(IdleFrom source)
{
    switch (source) {
    case IdleFrom::Mutter:
        return AskBus(QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                      QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    case IdleFrom::ScreenSaver:
        // KDE answers in milliseconds; GNOME's screen saver refuses the call, and is asked through Mutter instead.
        return AskBus(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                      QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"));
    case IdleFrom::X11:
        return AskX11();
    case IdleFrom::None:
        break;
    }
    return std::nullopt;
}

std::optional<quint64> LinuxActivity::IdleMilliseconds()
{
    if (m_idleFrom != IdleFrom::None) {
        if (const std::optional<quint64> idle = Ask(m_idleFrom)) {
            return idle;
        }
        m_idleFrom = IdleFrom::None; // gone: the desktop restarted, or another took over
    }
    for (const IdleFrom source : {IdleFrom::Mutter, IdleFrom::ScreenSaver, IdleFrom::X11}) {
        if (const std::optional<quint64> idle = Ask(source)) {
            m_idleFrom = source;
            return idle;
        }
    }
    return std::nullopt;
}

QString LinuxActivity::IdleSource()
{
    switch (m_idleFrom) {
    case IdleFrom::Mutter:
        return QStringLiteral("GNOME");
    case IdleFrom::ScreenSaver:
        return QStringLiteral("KDE");
    case IdleFrom::X11:
        return QStringLiteral("X11");
    case IdleFrom::None:
        break;
    }
    return {};
}

} // namespace corvane::platform
