// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace corvane::platform {

// The program's well-known name on the session bus and the object that desktops and second starts talk to.
inline constexpr char kBusName[] = "io.github.corvane.Corvane";
inline constexpr char kObjectPath[] = "/io/github/corvane/Corvane";

// org.freedesktop.Application, as launchers and a second start call it. Every request brings the window forward:
// Corvane opens no files and has no actions to be reached this way.
class ApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(QObject* object, std::function<void()> onActivate);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    void Forward(const QVariantMap& platformData);

    std::function<void()> m_onActivate;
};

// What a start without words sends the running instance: the launcher's tokens, which let a Wayland compositor
// (activation-token) or an X11 window manager (desktop-startup-id) give the window the focus.
QVariantMap PlatformDataOfThisStart();

} // namespace corvane::platform
