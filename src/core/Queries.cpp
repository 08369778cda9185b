// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Queries.h"

#include "actions/History.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace corvane {

namespace {

QString NoInstance()
{
    // This goes to standard error whenever the session gives no answer at all.
    return QCoreApplication::translate("Queries", "no Corvane runs for this user (or it did not answer)") +
           QLatin1Char('\n');
}

} // namespace

QueryAnswer StatusOfRunningInstance()
{
    const std::optional<QList<platform::PendingAction>> pending = platform::session().PendingOfRunningInstance();
    // An empty optional means no instance answered; the answer is exit status 1 with nothing on
    // standard output.
    if (!pending) {
        return {1, {}, NoInstance()};
    }
    if (pending->isEmpty()) {
        return {0, QCoreApplication::translate("Queries", "nothing pending") + QLatin1Char('\n'), {}};
    }
    QString out;
    for (const platform::PendingAction& one : *pending) {
        // Each pending action becomes one tab-separated line: the action, its moment to the
        // second, and its origin, in the order the running instance lists them.
        out += QStringLiteral("%1\t%2\t%3\n")
                   .arg(one.action, one.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), one.origin);
    }
    return {0, out, {}};
}

QueryAnswer CancelRunningCountdown()
{
    const std::optional<bool> stopped = platform::session().CancelRunningCountdown();
    if (!stopped) {
        return {1, {}, NoInstance()};
    }
    // An instance was reached but had no countdown running: this still gives exit status 1, with
    // the reason on standard error.
    if (!*stopped) {
        return {1, {}, QCoreApplication::translate("Queries", "no countdown runs") + QLatin1Char('\n')};
    }
    return {0, QCoreApplication::translate("Queries", "countdown stopped") + QLatin1Char('\n'), {}};
}

QueryAnswer History()
{
    // The status is always 0, whatever ReadHistory returns.
    return {0, ReadHistory(), {}};
}

} // namespace corvane
