// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace corvane::platform {

// What the user chose on a desktop notification.
enum class NotificationChoice
{
    Cancel,
    Show,
};

struct Notification
{
    QString summary;
    QString body;
    // Offer "Cancel" and "Show" where the notification server can show buttons.
    bool withChoices = false;
};

// Desktop notifications (org.freedesktop.Notifications on the session bus).
class Notifier
{
public:
    virtual ~Notifier() = default;

    // Sends without waiting for the server: the answer comes later through the event loop, or never. chosen runs
    // when the user presses one of the notification's buttons; undelivered runs once when no server took it (none
    // there, or none answered in time).
    virtual void Notify(const Notification& notification, std::function<void(NotificationChoice)> chosen,
                        std::function<void()> undelivered) = 0;
};

} // namespace corvane::platform
