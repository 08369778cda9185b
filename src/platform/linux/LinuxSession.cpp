// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxSession.h"

#include "common/Log.h"
#include "corvane/BuildSettings.h"
#include "platform/linux/ApplicationBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::platform {

LinuxSession::LinuxSession(QStringList words, bool dryRun) : m_words(std::move(words)), m_dryRun(dryRun) {}

LinuxSession::~LinuxSession()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

namespace {

// A folder nobody else can put a file in: ours, and closed to the writing of our group and of others. Only then
// does a lock file found there tell of this user's own instance.
bool IsPrivateFolder(const QString& path)
{
    if (!QDir::isAbsolutePath(path)) {
        return false;
    }
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString ConfigLockFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/corvane");
}

} // namespace

QString LinuxSession::LockFilePath()
{
    // A relative runtime folder would move with the working folder, and one others may write to lets another user
    // plant or hold the lock: two instances would then run every task twice. The user's own config folder is the
    // place the lock can always be kept.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = IsPrivateFolder(runtimeDir) ? runtimeDir : ConfigLockFolder();
    return QDir(folder).filePath(QStringLiteral("corvane.lock"));
}

bool LinuxSession::IsAnotherInstanceRunning()
{
    if (m_instanceAnswer >= 0) {
        return m_instanceAnswer == 1;
    }
    const QString lockFile = LockFilePath();
    const QString folder = QFileInfo(lockFile).path();
    if (!QFileInfo::exists(folder)) {
        // Only the config folder can be missing here; made before anything else of ours lands in it, it is made
        // private, as a runtime folder is.
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    // flock is released by the kernel however the holder ends, SIGKILL included, so a stale file never
    // blocks a start. O_CLOEXEC keeps programs we launch from inheriting the claim.
    const QByteArray path = QFile::encodeName(lockFile);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat info
    {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_uid != ::getuid()) {
        // A lock file we cannot use tells nothing about another instance; running twice is the lesser harm
        // than refusing to run at all.
        if (fd >= 0) {
            ::close(fd);
        }
        m_instanceAnswer = 0;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        m_instanceAnswer = held ? 1 : 0;
        return held;
    }
    m_lockFd = fd;
    m_instanceAnswer = 0;
    return false;
}

QString LinuxSession::CommandLine()
{
    return m_words.join(QLatin1Char(' '));
}

QString LinuxSession::ProgramFolder()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QFileInfo exeFolderInfo(exeFolder);
    if (QFileInfo::exists(QDir(exeFolder).filePath(QStringLiteral("portable"))) && exeFolderInfo.isWritable()) {
        return exeFolder;
    }
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(configFolder);
    return configFolder;
}

QString LinuxSession::DataFolder()
{
    const QDir exeFolder(QCoreApplication::applicationDirPath());
    // A build tree, or a folder unpacked anywhere, carries its data beside the program.
    if (QFileInfo::exists(exeFolder.filePath(QStringLiteral("help/index.html")))) {
        return exeFolder.path() + QLatin1Char('/');
    }
    // Installed: <prefix>/bin/corvane reads <prefix>/share/corvane/, whatever the prefix, so /usr, /usr/local and
    // /opt/corvane all work without the prefix being built in.
    return QDir::cleanPath(exeFolder.filePath(QLatin1String(build::kDataFolderFromBinary))) + QLatin1Char('/');
}

QString LinuxSession::ProgramPath()
{
    return QCoreApplication::applicationFilePath();
}

QStringList LinuxSession::ProgramOptions()
{
    // A user trying Corvane safely must not get real actions from the next login's start.
    return m_dryRun ? QStringList{QStringLiteral("--dry-run")} : QStringList{};
}

void LinuxSession::EndProcess(int exitCode)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

void LinuxSession::Sleep(int milliseconds)
{
    QThread::msleep(ulong(qMax(0, milliseconds)));
}

WindowSystem LinuxSession::Windows()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return WindowSystem::Other;
    }
    const QString name = QGuiApplication::platformName();
    if (name.startsWith(QLatin1String("wayland"))) {
        return WindowSystem::Wayland;
    }
    return name == QLatin1String("xcb") ? WindowSystem::X11 : WindowSystem::Other;
}

namespace {

// A call to the running instance, which only it may answer: the bus must not start one for us. It answers from its
// event loop, even while one of its message boxes is open; it stops answering only while it waits on a program
// before shutting down.
QDBusMessage AskRunningInstance(const QString& interface, const QString& method, const QVariantList& arguments = {})
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no session bus"));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kBusName), QLatin1String(kObjectPath), interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    constexpr int kWaitMs = 5000;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPlatform, "The running Corvane did not answer %s on the session bus: %s", qPrintable(method),
               qPrintable(reply.errorName()));
    }
    return reply;
}

} // namespace

bool LinuxSession::ActivateRunningInstance()
{
    return AskRunningInstance(QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"),
                              {PlatformDataOfThisStart()})
               .type() == QDBusMessage::ReplyMessage;
}

std::optional<QList<PendingAction>> LinuxSession::PendingOfRunningInstance()
{
    RegisterBusTypes();
    const QDBusMessage reply = AskRunningInstance(QLatin1String(kInterface), QStringLiteral("Status"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    QList<BusPendingAction> carried;
    reply.arguments().constFirst().value<QDBusArgument>() >> carried;
    QList<PendingAction> pending;
    for (const BusPendingAction& one : std::as_const(carried)) {
        pending.append({one.action, QDateTime::fromString(one.moment, Qt::ISODate), one.origin});
    }
    return pending;
}

std::optional<bool> LinuxSession::CancelRunningCountdown()
{
    const QDBusMessage reply = AskRunningInstance(QLatin1String(kInterface), QStringLiteral("Cancel"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply.arguments().constFirst().toBool();
}

bool LinuxSession::ServeInstance(InstanceService service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return true;
    }
    if (!m_busObject) {
        RegisterBusTypes();
        m_busObject = std::make_unique<InstanceObject>(std::move(service));
        new ApplicationAdaptor(m_busObject.get());
        if (!bus.registerObject(QLatin1String(kObjectPath), m_busObject.get(),
                                QDBusConnection::ExportAdaptors | QDBusConnection::ExportAllSlots |
                                    QDBusConnection::ExportAllSignals)) {
            qCWarning(lcPlatform, "Could not offer %s on the session bus", kObjectPath);
        }
    }
    if (bus.registerService(QLatin1String(kBusName))) {
        return true;
    }
    // Nobody holds the name when the bus refused it for another reason (a policy): the lock decides alone then.
    const QDBusReply<bool> held = bus.interface()->isServiceRegistered(QLatin1String(kBusName));
    return !(held.isValid() && held.value());
}

void LinuxSession::AnnouncePendingChanged()
{
    if (m_busObject) {
        emit m_busObject->PendingChanged();
    }
}

} // namespace corvane::platform
