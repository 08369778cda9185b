// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actions/ActionCatalogue.h"
#include "common/Bilingual.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace corvane {

// An action the countdown or a task will perform, as the warnings see it.
struct Upcoming
{
    ActionKind kind = ActionShutdown;
    QDateTime moment; // local time, whole seconds
    ActionOrigin origin = ActionOrigin::Countdown;
    int taskRow = 0;
    QString taskComment;
    friend bool operator==(const Upcoming&, const Upcoming&) = default;
};

struct Warning
{
    Upcoming action;
    int leadMinutes = 0;
};

// The actions warned of: those that end the session or put the machine to sleep.
bool IsWarnedAction(ActionKind kind);

// The lead times of a stored "5, 1": whole minutes from 1 to 1440, the largest first, each once; what is no such
// number is passed over.
QList<int> LeadMinutes(const QString& text);
// The stored form of the lead times: "5, 1".
QString LeadMinutesText(const QList<int>& minutes);

// The notification's two lines: "Shutdown at 22:00:00" and "In 5 minutes, from the countdown."
Bilingual WarningSummary(const Warning& warning);
Bilingual WarningBody(const Warning& warning);

// Which warnings are due, asked each tick with what is upcoming. Each warning is given once per action (its origin
// and moment) and lead time. A lead time counts only when the action was already known at that moment: a
// countdown shorter than a lead time gets the warnings that still fit. When the clock jumps past several lead
// times at once, only the nearest of them is given, never a burst of stale ones.
class WarningSchedule
{
public:
    QList<Warning> Due(const QList<Upcoming>& upcoming, const QDateTime& now, const QList<int>& leadMinutes);

private:
    // An action's origin text and moment.
    using Key = QString;
    QHash<Key, QDateTime> m_firstSeen;
    QSet<QString> m_given; // key and lead
};

} // namespace corvane
