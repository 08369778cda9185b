// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Warnings.h"

#include <optional>

#include <QRegularExpression>

#include <algorithm>

namespace corvane {

namespace {
// The first tick of a countdown comes up to a second after its start: a countdown of exactly a lead time gets that
// warning all the same.
constexpr qint64 kFirstTickSlack = 2;

// A throwaway ActionRequest carries the action's origin fields, so the origin text comes from the
// same OriginText used for requests.
QString OriginOf(const Upcoming& action)
{
    ActionRequest request;
    request.origin = action.origin;
    request.taskRow = action.taskRow;
    request.taskComment = action.taskComment;
    return OriginText(request);
}

// The key joins origin text, ISO moment and kind number. A task moved to another moment or given
// another kind gets a new key, so its first-seen time and given warnings start over.
QString KeyOf(const Upcoming& action)
{
    return OriginOf(action) + QLatin1Char('@') + action.moment.toString(Qt::ISODate) + QLatin1Char('#') +
           QString::number(action.kind);
}
} // namespace

bool IsWarnedAction(ActionKind kind)
{
    return kind == ActionShutdown || kind == ActionReboot || kind == ActionLogOff || kind == ActionHibernate ||
           kind == ActionSuspend || kind == ActionLockScreen;
}

// Parts are split on any run of commas, semicolons or whitespace. For example "5; 1 5, 0, x"
// yields 5, 1, 5, 0, x; the second 5 is a duplicate, 0 is out of range and x is no number, so the
// result is [5, 1].
QList<int> LeadMinutes(const QString& text)
{
    QList<int> minutes;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (ok && value >= 1 && value <= 1440 && !minutes.contains(value)) {
            minutes << value;
        }
    }
    // Due picks the smallest qualifying lead itself, so this order matters only for the stored
    // text.
    std::sort(minutes.begin(), minutes.end(), std::greater<>());
    return minutes;
}

QString LeadMinutesText(const QList<int>& minutes)
{
    QStringList texts;
    for (const int value : minutes) {
        texts << QString::number(value);
    }
    return texts.join(QStringLiteral(", "));
}

Bilingual WarningSummary(const Warning& warning)
{
    const int kind = warning.action.kind;
    Bilingual name = Bilingual::Plain(ActionNames().value(kind));
    name.shown = ActionShownName(kind);
    return Bilingual("Warnings", "%1 at %2", "Shutdown at 17:00:00")
        .arg(name)
        .arg(warning.action.moment.toString(QStringLiteral("HH:mm:ss")));
}

Bilingual WarningBody(const Warning& warning)
{
    // One minute has its own text; every other count goes through the %n plural form.
    Bilingual in = warning.leadMinutes == 1 ? Bilingual("Warnings", "In 1 minute")
                                            : Bilingual("Warnings", "In %n minutes", nullptr, warning.leadMinutes);
    if (warning.action.origin == ActionOrigin::Countdown) {
        return Bilingual("Warnings", "%1, from the countdown.", "%1: In 5 minutes").arg(in);
    }
    // A task without a comment is named by its row number instead.
    if (warning.action.taskComment.isEmpty()) {
        return Bilingual("Warnings", "%1, from task %2.", "%1: In 5 minutes").arg(in).arg(warning.action.taskRow);
    }
    return Bilingual("Warnings", "%1, from the task \"%2\".", "%1: In 5 minutes")
        .arg(in)
        .arg(warning.action.taskComment);
}

QList<Warning> WarningSchedule::Due(const QList<Upcoming>& upcoming, const QDateTime& now,
                                    const QList<int>& leadMinutes)
{
    QList<Warning> due;
    QHash<Key, QDateTime> seen;
    for (const Upcoming& action : upcoming) {
        // Actions not warned of, without a valid moment, or already due or past are skipped and
        // left out of seen, so their state is dropped below.
        if (!IsWarnedAction(action.kind) || !action.moment.isValid() || action.moment <= now) {
            continue;
        }
        const Key key = KeyOf(action);
        // On an action's first appearance now becomes its first-seen time. Later ticks find the
        // stored value, because m_firstSeen carries over between calls.
        const QDateTime firstSeen = m_firstSeen.value(key, now);
        seen.insert(key, firstSeen);
        const qint64 knownFor = firstSeen.secsTo(action.moment);
        const qint64 left = now.secsTo(action.moment);
        // The nearest lead time reached and not yet given; the farther ones reached with it are given up.
        std::optional<int> nearest;
        for (const int lead : leadMinutes) {
            const QString given = key + QLatin1Char('/') + QString::number(lead);
            // With leads [5, 1], a countdown started at 10:00:00 for 10:03:00 has knownFor 180.
            // Lead 5 fails, since 180 + 2 < 300, on every tick. Lead 1 is given once left reaches
            // 60, at 10:02:00.
            if (left > lead * 60LL || knownFor + kFirstTickSlack < lead * 60LL || m_given.contains(given)) {
                continue;
            }
            // Every reached lead is marked as given, not just the nearest. If left jumps from 400
            // to 30, both 5 and 1 are marked and only 1 is reported, so 5 cannot surface on a
            // later tick.
            m_given.insert(given);
            if (!nearest || lead < *nearest) {
                nearest = lead;
            }
        }
        if (nearest) {
            due.append({action, *nearest});
        }
    }
    // What is no longer upcoming is forgotten: the list stays as short as the actions to come.
    m_firstSeen = std::move(seen);
    for (auto it = m_given.begin(); it != m_given.end();) {
        // The section call drops only the last "/lead" part, so the key is recovered even when the
        // origin text itself holds a slash.
        if (!m_firstSeen.contains(it->section(QLatin1Char('/'), 0, -2))) {
            it = m_given.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

} // namespace corvane
