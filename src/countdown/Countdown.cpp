// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/Countdown.h"

#include "clock/modTime.h"
#include "common/Numbers.h"

#include <QDate>

namespace corvane {

namespace {

const QString kCurrent = QStringLiteral("Current");
const QString kNone = QStringLiteral("n");

qint32 SecondsUntil(const QString& now, const QString& time)
{
    return CompareTimes(now, kNone, time, kNone, QStringLiteral("s"));
}

} // namespace

CountdownStart StartCountdown(const CountdownRequest& request)
{
    CountdownStart start;
    start.absoluteDate = request.absoluteDate;
    const double minutes = LeadingNumber(request.minutesFromNow);
    // The minutes count as the relative time shows them, rounded to whole ones. Fewer than one is no moment
    // ahead: a fraction below one half would perform the action at once, and a negative number would arm it for
    // that time tomorrow, almost a day later than anything the user typed.
    if (!request.absolute && RoundHalfEven(minutes) <= 0) {
        start.refusal = QStringLiteral("Incorrect time.");
        return start;
    }
    if (request.absolute) {
        const qint32 toGo = SecondsUntil(request.now, request.actionTime);
        if (request.absoluteDate == kCurrent) {
            if (toGo < 0) {
                // A time already past today means that time tomorrow.
                start.seconds = 86400 + toGo;
                start.absoluteDate = NextDayText(request.today);
                start.targetOnLaterDay = true;
            } else {
                start.seconds = toGo;
            }
            return start;
        }
        const qint32 day = CompareTimes(kNone, request.today, kNone, request.absoluteDate, QStringLiteral("d"));
        if (day < 0 || (toGo < 0 && day <= 0)) {
            start.refusal = QStringLiteral("The selected time has already passed.");
            return start;
        }
        // One day is added however many lie between: the length is understated for a date further ahead, while
        // the due check waits for the chosen day all the same.
        start.seconds = toGo + (day > 0 ? 86400 : 0);
        start.targetOnLaterDay = request.today != request.absoluteDate;
        return start;
    }
    if (minutes > 1000) {
        start.refusal = QStringLiteral("Maximum value of minutes from now is 1000. Please use Absolute date instead.");
        return start;
    }
    const qint32 toGo = SecondsUntil(request.now, request.relativeTime);
    start.targetOnLaterDay = toGo < 0; // the action time lies after midnight
    start.seconds = toGo < 0 ? toGo + 86400 : toGo;
    return start;
}

CountdownCheck CheckCountdown(const CountdownRequest& state, bool targetOnLaterDay)
{
    CountdownCheck check;
    check.targetOnLaterDay = targetOnLaterDay;
    const qint32 toGo = SecondsUntil(state.now, state.absolute ? state.actionTime : state.relativeTime);
    if (check.targetOnLaterDay) {
        check.targetOnLaterDay = state.absolute ? state.absoluteDate != state.today : toGo < 0;
    }
    check.due = !check.targetOnLaterDay && toGo <= 0;
    return check;
}

qint64 SecondsToGo(const CountdownRequest& state, bool targetOnLaterDay)
{
    const qint64 toGo = SecondsUntil(state.now, state.absolute ? state.actionTime : state.relativeTime);
    qint64 days = 0;
    if (!state.absolute) {
        days = targetOnLaterDay ? 1 : 0; // a relative moment lies at most 1000 minutes ahead
    } else if (state.absoluteDate != kCurrent) {
        const QDate today = QDate::fromString(state.today, QStringLiteral("d.M.yyyy"));
        const QDate day = QDate::fromString(state.absoluteDate, QStringLiteral("d.M.yyyy"));
        if (today.isValid() && day.isValid()) {
            days = today.daysTo(day);
        }
    }
    return qMax<qint64>(0, days * 86400 + toGo);
}

} // namespace corvane
