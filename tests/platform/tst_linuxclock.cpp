// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the clock through python3-dbusmock's timedated on a private bus. The direct way is always a recording
// stand-in here: this process may hold the right to set the machine's clock.
#include "platform/linux/LinuxClock.h"

#include "PrivateBus.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QTest>

#include <cerrno>

using namespace corvane::platform;
using corvane::test::PrivateBus;
using corvane::test::StandardOutputOf;

// Registers SetTimeResult with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(SetTimeResult)

namespace {
// Well-known bus name of timedated. The mock is started under it, and its logged calls are read
// back from it together with the object path below.
const QString kTimedated = QStringLiteral("org.freedesktop.timedate1");
const QString kTimedatedPath = QStringLiteral("/org/freedesktop/timedate1");

// Builds a SystemTime field by field with no checking, so impossible moments such as 30 February
// or hour 24 can be handed to LinuxClock to see that it rejects them itself.
SystemTime Moment(quint16 year, quint16 month, quint16 day, quint16 hour, quint16 minute, quint16 second,
                  quint16 milliseconds = 0)
{
    SystemTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.milliseconds = milliseconds;
    return t;
}

// The design's example moment: 8 January 2009, 17:52:43 UTC.
const SystemTime kExample = Moment(2009, 1, 8, 17, 52, 43);

// Stands in for clock_settime and notes each moment it was asked to set.
struct DirectStandIn
{
    // What the permission check answers. When false, the clock must not reach the setter at all,
    // so requests stays empty.
    bool permitted = true;
    // Returned by the setter in place of clock_settime's outcome: 0 for success, otherwise an
    // errno value such as EPERM or EINVAL.
    int error = 0;
    // One entry per call, written as seconds, a dot and nine-digit nanoseconds, e.g.
    // "1231437163.000000000" for the example moment.
    QStringList requests;

    LinuxClock::DirectSetting Setting()
    {
        return {[this] { return permitted; },
                [this](const timespec& moment) {
                    // Width 9 with '0' fill pads the nanoseconds, so 250 ms reads .250000000 and
                    // zero reads .000000000.
                    requests << QStringLiteral("%1.%2").arg(moment.tv_sec).arg(moment.tv_nsec, 9, 10, QLatin1Char('0'));
                    return error;
                }};
    }
};

// Python statement that dbusmock runs as the body of a mocked method. It raises a DBusException
// carrying errorName, which reaches the caller as that D-Bus error.
QString Raise(const QString& errorName)
{
    return QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')").arg(errorName);
}
} // namespace

class tst_linuxclock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void SetTimeReachesTimedated_data();
    void SetTimeReachesTimedated();
    void RefusalsAreToldApartAndNeverBypassed_data();
    void RefusalsAreToldApartAndNeverBypassed();
    void WithoutTimedatedTheDirectWayIsTried_data();
    void WithoutTimedatedTheDirectWayIsTried();
    void MomentsThatAreNoDateAreNotSent();
    void DryRunPrintsTheRouteAndSetsNothing();

private:
    // Calls logged on the mock's timedate1 object, each written as method name and arguments,
    // which is the form the data rows compare against.
    QStringList TimedatedCalls() const { return PrivateBus::Calls(kTimedated, kTimedatedPath); }

    PrivateBus m_bus;
};

void tst_linuxclock::initTestCase()
{
    // One private bus serves every test; only the mocks on it come and go.
    QVERIFY2(m_bus.Start(), "dbus-daemon could not be started");
}

void tst_linuxclock::cleanup()
{
    // Runs after every test and every data row, so a test that starts no template finds no
    // timedated on the bus; WithoutTimedatedTheDirectWayIsTried depends on this.
    m_bus.StopMocks();
}

void tst_linuxclock::SetTimeReachesTimedated_data()
{
    QTest::addColumn<SystemTime>("utc");
    QTest::addColumn<QString>("call");
    // 2009-01-08 17:52:43 UTC is 1231437163 s after the epoch. timedated's SetTime takes
    // microseconds, so ×1,000,000 gives 1231437163000000, followed by relative = false and
    // interactive = true.
    QTest::newRow("8 Jan 2009 17:52:43") << kExample << "SetTime(1231437163000000, false, true)";
    // 250 ms adds 250,000 µs, giving 1231437163250000: milliseconds must survive the conversion.
    QTest::newRow("milliseconds kept") << Moment(2009, 1, 8, 17, 52, 43, 250)
                                       << "SetTime(1231437163250000, false, true)";
    // 4102444799 s is beyond 2^31 − 1 (2147483647), so the conversion must not pass through a
    // 32-bit signed seconds count.
    QTest::newRow("year 2099") << Moment(2099, 12, 31, 23, 59, 59) << "SetTime(4102444799000000, false, true)";
}

void tst_linuxclock::SetTimeReachesTimedated()
{
    QFETCH(SystemTime, utc);
    QFETCH(QString, call);
    QVERIFY(m_bus.StartTemplate(QStringLiteral("timedated"), kTimedated));
    DirectStandIn direct;
    // The flag false makes this a real run rather than the dry run of
    // DryRunPrintsTheRouteAndSetsNothing.
    LinuxClock clock(false, direct.Setting());
    QCOMPARE(clock.SetSystemTime(utc), SetTimeResult::Set);
    QCOMPARE(TimedatedCalls(), QStringList{call});
    // While timedated answers, the direct way is never touched.
    QVERIFY(direct.requests.isEmpty());
}

void tst_linuxclock::RefusalsAreToldApartAndNeverBypassed_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<SetTimeResult>("result");
    QTest::newRow("NTP on") << "org.freedesktop.timedate1.AutomaticTimeSyncEnabled"
                            << SetTimeResult::AutomaticSyncEnabled;
    QTest::newRow("polkit denied or prompt dismissed")
        << "org.freedesktop.DBus.Error.AccessDenied" << SetTimeResult::AccessDenied;
    QTest::newRow("no agent to ask for the password")
        << "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired" << SetTimeResult::AccessDenied;
    QTest::newRow("polkit's own cancellation")
        << "org.freedesktop.PolicyKit1.Error.Cancelled" << SetTimeResult::AccessDenied;
    QTest::newRow("any other failure") << "org.freedesktop.DBus.Error.Failed" << SetTimeResult::Failed;
}

void tst_linuxclock::RefusalsAreToldApartAndNeverBypassed()
{
    QFETCH(QString, errorName);
    QFETCH(SetTimeResult, result);
    QVERIFY(m_bus.StartTemplate(QStringLiteral("timedated"), kTimedated));
    // Replaces the template's SetTime with one of the same signature, an int64 and two booleans,
    // whose body only raises the chosen error.
    QVERIFY(PrivateBus::AddMethod(kTimedated, kTimedatedPath, kTimedated, QStringLiteral("SetTime"),
                                  QStringLiteral("xbb"), QString(), Raise(errorName)));
    DirectStandIn direct; // permitted: a refusal must still never be carried out the direct way
    LinuxClock clock(false, direct.Setting());
    QCOMPARE(clock.SetSystemTime(kExample), result);
    // Exactly one call: the refusal is not answered with a retry.
    QCOMPARE(TimedatedCalls(), QStringList{"SetTime(1231437163000000, false, true)"});
    QVERIFY(direct.requests.isEmpty());
}

void tst_linuxclock::WithoutTimedatedTheDirectWayIsTried_data()
{
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<int>("error");
    QTest::addColumn<SetTimeResult>("result");
    QTest::addColumn<QStringList>("requests");
    const QStringList example{"1231437163.000000000"};
    QTest::newRow("with CAP_SYS_TIME") << true << 0 << SetTimeResult::Set << example;
    // Without permission the setter is not even called, and the result is AccessDenied.
    QTest::newRow("without CAP_SYS_TIME: not even tried") << false << 0 << SetTimeResult::AccessDenied << QStringList{};
    // EPERM from the kernel also maps to AccessDenied; any other errno maps to Failed.
    QTest::newRow("kernel refuses") << true << EPERM << SetTimeResult::AccessDenied << example;
    QTest::newRow("kernel fails otherwise") << true << EINVAL << SetTimeResult::Failed << example;
}

void tst_linuxclock::WithoutTimedatedTheDirectWayIsTried()
{
    QFETCH(bool, permitted);
    QFETCH(int, error);
    QFETCH(SetTimeResult, result);
    QFETCH(QStringList, requests);
    DirectStandIn direct;
    direct.permitted = permitted;
    direct.error = error;
    // No template is started here, so timedated is absent and the clock must turn to the direct
    // way.
    LinuxClock clock(false, direct.Setting());
    QCOMPARE(clock.SetSystemTime(kExample), result);
    QCOMPARE(direct.requests, requests);
}

void tst_linuxclock::MomentsThatAreNoDateAreNotSent()
{
    QVERIFY(m_bus.StartTemplate(QStringLiteral("timedated"), kTimedated));
    DirectStandIn direct;
    LinuxClock clock(false, direct.Setting());
    // 30 February does not exist, hour 24 is out of range and 1969 lies before the epoch. Each
    // must fail before anything is sent either way.
    QCOMPARE(clock.SetSystemTime(Moment(2009, 2, 30, 12, 0, 0)), SetTimeResult::Failed);
    QCOMPARE(clock.SetSystemTime(Moment(2009, 1, 8, 24, 0, 0)), SetTimeResult::Failed);
    QCOMPARE(clock.SetSystemTime(Moment(1969, 12, 31, 23, 59, 59)), SetTimeResult::Failed);
    QVERIFY(TimedatedCalls().isEmpty());
    QVERIFY(direct.requests.isEmpty());
}

void tst_linuxclock::DryRunPrintsTheRouteAndSetsNothing()
{
    DirectStandIn direct;
    LinuxClock clock(true, direct.Setting());
    // Preset to Failed, so the later comparison proves that SetSystemTime itself returned Set.
    SetTimeResult result = SetTimeResult::Failed;

    QVERIFY(m_bus.StartTemplate(QStringLiteral("timedated"), kTimedated));
    // StandardOutputOf captures what the lambda writes to standard output. The dry run prints the
    // moment and the route it would take, instead of taking it.
    QCOMPARE(StandardOutputOf([&] { result = clock.SetSystemTime(kExample); }),
             QStringLiteral("dry-run: set the clock to 2009-01-08 17:52:43 UTC -> timedated SetTime(1231437163000000, "
                            "false, true)\n"));
    // A dry run still reports Set.
    QCOMPARE(result, SetTimeResult::Set);
    QVERIFY(TimedatedCalls().isEmpty());

    // Removing timedated under the same clock object switches the printed route to clock_settime,
    // so the route is chosen on each call and not at construction.
    m_bus.StopMocks();
    result = SetTimeResult::Failed;
    QCOMPARE(StandardOutputOf([&] { result = clock.SetSystemTime(kExample); }),
             QStringLiteral("dry-run: set the clock to 2009-01-08 17:52:43 UTC -> clock_settime(CLOCK_REALTIME, "
                            "1231437163000000)\n"));
    QCOMPARE(result, SetTimeResult::Set);
    // Even with permission granted, the dry run never calls the setter.
    QVERIFY(direct.requests.isEmpty());
}

CORVANE_TEST_MAIN(tst_linuxclock)
#include "tst_linuxclock.moc"
