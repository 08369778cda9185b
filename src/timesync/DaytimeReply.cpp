// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/DaytimeReply.h"

#include "clock/modTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace corvane {

namespace {

// This minimum applies to the whole reply, including any leading line breaks, before the NIST line
// is cut out of it.
constexpr qsizetype kShortestReply = 50;
// The modified Julian day counts from midnight at the start of 17 November 1858, Julian day 2400001.
constexpr qint64 kJulianDayOfModifiedDayZero = 2400001;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "JJJJJ YY-MM-DD HH:MM:SS " from the line's first character: digits and separators each in their place.
bool HasNistFields(QByteArrayView line)
{
    // A '9' in the pattern stands for any digit, and every other character must match exactly. The
    // length is 24 because the terminating null is not counted.
    static constexpr char kPattern[] = "99999 99-99-99 99:99:99 ";
    constexpr qsizetype length = sizeof(kPattern) - 1;
    if (line.size() < length) {
        return false;
    }
    for (qsizetype i = 0; i < length; ++i) {
        const char expected = kPattern[i];
        if (expected == '9' ? !IsDigit(line[i]) : line[i] != expected) {
            return false;
        }
    }
    return true;
}

// Expects only digits, which HasNistFields has already checked. With at most five digits, the
// value is at most 99999, so the int cannot overflow.
int Number(QByteArrayView digits)
{
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The NIST line itself: the leading line break skipped, the closing one (and a CR before it) cut off.
QByteArrayView LineOf(QByteArrayView reply)
{
    // Skips leading CR and LF the same way the exchange does when it looks for the line's end, so
    // both agree on where the line starts.
    qsizetype start = 0;
    while (start < reply.size() && (reply[start] == '\n' || reply[start] == '\r')) {
        ++start;
    }
    QByteArrayView line = reply.sliced(start);
    const qsizetype end = line.indexOf('\n');
    if (end >= 0) {
        line = line.first(end);
    }
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

bool IsPrintableAscii(QByteArrayView text)
{
    for (const char c : text) {
        // Bytes 0x80 and above fail this test whether char is signed (below 0x20) or unsigned
        // (above 0x7e).
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

QDateTime UtcMoment(const platform::SystemTime& utc)
{
    return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second, utc.milliseconds),
                     Qt::UTC);
}

// As the Atomic Clock section shows the local clock: "8.1.2009 18:52:43".
QString LocalText(const QDateTime& local)
{
    // Day and month have no leading zeros, while the time keeps two digits per field.
    return QStringLiteral("%1.%2.%3 %4")
        .arg(local.date().day())
        .arg(local.date().month())
        .arg(local.date().year())
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")));
}

// one: "1 day"; many: "%n days", whose translation has each plural form.
Bilingual Count(qint64 amount, const char* one, const char* many)
{
    // An amount of 1 uses the fixed singular text; any other amount goes through the plural form
    // with n = amount.
    return amount == 1 ? Bilingual("DaytimeReply", one) : Bilingual("DaytimeReply", many, nullptr, int(amount));
}

// Zero-valued parts are left out. For example, 93784 seconds gives 1 day, 26 % 24 = 2 hours, 1563
// % 60 = 3 minutes and 4 seconds, shown as "1 day, 2 hours, 3 minutes and 4 seconds". The input
// must be nonzero, or takeLast finds an empty list; ClockOffset handles zero before calling this.
Bilingual DurationText(qint64 seconds)
{
    QList<Bilingual> parts;
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds / 3600 % 24;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    if (days) {
        parts << Count(days, QT_TRANSLATE_NOOP("DaytimeReply", "1 day"),
                       QT_TRANSLATE_N_NOOP("DaytimeReply", "%n days"));
    }
    if (hours) {
        parts << Count(hours, QT_TRANSLATE_NOOP("DaytimeReply", "1 hour"),
                       QT_TRANSLATE_N_NOOP("DaytimeReply", "%n hours"));
    }
    if (minutes) {
        parts << Count(minutes, QT_TRANSLATE_NOOP("DaytimeReply", "1 minute"),
                       QT_TRANSLATE_N_NOOP("DaytimeReply", "%n minutes"));
    }
    if (rest) {
        parts << Count(rest, QT_TRANSLATE_NOOP("DaytimeReply", "1 second"),
                       QT_TRANSLATE_N_NOOP("DaytimeReply", "%n seconds"));
    }
    const Bilingual last = parts.takeLast();
    if (parts.isEmpty()) {
        return last;
    }
    // Everything but the last part goes into %1, joined by commas, and the last part goes into %2.
    Bilingual joined = Bilingual("DaytimeReply", "%1 and %2", "1 day, 2 hours and 3 seconds");
    QStringList english;
    QStringList shown;
    for (const Bilingual& part : std::as_const(parts)) {
        english << part.english;
        shown << part.shown;
    }
    Bilingual first;
    first.english = english.join(QStringLiteral(", "));
    // The separator is translated for the shown text, while the English text always uses ", ".
    first.shown = shown.join(QCoreApplication::translate("DaytimeReply", ", ", "between the parts of a duration"));
    return joined.arg(first).arg(last);
}

} // namespace

DaytimeReply ParseDaytimeReply(QByteArrayView reply)
{
    // The refusal words are searched before the length check, so a short refusal still counts as
    // Blocked rather than Invalid.
    const QLatin1String text(reply.data(), reply.size());
    if (text.contains(QLatin1String("blocked"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("denied"), Qt::CaseInsensitive)) {
        return {DaytimeVerdict::Blocked, {}};
    }
    if (reply.size() < kShortestReply) {
        return {DaytimeVerdict::Invalid, {}};
    }
    // Cutting fields from fixed places is only safe on a line that really is in the NIST format; anything else
    // would set the clock to whatever the digits there happen to say.
    const QByteArrayView line = LineOf(reply);
    // The text after the 24 fixed characters must contain "UTC(NIST)" somewhere.
    if (!HasNistFields(line) || !IsPrintableAscii(line) || !line.sliced(24).contains("UTC(NIST)")) {
        return {DaytimeVerdict::Invalid, {}};
    }
    const QDate date(2000 + Number(line.sliced(6, 2)), Number(line.sliced(9, 2)), Number(line.sliced(12, 2)));
    const QTime time(Number(line.sliced(15, 2)), Number(line.sliced(18, 2)), Number(line.sliced(21, 2)));
    // QDate and QTime reject fields that are digits but impossible, such as month 13, 30 February
    // or hour 25.
    if (!date.isValid() || !time.isValid()) {
        return {DaytimeVerdict::Invalid, {}};
    }
    // The line names its day twice: a server whose two disagree has sent a date that cannot be trusted.
    if (Number(line.first(5)) != date.toJulianDay() - kJulianDayOfModifiedDayZero) {
        return {DaytimeVerdict::Invalid, {}};
    }

    // Builds "DD.MM.YYYY" and "HH:MM:SS" from the line's own zero-padded fields so that
    // ParseTimeAndDate can fill result.utc.
    const QString dateText = QString::fromLatin1(line.sliced(12, 2)) + QLatin1Char('.') +
                             QString::fromLatin1(line.sliced(9, 2)) + QLatin1Char('.') + QString::number(date.year());
    const QString timeText = QString::fromLatin1(line.sliced(15, 8));
    DaytimeReply result{DaytimeVerdict::Valid, {}};
    ParseTimeAndDate(timeText, dateText, result.utc);
    // Qt numbers Monday 1 through Sunday 7; taking % 7 turns only Sunday into 0 and leaves the
    // other days unchanged.
    result.utc.dayOfWeek = quint16(date.dayOfWeek() % 7); // Sunday is 0
    return result;
}

// The result is rounded half away from zero. For example, a server at 12:00:00 UTC is taken as
// 12:00:00.500; a local clock at 12:00:02.100 UTC is then 1600 ms ahead, and (1600 + 500) / 1000
// gives 2. At −1600 ms the result is −2.
qint64 SecondsAheadOfServer(const platform::SystemTime& localNow, const platform::SystemTime& serverUtc)
{
    const QDateTime local(QDate(localNow.year, localNow.month, localNow.day),
                          QTime(localNow.hour, localNow.minute, localNow.second, localNow.milliseconds), Qt::LocalTime);
    const QDateTime server(QDate(serverUtc.year, serverUtc.month, serverUtc.day),
                           QTime(serverUtc.hour, serverUtc.minute, serverUtc.second, 500), Qt::UTC);
    const qint64 milliseconds = server.msecsTo(local);
    return milliseconds >= 0 ? (milliseconds + 500) / 1000 : -((-milliseconds + 500) / 1000);
}

Bilingual ClockOffset(qint64 secondsAhead)
{
    // Zero is handled here, so DurationText is never given zero.
    if (secondsAhead == 0) {
        return Bilingual("DaytimeReply", "Your clock agrees with the time server to the second.");
    }
    const Bilingual distance = DurationText(secondsAhead > 0 ? secondsAhead : -secondsAhead);
    return (secondsAhead > 0 ? Bilingual("DaytimeReply", "Your clock is %1 ahead of the time server.")
                             : Bilingual("DaytimeReply", "Your clock is %1 behind the time server."))
        .arg(distance);
}

QString ClockOffsetText(qint64 secondsAhead)
{
    return ClockOffset(secondsAhead).shown;
}

// The local moment drops its milliseconds, and the server's UTC moment is converted to local time,
// so both print in the same form.
QString FarOffClockQuestion(const platform::SystemTime& localNow, const platform::SystemTime& serverUtc)
{
    const QDateTime local(QDate(localNow.year, localNow.month, localNow.day),
                          QTime(localNow.hour, localNow.minute, localNow.second), Qt::LocalTime);
    return QCoreApplication::translate(
               "DaytimeReply", "%1\n\nTime server: %2\nYour clock: %3\n\nSet your clock to the time server's time?",
               "%1: how far off the clock is")
        .arg(ClockOffsetText(SecondsAheadOfServer(localNow, serverUtc)), LocalText(UtcMoment(serverUtc).toLocalTime()),
             LocalText(local));
}

platform::SystemTime UtcLater(const platform::SystemTime& utc, qint64 milliseconds)
{
    // addMSecs carries over into the day, month and year, and the day of the week is worked out
    // again from the new date.
    const QDateTime later = UtcMoment(utc).addMSecs(milliseconds);
    platform::SystemTime result;
    result.year = quint16(later.date().year());
    result.month = quint16(later.date().month());
    result.dayOfWeek = quint16(later.date().dayOfWeek() % 7); // Sunday is 0
    result.day = quint16(later.date().day());
    result.hour = quint16(later.time().hour());
    result.minute = quint16(later.time().minute());
    result.second = quint16(later.time().second());
    result.milliseconds = quint16(later.time().msec());
    return result;
}

} // namespace corvane
