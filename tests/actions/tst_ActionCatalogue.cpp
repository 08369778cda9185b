// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/ActionCatalogue.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;

// Each slot with a _data partner runs once per row of that partner's table. The rows pin the
// catalogue's lookups: name to kind and index, kind to notice and session-ending flag, and the
// filtering and wording of inhibitors.
class tst_ActionCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void IndexFromName_data();
    void IndexFromName();
    void NoticeAndSessionEnding_data();
    void NoticeAndSessionEnding();
    void Blockers_data();
    void Blockers();
};

void tst_ActionCatalogue::IndexFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: names no action
    const QStringList names = ActionNames();
    // Every name ActionNames gives maps back to its own position, so the list's order is the order
    // of ActionKind.
    for (int i = 0; i < names.size(); ++i) {
        QTest::newRow(qPrintable(names[i])) << names[i] << i;
    }
    // Names as a hand-edited file may hold them.
    QTest::newRow("the main window's Black screen") << "Black screen" << 3;
    // Lookup ignores case and blanks or tabs around the name, but not spaces inside it: a misspelt
    // word and two words run together both name no action.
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
    // ActionKindFromName gives nullopt for an unknown name, compared here as -1.
    const std::optional<ActionKind> kind = ActionKindFromName(name);
    QCOMPARE(kind ? int(*kind) : -1, index);
    // ActionIndexFromName falls back to 0 instead, so "Shutdwon" gives kind -1 but index 0, hence
    // qMax(index, 0).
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
    // Kinds outside 0 to 8, such as 9 and -1, give an empty notice and are not session-ending.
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

void tst_ActionCatalogue::Blockers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("who");
    // Each row lists, in inhibitor order, who BlockersOf keeps for the kind. Shutdown and reboot
    // keep the first and fourth entries, whose colon-separated lists hold shutdown. Suspend and
    // hibernate keep the first and second, whose lists hold sleep.
    QTest::newRow("Shutdown") << int(ActionShutdown) << QStringList{"Firefox", "Backup"};
    QTest::newRow("Reboot") << int(ActionReboot) << QStringList{"Firefox", "Backup"};
    QTest::newRow("Suspend") << int(ActionSuspend) << QStringList{"Firefox", "NetworkManager"};
    QTest::newRow("Hibernate") << int(ActionHibernate) << QStringList{"Firefox", "NetworkManager"};
    // logind holds neither back, whatever the inhibitors say.
    QTest::newRow("Log Off") << int(ActionLogOff) << QStringList{};
    QTest::newRow("Lock Screen") << int(ActionLockScreen) << QStringList{};
}

void tst_ActionCatalogue::Blockers()
{
    QFETCH(int, kind);
    QFETCH(QStringList, who);
    // The fifth entry lists shutdownish and is never kept, so a word must match whole. The third
    // lists only handle-lid-switch and is never kept either.
    const QList<platform::Inhibitor> inhibitors = {
        {"shutdown:sleep", "Firefox", "Downloading files", "block"},
        {"sleep", "NetworkManager", "Disconnecting first", "delay"},
        {"handle-lid-switch", "GNOME", "Docked", "block"},
        {"shutdown", "Backup", "Copying", "delay"},
        {"idle:shutdownish", "Nobody", "No such word", "block"},
    };
    QStringList found;
    for (const platform::Inhibitor& one : BlockersOf(kind, inhibitors)) {
        found << one.who;
    }
    QCOMPARE(found, who);
    // BlockerLines writes "who: why" and then "(blocks)" for mode block or "(delays)" for mode
    // delay, one line per inhibitor, in the order given.
    QCOMPARE(BlockerLines({inhibitors[0], inhibitors[1]}),
             (QStringList{"Firefox: Downloading files (blocks)", "NetworkManager: Disconnecting first (delays)"}));
}

CORVANE_TEST_MAIN(tst_ActionCatalogue)
#include "tst_ActionCatalogue.moc"
