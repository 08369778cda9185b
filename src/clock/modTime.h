// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemTime.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <stdexcept>

// Times of day travel as clock texts "HH:MM:SS", days as date texts "D.M.YYYY"; "n" stands for an absent one.
namespace corvane {

// A time or date field that is not a number, or a reference field out of its range.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The local clock as a date and time of day, in whole seconds, as the clock texts show it.
QDateTime CurrentLocalMoment();
QString CurrentTimeText();
QString CurrentDateText();
// The date text of the day after the given one; "" when it is no date.
QString NextDayText(const QString& date);

// A valid time as its clock text, a valid date as its date text: the forms CurrentTimeText and CurrentDateText write.
QString ClockText(const QTime& time);
QString DateText(const QDate& date);
// The time a clock text names: "HH:MM:SS", two ASCII digits each, hours below 24 and minutes and seconds below 60.
// Any other text names no time (an invalid one).
QTime TimeFromClockText(QStringView text);
// The date a date text names, written exactly as DateText writes it (no leading zeros, no blanks); any other
// text, "05.01.2027" among them, names no date (an invalid one). A date read back this way is the same day as
// another exactly when the two texts are the same.
QDate DateFromDateText(QStringView text);

// Seconds first, as the lists hand them over; one-character fields get a leading "0".
QString ComposeTimeText(const QString& second, const QString& minute, const QString& hour);

// The seconds are carried over unchanged; a minute pushed below zero is written with its sign.
QString AddMinutesToTime(const QString& time, qint16 minutes);

// Fills the record field by field; throws ConversionError at the first field that is not a number, the fields
// before it keeping their new values.
void ParseTimeAndDate(const QString& time, const QString& date, platform::SystemTime& record);

// Mode "d": +1, 0 or -1 as date2 is a later, the same or an earlier day than date1. Any other mode: the seconds
// from time1 to time2 within one day. Throws ConversionError when a field of time1 or date1 is out of range.
qint32 CompareTimes(const QString& time1, const QString& date1, const QString& time2, const QString& date2,
                    const QString& mode);

} // namespace corvane
