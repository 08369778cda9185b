// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Queries.h"

#include "actions/History.h"
#include "platform/Platform.h"

namespace corvane {

namespace {

const QString kNoInstance = QStringLiteral("no Corvane runs for this user (or it did not answer)\n");

} // namespace

QueryAnswer StatusOfRunningInstance()
{
    const std::optional<QList<platform::PendingAction>> pending = platform::session().PendingOfRunningInstance();
    if (!pending) {
        return {1, {}, kNoInstance};
    }
    if (pending->isEmpty()) {
        return {0, QStringLiteral("nothing pending\n"), {}};
    }
    QString out;
    for (const platform::PendingAction& one : *pending) {
        out += QStringLiteral("%1\t%2\t%3\n")
                   .arg(one.action, one.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), one.origin);
    }
    return {0, out, {}};
}

QueryAnswer CancelRunningCountdown()
{
    const std::optional<bool> stopped = platform::session().CancelRunningCountdown();
    if (!stopped) {
        return {1, {}, kNoInstance};
    }
    if (!*stopped) {
        return {1, {}, QStringLiteral("no countdown runs\n")};
    }
    return {0, QStringLiteral("countdown stopped\n"), {}};
}

QueryAnswer History()
{
    return {0, ReadHistory(), {}};
}

} // namespace corvane
