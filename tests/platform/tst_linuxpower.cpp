// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux power backend against python3-dbusmock's logind (and a mock GNOME session manager) on a private bus.
#include "platform/linux/LinuxPower.h"

#include "PrivateBus.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QTest>

using namespace corvane::platform;
using corvane::test::PrivateBus;
using corvane::test::StandardOutputOf;

// Lets PowerOperation be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(PowerOperation)

namespace {
// Bus name and manager object of logind. The mock's logged manager calls are read back from this
// path.
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
// Interface on which the extra flagged methods are added.
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
// Name and path of the mocked GNOME session manager, which receives the normal, unforced requests.
const QString kGnome = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");

// A dbusmock method body that raises a DBusException with the given error name, so the caller
// receives that D-Bus error.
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
    void DryRunNamesWhatHoldsItBack_data();
    void DryRunNamesWhatHoldsItBack();
    void LockScreen_data();
    void LockScreen();
    void DryRunNamesTheOperationAndSendsNothing_data();
    void DryRunNamesTheOperationAndSendsNothing();

private:
    bool StartLogind(bool withFlags, const QString& parameters = {});
    QStringList LogindCalls() const { return PrivateBus::Calls(kLogind, kLogindPath); }

    PrivateBus m_bus;
};

void tst_linuxpower::initTestCase()
{
    // One private bus for the whole run. cleanup stops its mocks after each test and data row.
    QVERIFY2(m_bus.Start(), "dbus-daemon could not be started");
}

void tst_linuxpower::cleanup()
{
    m_bus.StopMocks();
}

// Starts dbusmock's logind template, passing parameters as its JSON settings such as
// {"CanSuspend": "no"}. It optionally adds PowerOffWithFlags, RebootWithFlags, SuspendWithFlags
// and HibernateWithFlags, each taking one uint64 and doing nothing but being logged. Without them
// the bus looks like a logind lacking the flagged methods. Only the template's start decides the
// result, since AddMethod's result is not checked.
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
    QTest::addColumn<PowerOperation>("operation");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("call");
    // The flags argument is 0 when forced and 1 otherwise. 1 is logind's flag for checking
    // inhibitors even for a privileged caller.
    QTest::newRow("forced shutdown ignores inhibitors") << PowerOperation::PowerOff << true << "PowerOffWithFlags(0)";
    QTest::newRow("normal shutdown respects inhibitors") << PowerOperation::PowerOff << false << "PowerOffWithFlags(1)";
    QTest::newRow("forced reboot") << PowerOperation::Reboot << true << "RebootWithFlags(0)";
    QTest::newRow("normal reboot") << PowerOperation::Reboot << false << "RebootWithFlags(1)";
}

void tst_linuxpower::ExitReachesLogind()
{
    QFETCH(PowerOperation, operation);
    QFETCH(bool, forced);
    QFETCH(QString, call);
    QVERIFY(StartLogind(true));
    LinuxPower power(false);
    QVERIFY(power.Perform(operation, forced));
    // Exactly one call, the flagged one.
    QCOMPARE(LogindCalls(), QStringList{call});
}

void tst_linuxpower::OldLogindWithoutFlaggedMethods()
{
    // No flagged methods here, so the older PowerOff and Reboot, each taking one boolean, are
    // used.
    QVERIFY(StartLogind(false));
    LinuxPower power(false);
    QVERIFY(power.PowerOff(true));
    QVERIFY(power.Reboot(false));
    // The boolean is true in both calls, whether forced or not.
    QCOMPARE(LogindCalls(), (QStringList{"PowerOff(true)", "Reboot(true)"}));
}

void tst_linuxpower::NormalRequestsGoToTheSessionManager_data()
{
    QTest::addColumn<PowerOperation>("operation");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("gnomeCall");
    QTest::addColumn<QString>("logindCall");
    // An empty string means that side must receive no call at all.
    QTest::newRow("normal shutdown") << PowerOperation::PowerOff << false << "RequestShutdown()"
                                     << "";
    QTest::newRow("normal reboot") << PowerOperation::Reboot << false << "RequestReboot()"
                                   << "";
    // Logout(1): 1 is the GNOME session manager's mode for logging out without a confirmation
    // dialogue.
    QTest::newRow("log off action") << PowerOperation::LogOff << false << "Logout(1)"
                                    << "";
    // Forcing bypasses the session manager and goes straight to logind with flags 0.
    QTest::newRow("forced shutdown passes it by") << PowerOperation::PowerOff << true << ""
                                                  << "PowerOffWithFlags(0)";
}

void tst_linuxpower::NormalRequestsGoToTheSessionManager()
{
    QFETCH(PowerOperation, operation);
    QFETCH(bool, forced);
    QFETCH(QString, gnomeCall);
    QFETCH(QString, logindCall);
    QVERIFY(StartLogind(true));
    // A bare mock object. The three methods below have empty bodies and exist only to be logged.
    QVERIFY(m_bus.StartMock(kGnome, kGnomePath, kGnome));
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("RequestShutdown"), {}, {}, {});
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("RequestReboot"), {}, {}, {});
    PrivateBus::AddMethod(kGnome, kGnomePath, QString(), QStringLiteral("Logout"), QStringLiteral("u"), {}, {});

    LinuxPower power(false);
    QVERIFY(power.Perform(operation, forced));
    QCOMPARE(PrivateBus::Calls(kGnome, kGnomePath), gnomeCall.isEmpty() ? QStringList{} : QStringList{gnomeCall});
    QCOMPARE(LogindCalls(), logindCall.isEmpty() ? QStringList{} : QStringList{logindCall});
}

void tst_linuxpower::ForcedLogOffTerminatesTheSession()
{
    QVERIFY(StartLogind(true));
    // The template's AddSession helper creates session "auto" on seat0 for uid 1000, user "ann",
    // as active, and returns its object path.
    const QString session = PrivateBus::MockCall(kLogind, kLogindPath, QStringLiteral("AddSession"),
                                                 {QStringLiteral("auto"), QStringLiteral("seat0"),
                                                  QVariant::fromValue(quint32(1000)), QStringLiteral("ann"), true})
                                .toString();
    QCOMPARE(session, QStringLiteral("/org/freedesktop/login1/session/auto"));

    LinuxPower power(false);
    // A forced log off ends the session through the session's own object rather than powering off
    // the machine.
    QVERIFY(power.LogOff(true));
    QCOMPARE(PrivateBus::Calls(kLogind, session), QStringList{"Terminate()"});
    // join(' ') lets one contains check catch PowerOff and PowerOffWithFlags alike.
    QVERIFY(!LogindCalls().join(' ').contains("PowerOff"));
}

void tst_linuxpower::RefusalIsNotOverriddenByAHarsherWay()
{
    QVERIFY(StartLogind(true));
    // The flagged power off now refuses with AccessDenied.
    PrivateBus::AddMethod(kLogind, kLogindPath, kManager, QStringLiteral("PowerOffWithFlags"), QStringLiteral("t"), {},
                          Raise(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")));
    LinuxPower power(false);
    QVERIFY(!power.PowerOff(false));
    // One call only: after a refusal, neither the old PowerOff nor a forced retry is tried.
    QCOMPARE(LogindCalls(), QStringList{"PowerOffWithFlags(1)"});
}

void tst_linuxpower::Sleep_data()
{
    QTest::addColumn<bool>("hibernate");
    QTest::addColumn<bool>("forced");
    // parameters set the template's Can* answers. sleepCode, when not empty, becomes the body of
    // the flagged sleep method, and calls is the expected log in order.
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("sleepCode");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");
    // In every row the matching Can* question comes first, then the flagged request with 0 when
    // forced and 1 otherwise.
    QTest::newRow("forced hibernate") << true << true << ""
                                      << "" << true << QStringList{"CanHibernate()", "HibernateWithFlags(0)"};
    QTest::newRow("normal suspend") << false << false << ""
                                    << "" << true << QStringList{"CanSuspend()", "SuspendWithFlags(1)"};
    // "challenge" means the user could be asked, so the request still goes out.
    QTest::newRow("challenge still asks") << false << true << R"({"CanSuspend": "challenge"})"
                                          << "" << true << QStringList{"CanSuspend()", "SuspendWithFlags(0)"};
    // "na" and "no" stop before any request is sent, and the result is false.
    QTest::newRow("hibernate not available") << true << false << R"({"CanHibernate": "na"})"
                                             << "" << false << QStringList{"CanHibernate()"};
    QTest::newRow("suspend not permitted") << false << false << R"({"CanSuspend": "no"})"
                                           << "" << false << QStringList{"CanSuspend()"};
    // The request is sent but logind answers with an error, so the result is false.
    QTest::newRow("sleep verb not supported")
        << false << false << "" << Raise(QStringLiteral("org.freedesktop.login1.SleepVerbNotSupported")) << false
        << QStringList{"CanSuspend()", "SuspendWithFlags(1)"};
}

void tst_linuxpower::Sleep()
{
    QFETCH(bool, hibernate);
    QFETCH(bool, forced);
    QFETCH(QString, parameters);
    QFETCH(QString, sleepCode);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QVERIFY(StartLogind(true, parameters));
    // Without a sleepCode, the method added by StartLogind stays in place, and it answers without
    // error.
    if (!sleepCode.isEmpty()) {
        PrivateBus::AddMethod(kLogind, kLogindPath, kManager,
                              hibernate ? QStringLiteral("HibernateWithFlags") : QStringLiteral("SuspendWithFlags"),
                              QStringLiteral("t"), {}, sleepCode);
    }
    LinuxPower power(false);
    QCOMPARE(hibernate ? power.Hibernate(forced) : power.Suspend(forced), result);
    QCOMPARE(LogindCalls(), calls);
}

// cleanup has removed every mock, so there is no logind on the bus, and each call must simply
// return false.
void tst_linuxpower::NoLogindFailsQuietly()
{
    LinuxPower power(false);
    QVERIFY(!power.PowerOff(true));
    QVERIFY(!power.LogOff(false));
    QVERIFY(!power.Hibernate(true));
}

void tst_linuxpower::DryRunNamesWhatHoldsItBack_data()
{
    QTest::addColumn<PowerOperation>("operation");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("output");
    // Only inhibitors whose "what" names the operation are printed. "shutdown:sleep" is printed
    // for power off and suspend alike, "shutdown" for power off only, and "handle-lid-switch"
    // never. A forced request marks a block as overridden, and log off lists none.
    QTest::newRow("power off") << PowerOperation::PowerOff << false
                               << "dry-run: power off -> logind PowerOffWithFlags(1)\n"
                                  "blocked by: Firefox: Downloading files (block)\n"
                                  "blocked by: Backup: Copying (delay)\n";
    QTest::newRow("forced suspend") << PowerOperation::Suspend << true
                                    << "dry-run: suspend (forced) -> logind SuspendWithFlags(0)\n"
                                       "blocked by: Firefox: Downloading files (block, overridden: forced)\n";
    QTest::newRow("log off") << PowerOperation::LogOff << false << "dry-run: log off -> logind Session.Terminate()\n";
}

void tst_linuxpower::DryRunNamesWhatHoldsItBack()
{
    QFETCH(PowerOperation, operation);
    QFETCH(bool, forced);
    QFETCH(QString, output);
    QVERIFY(StartLogind(true));
    // ListInhibitors returns what, who, why, mode, uid and pid for each inhibitor. Here it returns
    // three fixed ones.
    PrivateBus::AddMethod(kLogind, kLogindPath, kManager, QStringLiteral("ListInhibitors"), {},
                          QStringLiteral("a(ssssuu)"),
                          QStringLiteral("ret = [('shutdown:sleep', 'Firefox', 'Downloading files', 'block', 1000, 42), "
                                         "('handle-lid-switch', 'GNOME', 'Docked', 'block', 1000, 43), "
                                         "('shutdown', 'Backup', 'Copying', 'delay', 0, 44)]"));
    // true makes this a dry run.
    LinuxPower power(true);
    QCOMPARE(StandardOutputOf([&] { power.Perform(operation, forced); }), output);
    // Asked, and nothing else: a dry run sends no request.
    QStringList requests = LogindCalls();
    requests.removeAll(QStringLiteral("ListInhibitors()"));
    QCOMPARE(requests, QStringList{});
    // Inhibitors() still holds all three, including the lid-switch one that no printout names.
    QCOMPARE(power.Inhibitors().size(), 3);
}

void tst_linuxpower::LockScreen_data()
{
    QTest::addColumn<bool>("logind");
    QTest::addColumn<bool>("screenSaver");
    QTest::addColumn<bool>("locked");
    // logind is tried first, and the screen saver only when logind is absent. With neither, the
    // result is false.
    QTest::newRow("logind locks the caller's session") << true << true << true;
    QTest::newRow("no logind: the screen saver") << false << true << true;
    QTest::newRow("neither") << false << false << false;
}

void tst_linuxpower::LockScreen()
{
    QFETCH(bool, logind);
    QFETCH(bool, screenSaver);
    QFETCH(bool, locked);
    // The path AddSession returns for session "auto", as ForcedLogOffTerminatesTheSession checks.
    const QString session = kLogindPath + QStringLiteral("/session/auto");
    const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
    if (logind) {
        QVERIFY(StartLogind(true));
        PrivateBus::MockCall(kLogind, kLogindPath, QStringLiteral("AddSession"),
                             {QStringLiteral("auto"), QStringLiteral("seat0"), QVariant::fromValue(quint32(1000)),
                              QStringLiteral("ann"), true});
        // Gives the session object a Lock method on the Session interface that only logs the call.
        PrivateBus::AddMethod(kLogind, session, sessionInterface, QStringLiteral("Lock"), {}, {}, {});
    }
    const QString saver = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString saverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
    if (screenSaver) {
        QVERIFY(m_bus.StartMock(saver, saverPath, saver));
        PrivateBus::AddMethod(saver, saverPath, saver, QStringLiteral("Lock"), {}, {}, {});
    }
    LinuxPower power(false);
    QCOMPARE(power.LockScreen(), locked);
    if (logind) {
        QCOMPARE(PrivateBus::Calls(kLogind, session), QStringList{"Lock()"});
    }
    if (screenSaver) {
        // Only where logind could not: locking twice would be harmless, but says the first way failed.
        QCOMPARE(PrivateBus::Calls(saver, saverPath), logind ? QStringList{} : QStringList{"Lock()"});
    }
}

void tst_linuxpower::DryRunNamesTheOperationAndSendsNothing_data()
{
    QTest::addColumn<PowerOperation>("operation");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("line");
    QTest::newRow("forced power off") << PowerOperation::PowerOff << true
                                      << "dry-run: power off (forced) -> logind PowerOffWithFlags(0)\n";
    QTest::newRow("power off") << PowerOperation::PowerOff << false
                               << "dry-run: power off -> logind PowerOffWithFlags(1)\n";
    QTest::newRow("forced reboot") << PowerOperation::Reboot << true
                                   << "dry-run: reboot (forced) -> logind RebootWithFlags(0)\n";
    QTest::newRow("reboot") << PowerOperation::Reboot << false << "dry-run: reboot -> logind RebootWithFlags(1)\n";
    // Log off prints Session.Terminate whether forced or not.
    QTest::newRow("forced log off") << PowerOperation::LogOff << true
                                    << "dry-run: log off (forced) -> logind Session.Terminate()\n";
    QTest::newRow("log off") << PowerOperation::LogOff << false << "dry-run: log off -> logind Session.Terminate()\n";
    QTest::newRow("forced hibernate") << PowerOperation::Hibernate << true
                                      << "dry-run: hibernate (forced) -> logind HibernateWithFlags(0)\n";
    QTest::newRow("suspend") << PowerOperation::Suspend << false << "dry-run: suspend -> logind SuspendWithFlags(1)\n";
    // Not a power operation: forced or not means nothing to it.
    QTest::newRow("lock the screen") << PowerOperation(-1) << false << "dry-run: lock the screen -> logind Session.Lock()\n";
}

void tst_linuxpower::DryRunNamesTheOperationAndSendsNothing()
{
    QFETCH(PowerOperation, operation);
    QFETCH(bool, forced);
    QFETCH(QString, line);
    QVERIFY(StartLogind(true));
    LinuxPower power(true);
    bool done = false;
    QCOMPARE(StandardOutputOf([&] {
                 // A negative operation stands for locking the screen, which is called instead of
                 // Perform.
                 done = int(operation) < 0 ? power.LockScreen() : power.Perform(operation, forced);
             }),
             line);
    // A dry run still reports success, though it sends nothing.
    QVERIFY(done);
    // Only the question of who holds it back, which changes nothing.
    QStringList requests = LogindCalls();
    // ListInhibitors may be asked for the printout; anything else in the log would be a real
    // request.
    requests.removeAll(QStringLiteral("ListInhibitors()"));
    QCOMPARE(requests, QStringList{});
}

CORVANE_TEST_MAIN(tst_linuxpower)
#include "tst_linuxpower.moc"
