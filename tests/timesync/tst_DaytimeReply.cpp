// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/DaytimeReply.h"

#include "platform/Clock.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

#include <ctime>

using namespace corvane;
using corvane::platform::SystemTime;

// Lets DaytimeVerdict travel through QVariant as a QTest data column.
Q_DECLARE_METATYPE(DaytimeVerdict)

namespace {

// A reply as NIST servers send it: 50 characters with both line feeds, led by the modified Julian day of its date
// (moved by the days given); a date that is none keeps the day of 8 January 2009.
QByteArray Nist(const QByteArray& dateAndTime, const QByteArray& label = "UTC(NIST)", qint64 daysOff = 0)
{
    // The first eight characters are "yy-MM-dd". With "20" in front, "09-01-08" reads as
    // 2009-01-08.
    const QDate date = QDate::fromString(QStringLiteral("20") + QString::fromLatin1(dateAndTime.left(8)),
                                         QStringLiteral("yyyy-MM-dd"));
    // The Julian day minus 2400001 gives the modified Julian day. 8 January 2009 is Julian day
    // 2454840, so 54839. A date that does not parse, such as month 13, keeps 54839, so only the
    // field under test is wrong.
    const qint64 day = date.isValid() ? date.toJulianDay() - 2400001 : 54839;
    // daysOff moves the day number away from the date, making the line disagree with itself.
    return "\n" + QByteArray::number(day + daysOff) + " " + dateAndTime + " 00 0 0  50.0 " + label + " *\n";
}

// Builds a SystemTime field by field, milliseconds included. The tests pass it as the local
// wall-clock time.
SystemTime Local(int year, int month, int day, int hour, int minute, int second, int milliseconds)
{
    SystemTime t;
    t.year = quint16(year);
    t.month = quint16(month);
    t.day = quint16(day);
    t.hour = quint16(hour);
    t.minute = quint16(minute);
    t.second = quint16(second);
    t.milliseconds = quint16(milliseconds);
    return t;
}

} // namespace

class tst_DaytimeReply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Parse_data();
    void Parse();
    void SecondsAheadOfServer_data();
    void SecondsAheadOfServer();
    void ClockOffsetText_data();
    void ClockOffsetText();
    void FarOffClockQuestion_data();
    void FarOffClockQuestion();
};

// In the POSIX form, "-1" means one hour east of UTC. tzset makes the running process read the new
// TZ.
void tst_DaytimeReply::initTestCase()
{
    // Central European time, so that local and UTC differ and summer time exists.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
}

void tst_DaytimeReply::Parse_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<DaytimeVerdict>("verdict");
    QTest::addColumn<QString>("utc");

    const QByteArray example = Nist("09-01-08 17:52:43");
    QTest::newRow("year 09, month 01, day 08, 17:52:43")
        << example << DaytimeVerdict::Valid << "2009-01-08 17:52:43 UTC";
    // A two-digit year is always read as 20yy, so 99 becomes 2099, not 1999.
    QTest::newRow("year 99 is 2099") << Nist("99-12-31 23:59:59") << DaytimeVerdict::Valid << "2099-12-31 23:59:59 UTC";
    QTest::newRow("year 00 is 2000") << Nist("00-01-01 00:00:00") << DaytimeVerdict::Valid << "2000-01-01 00:00:00 UTC";
    QTest::newRow("leap day") << Nist("08-02-29 12:00:00") << DaytimeVerdict::Valid << "2008-02-29 12:00:00 UTC";
    // Written out by hand, so the day-number check is tested against a known value rather than
    // against Nist's own arithmetic.
    QTest::newRow("modified Julian day 51544 is 1 January 2000")
        << QByteArray("\n51544 00-01-01 00:00:00 00 0 0  50.0 UTC(NIST) *\n") << DaytimeVerdict::Valid
        << "2000-01-01 00:00:00 UTC";
    // Each line feed becomes CR LF, so the line carries extra carriage returns and is still
    // accepted.
    QTest::newRow("CR LF line ends") << QByteArray(example).replace("\n", "\r\n") << DaytimeVerdict::Valid
                                     << "2009-01-08 17:52:43 UTC";
    QTest::newRow("no leading line feed")
        << example.mid(1) + "  " << DaytimeVerdict::Valid << "2009-01-08 17:52:43 UTC";
    // A NUL and junk after the closing line feed do not spoil a valid line.
    QTest::newRow("anything after the line is not read")
        << example + QByteArray("\x00garbage", 8) << DaytimeVerdict::Valid << "2009-01-08 17:52:43 UTC";

    // A single space before "50.0" leaves 49 characters. Length alone rejects it, whatever the
    // fields say.
    QTest::newRow("49 characters, NIST or not")
        << QByteArray("\n54839 09-01-08 17:52:43 00 0 0 50.0 UTC(NIST) *\n") << DaytimeVerdict::Invalid << "";
    QTest::newRow("nothing at all") << QByteArray() << DaytimeVerdict::Invalid << "";
    // The block word needs no line shape: seven bytes suffice.
    QTest::newRow("\"blocked\" in a short reply") << QByteArray("blocked") << DaytimeVerdict::Blocked << "";
    // Matched regardless of case and anywhere in the reply.
    QTest::newRow("\"DeNiEd\" in the middle")
        << QByteArray("\nAccess DeNiEd to 192.0.2.7 for now, try later\n") << DaytimeVerdict::Blocked << "";
    // A block word after a valid line still makes the reply Blocked.
    QTest::newRow("\"BLOCKED\" after a valid line") << example + "BLOCKED" << DaytimeVerdict::Blocked << "";

    // Digits where the design cuts its fields, but not a NIST line: this once set the clock to nonsense.
    QTest::newRow("another label than UTC(NIST)")
        << Nist("09-01-08 17:52:43", "UTC(USNO)") << DaytimeVerdict::Invalid << "";
    QTest::newRow("RFC 867 free text of 60 characters")
        << QByteArray("\nThursday, January 8, 2009 17:52:43-UTC  time.example.org  \n") << DaytimeVerdict::Invalid
        << "";
    QTest::newRow("slashes for hyphens") << Nist("09/01/08 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("letter in the year") << Nist("0a-01-08 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("Julian day not five digits")
        << QByteArray(example).replace("54839", "5483x") << DaytimeVerdict::Invalid << "";
    // The line names its day twice; a server that disagrees with itself has a date nobody can trust.
    QTest::newRow("Julian day a day after the date")
        << Nist("09-01-08 17:52:43", "UTC(NIST)", 1) << DaytimeVerdict::Invalid << "";
    QTest::newRow("Julian day a day before the date")
        << Nist("09-01-08 17:52:43", "UTC(NIST)", -1) << DaytimeVerdict::Invalid << "";
    // 100 years after 8 January 2009 hold 24 leap days (2100 is not leap), so 54839 + 36524 =
    // 91363. The date must be read as 2009, not 2109.
    QTest::newRow("Julian day of 8 January 2109, a century after the date")
        << QByteArray(example).replace("54839", "91363") << DaytimeVerdict::Invalid << "";
    QTest::newRow("Julian day 00000") << QByteArray(example).replace("54839", "00000") << DaytimeVerdict::Invalid << "";
    QTest::newRow("month 13") << Nist("09-13-08 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("month 00") << Nist("09-00-08 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("day 00") << Nist("09-01-00 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("30 February") << Nist("09-02-30 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("29 February of a common year") << Nist("09-02-29 17:52:43") << DaytimeVerdict::Invalid << "";
    QTest::newRow("hour 24") << Nist("09-01-08 24:00:00") << DaytimeVerdict::Invalid << "";
    QTest::newRow("minute 60") << Nist("09-01-08 17:60:43") << DaytimeVerdict::Invalid << "";
    // Second 60 is rejected as well, so a leap-second line does not pass.
    QTest::newRow("second 60") << Nist("09-01-08 17:52:60") << DaytimeVerdict::Invalid << "";
    QTest::newRow("NUL inside the line") << QByteArray(example).replace(" *", QByteArray("\0*", 2))
                                         << DaytimeVerdict::Invalid << "";
    QTest::newRow("NUL in a field") << QByteArray(example).replace("17:52", QByteArray("17\0"
                                                                                       "52",
                                                                                       5))
                                    << DaytimeVerdict::Invalid << "";
    QTest::newRow("1 MB without a line break") << QByteArray(1 << 20, 'x') << DaytimeVerdict::Invalid << "";
    // The block word is found even at the end of a megabyte, so the whole reply is searched for
    // it.
    QTest::newRow("1 MB with \"denied\" at its end")
        << QByteArray(1 << 20, 'x') + "denied" << DaytimeVerdict::Blocked << "";
}

// The UTC moment is compared only for valid replies. Other verdicts carry an empty expectation.
void tst_DaytimeReply::Parse()
{
    QFETCH(QByteArray, reply);
    QFETCH(DaytimeVerdict, verdict);
    QFETCH(QString, utc);
    const DaytimeReply parsed = ParseDaytimeReply(reply);
    QCOMPARE(parsed.verdict, verdict);
    if (verdict == DaytimeVerdict::Valid) {
        // Written as "yyyy-MM-dd HH:mm:ss UTC", the same form as kSetCall in the exchange tests.
        QCOMPARE(platform::UtcText(parsed.utc), utc);
    }
}

void tst_DaytimeReply::SecondsAheadOfServer_data()
{
    QTest::addColumn<SystemTime>("localNow");
    QTest::addColumn<qint64>("ahead");
    // The server says 17:52:43 UTC on 8 January 2009, 18:52:43 in Central European time; its second is taken at
    // its middle, 43.5.
    QTest::newRow("two seconds ahead") << Local(2009, 1, 8, 18, 52, 45, 500) << qint64(2);
    // 43.9 against 43.5 is +0.4 s and counts as 0, while just behind's 42.9 is −0.6 s and counts
    // as −1.
    QTest::newRow("within the server's second") << Local(2009, 1, 8, 18, 52, 43, 900) << qint64(0);
    QTest::newRow("just behind") << Local(2009, 1, 8, 18, 52, 42, 900) << qint64(-1);
    // A clock reading 17:52:43.5 local is the server's UTC figure taken for local time, so it is
    // 3600 s behind 18:52:43.5.
    QTest::newRow("set as if local time were UTC: an hour behind")
        << Local(2009, 1, 8, 17, 52, 43, 500) << qint64(-3600);
    QTest::newRow("a day ahead") << Local(2009, 1, 9, 18, 52, 43, 500) << qint64(86400);
}

void tst_DaytimeReply::SecondsAheadOfServer()
{
    QFETCH(SystemTime, localNow);
    QFETCH(qint64, ahead);
    // The server moment comes from the same parser under test, so its UTC fields are fed straight
    // into the comparison.
    const SystemTime server = ParseDaytimeReply(Nist("09-01-08 17:52:43")).utc;
    QCOMPARE(corvane::SecondsAheadOfServer(localNow, server), ahead);
}

void tst_DaytimeReply::ClockOffsetText_data()
{
    QTest::addColumn<qint64>("ahead");
    QTest::addColumn<QString>("text");
    QTest::newRow("in time") << qint64(0) << "Your clock agrees with the time server to the second.";
    QTest::newRow("ahead") << qint64(2) << "Your clock is 2 seconds ahead of the time server.";
    QTest::newRow("one second behind") << qint64(-1) << "Your clock is 1 second behind the time server.";
    QTest::newRow("whole minutes") << qint64(-180) << "Your clock is 3 minutes behind the time server.";
    // 3725 = 3600 + 120 + 5. Units that are zero are left out, and a count of 1 is singular.
    QTest::newRow("hours, minutes and seconds")
        << qint64(3725) << "Your clock is 1 hour, 2 minutes and 5 seconds ahead of the time server.";
    // −172,801 s is 2 days and 1 second. Hours and minutes are zero and so left out.
    QTest::newRow("days") << qint64(-2 * 86400 - 1) << "Your clock is 2 days and 1 second behind the time server.";
}

void tst_DaytimeReply::ClockOffsetText()
{
    QFETCH(qint64, ahead);
    QFETCH(QString, text);
    QCOMPARE(corvane::ClockOffsetText(ahead), text);
}

void tst_DaytimeReply::FarOffClockQuestion_data()
{
    QTest::addColumn<SystemTime>("localNow");
    QTest::addColumn<QString>("question");
    // The server says 17:52:43 UTC on 8 January 2009, 18:52:43 in Central European time.
    QTest::newRow("a year behind")
        << Local(2008, 1, 8, 18, 52, 43, 500)
        << "Your clock is 366 days behind the time server.\n\nTime server: 8.1.2009 18:52:43\n"
           "Your clock: 8.1.2008 18:52:43\n\nSet your clock to the time server's time?";
    // In summer, 12:00 local is 10:00 UTC. That is 173 days, 16 hours, 7 minutes and 16.5 seconds
    // after the middle of the server's second, shown as 17 seconds.
    QTest::newRow("half a year ahead, in summer time")
        << Local(2009, 7, 1, 12, 0, 0, 0)
        << "Your clock is 173 days, 16 hours, 7 minutes and 17 seconds ahead of the time server.\n\n"
           "Time server: 8.1.2009 18:52:43\nYour clock: 1.7.2009 12:00:00\n\n"
           "Set your clock to the time server's time?";
}

void tst_DaytimeReply::FarOffClockQuestion()
{
    QFETCH(SystemTime, localNow);
    QFETCH(QString, question);
    const SystemTime server = ParseDaytimeReply(Nist("09-01-08 17:52:43")).utc;
    // The question puts the offset text first, then both moments in local time, then the yes-or-no
    // question.
    QCOMPARE(corvane::FarOffClockQuestion(localNow, server), question);
}

CORVANE_TEST_MAIN(tst_DaytimeReply)
#include "tst_DaytimeReply.moc"
