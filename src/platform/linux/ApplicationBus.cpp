// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ApplicationBus.h"

#include "common/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QtGlobal>

#include <unistd.h>

namespace corvane::platform {

// Writes the three strings as one structure, which gives the (sss) signature. The field order must
// match operator>> below.
QDBusArgument& operator<<(QDBusArgument& argument, const BusPendingAction& pending)
{
    argument.beginStructure();
    argument << pending.action << pending.moment << pending.origin;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusPendingAction& pending)
{
    argument.beginStructure();
    argument >> pending.action >> pending.moment >> pending.origin;
    argument.endStructure();
    return argument;
}

// Must run before these types cross the bus, so that QtDBus can carry Status()'s a(sss) reply.
void RegisterBusTypes()
{
    qDBusRegisterMetaType<BusPendingAction>();
    qDBusRegisterMetaType<QList<BusPendingAction>>();
}

InstanceObject::InstanceObject(InstanceService service) : m_service(std::move(service)) {}

bool InstanceObject::CallerIsThisUser()
{
    // A call made directly inside the process carries no bus message, and it is answered.
    if (!calledFromDBus()) {
        return true;
    }
    // Asks the bus daemon which Unix user owns the sender's name. An invalid reply, where the
    // daemon cannot tell, counts as another user.
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid()) {
        return true;
    }
    qCWarning(lcPlatform, "Refused a call from %s, which is not this user's", qPrintable(message().service()));
    // Once an error reply is sent, the slot's return value is ignored, so the caller sees
    // AccessDenied instead of an empty list or false.
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only this user's own programs may ask Corvane"));
    return false;
}

QList<BusPendingAction> InstanceObject::Status()
{
    QList<BusPendingAction> answer;
    // A refused caller, or a service without a pending callback, gets an empty list.
    if (!CallerIsThisUser() || !m_service.pending) {
        return answer;
    }
    // A wait has no moment, and an invalid QDateTime gives empty text. Its origin then carries the
    // condition: "countdown" with "when firefox ends" becomes "countdown, when firefox ends".
    for (const PendingAction& pending : m_service.pending()) {
        // Scripts read (sss): a wait for a program or for inactivity has no moment, and tells its condition with
        // its origin.
        answer.append({pending.action, pending.moment.toLocalTime().toString(Qt::ISODate),
                       pending.waitsFor.isEmpty() ? pending.origin
                                                  : pending.origin + QStringLiteral(", ") + pending.waitsFor});
    }
    return answer;
}

bool InstanceObject::Cancel()
{
    // False covers three cases: a refused caller, a service without cancel, and a countdown that
    // was not running.
    if (!CallerIsThisUser() || !m_service.cancel) {
        return false;
    }
    return m_service.cancel();
}

ApplicationAdaptor::ApplicationAdaptor(InstanceObject* object) : QDBusAbstractAdaptor(object), m_object(object) {}

void ApplicationAdaptor::Activate(const QVariantMap& platformData)
{
    Forward(platformData);
}

void ApplicationAdaptor::Open(const QStringList& /*uris*/, const QVariantMap& platformData)
{
    Forward(platformData);
}

void ApplicationAdaptor::ActivateAction(const QString& /*actionName*/, const QVariantList& /*parameter*/,
                                        const QVariantMap& platformData)
{
    Forward(platformData);
}

void ApplicationAdaptor::Forward(const QVariantMap& platformData)
{
    // Qt's Wayland plugin hands this token to the compositor at the next activation of a window; without it a
    // compositor that prevents focus stealing only marks the window as wanting attention.
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    // Only a non-empty token overwrites the environment variable.
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    // With an empty activate callback, the request is still answered but does nothing.
    if (m_object->Service().activate) {
        m_object->Service().activate();
    }
}

QVariantMap PlatformDataOfThisStart()
{
    QVariantMap data;
    // Only tokens found in this process's environment are sent. A start with neither token sends
    // an empty map.
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty()) {
        data.insert(QStringLiteral("activation-token"), token);
    }
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty()) {
        data.insert(QStringLiteral("desktop-startup-id"), id);
    }
    return data;
}

} // namespace corvane::platform
