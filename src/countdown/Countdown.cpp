// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/Countdown.h"

#include "common/Bilingual.h"

#include "common/Numbers.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>

namespace corvane {

namespace {

const QString kCurrent = QStringLiteral("Current");

// The first instant at or after notBefore at which the local clock shows time on day; invalid when there is none.
QDateTime MomentOnDay(const QDate& day, const QTime& time, const QDateTime& notBefore)
{
    for (const QDateTime& moment : WallClockMoments(day, time)) {
        if (moment >= notBefore) {
            return moment;
        }
    }
    return {};
}

} // namespace

QList<QDateTime> WallClockMoments(const QDate& day, const QTime& time)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The local reading taken as if it were UTC: each offset the zone uses around it gives one candidate, which
    // counts when the zone really has that offset then.
    const QDateTime reading(day, time, Qt::UTC);
    const QDateTime from = reading.addDays(-1);
    const QDateTime to = reading.addDays(1);
    const QList<QTimeZone::OffsetData> changes = zone.transitions(from, to);
    QList<int> offsets = {zone.offsetFromUtc(from), zone.offsetFromUtc(reading), zone.offsetFromUtc(to)};
    for (const QTimeZone::OffsetData& change : changes) {
        offsets << change.offsetFromUtc;
    }
    QList<QDateTime> moments;
    for (const int offset : std::as_const(offsets)) {
        const QDateTime candidate = reading.addSecs(-offset);
        if (zone.offsetFromUtc(candidate) == offset && !moments.contains(candidate)) {
            moments << candidate;
        }
    }
    if (moments.isEmpty()) {
        // Skipped when the clock was put forward: the change itself, the first second the clock shows after it.
        for (const QTimeZone::OffsetData& change : changes) {
            const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
            if (change.atUtc.addSecs(before) <= reading && reading < change.atUtc.addSecs(change.offsetFromUtc)) {
                moments << change.atUtc.toUTC();
            }
        }
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

QDateTime WholeSeconds(const QDateTime& moment)
{
    const qint64 ms = moment.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(ms - ((ms % 1000) + 1000) % 1000, Qt::UTC);
}

CountdownStart StartCountdown(const CountdownRequest& request)
{
    CountdownStart start;
    const QDateTime now = WholeSeconds(request.now);
    const QDate today = now.toLocalTime().date();
    const double minutes = LeadingNumber(request.minutesFromNow);
    // The minutes count as the relative time shows them, rounded to whole ones. Fewer than one is no moment
    // ahead: a fraction below one half would perform the action at once, and a negative number would arm it for
    // that time tomorrow, almost a day later than anything the user typed.
    if (!request.absolute && RoundHalfEven(minutes) <= 0) {
        start.refusal = QCoreApplication::translate("Countdown", "Incorrect time.");
        return start;
    }
    if (request.absolute) {
        const QTime time = QTime::fromString(request.actionTime, QStringLiteral("HH:mm:ss"));
        if (!time.isValid()) {
            // a stored time no list holds
            start.refusal = QCoreApplication::translate("Countdown", "Incorrect time.");
            return start;
        }
        const qint64 nowOfDay = now.toLocalTime().time().msecsSinceStartOfDay() / 1000;
        const qint64 toGo = time.msecsSinceStartOfDay() / 1000 - nowOfDay;
        if (request.absoluteDate == kCurrent) {
            // A time already past today means that time tomorrow; the label keeps "Current", so the next start
            // works the day out afresh.
            start.moment = MomentOnDay(today, time, now);
            if (!start.moment.isValid()) {
                start.moment = MomentOnDay(today.addDays(1), time, now);
            }
        } else {
            const QDate day = QDate::fromString(request.absoluteDate, QStringLiteral("d.M.yyyy"));
            const qint64 days = day.isValid() ? today.daysTo(day) : -1;
            start.moment = days < 0 ? QDateTime() : MomentOnDay(day, time, now);
            if (!start.moment.isValid()) {
                start.refusal = QCoreApplication::translate("Countdown", "The selected time has already passed.");
                return start;
            }
            if (days > 1) {
                // One day is counted however many lie between, as the start-up notice and the fade have always
                // taken it; the moment itself waits for the chosen day.
                start.seconds = qint32(toGo + 86400);
                start.targetOnLaterDay = true;
                return start;
            }
        }
        start.seconds = qint32(now.secsTo(start.moment));
        start.targetOnLaterDay = start.moment.toLocalTime().date() != today;
        return start;
    }
    if (minutes > 1000) {
        start.refusal = QCoreApplication::translate(
            "Countdown", "Maximum value of minutes from now is 1000. Please use Absolute date instead.");
        return start;
    }
    // Elapsed time: the instant of the start plus the minutes, whatever the local clock does meanwhile.
    start.seconds = qint32(RoundHalfEven(minutes)) * 60;
    start.moment = now.addSecs(start.seconds);
    start.targetOnLaterDay = start.moment.toLocalTime().date() != today;
    return start;
}

bool CountdownDue(const QDateTime& moment, const QDateTime& now)
{
    return moment.isValid() && WholeSeconds(now) >= moment;
}

qint64 SecondsToGo(const QDateTime& moment, const QDateTime& now)
{
    return qMax<qint64>(0, WholeSeconds(now).secsTo(moment));
}

QString TimeLeftText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Bilingual WaitCondition(const Countdown& countdown)
{
    switch (countdown.trigger) {
    case CountdownTrigger::ProgramEnds:
        if (!countdown.programEnded) {
            return Bilingual("Countdown", "when %1 ends", "Shutdown when firefox ends").arg(countdown.program);
        }
        break;
    case CountdownTrigger::Inactivity:
        return Bilingual("Countdown", "after %1 min idle", "Shutdown after 15 min idle")
            .arg(qint64(countdown.idleMinutes));
    case CountdownTrigger::Time:
        break;
    }
    return {};
}

QString CountdownBoxText(const Countdown& countdown, const QDateTime& now)
{
    switch (countdown.trigger) {
    case CountdownTrigger::ProgramEnds:
        if (!countdown.programEnded) {
            return QCoreApplication::translate("Countdown", "until %1 ends", "until firefox ends")
                .arg(countdown.program);
        }
        break;
    case CountdownTrigger::Inactivity: {
        const QString wait = WaitCondition(countdown);
        if (!countdown.idleMilliseconds) {
            return QCoreApplication::translate("Countdown", "%1, idle time unknown", "after 15 min idle, ...")
                .arg(wait);
        }
        const quint64 idle = *countdown.idleMilliseconds / 1000;
        return QCoreApplication::translate("Countdown", "%1, idle now %2", "after 15 min idle, idle now 3:12")
            .arg(wait, QStringLiteral("%1:%2").arg(idle / 60).arg(idle % 60, 2, 10, QLatin1Char('0')));
    }
    case CountdownTrigger::Time:
        break;
    }
    return TimeLeftText(SecondsToGo(countdown.moment, now));
}

QDateTime IdleMoment(const QDateTime& previous, const QDateTime& now, quint64 idleMilliseconds, qint32 minutes)
{
    const QDateTime moment = WholeSeconds(now).addSecs(qint64(minutes) * 60 - qint64(idleMilliseconds / 1000));
    // Readings and ticks do not fall on the same part of a second: a moment a second off is the same wait.
    if (previous.isValid() && qAbs(previous.secsTo(moment)) <= 1) {
        return previous;
    }
    return moment;
}

} // namespace corvane
