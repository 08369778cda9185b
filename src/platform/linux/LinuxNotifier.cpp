// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace corvane::platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// Action keys sent in Notify's action list and matched against ActionInvoked's key; any other key
// that arrives is ignored.
const QString kCancelKey = QStringLiteral("cancel");
const QString kShowKey = QStringLiteral("show");
// A server that has not answered by then is taken as absent: the warning goes elsewhere while it still helps.
constexpr int kReplyTimeoutMs = 5000;

// Calls back on the answer or its timeout; the caller never waits.
template <typename Done> void CallAsync(const QString& method, const QVariantList& args, QObject* owner, Done done)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(args);
    // The watcher is parented to owner, and the lambda is connected with owner as context, so if
    // owner is destroyed first the callback never runs.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, kReplyTimeoutMs), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, done] {
        // Deferred deletion, because this runs inside the watcher's own finished signal and the
        // reply is still read on the next line.
        watcher->deleteLater();
        // A timeout or failed call gives an error message here rather than ReplyMessage, which is
        // why every callback checks the type.
        done(QDBusMessage(watcher->reply()));
    });
}
} // namespace

LinuxNotifier::LinuxNotifier() = default;

LinuxNotifier::~LinuxNotifier() = default;

void LinuxNotifier::Notify(const Notification& notification, std::function<void(NotificationChoice)> chosen,
                           std::function<void()> undelivered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus, undelivered runs at once, before Notify returns, rather than from the
    // event loop.
    if (!bus.isConnected()) {
        if (undelivered) {
            undelivered();
        }
        return;
    }
    // The signals are hooked up only once, on the first Notify that finds the bus connected. The
    // empty service name matches any sender, so other programs' notifications arrive too, and
    // m_waiting filters them by id.
    if (!m_listening) {
        m_listening = true;
        bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
    }
    // No buttons are wanted, so the GetCapabilities round trip is skipped and chosen is never
    // stored.
    if (!notification.withChoices) {
        Send(notification, false, std::move(chosen), std::move(undelivered));
        return;
    }
    // Asked each time: the server may change while the program runs.
    CallAsync(QStringLiteral("GetCapabilities"), {}, this,
              [this, notification, chosen = std::move(chosen), undelivered = std::move(undelivered)](
                  const QDBusMessage& reply) {
                  // An error or timeout from GetCapabilities counts as undelivered, and Notify is
                  // then never called.
                  if (reply.type() != QDBusMessage::ReplyMessage) {
                      if (undelivered) {
                          undelivered();
                      }
                      return;
                  }
                  // A missing or malformed first argument gives an empty list, which means the
                  // notification is sent without buttons.
                  const QStringList capabilities = reply.arguments().value(0).toStringList();
                  Send(notification, capabilities.contains(QStringLiteral("actions")), chosen, undelivered);
              });
}

void LinuxNotifier::Send(const Notification& notification, bool withButtons,
                         std::function<void(NotificationChoice)> chosen, std::function<void()> undelivered)
{
    QStringList actions;
    if (withButtons) {
        // The list alternates each key with its visible label.
        actions << kCancelKey << tr("Cancel") << kShowKey << tr("Show");
    }
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                            {QStringLiteral("desktop-entry"), QStringLiteral("io.github.corvane.Corvane")}};
    // These follow Notify's argument order: app name, replaces-id 0 for a new notification, icon,
    // summary, body, actions, hints, and expire timeout -1, which leaves the timeout to the
    // server.
    const QVariantList args{QStringLiteral("Corvane"), uint(0), QStringLiteral("corvane"), notification.summary,
                            notification.body, actions, hints, int(-1)};
    CallAsync(QStringLiteral("Notify"), args, this,
              [this, withButtons, chosen = std::move(chosen), undelivered = std::move(undelivered)](
                  const QDBusMessage& reply) {
                  if (reply.type() != QDBusMessage::ReplyMessage) {
                      if (undelivered) {
                          undelivered();
                      }
                      return;
                  }
                  if (withButtons && chosen) {
                      // The first reply argument is the id the server assigned. The callback is
                      // kept only when buttons were offered.
                      m_waiting.insert(reply.arguments().value(0).toUInt(), chosen);
                  }
              });
}

void LinuxNotifier::ActionInvoked(uint id, const QString& actionKey)
{
    // Ids not in m_waiting are ignored: another program's notification, or one already closed or
    // cancelled.
    const auto it = m_waiting.constFind(id);
    if (it == m_waiting.constEnd()) {
        return;
    }
    // The callback is copied before the entry can be removed, so it can still be called
    // afterwards.
    const std::function<void(NotificationChoice)> chosen = it.value();
    // Cancel ends the wait. Show keeps the entry, so Show may be chosen again until the
    // notification closes.
    if (actionKey == kCancelKey) {
        m_waiting.remove(id);
        chosen(NotificationChoice::Cancel);
    } else if (actionKey == kShowKey) {
        chosen(NotificationChoice::Show);
    }
}

void LinuxNotifier::NotificationClosed(uint id, uint /*reason*/)
{
    // A close for any reason drops the callback without calling it.
    m_waiting.remove(id);
}

} // namespace corvane::platform
