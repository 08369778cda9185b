// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/DueCheck.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "platform/Platform.h"

namespace corvane {

namespace {

enum class Found
{
    Nothing,
    Performed,
};

bool TimeTestPasses(const QString& time, int maximalDelay)
{
    // A time written by hand that is no clock text is never due.
    if (!IsClockText(time)) {
        return false;
    }
    const qint32 seconds = CompareTimes(CurrentTimeText(), QStringLiteral("n"), time, QStringLiteral("n"), QStringLiteral("s"));
    return seconds <= 0 && seconds >= -maximalDelay;
}

bool LastRunTestPasses(const QString& lastRun)
{
    if (lastRun == QLatin1String("never")) {
        return true;
    }
    try {
        return CompareTimes(QStringLiteral("n"), CurrentDateText(), QStringLiteral("n"), lastRun, QStringLiteral("d")) != 0;
    } catch (const ConversionError&) {
        return true;
    }
}

// The task at position, due now: its row removed (Once) or stamped, then its action.
void Perform(TaskRows& rows, int position, ScheduledTask task, bool once, const DueCheckContext& context)
{
    const int kind = ActionIndexFromName(task.action);
    QString data = NoDataMarker;
    const bool executeFile = task.action == QLatin1String("Execute File");
    const bool displayMessage = task.action == QLatin1String("Display Message");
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
    for (int i = 1; i <= count && i <= rows.Count(); ++i) {
        const ScheduledTask task = rows.Row(i);
        if (!task.active || task.scheduleTag.isEmpty()) {
            continue;
        }
        const QChar kind = task.scheduleTag.at(0);
        const QString time = task.when.left(8);
        if (kind == QLatin1Char('o')) {
            const qsizetype blank = task.when.indexOf(QLatin1Char(' '));
            const QString date = blank < 0 ? QString() : task.when.mid(blank + 1).trimmed();
            if (date != CurrentDateText() || !TimeTestPasses(time, delay)) {
                continue;
            }
            Perform(rows, i, task, true, context);
            return Found::Performed;
        }
        if (kind != QLatin1Char('e') && kind != QLatin1Char('x')) {
            continue;
        }
        if (!TimeTestPasses(time, delay) || !LastRunTestPasses(task.lastRun)) {
            continue;
        }
        if (kind == QLatin1Char('x')) {
            const QChar today = DayLetter(platform::clock().GetLocalTime().dayOfWeek);
            if (!task.scheduleTag.contains(today, Qt::CaseInsensitive)) {
                continue;
            }
        }
        Perform(rows, i, task, false, context);
        return Found::Performed;
    }
    return Found::Nothing;
}

} // namespace

bool IsClockText(const QString& text)
{
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':')) {
        return false;
    }
    for (const int i : {0, 1, 3, 4, 6, 7}) {
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9') {
            return false;
        }
    }
    return text.left(2).toInt() < 24 && text.mid(3, 2).toInt() < 60 && text.mid(6, 2).toInt() < 60;
}

void CheckScheduledTasks(TaskRows& rows, const DueCheckContext& context)
{
    // Every task due in the same second is performed in this tick, in list order: a performed task is gone or
    // stamped when the scan starts again.
    while (Scan(rows, context) == Found::Performed) {
    }
}

} // namespace corvane
