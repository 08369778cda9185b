// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/DueCheck.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QTimeZone>

namespace corvane {

namespace {

enum class Found
{
    Nothing,
    Performed,
};

int SecondsOfDay(QStringView time)
{
    const auto two = [&time](int at) { return (time[at].unicode() - '0') * 10 + (time[at + 1].unicode() - '0'); };
    return two(0) * 3600 + two(3) * 60 + two(6);
}

// The clock reads the task's time, or a time at most the maximal delay after it, on the same day. A time the clock
// skips today, when it is put forward, is taken as the first second after the change: the task runs then, once,
// rather than not at all that day.
bool TimeTestPasses(QStringView time, int now, int maximalDelay, const std::optional<SkippedTimes>& skipped)
{
    // A time written by hand that is no clock text is never due.
    if (!IsClockText(time)) {
        return false;
    }
    int at = SecondsOfDay(time);
    if (skipped && at >= skipped->start && at < skipped->end) {
        at = skipped->end;
    }
    const int seconds = at - now;
    return seconds <= 0 && seconds >= -maximalDelay;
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
    QString data = NoDataMarker;
    const bool executeFile = kind == ActionExecuteFile;
    const bool displayMessage = kind == ActionDisplayMessage;
    if (displayMessage) {
        data = task.actionData;
    } else if (executeFile) {
        data = TextAfterLastStar(task.actionData);
        TaskParameters = TextBeforeLastStar(task.actionData);
    }
    if (once) {
        rows.Remove(position);
    } else {
        task.lastRun = CurrentDateText();
        rows.SetRow(position, task);
    }
    Guarded([&] { context.perform(kind, data); });
    if (executeFile || displayMessage) {
        TaskFile.clear();
        TaskParameters.clear();
    }
}

Found Scan(TaskRows& rows, const DueCheckContext& context)
{
    if (!context.schedulingEnabled() || rows.Count() == 0) {
        return Found::Nothing;
    }
    const int count = rows.Count();
    const int delay = context.maximalDelay();
    // The clock as this scan sees it; a second that ticks over meanwhile belongs to the next scan.
    const QString nowText = CurrentTimeText();
    const int now = SecondsOfDay(nowText);
    const QString today = CurrentDateText();
    const platform::SystemTime clock = platform::clock().GetLocalTime();
    const std::optional<SkippedTimes> skipped = SkippedTimesOn(QDate(clock.year, clock.month, clock.day));
    for (int i = 1; i <= count && i <= rows.Count(); ++i) {
        if (!rows.IsActive(i)) {
            continue;
        }
        const QString tag = rows.ScheduleTag(i);
        const QChar kind = tag.isEmpty() ? QChar() : tag.at(0);
        if (kind != QLatin1Char('o') && kind != QLatin1Char('e') && kind != QLatin1Char('x')) {
            continue;
        }
        const QString when = rows.When(i);
        if (!TimeTestPasses(QStringView(when).left(8), now, delay, skipped)) {
            continue;
        }
        const ScheduledTask task = rows.Row(i);
        // A name edited by hand that names no action is never performed: an unknown word must not become a
        // power-off.
        const std::optional<ActionKind> action = ActionKindFromName(task.action);
        if (!action) {
            continue;
        }
        if (kind == QLatin1Char('o')) {
            const qsizetype blank = when.indexOf(QLatin1Char(' '));
            if (blank < 0 || QStringView(when).mid(blank + 1).trimmed() != today) {
                continue;
            }
            Perform(rows, i, task, *action, true, context);
            return Found::Performed;
        }
        if (!LastRunTestPasses(task.lastRun)) {
            continue;
        }
        if (kind == QLatin1Char('x')) {
            const QChar letter = DayLetter(platform::clock().GetLocalTime().dayOfWeek);
            if (!tag.contains(letter, Qt::CaseInsensitive)) {
                continue;
            }
        }
        Perform(rows, i, task, *action, false, context);
        return Found::Performed;
    }
    return Found::Nothing;
}

} // namespace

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

bool IsClockText(QStringView text)
{
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':')) {
        return false;
    }
    for (const int i : {0, 1, 3, 4, 6, 7}) {
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9') {
            return false;
        }
    }
    const auto two = [&text](int at) { return (text[at].unicode() - '0') * 10 + (text[at + 1].unicode() - '0'); };
    return two(0) < 24 && two(3) < 60 && two(6) < 60;
}

void CheckScheduledTasks(TaskRows& rows, const DueCheckContext& context)
{
    // Every task due in the same second is performed in this tick, in list order: a performed task is gone or
    // stamped when the scan starts again.
    while (Scan(rows, context) == Found::Performed) {
    }
}

} // namespace corvane
