// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/modTime.h"
#include "common/Numbers.h"
#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;
using corvane::platform::RecordingPlatform;
using corvane::platform::SystemTime;

// Checks the clock text helpers: formatting, strict and loose parsing, minute arithmetic,
// comparison and leading-number reading.
class tst_modTime : public QObject
{
    Q_OBJECT

private slots:
    void CurrentTexts_data();
    void CurrentTexts();
    void ComposeTimeText_data();
    void ComposeTimeText();
    void AddMinutesToTime_data();
    void AddMinutesToTime();
    void TimeFromClockText_data();
    void TimeFromClockText();
    void DateFromDateText_data();
    void DateFromDateText();
    void ParseTimeAndDate_data();
    void ParseTimeAndDate();
    void ParseTimeAndDateRejectsNonNumbers_data();
    void ParseTimeAndDateRejectsNonNumbers();
    void CompareTimes_data();
    void CompareTimes();
    void CompareTimesRefusesANegativeReference();
    void LeadingNumber_data();
    void LeadingNumber();
};

void tst_modTime::CurrentTexts_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    // Each time field is padded to two digits, but day and month in the date are not padded,
    // giving 07:04:09 next to 5.3.2008.
    QTest::newRow("morning, early March") << QDateTime(QDate(2008, 3, 5), QTime(7, 4, 9)) << "07:04:09"
                                          << "5.3.2008";
    QTest::newRow("last second of the year") << QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59)) << "23:59:59"
                                             << "31.12.2008";
    // Midnight reads 00:00:00 with the new day's date.
    QTest::newRow("midnight") << QDateTime(QDate(2009, 1, 1), QTime(0, 0, 0)) << "00:00:00"
                              << "1.1.2009";
}

void tst_modTime::CurrentTexts()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, time);
    QFETCH(QString, date);
    // The fake's now is the clock both texts are read from.
    RecordingPlatform fake;
    fake.Install();
    fake.now = now;
    QCOMPARE(CurrentTimeText(), time);
    QCOMPARE(CurrentDateText(), date);
}

void tst_modTime::ComposeTimeText_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("expected");
    // The arguments run second, minute, hour, the reverse of the text they make, and each is
    // padded to two digits.
    QTest::newRow("single digits") << "7"
                                   << "5"
                                   << "9"
                                   << "09:05:07";
    // Fields that already have a leading zero are not padded again.
    QTest::newRow("leading zeros already") << "07"
                                           << "05"
                                           << "09"
                                           << "09:05:07";
    QTest::newRow("two digits") << "59"
                                << "30"
                                << "23"
                                << "23:30:59";
    QTest::newRow("zeros") << "0"
                           << "0"
                           << "0"
                           << "00:00:00";
}

void tst_modTime::ComposeTimeText()
{
    QFETCH(QString, second);
    QFETCH(QString, minute);
    QFETCH(QString, hour);
    QFETCH(QString, expected);
    QCOMPARE(corvane::ComposeTimeText(second, minute, hour), expected);
}

void tst_modTime::AddMinutesToTime_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");
    // Minutes past midnight wrap into the next day: 23:50 plus 15 is 24:05, written 00:05.
    QTest::newRow("23:50:17 plus 15 wraps to 00:05:17") << "23:50:17" << 15 << "00:05:17";
    // 1000 minutes is 16 h 40 min, and 10 + 16 = 26 wraps to 02, with minute 40.
    QTest::newRow("10:00:00 plus 1000 is 02:40:00") << "10:00:00" << 1000 << "02:40:00";
    // Only hour and minute change, and the seconds 59 are carried through as they are.
    QTest::newRow("23:59:59 plus 1 is 00:00:59") << "23:59:59" << 1 << "00:00:59";
    QTest::newRow("plus 0 unchanged") << "14:20:05" << 0 << "14:20:05";
    // A minute below zero is not borrowed from the hour. 3 − 8 gives −5, written without padding,
    // and the hour stays 14.
    QTest::newRow("negative minute keeps its sign") << "14:03:20" << -8 << "14:-5:20";
    QTest::newRow("negative within the hour") << "14:30:20" << -10 << "14:20:20";
    // 32767 minutes is 546 h 7 min, and 546 mod 24 = 18, giving 18:07:00. 32767 is the largest
    // count the qint16 argument holds.
    QTest::newRow("largest 16-bit count") << "00:00:00" << 32767 << "18:07:00";
    // 1441 minutes is a full day plus one minute, so only the minute moves.
    QTest::newRow("a day and a minute") << "12:00:00" << 1441 << "12:01:00";
    // An hour and minute that are not numbers count as 0, while the seconds text is copied
    // unchanged, zz included.
    QTest::newRow("non-numeric fields read as 0") << "xx:yy:zz" << 5 << "00:05:zz";
}

void tst_modTime::AddMinutesToTime()
{
    QFETCH(QString, time);
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    QCOMPARE(corvane::AddMinutesToTime(time, qint16(minutes)), expected);
}

void tst_modTime::TimeFromClockText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected"); // invalid: names no time
    // Only HH:mm:ss with two ASCII digits per field and colons between is accepted. Anything else
    // gives an invalid QTime.
    QTest::newRow("morning") << "07:05:09" << QTime(7, 5, 9);
    QTest::newRow("last second of the day") << "23:59:59" << QTime(23, 59, 59);
    QTest::newRow("midnight") << "00:00:00" << QTime(0, 0, 0);
    // Hour 24 and minute 60 are refused as out of range rather than wrapped.
    QTest::newRow("hour 24") << "24:00:00" << QTime();
    QTest::newRow("minute 60") << "12:60:00" << QTime();
    QTest::newRow("one-digit hour") << "7:05:09" << QTime();
    QTest::newRow("a blank behind") << "07:05:09 " << QTime();
    QTest::newRow("other separators") << "07.05.09" << QTime();
    // A non-ASCII digit in the hour is refused even though it is a digit.
    QTest::newRow("digits that are not ASCII") << QString::fromUtf8("0\u0667:05:09") << QTime();
    QTest::newRow("empty") << "" << QTime();
}

void tst_modTime::TimeFromClockText()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    const QTime time = corvane::TimeFromClockText(text);
    QCOMPARE(time, expected);
    if (time.isValid()) {
        // Every accepted text round-trips, with ClockText giving back the same string.
        QCOMPARE(ClockText(time), text);
    }
}

void tst_modTime::DateFromDateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: names no date
    // Dates are d.M.yyyy with no leading zeros, so 05.01.2027 is refused even though it names a
    // real day.
    QTest::newRow("two-digit day and month") << "24.12.2009" << QDate(2009, 12, 24);
    QTest::newRow("one-digit day and month") << "5.1.2027" << QDate(2027, 1, 5);
    QTest::newRow("leading zeros") << "05.01.2027" << QDate();
    QTest::newRow("a blank behind") << "5.1.2027 " << QDate();
    QTest::newRow("a plus sign") << "+5.1.2027" << QDate();
    // A day missing from the calendar is refused, so the 29th of February exists only in a leap
    // year.
    QTest::newRow("no such day") << "29.2.2027" << QDate();
    QTest::newRow("leap day") << "29.2.2028" << QDate(2028, 2, 29);
    // A date needs exactly two dots, so a third dot or a single one is refused.
    QTest::newRow("a third dot") << "5.1.2027." << QDate();
    QTest::newRow("one dot") << "5.2027" << QDate();
    QTest::newRow("n/a") << "n/a" << QDate();
}

void tst_modTime::DateFromDateText()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const QDate date = corvane::DateFromDateText(text);
    QCOMPARE(date, expected);
    if (date.isValid()) {
        // Accepted texts round-trip through DateText unchanged.
        QCOMPARE(DateText(date), text);
    }
}

void tst_modTime::ParseTimeAndDate_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QList<int>>("fields"); // year, month, day of week, day, hour, minute, second, ms
    // Unlike TimeFromClockText and DateFromDateText, this parse takes a seven-character time,
    // blanks around the date and leading zeros.
    QTest::newRow("seven-character time") << "9:30:00"
                                          << "15.12.2008" << QList<int>{2008, 12, 2, 15, 9, 30, 0, 0};
    QTest::newRow("date with blanks around it") << "00:00:01"
                                                << "  1.1.2008 " << QList<int>{2008, 1, 2, 1, 0, 0, 1, 0};
    QTest::newRow("one-digit day and month") << "12:05:09"
                                             << "5.3.2008" << QList<int>{2008, 3, 2, 5, 12, 5, 9, 0};
    QTest::newRow("one-digit day, two-digit month") << "23:59:59"
                                                    << "5.12.2008" << QList<int>{2008, 12, 2, 5, 23, 59, 59, 0};
    QTest::newRow("two-digit day, one-digit month") << "08:00:00"
                                                    << "15.3.2008" << QList<int>{2008, 3, 2, 15, 8, 0, 0, 0};
    QTest::newRow("leading zeros from a time server") << "17:45:03"
                                                      << "05.03.2008" << QList<int>{2008, 3, 2, 5, 17, 45, 3, 0};
}

void tst_modTime::ParseTimeAndDate()
{
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(QList<int>, fields);
    SystemTime record;
    // The prefilled 999 and 6 show that the parse overwrites milliseconds and day of week. Every
    // row expects 0 and 2 for them.
    record.milliseconds = 999;
    record.dayOfWeek = 6;
    corvane::ParseTimeAndDate(time, date, record);
    const QList<int> actual{record.year, record.month,  record.dayOfWeek, record.day,
                            record.hour, record.minute, record.second,    record.milliseconds};
    QCOMPARE(actual, fields);
}

void tst_modTime::ParseTimeAndDateRejectsNonNumbers_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("second"); // what the record holds when the error stops it
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("year");
    // Fields are written one at a time: seconds, minutes and hour, then year before month. An
    // error stops the parse but keeps the fields already written, so a bad hour leaves second 15
    // set while hour and year stay 77.
    QTest::newRow("hour not a number: seconds and minutes already set") << "ab:30:15"
                                                                        << "1.1.2008" << 15 << 77 << 77;
    QTest::newRow("year not a number: the time is set") << "10:30:15"
                                                        << "1.1.20x8" << 15 << 10 << 77;
    // A bad month fails after the year has already been written.
    QTest::newRow("month not a number: the year is set") << "10:30:15"
                                                         << "1.x.2008" << 15 << 10 << 2008;
    // An empty date fails at the year, with the whole time already set.
    QTest::newRow("empty date") << "10:30:15"
                                << "" << 15 << 10 << 77;
}

void tst_modTime::ParseTimeAndDateRejectsNonNumbers()
{
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(int, second);
    QFETCH(int, hour);
    QFETCH(int, year);
    // Every field starts at 77, so a field never written can be told apart from one that was.
    SystemTime record{77, 77, 77, 77, 77, 77, 77, 77};
    // The failure is reported as a ConversionError exception, not as a return value.
    QVERIFY_THROWS_EXCEPTION(ConversionError, corvane::ParseTimeAndDate(time, date, record));
    QCOMPARE(int(record.second), second);
    QCOMPARE(int(record.hour), hour);
    QCOMPARE(int(record.year), year);
}

void tst_modTime::CompareTimes_data()
{
    QTest::addColumn<QString>("time1");
    QTest::addColumn<QString>("date1");
    QTest::addColumn<QString>("time2");
    QTest::addColumn<QString>("date2");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("expected");
    // In mode s the result is the judged time minus the reference time in seconds, with no wrap
    // past midnight. So 01:00 − 23:00 is −22 hours, not +2.
    QTest::newRow("23:00 to 01:00 is minus 22 hours") << "23:00:00"
                                                      << "n"
                                                      << "01:00:00"
                                                      << "n"
                                                      << "s" << -22 * 3600;
    QTest::newRow("01:00 to 23:00 is plus 22 hours") << "01:00:00"
                                                     << "n"
                                                     << "23:00:00"
                                                     << "n"
                                                     << "s" << 22 * 3600;
    QTest::newRow("equal times") << "12:34:56"
                                 << "n"
                                 << "12:34:56"
                                 << "n"
                                 << "s" << 0;
    // A one-digit hour compares equal to its padded form.
    QTest::newRow("seven characters against eight") << "9:05:00"
                                                    << "n"
                                                    << "09:05:00"
                                                    << "n"
                                                    << "s" << 0;
    // 23:59:59 to 00:00:00 is 0 − 86399 = −86399, not one second.
    QTest::newRow("one second ahead") << "23:59:59"
                                      << "n"
                                      << "00:00:00"
                                      << "n"
                                      << "s" << -86399;
    // The absent time n counts as 00:00:00, so 00:01:00 is 60 seconds later.
    QTest::newRow("absent time is midnight") << "n"
                                             << "n"
                                             << "00:01:00"
                                             << "n"
                                             << "s" << 60;
    // A negative minute in the judged time counts as −5 minutes: (14·3600 − 300 + 20) − 14·3600 =
    // −280.
    QTest::newRow("judged minute with a sign counts negative") << "14:00:00"
                                                               << "n"
                                                               << "14:-5:20"
                                                               << "n"
                                                               << "s" << -280;
    // Fields with no digits read as 0, so aa:bb:cc is midnight and 0 − 10 = −10.
    QTest::newRow("judged fields without digits read as 0") << "00:00:10"
                                                            << "n"
                                                            << "aa:bb:cc"
                                                            << "n"
                                                            << "s" << -10;
    // Only d selects the date comparison. x, like s, compares the times and ignores the dates.
    QTest::newRow("any mode but d compares times") << "10:00:00"
                                                   << "1.1.2000"
                                                   << "10:00:05"
                                                   << "1.1.1999"
                                                   << "x" << 5;
    QTest::newRow("dates ignored in time mode") << "10:00:00"
                                                << "31.12.2008"
                                                << "10:00:00"
                                                << "1.1.2009"
                                                << "s" << 0;
    // In mode d only the sign comes back: 1 when the judged date is later, −1 when earlier, and 0
    // on the same day whatever the times.
    QTest::newRow("new year is a later day") << "n"
                                             << "31.12.2008"
                                             << "n"
                                             << "1.1.2009"
                                             << "d" << 1;
    QTest::newRow("October against September") << "n"
                                               << "5.10.2008"
                                               << "n"
                                               << "20.9.2008"
                                               << "d" << -1;
    // Months compare as numbers, so month 10 is after month 1 even with an earlier day.
    QTest::newRow("month 10 after month 1 whatever the days") << "n"
                                                              << "5.1.2008"
                                                              << "n"
                                                              << "3.10.2008"
                                                              << "d" << 1;
    QTest::newRow("same day, times differ") << "10:00:00"
                                            << "5.3.2008"
                                            << "23:00:00"
                                            << "5.3.2008"
                                            << "d" << 0;
    QTest::newRow("earlier day in the month") << "n"
                                              << "15.3.2008"
                                              << "n"
                                              << "5.3.2008"
                                              << "d" << -1;
    QTest::newRow("earlier year") << "n"
                                  << "1.1.2009"
                                  << "n"
                                  << "31.12.2008"
                                  << "d" << -1;
    // The absent judged date n gives −1 against a reference date of 1.1.2009.
    QTest::newRow("absent judged date is before today") << "n"
                                                        << "1.1.2009"
                                                        << "n"
                                                        << "n"
                                                        << "d" << -1;
}

void tst_modTime::CompareTimes()
{
    QFETCH(QString, time1);
    QFETCH(QString, date1);
    QFETCH(QString, time2);
    QFETCH(QString, date2);
    QFETCH(QString, mode);
    QFETCH(int, expected);
    QCOMPARE(corvane::CompareTimes(time1, date1, time2, date2, mode), expected);
}

void tst_modTime::CompareTimesRefusesANegativeReference()
{
    // Negative fields are refused in the reference, though the judged side accepts them. A minute
    // of −5 in time mode or a month of −1 in date mode throws.
    QVERIFY_THROWS_EXCEPTION(ConversionError, corvane::CompareTimes("14:-5:00", "n", "14:00:00", "n", "s"));
    QVERIFY_THROWS_EXCEPTION(ConversionError, corvane::CompareTimes("n", "5.-1.2008", "n", "5.3.2008", "d"));
}

void tst_modTime::LeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // The longest number at the start of the text is read as a double and the rest is ignored, so
    // "5 minutes" gives 5.
    QTest::newRow("plain") << "300" << 300.0;
    QTest::newRow("trailing text") << "5 minutes" << 5.0;
    // Leading blanks and a sign are taken as part of the number.
    QTest::newRow("leading blanks") << "  12" << 12.0;
    QTest::newRow("sign") << "-5" << -5.0;
    QTest::newRow("decimal") << "1.0" << 1.0;
    QTest::newRow("point then digits") << ".5" << 0.5;
    // An exponent counts only with its digits: 1e2 is 100, while 2e stops before the e and gives
    // 2.
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    // When no number starts the text, the result is 0 rather than an error.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("word") << "on" << 0.0;
    QTest::newRow("dot alone") << "." << 0.0;
    QTest::newRow("colon first") << ":5" << 0.0;
    // An overflowing value gives 0, not infinity.
    QTest::newRow("huge exponent") << "1e999" << 0.0;
}

void tst_modTime::LeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(corvane::LeadingNumber(text), expected);
}

CORVANE_TEST_MAIN(tst_modTime)
#include "tst_modTime.moc"
