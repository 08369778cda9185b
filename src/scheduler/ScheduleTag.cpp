// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/ScheduleTag.h"

#include "clock/modTime.h"

namespace corvane {

namespace {

// Monday first, as Qt counts the days from 1.
constexpr char kDayLetters[] = "mtwhfsu";
// Where the date or the day letters begin, after "o-HH:MM:SS".
constexpr qsizetype kRest = 10;

// Expects a day from Monday (1) to Sunday (7): Monday gives "m", Sunday "u".
QLatin1Char DayLetter(Qt::DayOfWeek day)
{
    return QLatin1Char(kDayLetters[day - 1]);
}

// Always in Monday-to-Sunday order: Friday, Monday and Wednesday give "mwf".
QString Letters(Weekdays days)
{
    QString letters;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (days.Has(Qt::DayOfWeek(day))) {
            letters += DayLetter(Qt::DayOfWeek(day));
        }
    }
    return letters;
}

QString Prefix(ScheduleTag::Repetition kind)
{
    switch (kind) {
    case ScheduleTag::Repetition::Once:
        return QStringLiteral("o-");
    case ScheduleTag::Repetition::EveryDay:
        return QStringLiteral("e-");
    case ScheduleTag::Repetition::SpecifiedDays:
        return QStringLiteral("x-");
    case ScheduleTag::Repetition::Unknown:
        break;
    }
    // Unknown has no prefix, so Spelled with it gives the clock alone.
    return {};
}

} // namespace

ScheduleTag ScheduleTag::Parse(QString text)
{
    Repetition kind = Repetition::Unknown;
    if (!text.isEmpty()) {
        // Only the lower-case letters name a kind: "O-17:00:00" is Unknown, yet its text is kept
        // and Compose returns it unchanged.
        switch (text.at(0).unicode()) {
        case 'o':
            kind = Repetition::Once;
            break;
        case 'e':
            kind = Repetition::EveryDay;
            break;
        case 'x':
            kind = Repetition::SpecifiedDays;
            break;
        default:
            break;
        }
    }
    return ScheduleTag(kind, std::move(text));
}

ScheduleTag ScheduleTag::Once(const QTime& time, const QDate& date)
{
    return Spelled(Repetition::Once, ClockText(time), DateText(date), {});
}

ScheduleTag ScheduleTag::EveryDay(const QTime& time)
{
    return Spelled(Repetition::EveryDay, ClockText(time), {}, {});
}

ScheduleTag ScheduleTag::SpecifiedDays(const QTime& time, Weekdays days)
{
    return Spelled(Repetition::SpecifiedDays, ClockText(time), {}, days);
}

ScheduleTag ScheduleTag::Spelled(Repetition kind, const QString& clock, const QString& date, Weekdays days)
{
    // The date is appended only for Once and the days only for SpecifiedDays: clock "22:15:00"
    // with Monday and Friday gives "x-22:15:00mf".
    QString text = Prefix(kind) + clock;
    if (kind == Repetition::Once) {
        text += date;
    } else if (kind == Repetition::SpecifiedDays) {
        text += Letters(days);
    }
    return ScheduleTag(kind, std::move(text));
}

bool ScheduleTag::FallsOn(Qt::DayOfWeek day) const
{
    switch (m_kind) {
    case Repetition::Once:
    case Repetition::EveryDay:
        return true;
    case Repetition::SpecifiedDays:
        // The kind letter "x" and the clock hold no day letter.
        return day >= Qt::Monday && day <= Qt::Sunday && m_text.contains(DayLetter(day), Qt::CaseInsensitive);
    case Repetition::Unknown:
        break;
    }
    return false;
}

bool ScheduleTag::Editable() const
{
    // Kind alone is not enough: "ox17:00:00" is a Once tag to the due check, but the editor loads
    // nothing from it.
    return m_kind != Repetition::Unknown && m_text.size() >= 2 && m_text.at(1) == QLatin1Char('-');
}

ScheduleTag::ClockNumbers ScheduleTag::Clock() const
{
    // Each pair is read with toInt, which gives 0 for text that is no number: "e-07:30:00" gives
    // 7, 30 and 0.
    return {m_text.mid(2, 2).toInt(), m_text.mid(5, 2).toInt(), m_text.mid(8, 2).toInt()};
}

QString ScheduleTag::WrittenDate() const
{
    // "o-17:00:0024.12.2009" gives "24.12.2009".
    return m_text.mid(kRest).trimmed();
}

Weekdays ScheduleTag::Days() const
{
    const QStringView rest = QStringView(m_text).mid(kRest);
    Weekdays days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Case-sensitive, unlike FallsOn: "x-22:15:00MWF" falls on Monday for the due check but
        // loads no days into the editor.
        if (rest.contains(DayLetter(Qt::DayOfWeek(day)), Qt::CaseSensitive)) {
            days = days.With(Qt::DayOfWeek(day));
        }
    }
    return days;
}

} // namespace corvane
