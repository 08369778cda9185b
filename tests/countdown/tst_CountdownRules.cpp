// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown's start and release rules without a window: the texts the Timer section would hand over.
#include "clock/modTime.h"
#include "common/Numbers.h"
#include "countdown/Countdown.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(corvane::CountdownRequest)

using namespace corvane;

namespace {

CountdownRequest Relative(const QString& now, const QString& minutes)
{
    CountdownRequest request;
    request.minutesFromNow = minutes;
    request.now = now;
    request.today = QStringLiteral("13.12.2026");
    const double whole = RoundHalfEven(minutes.toDouble()); // as the window shows the relative time
    request.relativeTime = whole == 0 ? QStringLiteral("Wrong number") : AddMinutesToTime(now, qint16(whole));
    return request;
}

CountdownRequest Absolute(const QString& now, const QString& today, const QString& at, const QString& date)
{
    CountdownRequest request;
    request.absolute = true;
    request.minutesFromNow = QStringLiteral("5");
    request.now = now;
    request.today = today;
    request.actionTime = at;
    request.absoluteDate = date;
    return request;
}

} // namespace

class tst_CountdownRules : public QObject
{
    Q_OBJECT

private slots:
    void Start_data();
    void Start();
    void Release_data();
    void Release();
    void SecondsToGo_data();
    void SecondsToGo();
};

void tst_CountdownRules::Start_data()
{
    QTest::addColumn<CountdownRequest>("request");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("laterDay");
    QTest::addColumn<QString>("date");
    const QString today = QStringLiteral("13.12.2026");
    const QString passed = QStringLiteral("The selected time has already passed.");
    QTest::newRow("1000 minutes accepted") << Relative("10:00:00", "1000") << "" << 60000 << true << "";
    QTest::newRow("1001 minutes refused")
        << Relative("10:00:00", "1001")
        << "Maximum value of minutes from now is 1000. Please use Absolute date instead." << 0 << false << "";
    QTest::newRow("0 minutes refused") << Relative("10:00:00", "0") << "Incorrect time." << 0 << false << "";
    QTest::newRow("letters refused") << Relative("10:00:00", "soon") << "Incorrect time." << 0 << false << "";
    QTest::newRow("23:50:00 plus 15 runs past midnight") << Relative("23:50:00", "15") << "" << 900 << true << "";
    QTest::newRow("negative minutes refused") << Relative("10:00:00", "-5") << "Incorrect time." << 0 << false << "";
    QTest::newRow("a fraction that rounds to 0 refused")
        << Relative("10:00:00", "0.5") << "Incorrect time." << 0 << false << "";
    QTest::newRow("a fraction that rounds to 1 accepted") << Relative("10:00:00", "0.6") << "" << 60 << false << "";
    QTest::newRow("Current 01:00 from 23:00 becomes tomorrow's date")
        << Absolute("23:00:00", today, "01:00:00", "Current") << "" << 7200 << true << "14.12.2026";
    QTest::newRow("Current passed on New Year's Eve is the first of January")
        << Absolute("23:00:00", "31.12.2026", "22:30:00", "Current") << "" << 86400 - 1800 << true << "1.1.2027";
    QTest::newRow("Current at the current time is due at once")
        << Absolute("23:00:00", today, "23:00:00", "Current") << "" << 0 << false << "Current";
    QTest::newRow("today one second ago refused")
        << Absolute("23:00:00", today, "22:59:59", today) << passed << 0 << false << today;
    QTest::newRow("today at the current time accepted")
        << Absolute("23:00:00", today, "23:00:00", today) << "" << 0 << false << today;
    QTest::newRow("tomorrow 08:00 from 22:00 is ten hours")
        << Absolute("22:00:00", today, "08:00:00", "14.12.2026") << "" << 36000 << true << "14.12.2026";
    QTest::newRow("a passed day refused")
        << Absolute("23:00:00", today, "23:30:00", "12.12.2026") << passed << 0 << false << "12.12.2026";
    QTest::newRow("three days ahead counts one day")
        << Absolute("23:00:00", today, "23:00:00", "16.12.2026") << "" << 86400 << true << "16.12.2026";
}

void tst_CountdownRules::Start()
{
    QFETCH(CountdownRequest, request);
    QFETCH(QString, refusal);
    QFETCH(int, seconds);
    QFETCH(bool, laterDay);
    QFETCH(QString, date);
    const CountdownStart start = StartCountdown(request);
    QCOMPARE(start.refusal, refusal);
    if (!refusal.isEmpty()) {
        return;
    }
    QCOMPARE(start.seconds, seconds);
    QCOMPARE(start.targetOnLaterDay, laterDay);
    if (request.absolute) {
        QCOMPARE(start.absoluteDate, date);
    }
}

void tst_CountdownRules::Release_data()
{
    QTest::addColumn<CountdownRequest>("state");
    QTest::addColumn<bool>("laterDay");
    QTest::addColumn<bool>("heldAfter");
    QTest::addColumn<bool>("due");
    // A relative countdown started at 23:50:10 for 15 minutes: action time 00:05:10.
    CountdownRequest relative = Relative("23:50:10", "15");
    const auto at = [](CountdownRequest state, const QString& now, const QString& today = "14.12.2026") {
        state.now = now;
        state.today = today;
        return state;
    };
    QTest::newRow("before midnight: held") << at(relative, "23:59:59", "13.12.2026") << true << true << false;
    QTest::newRow("past midnight, before the time: released") << at(relative, "00:00:00") << true << false << false;
    QTest::newRow("past midnight at the time: due") << at(relative, "00:05:10") << true << false << true;
    QTest::newRow("a late tick still fires") << at(relative, "00:07:00") << false << false << true;
    QTest::newRow("slept through the span after midnight: held a day")
        << at(relative, "00:07:00") << true << true << false;
    const CountdownRequest picked = Absolute("22:00:00", "13.12.2026", "08:00:00", "14.12.2026");
    QTest::newRow("picked day not yet come") << at(picked, "09:00:00", "13.12.2026") << true << true << false;
    QTest::newRow("picked day come, before the time") << at(picked, "07:59:59") << true << false << false;
    QTest::newRow("picked day come after its time: due on waking") << at(picked, "09:00:00") << true << false << true;
    // "Current" 22:30 started at 23:00 runs to the next day's date; a machine asleep from before midnight until
    // after 22:30 that day fires on waking, not a day later.
    const CountdownRequest current = Absolute("23:00:00", "13.12.2026", "22:30:00", "14.12.2026");
    QTest::newRow("Current passed, slept through its day: due on waking")
        << at(current, "23:10:00") << true << false << true;
}

void tst_CountdownRules::Release()
{
    QFETCH(CountdownRequest, state);
    QFETCH(bool, laterDay);
    QFETCH(bool, heldAfter);
    QFETCH(bool, due);
    const CountdownCheck check = CheckCountdown(state, laterDay);
    QCOMPARE(check.targetOnLaterDay, heldAfter);
    QCOMPARE(check.due, due);
}

void tst_CountdownRules::SecondsToGo_data()
{
    QTest::addColumn<CountdownRequest>("state");
    QTest::addColumn<bool>("laterDay");
    QTest::addColumn<qint64>("seconds");
    const auto at = [](CountdownRequest state, const QString& now, const QString& today = "13.12.2026") {
        state.now = now;
        state.today = today;
        return state;
    };
    const CountdownRequest relative = Relative("10:00:00", "15");
    QTest::newRow("relative, just started") << relative << false << qint64(900);
    QTest::newRow("relative, 12:34 left") << at(relative, "10:02:26") << false << qint64(754);
    QTest::newRow("relative, past its moment") << at(relative, "10:15:03") << false << qint64(0);
    const CountdownRequest overMidnight = Relative("23:50:10", "15"); // 00:05:10
    QTest::newRow("relative across midnight, before it") << at(overMidnight, "23:59:59") << true << qint64(311);
    QTest::newRow("relative across midnight, after it")
        << at(overMidnight, "00:00:00", "14.12.2026") << false << qint64(310);
    const CountdownRequest current = Absolute("20:00:00", "13.12.2026", "22:30:00", "Current");
    QTest::newRow("absolute today") << current << false << qint64(9000);
    const CountdownRequest tomorrow = Absolute("23:00:00", "13.12.2026", "01:00:00", "14.12.2026");
    QTest::newRow("absolute tomorrow, before midnight") << tomorrow << true << qint64(7200);
    QTest::newRow("absolute tomorrow, after midnight")
        << at(tomorrow, "00:30:00", "14.12.2026") << false << qint64(1800);
    // The start counts one day for any date ahead; the time left counts them all.
    const CountdownRequest threeDays = Absolute("23:00:00", "13.12.2026", "23:00:00", "16.12.2026");
    QTest::newRow("three days ahead") << threeDays << true << qint64(3 * 86400);
    QTest::newRow("across the year's end")
        << Absolute("12:00:00", "31.12.2026", "12:00:00", "1.1.2027") << true << qint64(86400);
}

void tst_CountdownRules::SecondsToGo()
{
    QFETCH(CountdownRequest, state);
    QFETCH(bool, laterDay);
    QFETCH(qint64, seconds);
    QCOMPARE(corvane::SecondsToGo(state, laterDay), seconds);
}

CORVANE_TEST_MAIN(tst_CountdownRules)
#include "tst_CountdownRules.moc"
