// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Session.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace corvane::platform {

// The program's well-known name on the session bus and the object that desktops, second starts and scripts talk
// to.
inline constexpr char kBusName[] = "io.github.corvane.Corvane";
inline constexpr char kObjectPath[] = "/io/github/corvane/Corvane";
inline constexpr char kInterface[] = "io.github.corvane.Corvane1";

// One pending action as the bus carries it, (sss): the action, its moment as ISO 8601 local time, its origin.
struct BusPendingAction
{
    QString action;
    QString moment;
    QString origin;
};
QDBusArgument& operator<<(QDBusArgument& argument, const BusPendingAction& pending);
const QDBusArgument& operator>>(const QDBusArgument& argument, BusPendingAction& pending);

// The object on the bus. Its own interface, io.github.corvane.Corvane1, answers scripts: Status() a(sss), Cancel()
// b and the PendingChanged signal. Only the user's own processes are answered: a session bus may be reachable by
// others (one opened on a TCP address, or a daemon with a loose policy), and Cancel drops the user's shutdown.
class InstanceObject final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.corvane.Corvane1")

public:
    explicit InstanceObject(InstanceService service);

    const InstanceService& Service() const { return m_service; }

public Q_SLOTS:
    QList<corvane::platform::BusPendingAction> Status();
    bool Cancel();

Q_SIGNALS:
    void PendingChanged();

private:
    bool CallerIsThisUser();

    InstanceService m_service;
};

// org.freedesktop.Application, as launchers and a second start call it. Every request brings the window forward:
// Corvane opens no files and has no actions to be reached this way.
class ApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(InstanceObject* object);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    void Forward(const QVariantMap& platformData);

    InstanceObject* m_object;
};

// What a start without words sends the running instance: the launcher's tokens, which let a Wayland compositor
// (activation-token) or an X11 window manager (desktop-startup-id) give the window the focus.
QVariantMap PlatformDataOfThisStart();

void RegisterBusTypes();

} // namespace corvane::platform

Q_DECLARE_METATYPE(corvane::platform::BusPendingAction)
