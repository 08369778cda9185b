// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayTip.h"

#include "actions/ActionCatalogue.h"

namespace corvane {

QString TrayTip(int actionKind, std::optional<qint64> secondsToGo)
{
    const QString name = QStringLiteral("Corvane");
    if (!secondsToGo || actionKind < 0 || actionKind >= ActionNames().size()) {
        return name;
    }
    const qint64 seconds = qMax<qint64>(0, *secondsToGo);
    return QStringLiteral("%1: %2 in %3:%4:%5")
        .arg(name, ActionNames().at(actionKind))
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace corvane
