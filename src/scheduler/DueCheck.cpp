// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/DueCheck.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Guard.h"
#include "common/ProgramFolder.h"
#include "platform/Platform.h"
#include "scheduler/ScheduleTag.h"

#include <QDateTime>
#include <QTimeZone>

namespace corvane {

namespace {

enum class Found
{
    Nothing,
    Performed,
};

// The clock reads the task's time, or a time at most the maximal delay after it, on the same day. A time the clock
// skips today, when it is put forward, is taken as the first second after the change: the task runs then, once,
// rather than not at all that day.
bool TimeTestPasses(const QTime& time, int now, int maximalDelay, const std::optional<SkippedTimes>& skipped)
{
    // A time written by hand that is no clock text is never due.
    if (!time.isValid()) {
        return false;
    }
    int at = time.msecsSinceStartOfDay() / 1000;
    if (skipped && at >= skipped->start && at < skipped->end) {
        at = skipped->end;
    }
    const int seconds = at - now;
    return seconds <= 0 && seconds >= -maximalDelay;
}

// The date after the first blank of a Once task's When, blanks around it left out; an invalid date when it is no date
// text, which no day of the clock matches.
QDate OnceDate(const QString& when)
{
    const qsizetype blank = when.indexOf(QLatin1Char(' '));
    return blank < 0 ? QDate() : DateFromDateText(QStringView(when).mid(blank + 1).trimmed());
}

bool LastRunTestPasses(const QString& lastRun)
{
    if (lastRun == QLatin1String("never")) {
        return true;
    }
    try {
        return CompareTimes(QStringLiteral("n"), CurrentDateText(), QStringLiteral("n"), lastRun,
                            QStringLiteral("d")) != 0;
    } catch (const ConversionError&) {
        return true;
    }
}

// The task at position, due now: its row removed (Once) or stamped, then its action.
void Perform(TaskRows& rows, int position, ScheduledTask task, ActionKind kind, bool once,
             const DueCheckContext& context)
{
    ActionRequest request;
    request.kind = kind;
    request.origin = ActionOrigin::Task;
    request.taskRow = position;
    request.taskComment = task.comment;
    if (kind == ActionDisplayMessage) {
        request.message = task.actionData;
    } else if (kind == ActionExecuteFile) {
        request.file = TextAfterLastStar(task.actionData);
        request.parameters = TextBeforeLastStar(task.actionData);
    }
    if (once) {
        rows.Remove(position);
    } else {
        task.lastRun = CurrentDateText();
        rows.SetRow(position, task);
    }
    Guarded([&] { context.perform(request); });
}

QDateTime WholeSecondsOf(const QDateTime& moment)
{
    return moment.addMSecs(-moment.time().msec());
}

Found Scan(TaskRows& rows, const DueCheckContext& context)
{
    if (!context.schedulingEnabled() || rows.Count() == 0) {
        return Found::Nothing;
    }
    const int count = rows.Count();
    const int delay = context.maximalDelay();
    // The clock as this scan sees it; a second that ticks over meanwhile belongs to the next scan.
    const platform::SystemTime clock = platform::clock().GetLocalTime();
    const int now = clock.hour * 3600 + clock.minute * 60 + clock.second;
    const QDate today(clock.year, clock.month, clock.day);
    const auto weekday = Qt::DayOfWeek(today.dayOfWeek());
    const std::optional<SkippedTimes> skipped = SkippedTimesOn(today);
    for (int i = 1; i <= count && i <= rows.Count(); ++i) {
        if (!rows.IsActive(i)) {
            continue;
        }
        const ScheduleTag tag = ScheduleTag::Parse(rows.ScheduleTagText(i));
        if (tag.Kind() == ScheduleTag::Repetition::Unknown) {
            continue;
        }
        // The time and a Once task's date are the When column's, not the tag's: a row edited by hand in one of the
        // two places has always gone by this one.
        const QString when = rows.When(i);
        if (!TimeTestPasses(TimeFromClockText(QStringView(when).left(8)), now, delay, skipped)) {
            continue;
        }
        const ScheduledTask task = rows.Row(i);
        // A name edited by hand that names no action is never performed: an unknown word must not become a
        // power-off.
        const std::optional<ActionKind> action = ActionKindFromName(task.action);
        if (!action) {
            continue;
        }
        if (tag.Kind() == ScheduleTag::Repetition::Once) {
            if (OnceDate(when) != today) {
                continue;
            }
            Perform(rows, i, task, *action, true, context);
            return Found::Performed;
        }
        if (!LastRunTestPasses(task.lastRun) || !tag.FallsOn(weekday)) {
            continue;
        }
        Perform(rows, i, task, *action, false, context);
        return Found::Performed;
    }
    return Found::Nothing;
}

} // namespace

std::optional<NextTask> NextDueTask(const TaskRows& rows, const QDateTime& now)
{
    std::optional<NextTask> next;
    const QDateTime from = WholeSecondsOf(now);
    const QDate today = from.date();
    for (int i = 1; i <= rows.Count(); ++i) {
        if (!rows.IsActive(i)) {
            continue;
        }
        const ScheduleTag tag = ScheduleTag::Parse(rows.ScheduleTagText(i));
        const QString when = rows.When(i);
        const QTime time = TimeFromClockText(QStringView(when).left(8));
        if (tag.Kind() == ScheduleTag::Repetition::Unknown || !time.isValid()) {
            continue;
        }
        const ScheduledTask task = rows.Row(i);
        if (!ActionKindFromName(task.action)) {
            continue;
        }
        QDateTime moment;
        if (tag.Kind() == ScheduleTag::Repetition::Once) {
            moment = QDateTime(OnceDate(when), time);
            if (!moment.isValid() || moment < from) {
                continue;
            }
        } else {
            // A week ahead holds every weekday; today counts only while its time is to come and the task has not
            // run today.
            for (int days = 0; days <= 7 && !moment.isValid(); ++days) {
                const QDate day = today.addDays(days);
                const QDateTime candidate(day, time);
                if (!tag.FallsOn(Qt::DayOfWeek(day.dayOfWeek())) ||
                    (days == 0 && (candidate < from || !LastRunTestPasses(task.lastRun)))) {
                    continue;
                }
                moment = candidate;
            }
            if (!moment.isValid()) {
                continue;
            }
        }
        if (!next || moment < next->moment) {
            next = NextTask{i, task, moment};
        }
    }
    return next;
}

std::optional<SkippedTimes> SkippedTimesOn(const QDate& day)
{
    // Asked every second, answered once a day.
    static QDate askedFor;
    static std::optional<SkippedTimes> answer;
    if (day == askedFor) {
        return answer;
    }
    askedFor = day;
    answer.reset();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime from(day, QTime(0, 0), zone);
    const QDateTime to(day.addDays(1), QTime(0, 0), zone);
    for (const QTimeZone::OffsetData& change : zone.transitions(from.addSecs(-1), to)) {
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        if (change.offsetFromUtc <= before) {
            continue; // put back: no time of day is skipped
        }
        const QDateTime skippedFrom = change.atUtc.addSecs(before).toUTC();
        if (skippedFrom.date() != day) {
            continue;
        }
        const int start = skippedFrom.time().msecsSinceStartOfDay() / 1000;
        answer = SkippedTimes{start, qMin(start + change.offsetFromUtc - before, 86400)};
        break;
    }
    return answer;
}

void CheckScheduledTasks(TaskRows& rows, const DueCheckContext& context)
{
    // Every task due in the same second is performed in this tick, in list order: a performed task is gone or
    // stamped when the scan starts again.
    while (Scan(rows, context) == Found::Performed) {
    }
}

} // namespace corvane
