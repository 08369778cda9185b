// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ApplicationBus.h"

#include <QtGlobal>

namespace corvane::platform {

ApplicationAdaptor::ApplicationAdaptor(QObject* object, std::function<void()> onActivate)
    : QDBusAbstractAdaptor(object), m_onActivate(std::move(onActivate))
{
}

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
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    if (m_onActivate) {
        m_onActivate();
    }
}

QVariantMap PlatformDataOfThisStart()
{
    QVariantMap data;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty()) {
        data.insert(QStringLiteral("activation-token"), token);
    }
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty()) {
        data.insert(QStringLiteral("desktop-startup-id"), id);
    }
    return data;
}

} // namespace corvane::platform
