// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/modTime.h"

#include "common/Numbers.h"
#include "platform/Platform.h"

#include <QDate>

#include <limits>

namespace corvane {

namespace {

// Pads to at least two digits with a leading zero, so 7 gives "07"; a value of 100 or more keeps
// all its digits.
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Only a one-character field gets the zero: "5" gives "05", while "" and "12" stay as they are.
QString PadOne(const QString& field)
{
    return field.size() == 1 ? QStringLiteral("0") + field : field;
}

// A clock text's fields by position: hour the first two characters, minute the 4th and 5th, second the last two.
struct TimeFields
{
    QStringView hour;
    QStringView minute;
    QStringView second;
};

// Fixed positions, no search for the colons: "12:34:56" gives "12", "34" and "56".
TimeFields FieldsOf(const QString& time)
{
    const QStringView t(time);
    return {t.left(2), t.mid(3, 2), t.right(2)};
}

// A clock text missing its hour's leading zero, "9:05:00" (seven characters), becomes "09:05:00";
// every other length passes unchanged.
QString WithLeadingZero(const QString& time)
{
    return time.size() == 7 ? QStringLiteral("0") + time : time;
}

// The field must be a number from end to end and is then rounded half to even, so "2.5" gives 2;
// "-1", "65536" and "1x" all throw.
quint16 StrictField(QStringView text)
{
    double value = 0;
    if (!StrictNumber(text, value)) {
        throw ConversionError("not a number: " + text.toString().toStdString());
    }
    value = RoundHalfEven(value);
    if (value < 0 || value > std::numeric_limits<quint16>::max()) {
        throw ConversionError("out of range: " + text.toString().toStdString());
    }
    return quint16(value);
}

// Reference fields are small unsigned numbers; anything else is an error to the caller.
double ReferenceField(QStringView text, double minimum, double maximum)
{
    // Trailing text is ignored, so "12x" reads as 12, and a field that starts with no number reads
    // as 0, which passes whenever the minimum is 0.
    const double value = RoundHalfEven(LeadingNumber(text));
    if (value < minimum || value > maximum) {
        throw ConversionError("reference field out of range: " + text.toString().toStdString());
    }
    return value;
}

// Every part starts at 0, so a time or date given as "n" leaves its parts at zero when compared.
struct Moment
{
    double year = 0;
    double month = 0;
    double day = 0;
    double hour = 0;
    double minute = 0;
    double second = 0;
};

void ReadTime(const QString& text, bool reference, Moment& moment)
{
    // The zero is added before the "n" test; "n" is one character long, so it is never changed.
    const QString time = WithLeadingZero(text);
    if (time == QLatin1String("n")) {
        return;
    }
    const TimeFields fields = FieldsOf(time);
    // Only the reference side is range-checked; the judged side is taken as read, whatever its
    // value.
    if (reference) {
        moment.hour = ReferenceField(fields.hour, 0, 255);
        moment.minute = ReferenceField(fields.minute, 0, 255);
        moment.second = ReferenceField(fields.second, 0, 255);
    } else {
        moment.hour = LeadingNumber(fields.hour);
        moment.minute = LeadingNumber(fields.minute);
        moment.second = LeadingNumber(fields.second);
    }
}

// The day is read from the first two characters, the year from the last four and the month from
// between the dots: "15.11.2027" gives day 15, month 11, year 2027, and "5.1.2027" gives day "5."
// read as 5.
void ReadDate(const QString& date, bool reference, Moment& moment)
{
    if (date == QLatin1String("n")) {
        return;
    }
    const QStringView d(date);
    const qsizetype firstDot = d.indexOf(QLatin1Char('.'));
    // Without a first dot the month view stays empty and reads as 0.
    const qsizetype secondDot = firstDot < 0 ? -1 : d.indexOf(QLatin1Char('.'), firstDot + 1);
    QStringView month;
    if (firstDot >= 0) {
        month = secondDot < 0 ? d.mid(firstDot + 1) : d.mid(firstDot + 1, secondDot - firstDot - 1);
    }
    if (reference) {
        moment.year =
            ReferenceField(d.right(4), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        moment.day = ReferenceField(d.left(2), 0, 255);
        moment.month = ReferenceField(month, 0, 255);
    } else {
        moment.year = LeadingNumber(d.right(4));
        moment.day = LeadingNumber(d.left(2));
        moment.month = LeadingNumber(month);
    }
}

// A difference of zero gives -1; CompareTimes calls this only after finding the two values
// unequal.
int Sign(double difference)
{
    return difference > 0 ? 1 : -1;
}

} // namespace

QDateTime CurrentLocalMoment()
{
    const platform::SystemTime clock = platform::clock().GetLocalTime();
    // Whole seconds only; the platform's milliseconds are not carried into the result.
    return {QDate(clock.year, clock.month, clock.day), QTime(clock.hour, clock.minute, clock.second)};
}

QString CurrentTimeText()
{
    const platform::SystemTime now = platform::clock().GetLocalTime();
    return TwoDigits(now.hour) + QLatin1Char(':') + TwoDigits(now.minute) + QLatin1Char(':') + TwoDigits(now.second);
}

QString CurrentDateText()
{
    const platform::SystemTime now = platform::clock().GetLocalTime();
    // No padding: the fifth of January 2027 is "5.1.2027".
    return QStringLiteral("%1.%2.%3").arg(now.day).arg(now.month).arg(now.year);
}

QString NextDayText(const QString& date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("d.M.yyyy"));
    if (!day.isValid()) {
        return {};
    }
    // The day after a month's or year's end rolls over, so "31.12.2026" gives "1.1.2027".
    return DateText(day.addDays(1));
}

QString ClockText(const QTime& time)
{
    return TwoDigits(time.hour()) + QLatin1Char(':') + TwoDigits(time.minute()) + QLatin1Char(':') +
           TwoDigits(time.second());
}

QString DateText(const QDate& date)
{
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QTime TimeFromClockText(QStringView text)
{
    // Exact shape first: eight characters with colons at indexes 2 and 5.
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':')) {
        return {};
    }
    for (const int i : {0, 1, 3, 4, 6, 7}) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) {
            return {};
        }
    }
    // The number written by the two digits at index at and at + 1, as in "07" giving 7.
    const auto two = [&text](int at) { return (text[at].unicode() - '0') * 10 + (text[at + 1].unicode() - '0'); };
    const int hour = two(0);
    const int minute = two(3);
    const int second = two(6);
    // Digits alone are not enough: "24:00:00" and "12:60:00" name no time.
    return hour < 24 && minute < 60 && second < 60 ? QTime(hour, minute, second) : QTime();
}

QDate DateFromDateText(QStringView text)
{
    // The day is taken from before the first dot, the month from between the dots and the year
    // from after the second dot; a text with fewer than two dots names no date.
    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(QLatin1Char('.'), firstDot + 1);
    if (secondDot < 0) {
        return {};
    }
    const QDate date(text.sliced(secondDot + 1).toInt(), text.sliced(firstDot + 1, secondDot - firstDot - 1).toInt(),
                     text.first(firstDot).toInt());
    // Whatever the numbers were read from, only the one spelling of the date stands for it.
    return date.isValid() && DateText(date) == text ? date : QDate();
}

QString ComposeTimeText(const QString& second, const QString& minute, const QString& hour)
{
    // Output is hour first although the arguments come seconds first: ("5", "3", "12") gives
    // "12:03:05".
    return PadOne(hour) + QLatin1Char(':') + PadOne(minute) + QLatin1Char(':') + PadOne(second);
}

// Example: "23:50:10" plus 15 minutes gives minute 65, so hour 24 and minute 5, then hour 0,
// making "00:05:10". A negative result is not borrowed from the hour: "10:05:00" minus 10 gives
// "10:-5:00".
QString AddMinutesToTime(const QString& time, qint16 minutes)
{
    const TimeFields fields = FieldsOf(time);
    qint64 hour = qint64(LeadingNumber(fields.hour));
    qint64 minute = qint64(LeadingNumber(fields.minute)) + minutes;
    // Whole hours at once: the same result as taking 60 away one hour at a time.
    if (minute >= 60) {
        hour += minute / 60;
        minute %= 60;
    }
    // The hour wraps only when it passes 23; a negative hour stays as it is.
    if (hour > 23) {
        hour %= 24;
    }
    return PadOne(QString::number(hour)) + QLatin1Char(':') + PadOne(QString::number(minute)) + QLatin1Char(':') +
           fields.second.toString();
}

void ParseTimeAndDate(const QString& timeText, const QString& dateText, platform::SystemTime& record)
{
    const QString time = WithLeadingZero(timeText);
    const TimeFields fields = FieldsOf(time);
    // Fields are filled in this order (second, minute, hour, year, month, day), so a throw leaves
    // every field before the failing one already set.
    record.milliseconds = 0;
    record.second = StrictField(fields.second);
    record.minute = StrictField(fields.minute);
    record.hour = StrictField(fields.hour);

    const QString date = dateText.trimmed();
    // The year is read before the length check, so a short date such as "2027" sets the year and
    // only then throws.
    record.year = StrictField(QStringView(date).right(4));
    if (date.size() < 7) {
        throw ConversionError("date too short: " + date.toStdString());
    }
    // The two characters before ".YYYY": "15.11.2027" gives "11", while "5.1.2027" gives ".1",
    // whose leading dot is then removed.
    QString month = date.mid(date.size() - 7, 2);
    if (month.at(1) == QLatin1Char('.')) {
        month.chop(1);
    }
    if (month.startsWith(QLatin1Char('.'))) {
        month.remove(0, 1);
    }
    record.month = StrictField(month);
    // The day's first two characters, minus a trailing dot: "5.1.2027" gives "5".
    QString day = date.left(2);
    if (day.size() == 2 && day.at(1) == QLatin1Char('.')) {
        day.chop(1);
    }
    record.day = StrictField(day);
    record.dayOfWeek = 2;
}

qint32 CompareTimes(const QString& time1, const QString& date1, const QString& time2, const QString& date2,
                    const QString& mode)
{
    Moment reference;
    Moment judged;
    // Year, then month, then day; the first field that differs decides the sign.
    if (mode == QLatin1String("d")) {
        ReadDate(date1, true, reference);
        ReadDate(date2, false, judged);
        if (judged.year != reference.year) {
            return Sign(judged.year - reference.year);
        }
        if (judged.month != reference.month) {
            return Sign(judged.month - reference.month);
        }
        if (judged.day != reference.day) {
            return Sign(judged.day - reference.day);
        }
        return 0;
    }
    ReadTime(time1, true, reference);
    ReadTime(time2, false, judged);
    // No wrap across midnight: reference "23:59:00" and judged "00:01:00" give -86280 rather than
    // 120.
    const double seconds = (judged.hour - reference.hour) * 3600 + (judged.minute - reference.minute) * 60 +
                           judged.second - reference.second;
    // Judged fields are not rounded when read, so a second field such as ".5" can leave a fraction
    // here; half a second rounds to 0.
    return qint32(RoundHalfEven(seconds));
}

} // namespace corvane
