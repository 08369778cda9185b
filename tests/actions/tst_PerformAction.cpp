// SPDX-License-Identifier: GPL-3.0-or-later
// PerformAction and the windows around it, on the recording platform.
#include "actions/ActionCatalogue.h"
#include "actions/Pointer.h"
#include "actions/frmBlack.h"
#include "actions/frmConfirm.h"
#include "actions/frmInput.h"
#include "actions/frmMessagebox.h"
#include "actions/frmSelectFile.h"
#include "common/Escaping.h"
#include "common/ProgramFolder.h"
#include "kit/ModalWindows.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::MessageIcon;
using corvane::platform::ShellOutcome;
using enum corvane::platform::ShellOutcome;

// Registering ShellOutcome as a metatype lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(ShellOutcome)

namespace {

// Keeps, in call order, only the recorded calls whose name before the parenthesis is a power,
// lock, end-process, run or sleep operation. The other calls the recording platform logs are
// dropped, so each comparison sees just these.
QStringList PowerCalls(const MainWindowFixture& f)
{
    return f.fake.calls.filter(
        QRegularExpression(QStringLiteral("^(PowerOff|Reboot|LogOff|Suspend|Hibernate|LockScreen|EndProcess|Run|Sleep)\\(")));
}

// In place of a task's data: the countdown's action, with what the Timer section configured for it.
const QString kCountdown = QStringLiteral("<countdown>");

// PerformAction as the tick calls it, for the countdown or for a task with that file or message; false when it ended
// the process.
bool Perform(MainWindow* w, int kind, const QString& data = kCountdown, const QString& parameters = {})
{
    // The recording platform throws ProcessEnded where the real program would end. Catching it
    // turns an ended process into a false return, so the test can still inspect the fake
    // afterwards.
    try {
        // The marker takes the countdown path, which reads the file, parameters and message from
        // the settings. Any other data becomes a Task request whose file and message are the same
        // string, so one helper serves both Execute File and Display Message.
        if (data == kCountdown) {
            w->PerformCountdownAction(kind);
        } else {
            ActionRequest request;
            request.kind = ActionKind(kind);
            request.file = data;
            request.parameters = parameters;
            request.message = data;
            request.origin = ActionOrigin::Task;
            w->PerformAction(request);
        }
    } catch (const platform::ProcessEnded&) {
        return false;
    }
    return true;
}

// Only visible frmMessagebox top-level windows count, so a box that has been closed but not yet
// destroyed is left out.
QList<frmMessagebox*> MessageWindows()
{
    QList<frmMessagebox*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<frmMessagebox*>(top); box && box->isVisible()) {
            windows << box;
        }
    }
    return windows;
}

} // namespace

// Drives a whole MainWindow through the fixture's recording platform. Each check reads the calls
// the fake logged and the messages it was asked to show, in place of real power operations or
// dialogs.
class tst_PerformAction : public QObject
{
    Q_OBJECT

private slots:
    void Kinds_data();
    void Kinds();
    void RefusedSessionEndIsTold_data();
    void RefusedSessionEndIsTold();
    void SleepFailureIsTold_data();
    void SleepFailureIsTold();
    void ExecuteFile_data();
    void ExecuteFile();
    void DisplayMessageOpensAWindowEachTime();
    void MessageWindowClosesOnAnyKey_data();
    void MessageWindowClosesOnAnyKey();
    void ConfirmationTimeouts_data();
    void ConfirmationTimeouts();
    void ConfirmationAnswers_data();
    void ConfirmationAnswers();
    void ConfirmationCountsItsSecondsDown();
    void BlockersAreNamed_data();
    void BlockersAreNamed();
    void PreShutdownProgram_data();
    void PreShutdownProgram();
    void PointerAfterEveryWayOfClosingTheBlackScreen_data();
    void PointerAfterEveryWayOfClosingTheBlackScreen();
    void CountdownBlackScreenKeepsTheNoticeAbove();
    void MessageEntry_data();
    void MessageEntry();
    void ChoosingAnActionOpensItsConfiguration();
    void FileSelection();
    void BrowseInsistsOnAnExistingFile();
};

// Log Off ignores the force setting and always gives LogOff(normal). Only the session-ending kinds
// 0 to 2 end with EndProcess(0). Sleep and lock leave the program running, and kind 9 calls
// nothing.
void tst_PerformAction::Kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("Shutdown forced") << 0 << true << QStringList{"PowerOff(forced)", "EndProcess(0)"};
    QTest::newRow("Shutdown normal") << 0 << false << QStringList{"PowerOff(normal)", "EndProcess(0)"};
    QTest::newRow("Reboot forced") << 1 << true << QStringList{"Reboot(forced)", "EndProcess(0)"};
    QTest::newRow("Reboot normal") << 1 << false << QStringList{"Reboot(normal)", "EndProcess(0)"};
    QTest::newRow("Log Off forced setting") << 2 << true << QStringList{"LogOff(normal)", "EndProcess(0)"};
    QTest::newRow("Log Off") << 2 << false << QStringList{"LogOff(normal)", "EndProcess(0)"};
    QTest::newRow("Hibernate forced") << 4 << true << QStringList{"Hibernate(forced)"};
    QTest::newRow("Hibernate normal") << 4 << false << QStringList{"Hibernate(normal)"};
    QTest::newRow("Suspend forced") << 5 << true << QStringList{"Suspend(forced)"};
    QTest::newRow("Suspend normal") << 5 << false << QStringList{"Suspend(normal)"};
    QTest::newRow("Lock Screen") << 8 << true << QStringList{"LockScreen()"};
    QTest::newRow("outside the catalogue") << 9 << true << QStringList{};
}

void tst_PerformAction::Kinds()
{
    QFETCH(int, kind);
    QFETCH(bool, force);
    QFETCH(QStringList, calls);
    MainWindowFixture f;
    // With ShutDownConfirmation=0 no confirmation window opens, so the session-ending kinds go
    // straight to the platform.
    MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0", force ? "ForceShutdown=1" : "ForceShutdown=0"}));
    w->cmdActivate->click(); // a running countdown is stopped whatever the source
    const bool ended = !Perform(w, kind);
    QCOMPARE(PowerCalls(f), calls);
    // The process ends exactly when the kind is session-ending, and the window then reports that
    // it is quitting.
    QCOMPARE(ended, IsSessionEndingAction(kind));
    QCOMPARE(f.window->IsQuitting(), ended);
    // A kind that does not end the session must still stop the countdown, so the button reads
    // "&Start" again, and it must show no message.
    if (!ended) {
        QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
        QVERIFY(f.fake.shownMessages.isEmpty());
    }
}

void tst_PerformAction::RefusedSessionEndIsTold_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("Shutdown") << 0 << "Shutdown has failed. Your system refused the request or doesn't support it.";
    QTest::newRow("Reboot") << 1 << "Reboot has failed. Your system refused the request or doesn't support it.";
    QTest::newRow("Log Off") << 2 << "Log off has failed. Your system refused the request or doesn't support it.";
}

void tst_PerformAction::RefusedSessionEndIsTold()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0"}));
    w->cmdActivate->click();
    // The fake refuses every session end. PerformAction must then neither call EndProcess nor mark
    // the window as quitting. It tells the failure in exactly one message and leaves the countdown
    // stopped.
    f.fake.sessionEndResult = false;
    QVERIFY(Perform(w, kind)); // the program goes on
    QCOMPARE(f.fake.calls.filter("EndProcess"), QStringList{});
    QVERIFY(!f.window->IsQuitting());
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, message);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
}

void tst_PerformAction::SleepFailureIsTold_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("Hibernate") << 4 << "Hibernate has failed. Your system doesn't support this feature.";
    QTest::newRow("Suspend") << 5 << "Suspend has failed. Your system doesn't support this feature.";
}

void tst_PerformAction::SleepFailureIsTold()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    MainWindowFixture f;
    MainWindow* w = f.Start();
    w->cmdActivate->click();
    // A failed hibernate or suspend is told with the Critical icon and a "doesn't support this
    // feature" text. That text differs from the refusal wording used for the session-ending kinds.
    f.fake.sleepResult = false;
    QVERIFY(Perform(w, kind));
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, message);
    QCOMPARE(f.fake.shownMessages[0].icon, MessageIcon::Critical);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
}

// Each message ends with "\r\n" and the file as given, so a typed "~/" stays unexpanded. Detail
// carries what the shell adds to its outcome. For ApplicationFailed it is the application's name,
// and an empty one gives the unnamed wording. For NeedsShell it is the offending character, where
// "|" and an unclosed double quote each get their own text.
void tst_PerformAction::ExecuteFile_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("detail"); // what the shell gives with its result
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");
    // The countdown with an empty FileName calls Run not at all, only telling "No file selected!".
    QTest::newRow("countdown with no file") << kCountdown << Started << ""
                                            << ""
                                            << "No file selected!";
    // The countdown passes its own FileParameters ("--quick") and ignores the "-v" a task would
    // give.
    QTest::newRow("countdown's file") << "<countdown's file>" << Started << ""
                                      << "Run(/home/ann/backup.sh, --quick)"
                                      << "";
    QTest::newRow("task's file missing") << "/gone/report.pdf" << NotFound << ""
                                         << "Run(/gone/report.pdf, -v)"
                                         << "File which should be executed now does not exist!";
    QTest::newRow("no program for it") << "/home/ann/notes.xyz" << NoApplication << ""
                                       << "Run(/home/ann/notes.xyz, -v)"
                                       << "There is no program associated with the file: \r\n/home/ann/notes.xyz";
    QTest::newRow("a program that does not start is told so") << "/home/ann/tool" << ProgramFailed << ""
                                                              << "Run(/home/ann/tool, -v)"
                                                              << "The program could not be started: \r\n/home/ann/tool";
    // A file made only of spaces counts as no file: nothing runs.
    QTest::newRow("only spaces") << "   " << Started << ""
                                 << ""
                                 << "No file selected!";
    // Faults that once all read as "no program associated": each says what is really wrong.
    QTest::newRow("a script without the execute bit, as typed")
        << "~/backup.sh" << NotExecutable << ""
        << "Run(~/backup.sh, -v)"
        << "The file is not executable. To let it run, make it executable with chmod +x or in its Properties: "
           "\r\n~/backup.sh";
    QTest::newRow("a folder") << "/home/ann/Documents" << FolderWithoutApplication << ""
                              << "Run(/home/ann/Documents, -v)"
                              << "This is a folder, and no program is set up to open folders: \r\n/home/ann/Documents";
    QTest::newRow("an application that does not start is named")
        << "/home/ann/sums.ods" << ApplicationFailed << "LibreOffice Calc"
        << "Run(/home/ann/sums.ods, -v)"
        << "LibreOffice Calc, the program that opens this file, could not be started: \r\n/home/ann/sums.ods";
    QTest::newRow("an application without a name that does not start")
        << "/home/ann/sums.ods" << ApplicationFailed << ""
        << "Run(/home/ann/sums.ods, -v)"
        << "The program that opens this file could not be started: \r\n/home/ann/sums.ods";
    QTest::newRow("a command written for a shell")
        << "backup --all | tee log" << NeedsShell << "|"
        << "Run(backup --all | tee log, -v)"
        << "Commands run without a shell, so | means nothing in them. Put it in double quotes to pass it on as it "
           "is, or put the command in a script: \r\nbackup --all | tee log";
    QTest::newRow("a command with an unclosed quote")
        << "notify-send \"Go home" << NeedsShell << "\""
        << "Run(notify-send \"Go home, -v)"
        << "A double quote in the command is not closed: \r\nnotify-send \"Go home";
}

void tst_PerformAction::ExecuteFile()
{
    QFETCH(QString, data);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, detail);
    QFETCH(QString, call);
    QFETCH(QString, message);
    MainWindowFixture f;
    MainWindow* w = f.Start();
    // This marker row first stores a file and its parameters in the settings, then swaps in
    // kCountdown, so the countdown path has a file to run.
    if (data == QLatin1String("<countdown's file>")) {
        f.window->Settings().Set(Setting::FileName, QStringLiteral("/home/ann/backup.sh"));
        f.window->Settings().Set(Setting::FileParameters, QStringLiteral("--quick"));
        data = kCountdown;
    }
    f.fake.shellOutcome = result;
    f.fake.shellDetail = detail;
    QVERIFY(Perform(w, ActionExecuteFile, data, QStringLiteral("-v")));
    // A Run call is expected only when the row names one. A row with no call must see no Run at
    // all.
    QCOMPARE(f.fake.calls.filter(QStringLiteral("Run(")), call.isEmpty() ? QStringList{} : QStringList{call});
    QCOMPARE(f.fake.shownMessages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(f.fake.shownMessages[0].text, message);
        // Every execute-file failure is shown under the program's own name as title.
        QCOMPARE(f.fake.shownMessages[0].title, QStringLiteral("Corvane"));
    }
}

// Each Display Message opens a window of its own rather than reusing one. Both here carry a shadow
// label equal to the text and stay on top.
void tst_PerformAction::DisplayMessageOpensAWindowEachTime()
{
    MainWindowFixture f;
    MainWindow* w = f.Start();
    f.window->Settings().Set(Setting::Message, QStringLiteral("Go home"));
    QVERIFY(Perform(w, ActionDisplayMessage));
    // The word none between ordinary spaces is a message, not the marker.
    QVERIFY(Perform(w, ActionDisplayMessage, QStringLiteral(" none ")));
    const QList<frmMessagebox*> windows = MessageWindows();
    QCOMPARE(windows.size(), 2);
    QStringList texts;
    for (frmMessagebox* box : windows) {
        texts << box->lblMsg->text();
        QCOMPARE(box->lblMsgShaddow->text(), box->lblMsg->text());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    // Sorted because topLevelWidgets gives no fixed order.
    texts.sort();
    QCOMPARE(texts, (QStringList{" none ", "Go home"}));
    // A key on one window closes only that one. QTRY_COMPARE polls until the close has taken
    // effect, leaving one window.
    QTest::keyClick(windows[0], Qt::Key_Shift);
    QTRY_COMPARE(MessageWindows().size(), 1);
}

void tst_PerformAction::MessageWindowClosesOnAnyKey_data()
{
    QTest::addColumn<int>("key");
    // The rows include arrows, Tab, Space, Escape and a lone modifier, keys that would otherwise
    // move focus or press the focused button; every one of them closes the window.
    for (const auto& [name, key] : std::initializer_list<std::pair<const char*, Qt::Key>>{{"Right", Qt::Key_Right},
                                                                                          {"Down", Qt::Key_Down},
                                                                                          {"Left", Qt::Key_Left},
                                                                                          {"Up", Qt::Key_Up},
                                                                                          {"Tab", Qt::Key_Tab},
                                                                                          {"Space", Qt::Key_Space},
                                                                                          {"Escape", Qt::Key_Escape},
                                                                                          {"a letter", Qt::Key_A},
                                                                                          {"Shift", Qt::Key_Shift}}) {
        QTest::newRow(name) << int(key);
    }
}

void tst_PerformAction::MessageWindowClosesOnAnyKey()
{
    QFETCH(int, key);
    MainWindowFixture f;
    MainWindow* w = f.Start();
    QVERIFY(Perform(w, ActionDisplayMessage, QStringLiteral("Go home")));
    QCOMPARE(MessageWindows().size(), 1);
    // The key goes where the user's keys go: to the focused Close button.
    QTest::keyClick(MessageWindows().constFirst()->cmdClose, Qt::Key(key));
    QTRY_COMPARE(MessageWindows().size(), 0);
}

void tst_PerformAction::ConfirmationTimeouts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("seconds");
    QTest::newRow("75") << "75" << 60;
    QTest::newRow("-5") << "-5" << 0;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("3.5") << "3.5" << 4;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("a word") << "soon" << 0;
    QTest::newRow("huge") << "99999999999" << 60;
}

void tst_PerformAction::ConfirmationTimeouts()
{
    QFETCH(QString, stored);
    QFETCH(int, seconds);
    QCOMPARE(ConfirmationTimeout(stored), seconds);
}

void tst_PerformAction::ConfirmationAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("timeout");
    QTest::addColumn<QString>("answer"); // "now", "cancel", "escape", "close", "timer"
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("goesAhead");
    QTest::newRow("log off, 10 s, DO IT NOW") << 2 << QByteArray("10") << "now"
                                              << "You will automatically log off in 10 seconds." << true;
    QTest::newRow("shutdown, no timeout, CANCEL") << 0 << QByteArray("0") << "cancel"
                                                  << "Your computer will be automatically shutdown." << false;
    QTest::newRow("Escape on a button cancels") << 1 << QByteArray("5") << "escape"
                                                << "Your computer will automatically reboot in 5 seconds." << false;
    QTest::newRow("the close box cancels") << 0 << QByteArray("5") << "close"
                                           << "Your computer will be automatically shutdown in 5 seconds." << false;
    QTest::newRow("the timeout goes ahead") << 0 << QByteArray("1") << "timer"
                                            << "Your computer will be automatically shutdown in 1 seconds." << true;
}

void tst_PerformAction::ConfirmationAnswers()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, timeout);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(bool, goesAhead);
    MainWindowFixture f;
    // The pre-shutdown program is on with /usr/bin/sync, so going ahead shows as its Run before
    // anything else, while backing out leaves no power call at all.
    MainWindow* w =
        f.Start(SettingsWith({"ShutdownConfirmationTimeout=" + timeout, "StartProgram=1", "StartProgramTime=5"}));
    f.window->Settings().Set(Setting::StartProgramFile, QStringLiteral("/usr/bin/sync"));
    // Starts the countdown so the test can see that every answer stops it.
    w->cmdActivate->click();
    f.window->Settings().Set(Setting::Message, QStringLiteral("unused"));
    QString shown;
    int interval = -1;
    bool timerRunning = false;
    // Runs when the confirmation opens modally. It records the text, whether the dialog's timer
    // runs and its interval before answering. The "timer" answer presses nothing, so the 1-second
    // timer fires and the action goes ahead.
    OnNextModal([&](QWidget* modal) {
        auto* confirm = qobject_cast<frmConfirm*>(modal);
        shown = confirm->lblMsg->text();
        timerRunning = confirm->tmrConfirm->isActive();
        interval = confirm->tmrConfirm->interval();
        if (answer == "now") {
            confirm->cmdShutDown->click();
        } else if (answer == "cancel") {
            confirm->cmdCancel->click();
        } else if (answer == "escape") {
            confirm->cmdShutDown->setFocus();
            QTest::keyClick(confirm->cmdShutDown, Qt::Key_Escape);
        } else if (answer == "close") {
            confirm->close();
        }
    });
    const bool ended = !Perform(w, kind);
    QCOMPARE(shown, text);
    // The timer runs only for a non-zero timeout, with the whole timeout as one interval: 10 gives
    // 10000 ms. With 0 the text also drops its "in N seconds" part.
    QCOMPARE(timerRunning, timeout != "0");
    if (timerRunning) {
        QCOMPARE(interval, timeout.toInt() * 1000);
    }
    QCOMPARE(ended, goesAhead);
    // Whatever the answer, no modal window is left open afterwards.
    QCOMPARE(OpenModalWindows(), 0);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start")); // stopped either way
    if (!goesAhead) {
        QCOMPARE(PowerCalls(f), QStringList{}); // nothing launched, nothing ended
    } else {
        // The program is run with empty parameters, hence the ", )" in the expected call.
        QCOMPARE(PowerCalls(f).first(), QStringLiteral("Run(/usr/bin/sync, )"));
    }
}

// With the real timers: whoever comes back to the screen sees how long is left.
void tst_PerformAction::ConfirmationCountsItsSecondsDown()
{
    // Uses a timeout of 3 s and waits up to 2.5 s for the label to change. The one change expected
    // is from 3 to 2 seconds, and the shadow label follows it.
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({"ShutdownConfirmationTimeout=3"}));
    QStringList shown;
    OnNextModal([&](QWidget* modal) {
        auto* confirm = qobject_cast<frmConfirm*>(modal);
        shown << confirm->lblMsg->text();
        QTRY_VERIFY_WITH_TIMEOUT(confirm->lblMsg->text() != shown.last(), 2500);
        shown << confirm->lblMsg->text() << confirm->lblMsgShaddow->text();
        confirm->cmdCancel->click();
    });
    // The return is ignored: Cancel is always clicked, so nothing ends and no power call is made.
    Perform(w, ActionShutdown);
    QCOMPARE(shown, (QStringList{"Your computer will be automatically shutdown in 3 seconds.",
                                 "Your computer will be automatically shutdown in 2 seconds.",
                                 "Your computer will be automatically shutdown in 2 seconds."}));
    QCOMPARE(PowerCalls(f), QStringList{});
}

// logind knows who holds the machine back: the confirmation names them, and a failure says who rather than a
// refusal that names nobody.
void tst_PerformAction::BlockersAreNamed_data()
{
    // The confirmation lists every holder under "Held back by:". A forced action adds a line
    // saying the program overrides them. The failure names only the first holder with its reason.
    // Suspend gets no confirmation, and log off, which logind inhibitors never hold, falls back to
    // the plain refusal.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("confirmation"); // "": none shown
    QTest::addColumn<QString>("failure");
    const QString held = "Held back by:\nFirefox: Downloading files (blocks)\nBackup: Copying (delays)";
    QTest::newRow("shutdown") << int(ActionShutdown) << false << held
                              << "Shutdown has failed. It is held back by Firefox (Downloading files).";
    QTest::newRow("forced reboot") << int(ActionReboot) << true << held + "\nForced: Corvane overrides them."
                                   << "Reboot has failed. It is held back by Firefox (Downloading files).";
    QTest::newRow("suspend") << int(ActionSuspend) << false << ""
                             << "Suspend has failed. It is held back by Firefox (Downloading files).";
    QTest::newRow("log off: nothing of logind's holds it")
        << int(ActionLogOff) << false << "" << "Log off has failed. Your system refused the request or doesn't support it.";
}

void tst_PerformAction::BlockersAreNamed()
{
    QFETCH(int, kind);
    QFETCH(bool, forced);
    QFETCH(QString, confirmation);
    QFETCH(QString, failure);
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({forced ? "ForceShutdown=1" : "ForceShutdown=0"}));
    // The first inhibitor holds both shutdown and sleep, and the second only shutdown.
    f.fake.inhibitors = {{"shutdown:sleep", "Firefox", "Downloading files", "block"},
                         {"shutdown", "Backup", "Copying", "delay"}};
    // Both results fail, so every kind ends in exactly one failure message, whose text is checked.
    f.fake.sessionEndResult = false;
    f.fake.sleepResult = false;
    // "none" stays only if no confirmation appeared. It is compared only for the session-ending
    // kinds, which are always confirmed.
    QString shown = QStringLiteral("none");
    // Only the session-ending actions are confirmed.
    if (IsSessionEndingAction(kind)) {
        OnNextModal([&](QWidget* modal) {
            auto* confirm = qobject_cast<frmConfirm*>(modal);
            // A hidden blockers label reads as empty, which is what log off expects.
            shown = confirm->lblBlockers->isVisibleTo(confirm) ? confirm->lblBlockers->text() : QString();
            confirm->cmdShutDown->click();
        });
    }
    Perform(w, kind);
    if (IsSessionEndingAction(kind)) {
        QCOMPARE(shown, confirmation);
    }
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, failure);
}

// After a Run, the wait is Sleep(seconds × 1000). It is skipped when the program was not found or
// had no application, and for each outcome in the loop. A ProgramFailed start still waits. With
// these settings the shutdown that follows is PowerOff(forced).
void tst_PerformAction::PreShutdownProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QStringList>("calls");
    const QString exit = QStringLiteral("PowerOff(forced)");
    QTest::newRow("wait 300") << "/usr/bin/backup" << true << Started << "300"
                              << QStringList{"Run(/usr/bin/backup, --now)", "Sleep(300000)", exit, "EndProcess(0)"};
    QTest::newRow("wait 0") << "/usr/bin/backup" << true << Started << "0"
                            << QStringList{"Run(/usr/bin/backup, --now)", "Sleep(0)", exit, "EndProcess(0)"};
    QTest::newRow("missing program: no wait") << "/usr/bin/gone" << true << NotFound << "300"
                                              << QStringList{"Run(/usr/bin/gone, --now)", exit, "EndProcess(0)"};
    QTest::newRow("no program for it: no wait") << "/tmp/a.xyz" << true << NoApplication << "300"
                                                << QStringList{"Run(/tmp/a.xyz, --now)", exit, "EndProcess(0)"};
    for (const auto& [outcome, why] :
         {std::pair{NotExecutable, "not executable"}, std::pair{FolderWithoutApplication, "a folder nothing opens"},
          std::pair{ApplicationFailed, "its application does not start"},
          std::pair{NeedsShell, "a command for a shell"}}) {
        QTest::addRow("%s: no wait", why) << "/usr/bin/backup" << true << outcome << "300"
                                          << QStringList{"Run(/usr/bin/backup, --now)", exit, "EndProcess(0)"};
    }
    QTest::newRow("a program that would not start: still waits")
        << "/usr/bin/backup" << true << ProgramFailed << "10"
        << QStringList{"Run(/usr/bin/backup, --now)", "Sleep(10000)", exit, "EndProcess(0)"};
    QTest::newRow("box unticked") << "/usr/bin/backup" << false << Started << "300"
                                  << QStringList{exit, "EndProcess(0)"};
    // A program path of blanks counts as none chosen: nothing runs and nothing waits.
    QTest::newRow("none chosen") << "  " << true << Started << "300" << QStringList{exit, "EndProcess(0)"};
}

void tst_PerformAction::PreShutdownProgram()
{
    QFETCH(QString, program);
    QFETCH(bool, enabled);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, wait);
    QFETCH(QStringList, calls);
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({"ShutDownConfirmation=0", enabled ? "StartProgram=1" : "StartProgram=0",
                                          "StartProgramTime=" + wait.toUtf8(), "StartProgramFile=" + program.toUtf8(),
                                          "StartProgramParams=--now"}));
    f.fake.shellOutcome = result;
    QVERIFY(!Perform(w, ActionShutdown));
    QCOMPARE(PowerCalls(f), calls);
    // While it waits, the window title shows the wait in seconds.
    if (calls.filter("Sleep").size() == 1) {
        QCOMPARE(w->window->windowTitle(), "Waiting " + wait + " seconds!");
    }
}

void tst_PerformAction::PointerAfterEveryWayOfClosingTheBlackScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Shift alone") << "shift";
    QTest::newRow("any key") << "key";
    QTest::newRow("an action fires") << "action";
    QTest::newRow("another black screen, then a click") << "again";
}

// The black screen hides the pointer twice over: the display count drops to -2 and a blank
// override cursor is set. It also covers its whole screen. Every way of closing it must bring the
// count back to 0 and remove the override.
void tst_PerformAction::PointerAfterEveryWayOfClosingTheBlackScreen()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    MainWindow* w = f.Start();
    QVERIFY(Perform(w, ActionBlackScreen));
    QPointer<frmBlack> black = frmBlack::Instance();
    QVERIFY(black && black->isVisible());
    QCOMPARE(CursorDisplayCount(), -2);
    QCOMPARE(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::BlankCursor);
    QVERIFY(black->geometry().size() == black->screen()->geometry().size());
    if (how == "click") {
        QTest::mouseClick(black, Qt::LeftButton);
    } else if (how == "shift") {
        QTest::keyClick(black, Qt::Key_Shift);
    } else if (how == "key") {
        QTest::keyClick(black, Qt::Key_A);
    } else if (how == "action") {
        // Any later action, here hibernate, closes the black screen first.
        QVERIFY(Perform(w, ActionHibernate));
    } else {
        // A second black screen replaces the first, whose window is destroyed. The count stays at
        // -2 instead of dropping to -4, so the pointer still comes back after one click.
        QVERIFY(Perform(w, ActionBlackScreen));
        QTRY_VERIFY(black.isNull());
        QCOMPARE(CursorDisplayCount(), -2);
        black = frmBlack::Instance();
        QTest::mouseClick(black, Qt::LeftButton);
    }
    QTRY_VERIFY(black.isNull());
    QCOMPARE(CursorDisplayCount(), 0);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_PerformAction::CountdownBlackScreenKeepsTheNoticeAbove()
{
    MainWindowFixture f;
    // The "autotimer" argument starts the countdown at launch, so the button reads "&Stop".
    MainWindow* w = f.Start(SettingsWith({"RelativeMinutes=10"}), QStringLiteral("autotimer"));
    QVERIFY(w->cmdActivate->text() == QStringLiteral("&Stop"));
    w->cmdActivate->click(); // stop, to start again with the black screen
    w->chkBlackAfter->setChecked(true);
    // With Black screen after ticked, starting the countdown shows the black screen at once and
    // locks the box while the countdown runs.
    w->cmdActivate->click();
    QPointer<frmBlack> black = frmBlack::Instance();
    QVERIFY(black && black->isVisible());
    QCOMPARE(CursorDisplayCount(), -2);
    QVERIFY(!w->chkBlackAfter->isEnabled());
    w->cmdActivate->click(); // stopping leaves the black screen to the user
    QVERIFY(black);
    QTest::mouseClick(black, Qt::LeftButton);
    QTRY_VERIFY(black.isNull());
    QCOMPARE(CursorDisplayCount(), 0);
}

// Typed text is kept exactly, spaces and line breaks included. Empty or all-blank input becomes
// "Alert!". Cancel keeps the stored text, except that an empty stored message is offered, and
// kept, as "Alert!".
void tst_PerformAction::MessageEntry_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed"); // "<cancel>" to cancel
    QTest::addColumn<QString>("after");
    QTest::newRow("typed") << "Alert!"
                           << "Time to go"
                           << "Time to go";
    QTest::newRow("spaces kept") << "Alert!"
                                 << "  Go  "
                                 << "  Go  ";
    QTest::newRow("empty becomes Alert!") << "Old"
                                          << ""
                                          << "Alert!";
    QTest::newRow("all spaces becomes Alert!") << "Old"
                                               << "   "
                                               << "Alert!";
    QTest::newRow("cancel keeps the message") << "Keep this "
                                              << "<cancel>"
                                              << "Keep this ";
    QTest::newRow("stored empty, cancelled") << ""
                                             << "<cancel>"
                                             << "Alert!";
    QTest::newRow("two lines") << "Alert!"
                               << "Backup done?\nThen go home."
                               << "Backup done?\nThen go home.";
}

void tst_PerformAction::MessageEntry()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    MainWindowFixture f;
    // DefaultAction=7 selects Display Message, so cmdConf opens the message input.
    MainWindow* w = f.Start(SettingsWith({"DefaultAction=7", "Message=" + before.toUtf8()}));
    QString offered;
    int openWhileShown = -1;
    OnNextModal([&](QWidget* modal) {
        auto* input = qobject_cast<frmInput*>(modal);
        offered = input->txtInput->toPlainText();
        // While shown, the input is the only modal window open.
        openWhileShown = OpenModalWindows();
        if (typed == "<cancel>") {
            QTest::keyClick(input, Qt::Key_Escape);
            return;
        }
        input->txtInput->setPlainText(typed);
        input->cmdOK->click();
    });
    w->cmdConf->click();
    QCOMPARE(offered, before.isEmpty() ? QStringLiteral("Alert!") : before);
    QCOMPARE(openWhileShown, 1);
    QCOMPARE(OpenModalWindows(), 0);
    // The setting holds the encoded text. Decoding gives the expected message, and the file holds
    // the encoded form on a CR LF line of its own.
    QCOMPARE(DecodeValue(f.window->Settings().Text(Setting::Message)), after);
    QVERIFY(f.Settings().contains("\r\nMessage=" + EncodeValue(after).toUtf8() + "\r\n"));
    // And back, line breaks included, at the next start.
    delete f.window;
    f.Start();
    QCOMPARE(DecodeValue(f.window->Settings().Text(Setting::Message)), after);
}

// Selecting Execute File opens its file selection at once and saves DefaultAction=6, even when
// that window is escaped. Suspend has nothing to configure, so cmdConf is then disabled.
void tst_PerformAction::ChoosingAnActionOpensItsConfiguration()
{
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({"DefaultAction=7"}));
    QVERIFY(!frmInput::Instance()); // loading Display Message opens nothing
    QVERIFY(w->cmdConf->isEnabled());
    bool asked = false;
    OnNextModal([&](QWidget* modal) {
        asked = qobject_cast<frmSelectFile*>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    w->cmbActions->setCurrentIndex(ActionExecuteFile);
    QVERIFY(asked);
    QVERIFY(f.Settings().contains("\r\nDefaultAction=6\r\n"));
    w->cmbActions->setCurrentIndex(ActionSuspend);
    QVERIFY(!w->cmdConf->isEnabled());
}

// Cancel leaves both values as they were, surrounding spaces of the parameters included. OK stores
// whatever is typed, a URL and empty parameters alike. The pre-shutdown program's selection writes
// only StartProgramFile.
void tst_PerformAction::FileSelection()
{
    MainWindowFixture f;
    MainWindow* w = f.Start(SettingsWith({"DefaultAction=6", "FileName=/old/file", "FileParameters= -x "}));
    // Cancel gives back exactly what was passed in.
    OnNextModal([](QWidget* modal) { qobject_cast<frmSelectFile*>(modal)->cmdCancel->click(); });
    w->cmdConf->click();
    QCOMPARE(f.window->Settings().Text(Setting::FileName), QStringLiteral("/old/file"));
    QCOMPARE(f.window->Settings().Text(Setting::FileParameters), QStringLiteral(" -x "));
    // OK stores the countdown's file as typed.
    OnNextModal([](QWidget* modal) {
        auto* select = qobject_cast<frmSelectFile*>(modal);
        select->txtFile->setText(QStringLiteral("https://example.org/report"));
        select->txtParameters->setText(QString());
        select->cmdClose->click();
    });
    w->cmdConf->click();
    QCOMPARE(f.window->Settings().Text(Setting::FileName), QStringLiteral("https://example.org/report"));
    QVERIFY(f.Settings().contains("\r\nFileName=https://example.org/report\r\n"));
    QVERIFY(f.Settings().contains("\r\nFileParameters=\r\n"));
    // The pre-shutdown program never touches the countdown's file.
    OnNextModal([](QWidget* modal) {
        auto* select = qobject_cast<frmSelectFile*>(modal);
        select->txtFile->setText(QStringLiteral("/usr/bin/backup"));
        select->cmdClose->click();
    });
    w->optOptions->click();
    // Opens the third options tab before its select button is clicked.
    w->tsOptions->setCurrentIndex(2);
    w->cmdSelectShutProgram->click();
    QCOMPARE(f.window->Settings().Text(Setting::StartProgramFile), QStringLiteral("/usr/bin/backup"));
    QVERIFY(f.Settings().contains("\r\nStartProgramFile=/usr/bin/backup\r\n"));
    QVERIFY(f.Settings().contains("\r\nFileName=https://example.org/report\r\n"));
}

void tst_PerformAction::BrowseInsistsOnAnExistingFile()
{
    MainWindowFixture f;
    // An existing file: the settings file in the fixture's folder.
    const QString real = f.folder->path() + QStringLiteral("/settings.ini");
    MainWindow* w = f.Start(SettingsWith({"DefaultAction=6", "FileName=/does/not/exist"}));
    // The fake's open-file dialog answers first with a path that does not exist, then with the
    // real file.
    f.fake.nextOpenFileNames = {QStringLiteral("/does/not/exist/either"), real};
    QString chosen;
    OnNextModal([&](QWidget* modal) {
        auto* select = qobject_cast<frmSelectFile*>(modal);
        select->cmdBrowse->click();
        chosen = select->txtFile->text();
        select->cmdClose->click();
    });
    w->cmdConf->click();
    QCOMPARE(chosen, real);
    // Browse asks again after the missing file, so the dialog opens twice. The refusal is one
    // "Specified file does not exist!" with the Exclamation icon, and the accepted real file is
    // what OK stores.
    QCOMPARE(f.fake.calls.filter("GetOpenFileName"), (QStringList{"GetOpenFileName()", "GetOpenFileName()"}));
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, QStringLiteral("Specified file does not exist!"));
    QCOMPARE(f.fake.shownMessages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(f.window->Settings().Text(Setting::FileName), real);
}

CORVANE_TEST_MAIN(tst_PerformAction)
#include "tst_PerformAction.moc"
