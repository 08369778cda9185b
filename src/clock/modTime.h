// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemTime.h"

#include <QString>

#include <stdexcept>

// Times of day travel as clock texts "HH:MM:SS", days as date texts "D.M.YYYY"; "n" stands for an absent one.
namespace corvane {

// A time or date field that is not a number, or a reference field out of its range.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QString CurrentTimeText();
QString CurrentDateText();
// The date text of the day after the given one; "" when it is no date.
QString NextDayText(const QString& date);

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
