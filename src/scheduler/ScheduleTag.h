// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace corvane {

// Some of the seven weekdays.
class Weekdays
{
public:
    bool Has(Qt::DayOfWeek day) const { return (m_bits & Bit(day)) != 0; }
    Weekdays With(Qt::DayOfWeek day) const
    {
        Weekdays days = *this;
        days.m_bits |= Bit(day);
        return days;
    }
    bool IsEmpty() const { return m_bits == 0; }

    friend bool operator==(Weekdays, Weekdays) = default;

private:
    static quint8 Bit(Qt::DayOfWeek day)
    {
        return day >= Qt::Monday && day <= Qt::Sunday ? quint8(1u << (day - 1)) : 0;
    }

    quint8 m_bits = 0;
};

// How often and at what time a task runs, as the tag of its row holds it: "o-17:00:0024.12.2009" (once, at that time
// on that date), "e-07:30:00" (every day), "x-22:15:00mwf" (on the weekdays whose letters follow the time, from "m"
// for Monday to "u" for Sunday).
//
// A tag is kept as it was written, so that a row edited by hand composes back to the very same text. Such a row is
// read by the due check and by the task editor each in its own way, as they always have been: the due check goes by
// the first letter and finds day letters anywhere, in either case; the editor wants the letter and its hyphen and
// reads the clock, date and days at their places.
class ScheduleTag
{
public:
    enum class Repetition
    {
        Unknown, // no kind the program writes: never due, and the editor loads nothing from it
        Once,
        EveryDay,
        SpecifiedDays,
    };

    // The empty tag, of no known kind, as a missing key reads.
    ScheduleTag() = default;
    // Any text, a tag of no known kind included: Compose gives it back unchanged.
    static ScheduleTag Parse(QString text);

    // The tags the editor writes, from a valid time and date.
    static ScheduleTag Once(const QTime& time, const QDate& date);
    static ScheduleTag EveryDay(const QTime& time);
    static ScheduleTag SpecifiedDays(const QTime& time, Weekdays days);
    // The tag the editor writes when its lists and date label show what a row edited by hand left in them, an hour of
    // 25 as an empty list or a date the program never writes: the clock and the date as they are shown.
    static ScheduleTag Spelled(Repetition kind, const QString& clock, const QString& date, Weekdays days);

    QString Compose() const { return m_text; }

    // The kind its first letter names ("o", "e" or "x", in lower case), whatever follows: what the due check goes by.
    Repetition Kind() const { return m_kind; }
    // Whether the due check performs the task on that weekday: any day for Once, whose date is taken from the When
    // column, and for Every day; for Specified days when the day's letter stands anywhere in the tag, in either case;
    // never for an unknown kind.
    bool FallsOn(Qt::DayOfWeek day) const;

    // What the task editor loads. Only a tag whose kind letter is followed by the hyphen: of any other it loads
    // nothing.
    bool Editable() const;
    // The numbers the editor's hour, minute and second lists show: positions 3-4, 6-7 and 9-10, each read as a
    // number, 0 where none is written. A number out of a list's range, written by hand, leaves that list empty.
    struct ClockNumbers
    {
        int hour = 0;
        int minute = 0;
        int second = 0;
    };
    ClockNumbers Clock() const;
    // A Once tag's date, as written from position 11 on, without blanks around it.
    QString WrittenDate() const;
    // A Specified days tag's days: the lower-case letters from position 11 on.
    Weekdays Days() const;

    friend bool operator==(const ScheduleTag&, const ScheduleTag&) = default;

private:
    ScheduleTag(Repetition kind, QString text) : m_kind(kind), m_text(std::move(text)) {}

    Repetition m_kind = Repetition::Unknown;
    QString m_text;
};

} // namespace corvane
