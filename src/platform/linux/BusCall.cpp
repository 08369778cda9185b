// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/BusCall.h"

#include <QDBusConnection>
#include <QStringList>

namespace corvane::platform {

namespace {

// Long enough for the user to answer a polkit password prompt.
constexpr int kCallTimeoutMs = 120 * 1000;

// Renders one argument for Describe: a bool as true or false, a string in double quotes, anything
// else through QVariant::toString, so a string "x" reads as "x" with its quotes and the number 0
// as 0.
QString ArgText(const QVariant& arg)
{
    if (arg.typeId() == QMetaType::Bool) {
        return arg.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (arg.typeId() == QMetaType::QString) {
        return QLatin1Char('"') + arg.toString() + QLatin1Char('"');
    }
    return arg.toString();
}

} // namespace

// Joins the rendered arguments with ", " inside parentheses after the service and method. Two
// service names are shortened to their daemon names, and any other service keeps its full bus
// name.
QString BusCall::Describe() const
{
    QStringList argTexts;
    for (const QVariant& arg : args) {
        argTexts << ArgText(arg);
    }
    QString who = service;
    if (service == QLatin1String("org.freedesktop.login1")) {
        who = QStringLiteral("logind");
    } else if (service == QLatin1String("org.freedesktop.timedate1")) {
        who = QStringLiteral("timedated");
    }
    QString what = method;
    // Only methods on the login1 Session interface get the "Session." prefix, which tells them
    // apart from the manager's methods of the same service: Lock there reads as "logind
    // Session.Lock()".
    if (interface == QLatin1String("org.freedesktop.login1.Session")) {
        what = QStringLiteral("Session.") + method;
    }
    return QStringLiteral("%1 %2(%3)").arg(who, what, argTexts.join(QStringLiteral(", ")));
}

// Builds the method call from the five fields and picks the system or session bus by call.bus.
QDBusMessage Send(const BusCall& call)
{
    QDBusMessage message = QDBusMessage::createMethodCall(call.service, call.path, call.interface, call.method);
    message.setArguments(call.args);
    // With interactive authorization allowed, the service may have polkit ask the user for a
    // password instead of refusing at once. This is why the timeout is so long.
    message.setInteractiveAuthorizationAllowed(true);
    QDBusConnection connection =
        call.bus == BusCall::Bus::System ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    // A bus that cannot be reached gives a made-up error reply whose name MeansAbsent counts as
    // absent, so callers treat it just like a missing service.
    if (!connection.isConnected()) {
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                                        QStringLiteral("bus not reachable"));
    }
    // Blocks the calling thread until the answer comes or the timeout ends. An error answer comes
    // back as a message whose type callers must check.
    return connection.call(message, QDBus::Block, kCallTimeoutMs);
}

// True for an exact name in the list, for any Spawn.* error, and for the two systemd unit errors.
// NameHasNoOwner gives true, while AccessDenied gives false.
bool MeansAbsent(const QString& errorName)
{
    static const QStringList absent = {
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
    };
    // A service the bus failed to start (not installed, masked) is as absent as one never there.
    return absent.contains(errorName) || errorName.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn.")) ||
           errorName == QLatin1String("org.freedesktop.systemd1.NoSuchUnit") ||
           errorName == QLatin1String("org.freedesktop.systemd1.UnitMasked");
}

} // namespace corvane::platform
