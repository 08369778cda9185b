// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/ActionCatalogue.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;

class tst_ActionCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void IndexFromName_data();
    void IndexFromName();
    void NoticeAndSessionEnding_data();
    void NoticeAndSessionEnding();
};

void tst_ActionCatalogue::IndexFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    const QStringList names = ActionNames();
    for (int i = 0; i < names.size(); ++i) {
        QTest::newRow(qPrintable(names[i])) << names[i] << i;
    }
    QTest::newRow("main window's Black screen is no task name") << "Black screen" << 0;
    QTest::newRow("lower case") << "reboot" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank behind") << "Suspend " << 0;
}

void tst_ActionCatalogue::IndexFromName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(int(ActionIndexFromName(name)), index);
}

void tst_ActionCatalogue::NoticeAndSessionEnding_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("endsSession");
    QTest::newRow("Shutdown") << 0 << "Your computer will be automatically shutdown" << true;
    QTest::newRow("Reboot") << 1 << "Your computer will automatically reboot" << true;
    QTest::newRow("Log Off") << 2 << "You will automatically log off" << true;
    QTest::newRow("Black Screen") << 3 << "Black screen will be automatically activated" << false;
    QTest::newRow("Hibernate") << 4 << "Your computer will automatically hibernate" << false;
    QTest::newRow("Suspend") << 5 << "Your computer will be automatically suspended" << false;
    QTest::newRow("Execute File") << 6 << "File will be automatically executed" << false;
    QTest::newRow("Display Message") << 7 << "Message will be displayed" << false;
    QTest::newRow("8") << 8 << "" << false;
    QTest::newRow("-1") << -1 << "" << false;
}

void tst_ActionCatalogue::NoticeAndSessionEnding()
{
    QFETCH(int, kind);
    QFETCH(QString, notice);
    QFETCH(bool, endsSession);
    QCOMPARE(ActionNotice(kind), notice);
    QCOMPARE(IsSessionEndingAction(kind), endsSession);
}

CORVANE_TEST_MAIN(tst_ActionCatalogue)
#include "tst_ActionCatalogue.moc"
