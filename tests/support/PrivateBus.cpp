// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace corvane::test {

namespace {
// Debian's interpreter: the one python3-dbusmock is installed for, whatever python3 is first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");
// The control interface that every dbusmock object serves beside the mocked one. MockCall sends
// AddMethod, GetCalls and ClearCalls there.
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Renders one recorded call argument for Calls(). A QDBusVariant is unwrapped once, a bool becomes
// true or false, and a string is quoted, so true, "true" and 1 stay distinguishable. Anything else
// uses QVariant::toString, so 5 prints as 5 and a type without a text form prints as nothing.
QString ArgText(const QVariant& value)
{
    QVariant v = value;
    if (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>()) {
        v = v.value<QDBusVariant>().variant();
    }
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (v.typeId() == QMetaType::QString) {
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    }
    return v.toString();
}
} // namespace

// Stops the mocks first, because StopMocks asks this daemon whether their names are gone. Only
// then is the daemon itself killed.
PrivateBus::~PrivateBus()
{
    StopMocks();
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

// --print-address=1 makes dbus-daemon write its address as one line to stdout. That line is then
// put into both the system and the session address variables, so either bus opened later in this
// process reaches this daemon. Returns true only if the system bus actually connects.
bool PrivateBus::Start()
{
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // Polls in 100 ms slices until a whole line is buffered or 5 s have passed, since the address
    // may arrive in pieces.
    while (!m_daemon.canReadLine() && timer.elapsed() < 5000) {
        m_daemon.waitForReadyRead(100);
    }
    // With no complete line, readLine gives nothing, the address ends up empty and Start fails.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        return false;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // The first systemBus() call in the process connects using the variable just set.
    return QDBusConnection::systemBus().isConnected();
}

// Polls every 50 ms for up to 10 s. It blocks the calling thread and runs no event loop.
bool PrivateBus::WaitForName(const QString& service)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (QDBusConnection::systemBus().interface()->isServiceRegistered(service).value()) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

// Runs dbusmock with a template on the system bus. The process and the service name are recorded
// before waiting, so StopMocks cleans them up even if the name never appears. The return value
// says only whether the name appeared within WaitForName's limit.
bool PrivateBus::StartTemplate(const QString& templateName, const QString& service, const QString& parameters)
{
    QStringList arguments = {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                             QStringLiteral("--template"), templateName};
    if (!parameters.isEmpty()) {
        arguments << QStringLiteral("--parameters") << parameters;
    }
    auto process = std::make_unique<QProcess>();
    // The mock's stderr goes to the test's output, while its stdout stays in the unread QProcess
    // buffer.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(kPython, arguments);
    m_mocks.push_back(std::move(process));
    m_services << service;
    return WaitForName(service);
}

// Without --system dbusmock registers on the session bus. WaitForName's system-bus query still
// sees the name because Start pointed both addresses at the same daemon.
bool PrivateBus::StartMock(const QString& service, const QString& path, const QString& interface)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(kPython, {QStringLiteral("-m"), QStringLiteral("dbusmock"), service, path, interface});
    m_mocks.push_back(std::move(process));
    m_services << service;
    return WaitForName(service);
}

// Each mock gets SIGTERM and 3 s to exit before SIGKILL.
void PrivateBus::StopMocks()
{
    for (auto& process : m_mocks) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    m_mocks.clear();
    // The names go with the processes; wait so the next mock does not race the old one's exit.
    QElapsedTimer timer;
    timer.start();
    auto* bus = QDBusConnection::systemBus().interface();
    const auto anyLeft = [&] {
        for (const QString& service : std::as_const(m_services)) {
            if (bus->isServiceRegistered(service).value()) {
                return true;
            }
        }
        return false;
    };
    // interface() can be null when the system bus never connected. Then there is nothing to wait
    // on and the loop is skipped.
    while (bus && timer.elapsed() < 5000 && anyLeft()) {
        QThread::msleep(20);
    }
    m_services.clear();
}

// A blocking call with a 10 s timeout. An error or timeout logs a warning and returns an invalid
// QVariant. A reply with no arguments returns true, so for void methods such as AddMethod or
// ClearCalls, isValid() alone tells success.
QVariant PrivateBus::MockCall(const QString& service, const QString& path, const QString& method,
                              const QVariantList& args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, kMockInterface, method);
    message.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("mock call %s failed: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        return {};
    }
    return reply.arguments().isEmpty() ? QVariant(true) : reply.arguments().constFirst();
}

bool PrivateBus::AddMethod(const QString& service, const QString& path, const QString& interface, const QString& name,
                           const QString& inSignature, const QString& outSignature, const QString& code)
{
    return MockCall(service, path, QStringLiteral("AddMethod"), {interface, name, inSignature, outSignature, code})
        .isValid();
}

// GetCalls returns an array of (timestamp, method, variant args) structures, read here in that
// order. The timestamp is dropped and each entry is formatted with ArgText. For example, a call
// with the single bool argument true, recorded under the method name Reboot, becomes Reboot(true),
// and a call with no arguments becomes Method().
QStringList PrivateBus::Calls(const QString& service, const QString& path)
{
    const QVariant reply = MockCall(service, path, QStringLiteral("GetCalls"), {});
    QStringList calls;
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        quint64 timestamp = 0;
        QString method;
        QVariantList args;
        argument.beginStructure();
        argument >> timestamp >> method;
        argument.beginArray();
        while (!argument.atEnd()) {
            QDBusVariant value;
            argument >> value;
            args << value.variant();
        }
        argument.endArray();
        argument.endStructure();
        QStringList argTexts;
        for (const QVariant& arg : args) {
            argTexts << ArgText(arg);
        }
        calls << QStringLiteral("%1(%2)").arg(method, argTexts.join(QStringLiteral(", ")));
    }
    argument.endArray();
    return calls;
}

// Ignores the result. A failure shows only as MockCall's warning.
void PrivateBus::ClearCalls(const QString& service, const QString& path)
{
    MockCall(service, path, QStringLiteral("ClearCalls"), {});
}

} // namespace corvane::test
