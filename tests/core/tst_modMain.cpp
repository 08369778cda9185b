// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramFolder.h"
#include "core/CommandLine.h"
#include "core/PowerWords.h"
#include "core/modMain.h"
#include "countdown/TimerSection.h"
#include "platform/recording/RecordingPlatform.h"
#include "shell/frmMain.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::platform::MessageIcon;
using corvane::platform::RecordingPlatform;

// Tests Main's start-up paths against the recording platform: power words performed with no
// window, refused power requests, command-line parsing, the window opening and answering on the
// session bus, a second start, and the folder paths Main sets.
class tst_modMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void PowerWordsPerformedWithoutWindow_data();
    void PowerWordsPerformedWithoutWindow();
    void RefusedPowerWordFails_data();
    void RefusedPowerWordFails();
    void Options_data();
    void Options();
    void OtherCommandLinesOpenTheWindow_data();
    void OtherCommandLinesOpenTheWindow();
    void SecondStart_data();
    void SecondStart();
    void AppFolderEndsInOneSlash_data();
    void AppFolderEndsInOneSlash();
    void MainSetsTheFolderAndSettingsPath();

private:
    // Reset to its defaults and installed again before every test row, so results and recorded
    // calls never carry over from one row to the next.
    RecordingPlatform m_fake;
    // A new temporary folder for each row, given to the fake as the program folder, so
    // settings.ini is written there and removed with it.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_modMain::init()
{
    // Clears the program folder so AppFolder() and SettingsPath() read empty until Main sets them;
    // the power-word rows check that they stay empty.
    UseProgramFolder({}); // as a fresh process has it
    m_fake = {};
    m_folder = std::make_unique<QTemporaryDir>();
    // The program folder is filled in after the reset and before Install, so the installed fake
    // carries this row's folder.
    m_fake.programFolder = m_folder->path();
    m_fake.Install();
}

void tst_modMain::cleanup()
{
    // Removes the window a row may have left open; when no window was made, Instance() is null and
    // deleting null does nothing.
    delete frmMain::Instance();
}

void tst_modMain::PowerWordsPerformedWithoutWindow_data()
{
    // Each row pairs a command line with the single power call the fake must record, written as
    // Operation(mode).
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("operation");
    QTest::newRow("shutdownforce") << "shutdownforce"
                                   << "PowerOff(forced)";
    QTest::newRow("shutdownnormal") << "shutdownnormal"
                                    << "PowerOff(normal)";
    QTest::newRow("rebootnormal") << "rebootnormal"
                                  << "Reboot(normal)";
    QTest::newRow("rebootforce") << "rebootforce"
                                 << "Reboot(forced)";
    QTest::newRow("logoff") << "logoff"
                            << "LogOff(forced)";
    QTest::newRow("hibernateforce") << "hibernateforce"
                                    << "Hibernate(forced)";
    QTest::newRow("hibernatenormal") << "hibernatenormal"
                                     << "Hibernate(normal)";
    QTest::newRow("suspendnormal") << "suspendnormal"
                                   << "Suspend(normal)";
    QTest::newRow("suspendforce") << "suspendforce"
                                  << "Suspend(forced)";
    // The pick follows an order fixed in the code, not the order on the line: "logoff rebootforce"
    // reboots and "suspendforce hibernatenormal" hibernates.
    QTest::newRow("log off and forced reboot: reboot comes first in the table") << "logoff rebootforce"
                                                                                << "Reboot(forced)";
    QTest::newRow("suspendforce before hibernatenormal on the line still hibernates") << "suspendforce hibernatenormal"
                                                                                      << "Hibernate(normal)";
    // A power word is found anywhere in the line, after a slash, inside other letters, among
    // start-up words or between blanks.
    QTest::newRow("after a slash") << "/shutdownnormal"
                                   << "PowerOff(normal)";
    QTest::newRow("letters around it") << "xxrebootnormalyy"
                                       << "Reboot(normal)";
    QTest::newRow("with start-up words") << "minimized autotimer suspendnormal"
                                         << "Suspend(normal)";
    QTest::newRow("blanks around it") << "   logoff   "
                                      << "LogOff(forced)";
}

void tst_modMain::PowerWordsPerformedWithoutWindow()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, operation);
    m_fake.commandLine = commandLine;

    const MainResult result = Main();

    // A power word ends Main at once with exit code 0 and no window; the empty AppFolder and
    // SettingsPath show that it is handled before the program folder is set up.
    QVERIFY(!result.windowOpen);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(m_fake.PowerCalls(), QStringList{operation});
    QVERIFY(frmMain::Instance() == nullptr);
    QVERIFY(AppFolder().isEmpty());
    QVERIFY(SettingsPath().isEmpty());
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_modMain::RefusedPowerWordFails_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("shutdown refused") << "shutdownforce";
    QTest::newRow("hibernate not supported") << "hibernatenormal";
}

void tst_modMain::RefusedPowerWordFails()
{
    QFETCH(QString, commandLine);
    m_fake.commandLine = commandLine;
    // Both results are refused, so the session-end word (shutdownforce) and the sleep word
    // (hibernatenormal) each fail, giving exit code 1 and an error of the command line followed by
    // the fixed text.
    m_fake.sessionEndResult = false;
    m_fake.sleepResult = false;
    const MainResult result = Main();
    QVERIFY(!result.windowOpen);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.error,
             commandLine + QStringLiteral(" failed: the system refused the request or does not support it"));
}

void tst_modMain::Options_data()
{
    // ParseCommandLine splits the arguments into the words, the dry-run flag and the first option
    // it does not know.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("words only") << QStringList{"minimized", "autotimer"} << QString() << false
                                << QStringList{"minimized", "autotimer"};
    QTest::newRow("--dry-run anywhere") << QStringList{"shutdownforce", "--dry-run"} << QString() << true
                                        << QStringList{"shutdownforce"};
    // Only the exact "--dry-run" counts: "--dry-run=1" becomes the unknown option, and the power
    // word after it is still kept as a word.
    QTest::newRow("a mistyped --dry-run is no dry run")
        << QStringList{"--dry-run=1", "shutdownforce"} << "--dry-run=1" << false << QStringList{"shutdownforce"};
    QTest::newRow("misspelt help") << QStringList{"--hepl"} << "--hepl" << false << QStringList{};
    QTest::newRow("short option") << QStringList{"-v"} << "-v" << false << QStringList{};
    // With several unknown options only the first is named, and a "--dry-run" before it still sets
    // the flag; a lone "-" is an option, while a leading slash makes a word.
    QTest::newRow("the first unknown is named")
        << QStringList{"--dry-run", "--bogus", "-x"} << "--bogus" << true << QStringList{};
    QTest::newRow("a dash alone") << QStringList{"-"} << "-" << false << QStringList{};
    QTest::newRow("a slash is a word") << QStringList{"/shutdownforce"} << QString() << false
                                       << QStringList{"/shutdownforce"};
}

void tst_modMain::Options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unknown);
    QFETCH(bool, dryRun);
    QFETCH(QStringList, words);
    const CommandLineOptions options = ParseCommandLine(arguments);
    QCOMPARE(options.unknown, unknown);
    QCOMPARE(options.dryRun, dryRun);
    QCOMPARE(options.words, words);
}

void tst_modMain::OtherCommandLinesOpenTheWindow_data()
{
    QTest::addColumn<QString>("commandLine");
    // None of these holds a power word exactly as written in lower case: matching is
    // case-sensitive, and "shutdown force" has a blank inside the word.
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "    ";
    QTest::newRow("power word in capitals") << "SHUTDOWNFORCE";
    QTest::newRow("one capital letter") << "Logoff";
    QTest::newRow("start-up words") << "minimized autotimer";
    QTest::newRow("a broken word") << "shutdown force";
}

void tst_modMain::OtherCommandLinesOpenTheWindow()
{
    QFETCH(QString, commandLine);
    m_fake.commandLine = commandLine;

    const MainResult result = Main();

    QVERIFY(result.windowOpen);
    QCOMPARE(m_fake.PowerCalls(), QStringList{});
    QVERIFY(m_fake.shownMessages.isEmpty());
    QVERIFY(frmMain::Instance() != nullptr);
    // "minimized" with the default options waits in the tray: the window is there, hidden behind the icon.
    const bool toTray = commandLine.contains(QStringLiteral("minimized"));
    // A tray start leaves the window hidden with the tray icon shown; any other start shows the
    // window with no icon.
    QCOMPARE(frmMain::Instance()->isVisible(), !toTray);
    QCOMPARE(m_fake.trayIconShown, toTray);
    QCOMPARE(frmMain::Instance()->windowTitle(), QStringLiteral("Corvane 3.62"));
    QVERIFY(!frmMain::Instance()->IsQuitting());
    QVERIFY(!frmMain::Instance()->IsStarting());

    // Scripts asking over the session bus reach this window.
    QCOMPARE(m_fake.PendingAsServed(), frmMain::Instance()->Pending());
    const bool running = frmMain::Instance()->Timer().IsRunning();
    // Cancel over the bus reports success only if the countdown was running; either way no
    // countdown runs afterwards.
    QCOMPARE(m_fake.CancelAsServed(), running);
    QVERIFY(!frmMain::Instance()->Timer().IsRunning());
    // A later start reaches this one over the session bus: the window comes forward, out of the tray too.
    m_fake.ActivateFromSecondStart();
    QVERIFY(frmMain::Instance()->isVisible());
    QVERIFY(!frmMain::Instance()->InTray());
    QVERIFY(!m_fake.trayIconShown);
}

void tst_modMain::SecondStart_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<bool>("answers"); // the running instance answers on the session bus
    QTest::addColumn<QStringList>("calls");
    // Calls expected when the lock is held and the running instance answers: check first, then
    // bring the running one forward.
    const QStringList brought{"IsAnotherInstanceRunning", "ActivateRunningInstance"};
    QTest::newRow("plain start") << "" << true << true << brought;
    QTest::newRow("start-up words") << "minimized autotimer" << true << true << brought;
    // When the running instance cannot be reached, a message box is the last recorded call.
    QTest::newRow("the running one cannot be reached")
        << "" << true << false << (brought + QStringList{"MessageBox(Corvane is already running!)"});
    // The lock could not be taken (its folder unusable), but the session bus knows the running one.
    QTest::newRow("only the bus name tells")
        << "" << false << true
        << QStringList{"IsAnotherInstanceRunning", "ServeInstance", "ActivateRunningInstance"};
    // A power word on a second start records only the power call, with no instance check, because
    // power words are handled before it.
    QTest::newRow("power word") << "shutdownforce" << true << true << QStringList{"PowerOff(forced)"};
    QTest::newRow("the first power word") << "logoff rebootforce" << true << true << QStringList{"Reboot(forced)"};
}

void tst_modMain::SecondStart()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, lockHeld);
    QFETCH(bool, answers);
    QFETCH(QStringList, calls);
    // The lock result varies by row, while the bus name is held by another instance in every row.
    m_fake.anotherInstanceRunning = lockHeld;
    m_fake.busNameHeldByAnother = true;
    m_fake.runningInstanceAnswers = answers;
    m_fake.commandLine = commandLine;

    const MainResult result = Main();

    // A second start never opens a window and always ends with exit code 0 and no error, even when
    // it only shows the message.
    QVERIFY(!result.windowOpen);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(m_fake.calls, calls);
    if (!answers) {
        // The message that the program is already running is the only one shown, titled Corvane
        // with the information icon.
        QCOMPARE(m_fake.shownMessages.size(), 1);
        QCOMPARE(m_fake.shownMessages[0].title, QStringLiteral("Corvane"));
        QCOMPARE(m_fake.shownMessages[0].icon, MessageIcon::Information);
    } else {
        QVERIFY(m_fake.shownMessages.isEmpty());
    }
    QVERIFY(frmMain::Instance() == nullptr);
}

void tst_modMain::AppFolderEndsInOneSlash_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("appFolder");
    // FolderPath adds a slash only when one is missing, so "/opt/corvane/" and "/" come back
    // unchanged.
    QTest::newRow("plain folder") << "/home/ann/.config/corvane"
                                  << "/home/ann/.config/corvane/";
    QTest::newRow("already ends in a slash") << "/opt/corvane/"
                                             << "/opt/corvane/";
    QTest::newRow("root") << "/"
                          << "/";
}

void tst_modMain::AppFolderEndsInOneSlash()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, appFolder);
    QCOMPARE(FolderPath(programFolder), appFolder);
}

void tst_modMain::MainSetsTheFolderAndSettingsPath()
{
    // An empty command line opens the window; Main then points AppFolder at the fake's folder plus
    // one slash, and settings.ini exists there right after the start.
    QVERIFY(Main().windowOpen);
    QCOMPARE(AppFolder(), m_folder->path() + QStringLiteral("/"));
    QCOMPARE(SettingsPath(), m_folder->path() + QStringLiteral("/settings.ini"));
    QVERIFY(QFile::exists(SettingsPath()));
}

CORVANE_TEST_MAIN(tst_modMain)
#include "tst_modMain.moc"
