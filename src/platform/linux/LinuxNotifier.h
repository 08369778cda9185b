// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Notifier.h"

#include <QHash>
#include <QObject>

namespace corvane::platform {

// org.freedesktop.Notifications on the session bus, asked without ever waiting: GetCapabilities, then Notify, each
// answered through the event loop, and the buttons' ActionInvoked signal.
class LinuxNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    LinuxNotifier();
    ~LinuxNotifier() override;

    void Notify(const Notification& notification, std::function<void(NotificationChoice)> chosen,
                std::function<void()> undelivered) override;

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    void Send(const Notification& notification, bool withButtons, std::function<void(NotificationChoice)> chosen,
              std::function<void()> undelivered);

    bool m_listening = false;
    QHash<uint, std::function<void(NotificationChoice)>> m_waiting;
};

} // namespace corvane::platform
