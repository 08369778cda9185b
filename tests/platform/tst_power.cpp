// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;
using corvane::platform::PowerOperation;
using corvane::platform::RecordingPlatform;

// Drives each power operation through platform::power() against a RecordingPlatform and checks the
// single recorded call and the returned answer.
class tst_power : public QObject
{
    Q_OBJECT

private slots:
    void Perform_data();
    void Perform();
};

// One operation from a table reaches the backend as that one call, and its answer comes back.
void tst_power::Perform_data()
{
    QTest::addColumn<PowerOperation>("operation");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("result");
    // The call column is the text the fake records, the operation's name with "(forced)" or
    // "(normal)".
    QTest::addColumn<QString>("call");
    QTest::newRow("forced shutdown") << PowerOperation::PowerOff << true << true << "PowerOff(forced)";
    QTest::newRow("normal shutdown") << PowerOperation::PowerOff << false << true << "PowerOff(normal)";
    QTest::newRow("forced reboot") << PowerOperation::Reboot << true << true << "Reboot(forced)";
    QTest::newRow("normal reboot") << PowerOperation::Reboot << false << true << "Reboot(normal)";
    QTest::newRow("command-line log off") << PowerOperation::LogOff << true << true << "LogOff(forced)";
    QTest::newRow("log off action") << PowerOperation::LogOff << false << true << "LogOff(normal)";
    // A false answer from the fake must come back as false.
    QTest::newRow("refused shutdown gives false") << PowerOperation::PowerOff << false << false << "PowerOff(normal)";
    QTest::newRow("hibernate forced") << PowerOperation::Hibernate << true << true << "Hibernate(forced)";
    QTest::newRow("suspend normal") << PowerOperation::Suspend << false << true << "Suspend(normal)";
    QTest::newRow("not supported gives false") << PowerOperation::Hibernate << false << false << "Hibernate(normal)";
}

void tst_power::Perform()
{
    QFETCH(PowerOperation, operation);
    QFETCH(bool, forced);
    QFETCH(bool, result);
    QFETCH(QString, call);
    RecordingPlatform fake;
    // Installed before the call, so platform::power() reaches this fake and its calls are
    // recorded.
    fake.Install();
    // Both answers are set to the row's result, so the row holds whichever of the two the
    // operation reads.
    fake.sessionEndResult = result;
    fake.sleepResult = result;
    QCOMPARE(platform::power().Perform(operation, forced), result);
    // Exactly one call, in this form, must reach the fake.
    QCOMPARE(fake.calls, QStringList{call});
}

CORVANE_TEST_MAIN(tst_power)
#include "tst_power.moc"
