// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux power backend against python3-dbusmock's logind (and a mock GNOME session manager) on a private bus.
#include "platform/linux/LinuxPower.h"

#include "PrivateBus.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane::platform;
using corvane::test::PrivateBus;

namespace {
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kGnome = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");

QString Raise(const QString& errorName)
{
    return QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')").arg(errorName);
}
} // namespace

class tst_linuxpower : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ExitReachesLogind_data();
    void ExitReachesLogind();
    void OldLogindWithoutFlaggedMethods();
    void NormalRequestsGoToTheSessionManager_data();
    void NormalRequestsGoToTheSessionManager();
    void ForcedLogOffTerminatesTheSession();
    void RefusalIsNotOverriddenByAHarsherWay();
    void Sleep_data();
    void Sleep();
    void NoLogindFailsQuietly();

private:
    bool StartLogind(bool withFlags, const QString& parameters = {});
    QStringList LogindCalls() const { return PrivateBus::Calls(kLogind, kLogindPath); }

    PrivateBus m_bus;
};

void tst_linuxpower::initTestCase()
{
    QVERIFY2(m_bus.Start(), "dbus-daemon could not be started");
}

void tst_linuxpower::cleanup()
{
    m_bus.StopMocks();
}

bool tst_linuxpower::StartLogind(bool withFlags, const QString& parameters)
{
    if (!m_bus.StartTemplate(QStringLiteral("logind"), kLogind, parameters)) {
        return false;
    }
    if (withFlags) {
        for (const char* verb : {"PowerOff", "Reboot", "Suspend", "Hibernate"}) {
            PrivateBus::AddMethod(kLogind, kLogindPath, kManager, QString::fromLatin1(verb) + "WithFlags",
                                  QStringLiteral("t"), QString(), QString());
        }
    }
    return true;
}

void tst_linuxpower::ExitReachesLogind_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("call");
    QTest::newRow("forced shutdown ignores inhibitors") << 13u << "PowerOffWithFlags(0)";
    QTest::newRow("normal shutdown respects inhibitors") << 25u << "PowerOffWithFlags(1)";
    QTest::newRow("forced reboot") << 6u << "RebootWithFlags(0)";
    QTest::newRow("normal reboot") << 18u << "RebootWithFlags(1)";
}

void tst_linuxpower::ExitReachesLogind()
{
    QFETCH(quint32, flags);
    QFETCH(QString, call);
    QVERIFY(StartLogind(true));
    LinuxPower power(false);
    QVERIFY(power.ExitWindowsEx(flags, -1));
    QCOMPARE(LogindCalls(), QStringList{call});
}

void tst_linuxpower::OldLogindWithoutFlaggedMethods()
{
    QVERIFY(StartLogind(false));
    LinuxPower power(false);
    QVERIFY(power.ExitWindowsEx(13, -1));
    QVERIFY(power.ExitWindowsEx(18, -1));
    QCOMPARE(LogindCalls(), (QStringList{"PowerOff(true)", "Reboot(true)"}));
}

void tst_linuxpower::NormalRequestsGoToTheSessionManager_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("gnomeCall");
    QTest::addColumn<QString>("logindCall");
    QTest::newRow("normal shutdown") << 25u << "RequestShutdown()"
                                     << "";
    QTest::newRow("normal reboot") << 18u << "RequestReboot()"
                                   << "";
    QTest::newRow("log off action") << 0u << "Logout(1)"
                                    << "";
    QTest::newRow("forced shutdown passes it by") << 13u << ""
                                                  << "PowerOffWithFlags(0)";
}

void tst_linuxpower::NormalRequestsGoToTheSessionManager()
{
    QFETCH(quint32, flags);
    QFETCH(QString, gnomeCall);
    QFETCH(QString, logindCall);
    QVERIFY(StartLogind(true));
    QVERIFY(m_bus.StartMock(kGnome, kGnomePath, kGnome));
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("RequestShutdown"), {}, {}, {});
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("RequestReboot"), {}, {}, {});
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("Logout"), QStringLiteral("u"), {}, {});

    LinuxPower power(false);
    QVERIFY(power.ExitWindowsEx(flags, -1));
    QCOMPARE(PrivateBus::Calls(kGnome, kGnomePath), gnomeCall.isEmpty() ? QStringList{} : QStringList{gnomeCall});
    QCOMPARE(LogindCalls(), logindCall.isEmpty() ? QStringList{} : QStringList{logindCall});
}

void tst_linuxpower::ForcedLogOffTerminatesTheSession()
{
    QVERIFY(StartLogind(true));
    const QString session = PrivateBus::MockCall(kLogind, kLogindPath, QStringLiteral("AddSession"),
                                                 {QStringLiteral("auto"), QStringLiteral("seat0"),
                                                  QVariant::fromValue(quint32(1000)), QStringLiteral("ann"), true})
                                .toString();
    QCOMPARE(session, QStringLiteral("/org/freedesktop/login1/session/auto"));

    LinuxPower power(false);
    QVERIFY(power.ExitWindowsEx(4, -1));
    QCOMPARE(PrivateBus::Calls(kLogind, session), QStringList{"Terminate()"});
    QVERIFY(!LogindCalls().join(' ').contains("PowerOff"));
}

void tst_linuxpower::RefusalIsNotOverriddenByAHarsherWay()
{
    QVERIFY(StartLogind(true));
    PrivateBus::AddMethod(kLogind, kLogindPath, kManager, QStringLiteral("PowerOffWithFlags"), QStringLiteral("t"), {},
                          Raise(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")));
    LinuxPower power(false);
    QVERIFY(!power.ExitWindowsEx(25, -1));
    QCOMPARE(LogindCalls(), QStringList{"PowerOffWithFlags(1)"});
}

void tst_linuxpower::Sleep_data()
{
    QTest::addColumn<int>("hibernate");
    QTest::addColumn<int>("force");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("sleepCode");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("forced hibernate") << 1 << 1 << ""
                                      << "" << 1 << QStringList{"CanHibernate()", "HibernateWithFlags(0)"};
    QTest::newRow("normal suspend") << 0 << 0 << ""
                                    << "" << 1 << QStringList{"CanSuspend()", "SuspendWithFlags(1)"};
    QTest::newRow("challenge still asks") << 0 << 1 << R"({"CanSuspend": "challenge"})"
                                          << "" << 1 << QStringList{"CanSuspend()", "SuspendWithFlags(0)"};
    QTest::newRow("hibernate not available") << 1 << 0 << R"({"CanHibernate": "na"})"
                                             << "" << 0 << QStringList{"CanHibernate()"};
    QTest::newRow("suspend not permitted") << 0 << 0 << R"({"CanSuspend": "no"})"
                                           << "" << 0 << QStringList{"CanSuspend()"};
    QTest::newRow("sleep verb not supported")
        << 0 << 0 << "" << Raise(QStringLiteral("org.freedesktop.login1.SleepVerbNotSupported")) << 0
        << QStringList{"CanSuspend()", "SuspendWithFlags(1)"};
}

void tst_linuxpower::Sleep()
{
    QFETCH(int, hibernate);
    QFETCH(int, force);
    QFETCH(QString, parameters);
    QFETCH(QString, sleepCode);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QVERIFY(StartLogind(true, parameters));
    if (!sleepCode.isEmpty()) {
        PrivateBus::AddMethod(kLogind, kLogindPath, kManager,
                              hibernate ? QStringLiteral("HibernateWithFlags") : QStringLiteral("SuspendWithFlags"),
                              QStringLiteral("t"), {}, sleepCode);
    }
    LinuxPower power(false);
    QCOMPARE(power.SetSuspendState(hibernate, force, 0), result);
    QCOMPARE(LogindCalls(), calls);
}

void tst_linuxpower::NoLogindFailsQuietly()
{
    LinuxPower power(false);
    QVERIFY(!power.ExitWindowsEx(13, -1));
    QVERIFY(!power.ExitWindowsEx(0, -1));
    QCOMPARE(power.SetSuspendState(1, 1, 0), 0);
}

CORVANE_TEST_MAIN(tst_linuxpower)
#include "tst_linuxpower.moc"
