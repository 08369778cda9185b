// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayTip.h"

#include "actions/ActionCatalogue.h"
#include "countdown/Countdown.h"

#include <QCoreApplication>

namespace corvane {

// A kind outside the action list gives the plain name, even with a wait or a time.
QString TrayTip(int actionKind, std::optional<qint64> secondsToGo, const QString& waitsFor)
{
    const QString name = QStringLiteral("Corvane");
    if (actionKind < 0 || actionKind >= ActionNames().size()) {
        return name;
    }
    // A wait condition takes precedence over the time left.
    if (!waitsFor.isEmpty()) {
        return QCoreApplication::translate("TrayTip", "%1: %2 %3", "Corvane: Shutdown when firefox ends")
            .arg(name, ActionShownName(actionKind), waitsFor);
    }
    // No seconds means no countdown runs.
    if (!secondsToGo) {
        return name;
    }
    return QCoreApplication::translate("TrayTip", "%1: %2 in %3", "Corvane: Shutdown in 0:04:59")
        .arg(name, ActionShownName(actionKind), TimeLeftText(*secondsToGo));
}

} // namespace corvane
