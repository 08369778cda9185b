// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayTip.h"

#include "actions/ActionCatalogue.h"
#include "countdown/Countdown.h"

#include <QCoreApplication>

namespace corvane {

QString TrayTip(int actionKind, std::optional<qint64> secondsToGo)
{
    const QString name = QStringLiteral("Corvane");
    if (!secondsToGo || actionKind < 0 || actionKind >= ActionNames().size()) {
        return name;
    }
    return QCoreApplication::translate("TrayTip", "%1: %2 in %3", "Corvane: Shutdown in 0:04:59")
        .arg(name, ActionShownName(actionKind), TimeLeftText(*secondsToGo));
}

} // namespace corvane
