// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayTip.h"

#include "actions/ActionCatalogue.h"
#include "countdown/Countdown.h"

namespace corvane {

QString TrayTip(int actionKind, std::optional<qint64> secondsToGo, const QString& waitsFor)
{
    const QString name = QStringLiteral("Corvane");
    if (actionKind < 0 || actionKind >= ActionNames().size()) {
        return name;
    }
    if (!waitsFor.isEmpty()) {
        return QStringLiteral("%1: %2 %3").arg(name, ActionNames().at(actionKind), waitsFor);
    }
    if (!secondsToGo) {
        return name;
    }
    return QStringLiteral("%1: %2 in %3").arg(name, ActionNames().at(actionKind), TimeLeftText(*secondsToGo));
}

} // namespace corvane
