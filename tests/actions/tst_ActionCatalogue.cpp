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
    QTest::addColumn<int>("index"); // -1: names no action
    const QStringList names = ActionNames();
    for (int i = 0; i < names.size(); ++i) {
        QTest::newRow(qPrintable(names[i])) << names[i] << i;
    }
    // Names as a hand-edited file may hold them.
    QTest::newRow("the main window's Black screen") << "Black screen" << 3;
    QTest::newRow("lower case") << "execute file" << 6;
    QTest::newRow("blank behind") << "Display Message " << 7;
    QTest::newRow("tab and blanks around") << "\t Suspend  " << 5;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("a word no action has") << "Shutdwon" << -1;
    QTest::newRow("two words run together") << "ExecuteFile" << -1;
}

void tst_ActionCatalogue::IndexFromName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const std::optional<ActionKind> kind = ActionKindFromName(name);
    QCOMPARE(kind ? int(*kind) : -1, index);
    QCOMPARE(int(ActionIndexFromName(name)), qMax(index, 0)); // the user's choice in the editor starts somewhere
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
    // Locking leaves the session running: no confirmation, no program before it.
    QTest::newRow("Lock Screen") << 8 << "Your screen will be automatically locked" << false;
    QTest::newRow("9") << 9 << "" << false;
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
