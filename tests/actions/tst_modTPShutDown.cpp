// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/modTPShutDown.h"
#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;
using corvane::platform::RecordingPlatform;

// Table-driven checks of ExitSystem and SetSuspendState against the recording platform, comparing
// the exact sequence of platform calls each one makes.
class tst_modTPShutDown : public QObject
{
    Q_OBJECT

private slots:
    void ExitSystem_data();
    void ExitSystem();
    void SetSuspendState_data();
    void SetSuspendState();
};

// The expected flag adds a kind part to a mode part. Kind 1 gives 9, kind 2 gives 2, and kind 4 or
// an unknown kind gives 0. Mode 1 gives 4, mode 2 gives 16, and any other mode gives 0. So kind 1
// with mode 1 is 9 + 4 = 13, and kind 2 with mode 2 is 2 + 16 = 18.
void tst_modTPShutDown::ExitSystem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("nt");
    QTest::addColumn<QStringList>("calls");

    const QString nt = QStringLiteral("IsWindowsNT");
    const QString privilege = QStringLiteral("EnableShutdownPrivilege");
    QTest::newRow("forced shutdown 13") << 1 << 1 << true << QStringList{nt, privilege, "ExitWindowsEx(13, -1)"};
    QTest::newRow("normal shutdown 25") << 1 << 2 << true << QStringList{nt, privilege, "ExitWindowsEx(25, -1)"};
    QTest::newRow("forced reboot 6") << 2 << 1 << true << QStringList{nt, privilege, "ExitWindowsEx(6, -1)"};
    QTest::newRow("normal reboot 18") << 2 << 2 << true << QStringList{nt, privilege, "ExitWindowsEx(18, -1)"};
    // On NT, only log off with mode 1 asks IsWindowsNT a second time, and even then no
    // KillDesktopProcess follows.
    QTest::newRow("command-line log off 4, NT asks twice, keeps the desktop")
        << 4 << 1 << true << QStringList{nt, privilege, nt, "ExitWindowsEx(4, -1)"};
    QTest::newRow("log off action 0") << 4 << 0 << true << QStringList{nt, privilege, "ExitWindowsEx(0, -1)"};
    QTest::newRow("unknown kind adds nothing") << 7 << 0 << true << QStringList{nt, privilege, "ExitWindowsEx(0, -1)"};
    QTest::newRow("unknown mode adds nothing") << 1 << 3 << true << QStringList{nt, privilege, "ExitWindowsEx(9, -1)"};
    // Without NT the privilege step is left out, but the flag stays the same.
    QTest::newRow("outside NT no privilege") << 1 << 1 << false << QStringList{nt, "ExitWindowsEx(13, -1)"};
    // Outside NT, the second question leads to KillDesktopProcess before the exit. With mode 0
    // neither the question nor the kill comes.
    QTest::newRow("outside NT forced log off ends the desktop first")
        << 4 << 1 << false << QStringList{nt, nt, "KillDesktopProcess", "ExitWindowsEx(4, -1)"};
    QTest::newRow("outside NT unforced log off keeps the desktop")
        << 4 << 0 << false << QStringList{nt, "ExitWindowsEx(0, -1)"};
}

void tst_modTPShutDown::ExitSystem()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, nt);
    QFETCH(QStringList, calls);
    // Install routes the calls under test to this fake. Its isWindowsNT answer chooses the branch,
    // and its calls list records every call in order.
    RecordingPlatform fake;
    fake.Install();
    fake.isWindowsNT = nt;
    corvane::ExitSystem(kind, mode);
    QCOMPARE(fake.calls, calls);
}

void tst_modTPShutDown::SetSuspendState_data()
{
    QTest::addColumn<bool>("hibernate");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("call");
    QTest::newRow("hibernate forced") << true << true << 1 << "SetSuspendState(1, 1, 0)";
    QTest::newRow("suspend normal") << false << false << 1 << "SetSuspendState(0, 0, 0)";
    // suspendResult is what the fake returns, and SetSuspendState passes it back unchanged, 0
    // included.
    QTest::newRow("not supported gives 0") << true << false << 0 << "SetSuspendState(1, 0, 0)";
}

void tst_modTPShutDown::SetSuspendState()
{
    QFETCH(bool, hibernate);
    QFETCH(bool, force);
    QFETCH(int, result);
    QFETCH(QString, call);
    RecordingPlatform fake;
    fake.Install();
    fake.suspendResult = result;
    // The third argument is false in every row and shows as the trailing 0 in each expected call.
    QCOMPARE(corvane::SetSuspendState(hibernate, force, false), result);
    QCOMPARE(fake.calls, QStringList{call});
}

CORVANE_TEST_MAIN(tst_modTPShutDown)
#include "tst_modTPShutDown.moc"
