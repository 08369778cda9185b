// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown's start and release rules without a window, in Berlin's zone (the test runs with
// TZ=Europe/Berlin), so that the nights the clock is put forward and back are at hand.
#include "countdown/Countdown.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

// Checks the countdown's rules as plain functions, with no window. StartCountdown turns a request
// into either a refusal text or a count of seconds, a later-day flag and a target instant.
// CountdownDue and SecondsToGo compare that target with a later now, and WallClockMoments lists
// the instants that a day and a clock time name. Each check is table-driven, with rows built by
// the Relative and Absolute helpers. Berlin's zone gives real spring and autumn clock changes, so
// rows can cross a skipped or a repeated hour. The metatype declaration lets a CountdownRequest
// sit in a QTest column.
Q_DECLARE_METATYPE(corvane::CountdownRequest)

using namespace corvane;

namespace {

// "2026-12-13T23:50:00+01:00": an instant as Berlin's clock shows it, with the offset that tells which of two.
QDateTime At(const char* moment)
{
    // The offset in the text is kept, so the same clock reading in the repeated autumn hour gives
    // two distinct instants; a text that does not parse gives an invalid QDateTime.
    return QDateTime::fromString(QString::fromLatin1(moment), Qt::ISODate);
}

// Only the minutes text and the current instant are set; every other field keeps
// CountdownRequest's defaults, so the request is relative.
CountdownRequest Relative(const char* now, const QString& minutes)
{
    CountdownRequest request;
    request.minutesFromNow = minutes;
    request.now = At(now);
    return request;
}

CountdownRequest Absolute(const char* now, const QString& at, const QString& date)
{
    CountdownRequest request;
    request.absolute = true;
    // A valid minutes text, so a refusal in an absolute row cannot come from the relative field.
    request.minutesFromNow = QStringLiteral("5");
    request.now = At(now);
    request.actionTime = at;
    request.absoluteDate = date;
    return request;
}

} // namespace

class tst_CountdownRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Start_data();
    void Start();
    void Due_data();
    void Due();
    void WallClockMoments_data();
    void WallClockMoments();
};

void tst_CountdownRules::initTestCase()
{
    // Every row with a clock change depends on Berlin's rules, and a failure here stops the whole
    // run before any row is checked under another zone.
    QVERIFY2(qEnvironmentVariable("TZ") == QLatin1String("Europe/Berlin"), "the test runs in Berlin's time zone");
}

void tst_CountdownRules::Start_data()
{
    QTest::addColumn<CountdownRequest>("request");
    QTest::addColumn<QString>("refusal");
    // seconds is the countdown's own count and moment is the real target instant; they differ when
    // the target lies more than a day ahead, as the last row shows.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("laterDay");
    QTest::addColumn<QDateTime>("moment");
    const QString passed = QStringLiteral("The selected time has already passed.");
    const QString incorrect = QStringLiteral("Incorrect time.");
    const QString current = QStringLiteral("Current");
    const QString today = QStringLiteral("13.12.2026");
    const char* const evening = "2026-12-13T23:00:00+01:00";
    // 10:00 plus 1000 minutes is 60000 s, or 16 h 40 min, so the moment is 02:40 the next day and
    // laterDay is set.
    QTest::newRow("1000 minutes accepted")
        << Relative("2026-12-13T10:00:00+01:00", "1000") << "" << 60000 << true << At("2026-12-14T02:40:00+01:00");
    QTest::newRow("1001 minutes refused")
        << Relative("2026-12-13T10:00:00+01:00", "1001")
        << "Maximum value of minutes from now is 1000. Please use Absolute date instead." << 0 << false << QDateTime();
    QTest::newRow("0 minutes refused") << Relative(evening, "0") << incorrect << 0 << false << QDateTime();
    QTest::newRow("letters refused") << Relative(evening, "soon") << incorrect << 0 << false << QDateTime();
    QTest::newRow("negative minutes refused") << Relative(evening, "-5") << incorrect << 0 << false << QDateTime();
    // These two rows show how fractions round: 0.5 gives 0 minutes and is refused as incorrect,
    // while 0.6 gives 1 minute, which is 60 s.
    QTest::newRow("a fraction that rounds to 0 refused")
        << Relative(evening, "0.5") << incorrect << 0 << false << QDateTime();
    QTest::newRow("a fraction that rounds to 1 accepted")
        << Relative(evening, "0.6") << "" << 60 << false << At("2026-12-13T23:01:00+01:00");
    QTest::newRow("23:50:00 plus 15 runs past midnight")
        << Relative("2026-12-13T23:50:00+01:00", "15") << "" << 900 << true << At("2026-12-14T00:05:00+01:00");
    // The start's 900 ms are dropped, so five minutes land on 10:05:00, not on 10:05:00.900.
    QTest::newRow("a start within a second counts from its whole second")
        << Relative("2026-12-13T10:00:00.900+01:00", "5") << "" << 300 << false << At("2026-12-13T10:05:00+01:00");
    // Seconds run on real time: 01:59:40+01 is 00:59:40 UTC, plus 300 s is 01:04:40 UTC, which
    // Berlin shows as 03:04:40 summer time.
    QTest::newRow("5 minutes from 01:59:40 on the spring night: 03:04:40 summer time")
        << Relative("2027-03-28T01:59:40+01:00", "5") << "" << 300 << false << At("2027-03-28T03:04:40+02:00");
    QTest::newRow("3 minutes in the first pass of the autumn hour: 3 minutes later")
        << Relative("2027-10-31T02:10:00+02:00", "3") << "" << 180 << false << At("2027-10-31T02:13:00+02:00");
    // 02:59+02 is 00:59 UTC; 180 s later is 01:02 UTC, shown as 02:02+01. That is earlier on the
    // wall clock than the start, yet still 180 s on.
    QTest::newRow("3 minutes across the autumn change: 3 minutes later")
        << Relative("2027-10-31T02:59:00+02:00", "3") << "" << 180 << false << At("2027-10-31T02:02:00+01:00");

    // Current means the next time the clock shows the chosen time: 01:00 has passed at 23:00, so
    // the target is 01:00 tomorrow, 7200 s away.
    QTest::newRow("Current 01:00 from 23:00 is tomorrow")
        << Absolute(evening, "01:00:00", current) << "" << 7200 << true << At("2026-12-14T01:00:00+01:00");
    QTest::newRow("Current passed on New Year's Eve is the first of January")
        << Absolute("2026-12-31T23:00:00+01:00", "22:30:00", current) << "" << 86400 - 1800 << true
        << At("2027-01-01T22:30:00+01:00");
    // A time equal to now has not passed, so the countdown is due at once rather than a day later.
    QTest::newRow("Current at the current time is due at once")
        << Absolute(evening, "23:00:00", current) << "" << 0 << false << At(evening);
    // 02:30 never shows on that night, so the target is 03:00+02, which is 01:00 UTC and 3600 s
    // after 01:00+01.
    QTest::newRow("Current in the hour the spring night skips: the first second after it")
        << Absolute("2027-03-28T01:00:00+01:00", "02:30:00", current) << "" << 3600 << false
        << At("2027-03-28T03:00:00+02:00");
    // From 01:50+02, which is 23:50 UTC, the first 02:30 is 00:30 UTC, 2400 s away.
    QTest::newRow("Current in the repeated autumn hour, before both: the first")
        << Absolute("2027-10-31T01:50:00+02:00", "02:30:00", current) << "" << 2400 << false
        << At("2027-10-31T02:30:00+02:00");
    // From 02:40+02, which is 00:40 UTC, the first 02:30 has passed, so the target is the second
    // one, 02:30+01 at 01:30 UTC, 3000 s away.
    QTest::newRow("Current in the repeated autumn hour, between both: the second")
        << Absolute("2027-10-31T02:40:00+02:00", "02:30:00", current) << "" << 3000 << false
        << At("2027-10-31T02:30:00+01:00");
    // An hour of 24 and an empty hour both give the incorrect-time refusal.
    QTest::newRow("a stored hour no list holds refused")
        << Absolute(evening, "24:00:00", current) << incorrect << 0 << false << QDateTime();
    QTest::newRow("an hour left unselected refused")
        << Absolute(evening, ":00:00", current) << incorrect << 0 << false << QDateTime();

    // A picked day, unlike Current, never rolls on to the next day: a time already past on that
    // day is refused.
    QTest::newRow("today one second ago refused")
        << Absolute(evening, "22:59:59", today) << passed << 0 << false << QDateTime();
    QTest::newRow("today at the current time accepted")
        << Absolute(evening, "23:00:00", today) << "" << 0 << false << At(evening);
    QTest::newRow("tomorrow 08:00 from 22:00 is ten hours")
        << Absolute("2026-12-13T22:00:00+01:00", "08:00:00", "14.12.2026") << "" << 36000 << true
        << At("2026-12-14T08:00:00+01:00");
    QTest::newRow("a passed day refused")
        << Absolute(evening, "23:30:00", "12.12.2026") << passed << 0 << false << QDateTime();
    // The count is 86400 s, not three days, while the moment still names the 16th, so the
    // countdown waits for its day.
    QTest::newRow("three days ahead counts one day, and waits for its day")
        << Absolute(evening, "23:00:00", "16.12.2026") << "" << 86400 << true << At("2026-12-16T23:00:00+01:00");
}

void tst_CountdownRules::Start()
{
    QFETCH(CountdownRequest, request);
    QFETCH(QString, refusal);
    QFETCH(int, seconds);
    QFETCH(bool, laterDay);
    QFETCH(QDateTime, moment);
    const CountdownStart start = StartCountdown(request);
    QCOMPARE(start.refusal, refusal);
    // A refused start has no values to compare, so only its text is checked.
    if (!refusal.isEmpty()) {
        return;
    }
    QCOMPARE(start.seconds, seconds);
    QCOMPARE(start.targetOnLaterDay, laterDay);
    QCOMPARE(start.moment, moment);
}

void tst_CountdownRules::Due_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");
    QTest::addColumn<qint64>("toGo");
    // 23:50:10 plus 15 minutes: 00:05:10.
    QTest::newRow("before midnight") << At("2026-12-13T23:59:59+01:00") << false << qint64(311);
    QTest::newRow("past midnight, before the moment") << At("2026-12-14T00:05:09+01:00") << false << qint64(1);
    // A partial second left counts as a whole one, and the target is not due until its instant is
    // reached.
    QTest::newRow("within the second before it") << At("2026-12-14T00:05:09.999+01:00") << false << qint64(1);
    QTest::newRow("at the moment") << At("2026-12-14T00:05:10+01:00") << true << qint64(0);
    // Any now at or past the target is due, and the seconds to go never fall below 0.
    QTest::newRow("a late tick") << At("2026-12-14T00:07:00+01:00") << true << qint64(0);
    QTest::newRow("woken from a sleep through the span after midnight")
        << At("2026-12-14T00:30:00+01:00") << true << qint64(0);
    QTest::newRow("woken days later") << At("2026-12-17T12:00:00+01:00") << true << qint64(0);
}

void tst_CountdownRules::Due()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    QFETCH(qint64, toGo);
    // The target comes from a real start, so these rows check the same moment that a running
    // countdown holds.
    const CountdownStart start = StartCountdown(Relative("2026-12-13T23:50:10+01:00", QStringLiteral("15")));
    QCOMPARE(CountdownDue(start.moment, now), due);
    QCOMPARE(SecondsToGo(start.moment, now), toGo);
}

void tst_CountdownRules::WallClockMoments_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QList<QDateTime>>("moments");
    QTest::newRow("an ordinary day") << QDate(2026, 12, 13) << QTime(22, 30)
                                     << QList<QDateTime>{At("2026-12-13T22:30:00+01:00")};
    QTest::newRow("summer") << QDate(2027, 7, 1) << QTime(22, 30) << QList<QDateTime>{At("2027-07-01T22:30:00+02:00")};
    QTest::newRow("skipped in spring: the change")
        << QDate(2027, 3, 28) << QTime(2, 0) << QList<QDateTime>{At("2027-03-28T03:00:00+02:00")};
    QTest::newRow("the second before the spring change")
        << QDate(2027, 3, 28) << QTime(1, 59, 59) << QList<QDateTime>{At("2027-03-28T01:59:59+01:00")};
    QTest::newRow("repeated in autumn: twice")
        << QDate(2027, 10, 31) << QTime(2, 30)
        << QList<QDateTime>{At("2027-10-31T02:30:00+02:00"), At("2027-10-31T02:30:00+01:00")};
}

void tst_CountdownRules::WallClockMoments()
{
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(QList<QDateTime>, moments);
    // The name is qualified because the slot of the same name would otherwise hide the function.
    QCOMPARE(corvane::WallClockMoments(day, time), moments);
}

CORVANE_TEST_MAIN(tst_CountdownRules)
#include "tst_CountdownRules.moc"
