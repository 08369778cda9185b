// SPDX-License-Identifier: GPL-3.0-or-later
// The task editor and the Schedule section, driven as a user would on the fake clock.
#include "common/ProgramFolder.h"
#include "kit/ModalWindows.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/TaskList.h"
#include "scheduler/frmAddTask.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <sys/stat.h>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::MessageAnswer;

namespace {

// Builds a task from its fields in the order ScheduledTask takes them: comment, action, lastRun,
// when, data, tag. The task is always ticked active. Callers pass an empty lastRun for Once tasks
// and "never" for repeating ones, as the editor stores them.
ScheduledTask Task(const QString& comment, const QString& action, const QString& lastRun, const QString& when,
                   const QString& data, const QString& tag)
{
    return ScheduledTask{comment, action, lastRun, when, data, tag, true};
}

// Starts the program with these tasks in schedule.ini.
MainWindow* StartWith(MainWindowFixture& f, const QList<ScheduledTask>& tasks)
{
    // Writes schedule.ini into the fixture's folder before Start, so the program reads these tasks
    // at start-up. It then switches to the Schedule section, so the buttons the tests click are
    // the ones in view.
    TaskList rows;
    rows.Append(tasks);
    SaveSchedule(rows, f.folder->path() + QStringLiteral("/schedule.ini"));
    MainWindow* w = f.Start();
    w->optSchedule->click();
    return w;
}

// Opens the editor with the button and runs fill on it while it is open.
void InEditor(QPushButton* button, const std::function<void(frmAddTask*)>& fill)
{
    // The handler is queued before the click because the editor opens as a modal window during the
    // click. fill has to close it, with OK, Storno or an action that closes it, before the checks
    // after InEditor see the result.
    OnNextModal([fill](QWidget* modal) { fill(qobject_cast<frmAddTask*>(modal)); });
    button->click();
}

} // namespace

// Each slot builds its own MainWindowFixture, so no state passes from one test to the next. The
// comments give the fixture's clock as 13.12.2026, 14:20:00.
class tst_ScheduleSection : public QObject
{
    Q_OBJECT

private slots:
    void NewTaskStartsAsOnceWithCommentNone();
    void RepetitionKinds_data();
    void RepetitionKinds();
    void PastMomentQuestion_data();
    void PastMomentQuestion();
    void OnceEveryDayOnceRestoresTheDate();
    void EditKeepsOrResetsLastRun_data();
    void EditKeepsOrResetsLastRun();
    void EditLoadsTheTask();
    void EditKeepsARowWithoutRepetitionAsItStands();
    void EditWritesAHandEditedTagBackAsShown_data();
    void EditWritesAHandEditedTagBackAsShown();
    void FullListRefusesANewTask();
    void AddNewBorrowsTheSelectedAction();
    void RemoveSelectsTheNextRow();
    void RemoveTakesTheRowSelectedWhenAnswered();
    void RemoveAllDeletesTheFile();
    void EmptyListQuestions();
    void UntickingSavesAtOnce();
    void ListViewClicksAndKeys();
    void ScheduledTaskFiresFromTheTick();
    void TasksFireWhileTheConfirmationWaits();
    void RealTickFiresTasksUnderOpenWindows();
    void MessageThatClosesTheEditorComesOnTop();
    void ScheduledActionStopsTheCountdown();
    void SaveFailureIsToldOnceAfterTheActions();
    void UnknownActionIsToldAndKept();
    void FifoScheduleIsRefusedAndKept();
};

// A fresh editor starts as Once, with the button labelled Add, the day boxes disabled and the hour
// at 12. An empty comment is stored as "None", and the action left as it starts is Shutdown.
void tst_ScheduleSection::NewTaskStartsAsOnceWithCommentNone()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {});
    InEditor(w->cmdAddNew, [](frmAddTask* e) {
        QVERIFY(e->optOnce->isChecked());
        QCOMPARE(e->cmdOK->text(), QStringLiteral("&Add"));
        QVERIFY(!e->chkMonday->isEnabled());
        QCOMPARE(e->cmbHours->currentText(), QStringLiteral("12"));
        // The date label is set straight away rather than through the date picker.
        e->lblDate->setText(QStringLiteral("14.12.2026")); // tomorrow
        // The hour list starts at 0, so index 8 is hour 8: the stored moment becomes 08:00:00.
        e->cmbHours->setCurrentIndex(8);
        e->cmdOK->click();
    });
    QCOMPARE(w->Tasks().Count(), 1);
    const ScheduledTask task = w->Tasks().Row(1);
    QCOMPARE(task.comment, QStringLiteral("None"));
    QCOMPARE(task.action, QStringLiteral("Shutdown"));
    QCOMPARE(task.when, QStringLiteral("08:00:00 14.12.2026"));
    // A Once tag is "o-" followed by the time and the date with no blank between them, for example
    // "o-" + "08:00:00" + "14.12.2026".
    QCOMPARE(task.scheduleTag, QStringLiteral("o-08:00:0014.12.2026"));
    QCOMPARE(task.lastRun, QString());
    QVERIFY(task.active);
    QVERIFY(f.fake.shownMessages.isEmpty()); // tomorrow, earlier in the day: no question
    // The tag is in the file at once: adding a task saves the list.
    QVERIFY(ReadBytes(SchedulePath()).contains("o-08:00:0014.12.2026"));
    QVERIFY(w->cmdEdit->isEnabledTo(w->fraSchedule));
    // Nothing modal is left open after OK.
    QCOMPARE(OpenModalWindows(), 0);
}

void tst_ScheduleSection::RepetitionKinds_data()
{
    // kind chooses the Every day or Specified days button. days lists the check boxes to tick by
    // object name. warned says whether the no-day warning is expected.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("warned");
    QTest::newRow("every day") << "every" << QStringList{} << "07:05:00 Every day"
                               << "e-07:05:00" << false;
    // The Monday and Sunday boxes give the letters "mu": Monday's letter comes first in the tag
    // even though Sunday is listed first here.
    QTest::newRow("Sunday and Monday") << "days" << QStringList{"chkSunday", "chkMonday"} << "07:05:00 Specified days"
                                       << "x-07:05:00mu" << false;
    // Specified days with no day ticked is still stored, as a bare "x-07:05:00", after a single
    // warning.
    QTest::newRow("no day: warned, stored") << "days" << QStringList{} << "07:05:00 Specified days"
                                            << "x-07:05:00" << true;
}

void tst_ScheduleSection::RepetitionKinds()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, days);
    QFETCH(QString, when);
    QFETCH(QString, tag);
    QFETCH(bool, warned);
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {});
    // Set before the editor opens. The action at index 7 takes its data from this message, as the
    // actionData check below shows.
    f.window->Schedule().EditedTaskData().message = QStringLiteral("Stretch your legs");
    InEditor(w->cmdAddNew, [&](frmAddTask* e) {
        (kind == "every" ? e->optEveryDay : e->optSpecifiedDays)->setChecked(true);
        // The repeating kinds show "n/a" for the date and disable the today button.
        QCOMPARE(e->lblDate->text(), QStringLiteral("n/a"));
        QVERIFY(!e->cmdTodayDate->isEnabled());
        QCOMPARE(e->chkMonday->isEnabled(), kind == "days");
        for (const QString& day : days) {
            e->findChild<QCheckBox*>(day)->setChecked(true);
        }
        {
            // Blocking the combo's signals keeps the action's own message dialog from opening,
            // since no handler is queued for a second modal window.
            const QSignalBlocker quietly(e->cmbActions); // the action chosen without its message dialog
            e->cmbActions->setCurrentIndex(7);
        }
        // Hour index 7 and minute index 5 give 07:05:00.
        e->cmbHours->setCurrentIndex(7);
        e->cmbMinutes->setCurrentIndex(5);
        e->txtComment->setText(QStringLiteral("Break"));
        e->cmdOK->click();
    });
    const ScheduledTask task = w->Tasks().Row(1);
    QCOMPARE(task.when, when);
    QCOMPARE(task.scheduleTag, tag);
    // Repeating tasks start with lastRun "never", where a new Once task starts with an empty one.
    QCOMPARE(task.lastRun, QStringLiteral("never"));
    QCOMPARE(task.actionData, QStringLiteral("Stretch your legs"));
    QCOMPARE(task.comment, QStringLiteral("Break"));
    QCOMPARE(f.fake.shownMessages.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(f.fake.shownMessages[0].text,
                 QStringLiteral("Warning: You did not selected any day, this task will never be performed!"));
    }
}

void tst_ScheduleSection::PastMomentQuestion_data()
{
    // at is the chosen moment on the fixture's day, answer is what the fake returns to the
    // past-moment question, asked says whether that question appears, and stored is the expected
    // task count.
    QTest::addColumn<QTime>("at");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("stored");
    // 14:19:00 is a minute before the fixture's 14:20:00. Answering No keeps the editor open and
    // stores nothing.
    QTest::newRow("a minute ago, No keeps the window") << QTime(14, 19, 0) << MessageAnswer::No << true << 0;
    QTest::newRow("a minute ago, Yes stores") << QTime(14, 19, 0) << MessageAnswer::Yes << true << 1;
    // 14:20:00 is the current second. It counts as not yet past, so no question is asked and the
    // task is stored.
    QTest::newRow("this very second") << QTime(14, 20, 0) << MessageAnswer::No << false << 1;
}

void tst_ScheduleSection::PastMomentQuestion()
{
    QFETCH(QTime, at);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(int, stored);
    MainWindowFixture f; // 13.12.2026, 14:20:00
    MainWindow* w = StartWith(f, {});
    // The fake answers the next message with this value.
    f.fake.nextAnswers = {answer};
    bool stillOpen = false;
    InEditor(w->cmdAddNew, [&](frmAddTask* e) {
        e->cmbHours->setCurrentIndex(at.hour());
        e->cmbMinutes->setCurrentIndex(at.minute());
        e->cmdOK->click();
        // Read straight after OK: the editor is still visible only when the question was answered
        // No.
        stillOpen = e->isVisible();
        if (stillOpen) {
            QCOMPARE(e->cmbMinutes->currentIndex(), at.minute()); // choices intact
            // Cancelling closes the editor so the click that opened it can return.
            e->cmdStorno->click();
        }
    });
    QCOMPARE(f.fake.shownMessages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(
            f.fake.shownMessages[0].text,
            QStringLiteral(
                "Warning: According the date and time you've specified, the task will never be performed. Continue?"));
    }
    // The editor stays open exactly when nothing was stored.
    QCOMPARE(stillOpen, stored == 0);
    QCOMPARE(w->Tasks().Count(), stored);
}

// The date typed for Once is kept while the repeating kinds show "n/a", and comes back on
// switching to Once again. Cancelling then stores nothing.
void tst_ScheduleSection::OnceEveryDayOnceRestoresTheDate()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {});
    InEditor(w->cmdAddNew, [](frmAddTask* e) {
        e->lblDate->setText(QStringLiteral("24.12.2026"));
        e->optEveryDay->setChecked(true);
        QCOMPARE(e->lblDate->text(), QStringLiteral("n/a"));
        e->optSpecifiedDays->setChecked(true);
        QCOMPARE(e->lblDate->text(), QStringLiteral("n/a"));
        e->optOnce->setChecked(true);
        QCOMPARE(e->lblDate->text(), QStringLiteral("24.12.2026"));
        QVERIFY(e->cmdSelectDate->isEnabled());
        e->cmdStorno->click();
    });
    QCOMPARE(w->Tasks().Count(), 0);
}

void tst_ScheduleSection::EditKeepsOrResetsLastRun_data()
{
    // A change to the comment or the action keeps the lastRun stamp of today. A change to the time
    // or to the days resets it to "never".
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("lastRun");
    QTest::newRow("comment only") << "comment"
                                  << "13.12.2026";
    QTest::newRow("action only") << "action"
                                 << "13.12.2026";
    QTest::newRow("time") << "time"
                          << "never";
    QTest::newRow("another day added") << "day"
                                       << "never";
}

void tst_ScheduleSection::EditKeepsOrResetsLastRun()
{
    QFETCH(QString, change);
    QFETCH(QString, lastRun);
    MainWindowFixture f;
    // A Monday task that already ran today, 13.12.2026.
    MainWindow* w =
        StartWith(f, {Task("Gym", "Hibernate", "13.12.2026", "18:00:00 Specified days", "", "x-18:00:00m")});
    // Rows are counted from 1.
    w->Tasks().Select(1);
    InEditor(w->cmdEdit, [&](frmAddTask* e) {
        QCOMPARE(e->cmdOK->text(), QStringLiteral("&OK"));
        if (change == "comment") {
            e->txtComment->setText(QStringLiteral("Gym, then home"));
        } else if (change == "action") {
            e->cmbActions->setCurrentIndex(5);
        } else if (change == "time") {
            // Minute index 30 moves the task from 18:00:00 to 18:30:00.
            e->cmbMinutes->setCurrentIndex(30);
        } else {
            e->chkFriday->setChecked(true);
        }
        e->cmdOK->click();
    });
    QCOMPARE(w->Tasks().Count(), 1);
    QCOMPARE(w->Tasks().Row(1).lastRun, lastRun);
    QVERIFY(w->Tasks().Row(1).active);
}

// Opening the editor on a row loads its fields into the controls and its data into EditedTaskData,
// which still holds them after Storno.
void tst_ScheduleSection::EditLoadsTheTask()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(
        f, {Task("Report", "Execute File", "", "09:15:30 24.12.2026", "-q*/usr/bin/report", "o-09:15:3024.12.2026"),
            Task("Days", "Display Message", "never", "07:00:00 Specified days", "Up!", "x-07:00:00mWf")});
    w->Tasks().Select(1);
    InEditor(w->cmdEdit, [](frmAddTask* e) {
        QVERIFY(e->optOnce->isChecked());
        QCOMPARE(e->lblDate->text(), QStringLiteral("24.12.2026"));
        // The hour combo shows "9" for the stored "09", so the texts join to "9:15:30".
        QCOMPARE(e->cmbHours->currentText() + ":" + e->cmbMinutes->currentText() + ":" + e->cmbSeconds->currentText(),
                 QStringLiteral("9:15:30"));
        QCOMPARE(e->cmbActions->currentText(), QStringLiteral("Execute File"));
        // The configure button is enabled for an action that carries data.
        QVERIFY(e->cmdConf->isEnabled());
        QCOMPARE(e->txtComment->text(), QStringLiteral("Report"));
        e->cmdStorno->click();
    });
    // The file and parameters were loaded on opening, so Storno leaves them in EditedTaskData.
    QCOMPARE(f.window->Schedule().EditedTaskData().file, QStringLiteral("/usr/bin/report"));
    QCOMPARE(f.window->Schedule().EditedTaskData().parameters, QStringLiteral("-q"));
    w->Tasks().Select(2);
    InEditor(w->cmdEdit, [](frmAddTask* e) {
        QVERIFY(e->optSpecifiedDays->isChecked());
        // Letters are looked for in lower case: the capital W ticks nothing.
        QVERIFY(e->chkMonday->isChecked() && e->chkFriday->isChecked() && !e->chkWednesday->isChecked());
        e->cmdStorno->click();
    });
    // The second row's message has replaced the first row's data.
    QCOMPARE(f.window->Schedule().EditedTaskData().message, QStringLiteral("Up!"));
    // No editor instance is left once both edits are cancelled.
    QVERIFY(!frmAddTask::Instance());
}

void tst_ScheduleSection::EditKeepsARowWithoutRepetitionAsItStands()
{
    MainWindowFixture f;
    // Neither "whenever" nor the "z-" tag names a repetition, so the editor opens with none of the
    // three buttons checked.
    MainWindow* w = StartWith(f, {Task("Odd", "Display Message", "never", "whenever", "Hi", "z-10:00:00")});
    // A stale message is planted to show it does not leak into this row's data.
    f.window->Schedule().EditedTaskData().message = QStringLiteral("another task's message");
    // Only row 1 exists, so Edit works on it without a selection made by the test.
    InEditor(w->cmdEdit, [](frmAddTask* e) {
        QVERIFY(!e->optOnce->isChecked() && !e->optEveryDay->isChecked() && !e->optSpecifiedDays->isChecked());
        e->txtComment->setText(QStringLiteral("Renamed"));
        e->cmbActions->setCurrentIndex(3); // Black Screen
        e->cmdOK->click();
    });
    const ScheduledTask task = w->Tasks().Row(1);
    // Comment and action take the edited values, while when, tag, data and lastRun stay exactly as
    // stored, even after the action changed to one that takes no message.
    QCOMPARE(task.comment, QStringLiteral("Renamed"));
    QCOMPARE(task.action, QStringLiteral("Black Screen"));
    QCOMPARE(task.when, QStringLiteral("whenever"));
    QCOMPARE(task.scheduleTag, QStringLiteral("z-10:00:00"));
    QCOMPARE(task.actionData, QStringLiteral("Hi"));
    QCOMPARE(task.lastRun, QStringLiteral("never"));
}

// A tag edited by hand goes through an edit of its comment as the editor shows it: tidied where the controls tidy it,
// kept where they show it as written.
void tst_ScheduleSection::EditWritesAHandEditedTagBackAsShown_data()
{
    // Each row gives a tag and when as written by hand, then the pair saved after only the comment
    // is edited, and the lastRun that follows. Rows one and two keep the stamp 13.12.2026, and
    // rows three and four end with "never".
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("savedTag");
    QTest::addColumn<QString>("savedWhen");
    QTest::addColumn<QString>("lastRun");
    // The trailing blank is dropped from both the tag and when.
    QTest::newRow("a blank after the date") << "o-15:00:0013.12.2026 "
                                            << "15:00:00 13.12.2026 "
                                            << "o-15:00:0013.12.2026"
                                            << "15:00:00 13.12.2026"
                                            << "13.12.2026";
    // The date label shows "05.01.2027" as written, so the leading zeros survive.
    QTest::newRow("a date with leading zeros") << "o-10:00:0005.01.2027"
                                               << "10:00:00 05.01.2027"
                                               << "o-10:00:0005.01.2027"
                                               << "10:00:00 05.01.2027"
                                               << "13.12.2026";
    // Hour 25 has no entry in the hour list, so the hour text comes out empty: "e-:30:00" and
    // ":30:00 Every day".
    QTest::newRow("an hour beyond the list") << "e-25:30:00"
                                             << "25:30:00 Every day"
                                             << "e-:30:00"
                                             << ":30:00 Every day"
                                             << "never";
    // The capital W ticks no box, so it is dropped: "mWf" is saved as "mf".
    QTest::newRow("an upper-case day letter") << "x-07:00:00mWf"
                                              << "07:00:00 Specified days"
                                              << "x-07:00:00mf"
                                              << "07:00:00 Specified days"
                                              << "never";
}

void tst_ScheduleSection::EditWritesAHandEditedTagBackAsShown()
{
    QFETCH(QString, tag);
    QFETCH(QString, when);
    QFETCH(QString, savedTag);
    QFETCH(QString, savedWhen);
    QFETCH(QString, lastRun);
    MainWindowFixture f; // 13.12.2026, 14:20:00
    MainWindow* w = StartWith(f, {Task("Odd", "Hibernate", "13.12.2026", when, "", tag)});
    InEditor(w->cmdEdit, [](frmAddTask* e) {
        e->txtComment->setText(QStringLiteral("Renamed"));
        e->cmdOK->click();
    });
    const ScheduledTask task = w->Tasks().Row(1);
    QCOMPARE(task.comment, QStringLiteral("Renamed"));
    QCOMPARE(task.scheduleTag, savedTag);
    QCOMPARE(task.when, savedWhen);
    QCOMPARE(task.lastRun, lastRun);
    // Editing a hand-written row raises no question or warning.
    QVERIFY(f.fake.shownMessages.isEmpty());
}

void tst_ScheduleSection::FullListRefusesANewTask()
{
    MainWindowFixture f;
    // Fills the file with kMaxTasks copies of one task.
    MainWindow* w = StartWith(f, QList<ScheduledTask>(kMaxTasks, Task("Tea", "Display Message", "never",
                                                                      "16:00:00 Every day", "Tea", "e-16:00:00")));
    // The file's bytes before the refusal, to show that the refused Add writes nothing.
    const QByteArray saved = ReadBytes(SchedulePath());
    bool stayedOpen = false;
    InEditor(w->cmdAddNew, [&](frmAddTask* e) {
        e->cmdOK->click();
        // Read before Storno: after the refusal the editor is still open.
        stayedOpen = e->isVisible();
        e->cmdStorno->click();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(f.fake.shownMessages.size(), 1);
    // The refusal names the limit of 32767 tasks.
    QVERIFY(f.fake.shownMessages[0].text.contains(QStringLiteral("32767 tasks")));
    QCOMPARE(w->Tasks().Count(), kMaxTasks);
    QCOMPARE(ReadBytes(SchedulePath()), saved);
}

void tst_ScheduleSection::AddNewBorrowsTheSelectedAction()
{
    MainWindowFixture f;
    MainWindow* w =
        StartWith(f, {Task("Lunch", "Display Message", "never", "12:30:00 Every day", "Lunch!", "e-12:30:00")});
    w->Tasks().Select(1);
    // A new task opened while a row is selected starts with that row's action and enables its
    // configure button.
    InEditor(w->cmdAddNew, [](frmAddTask* e) {
        QCOMPARE(e->cmbActions->currentText(), QStringLiteral("Display Message"));
        QVERIFY(e->cmdConf->isEnabled());
        e->cmdStorno->click();
    });
    QVERIFY(!frmAddTask::Instance()); // no message dialog was opened on the way
}

void tst_ScheduleSection::RemoveSelectsTheNextRow()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {Task("A", "Hibernate", "never", "01:00:00 Every day", "", "e-01:00:00"),
                                  Task("B", "Hibernate", "never", "02:00:00 Every day", "", "e-02:00:00"),
                                  Task("C", "Hibernate", "never", "03:00:00 Every day", "", "e-03:00:00")});
    // B, the middle row, is selected.
    w->Tasks().Select(2);
    f.fake.nextAnswers = {MessageAnswer::Yes};
    w->cmdRemove->click();
    QCOMPARE(w->Tasks().Count(), 2);
    // After B goes, C moves up to row 2 and is selected: the selection stays at the same index.
    QCOMPARE(w->Tasks().Row(w->Tasks().Selected()).comment, QStringLiteral("C"));
    // The file is rewritten at once; its lines end in CRLF, so a line ending in "=B" would show as
    // "=B\r\n".
    QVERIFY(!ReadBytes(SchedulePath()).contains("=B\r\n"));
    // The Delete key removes too; the last row removed selects the new last row.
    f.fake.nextAnswers = {MessageAnswer::Yes};
    // The Delete key in the list removes the selected row, C, after the same question.
    QTest::keyClick(w->ScheduledTasks, Qt::Key_Delete);
    QCOMPARE(w->Tasks().Count(), 1);
    // C was the last row, so the selection falls back to the new last row, A.
    QCOMPARE(w->Tasks().Row(w->Tasks().Selected()).comment, QStringLiteral("A"));
    // No removes nothing.
    f.fake.nextAnswers = {MessageAnswer::No};
    w->cmdRemove->click();
    // Answered No, the question leaves the list as it was.
    QCOMPARE(w->Tasks().Count(), 1);
}

void tst_ScheduleSection::RemoveTakesTheRowSelectedWhenAnswered()
{
    MainWindowFixture f; // 14:20:00
    // The first task falls due one second after the fixture's 14:20:00.
    MainWindow* w = StartWith(f, {Task("Fires", "Hibernate", "", "14:20:01 13.12.2026", "", "o-14:20:0113.12.2026"),
                                  Task("Keep", "Hibernate", "never", "02:00:00 Every day", "", "e-02:00:00"),
                                  Task("Remove me", "Hibernate", "never", "03:00:00 Every day", "", "e-03:00:00")});
    // "Remove me" is row 3 when the question is asked.
    w->Tasks().Select(3);
    f.fake.nextAnswers = {MessageAnswer::Yes};
    // While the question waits, the first task falls due and leaves the list.
    f.fake.whileMessageShown = [&f] { f.Tick(1); };
    w->cmdRemove->click();
    // Removing by the index taken before the question would have removed "Keep". Instead the row
    // still selected when the answer comes is the one removed.
    QCOMPARE(w->Tasks().Count(), 1);
    QCOMPARE(w->Tasks().Row(1).comment, QStringLiteral("Keep"));
}

void tst_ScheduleSection::RemoveAllDeletesTheFile()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {Task("A", "Hibernate", "never", "01:00:00 Every day", "", "e-01:00:00")});
    // The file exists before the removal, so its absence afterwards comes from Remove All.
    QVERIFY(QFile::exists(SchedulePath()));
    f.fake.nextAnswers = {MessageAnswer::Yes};
    w->cmdRemoveAll->click();
    QCOMPARE(w->Tasks().Count(), 0);
    // Emptying the list deletes schedule.ini rather than leaving an empty one.
    QVERIFY(!QFile::exists(SchedulePath()));
    // With no tasks left, Edit, Remove and Remove All are disabled.
    QVERIFY(!w->cmdEdit->isEnabled() && !w->cmdRemove->isEnabled() && !w->cmdRemoveAll->isEnabled());
}

void tst_ScheduleSection::EmptyListQuestions()
{
    MainWindowFixture f;
    // A Once task due one second after the fixture's clock.
    MainWindow* w = StartWith(f, {Task("Once", "Hibernate", "", "14:20:01 13.12.2026", "", "o-14:20:0113.12.2026")});
    QVERIFY(f.Tick(1)); // the Once task fires and leaves the list; the buttons stay as they were
    QCOMPARE(w->Tasks().Count(), 0);
    // Edit stays enabled although the list is now empty, so the clicks below reach the empty-list
    // messages.
    QVERIFY(w->cmdEdit->isEnabled());
    w->cmdRemove->click();
    QCOMPARE(f.fake.shownMessages.last().text, QStringLiteral("The list is empty!"));
    // Yes to "schedule a new task?" opens the editor in Add mode.
    f.fake.nextAnswers = {MessageAnswer::Yes};
    bool editorOpened = false;
    InEditor(w->cmdEdit, [&](frmAddTask* e) {
        editorOpened = e->cmdOK->text() == QStringLiteral("&Add");
        e->cmdStorno->click();
    });
    QCOMPARE(f.fake.shownMessages.last().text,
             QStringLiteral("The list is empty! Would you like to schedule a new task?"));
    QVERIFY(editorOpened);
}

void tst_ScheduleSection::UntickingSavesAtOnce()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {Task("A", "Hibernate", "never", "01:00:00 Every day", "", "e-01:00:00")});
    // The file keeps the ticks in a [Checked] section, one indented line per row, for example "
    // 1=True".
    QVERIFY(ReadBytes(SchedulePath()).contains("[Checked]\r\n 1=True"));
    // What the list view does with a click on the box.
    QAbstractItemModel* model = w->ScheduledTasks->model();
    // Unticking row 1 through the model rewrites the file straight away, with no Save step.
    QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(ReadBytes(SchedulePath()).contains("[Checked]\r\n 1=False"));
}

// The list view's own ways in: a click selects, a double click edits the row under the pointer, the space bar
// ticks or unticks the selected row and is saved at once.
void tst_ScheduleSection::ListViewClicksAndKeys()
{
    MainWindowFixture f;
    MainWindow* w = StartWith(f, {Task("A", "Hibernate", "never", "01:00:00 Every day", "", "e-01:00:00"),
                                  Task("B", "Suspend", "never", "02:00:00 Every day", "", "e-02:00:00")});
    QTreeView* view = w->ScheduledTasks;
    // The window must be shown before visualRect and the mouse events can land on the row.
    QVERIFY(QTest::qWaitForWindowExposed(w->window));
    // Column 1 of row 2, away from the check box that column 0 carries, so the click selects
    // without ticking.
    const QPoint second = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(w->Tasks().Selected(), 2);
    QString edited;
    // Queued before the double click, because the double click opens the editor as a modal window.
    OnNextModal([&edited](QWidget* modal) {
        auto* editor = qobject_cast<frmAddTask*>(modal);
        edited = editor->txtComment->text();
        editor->cmdStorno->click();
    });
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(edited, QStringLiteral("B"));
    // The space bar acts on the selected row, row 2, which the click chose.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(!w->Tasks().IsActive(2));
    // Both rows are written, with row 2 now False.
    QVERIFY(ReadBytes(SchedulePath()).contains("[Checked]\r\n 1=True\r\n 2=False\r\n"));
}

void tst_ScheduleSection::ScheduledTaskFiresFromTheTick()
{
    MainWindowFixture f;
    // Due at 14:20:02, two ticks after the fixture's 14:20:00.
    MainWindow* w = StartWith(f, {Task("Night", "Shutdown", "", "14:20:02 13.12.2026", "", "o-14:20:0213.12.2026")});
    Q_UNUSED(w);
    // Clears the fake's record so only calls made by the ticks below count.
    f.fake.ClearCalls();
    // The first tick reaches 14:20:01, when nothing is due.
    QVERIFY(f.Tick(1));
    QVERIFY(f.fake.SessionEndCalls().isEmpty());
    // The confirmation window's timeout lets the shutdown through.
    OnNextModal([](QWidget* modal) {
        // Pressing the shut-down button in the confirmation window sends the shutdown through.
        QTest::keyClick(modal->findChild<QPushButton*>(QStringLiteral("cmdShutDown")), Qt::Key_Space);
    });
    // The second tick reaches 14:20:02 and opens the confirmation.
    QVERIFY(!f.Tick(1));
    QCOMPARE(f.fake.SessionEndCalls(), QStringList{"PowerOff(forced)"});
    QVERIFY(!QFile::exists(SchedulePath())); // gone from the file before the action
}

void tst_ScheduleSection::TasksFireWhileTheConfirmationWaits()
{
    MainWindowFixture f; // 14:20:00
    // A Once shutdown at 14:20:01, and a message at 14:20:02 that falls due while the shutdown's
    // confirmation is still open.
    MainWindow* w =
        StartWith(f, {Task("Shut", "Shutdown", "", "14:20:01 13.12.2026", "", "o-14:20:0113.12.2026"),
                      Task("Tea", "Display Message", "never", "14:20:02 Every day", "Tea time", "e-14:20:02")});
    w->SaveTaskList();
    bool messageShownMeanwhile = false;
    // Starts true so that the check below fails if no message window was found.
    bool messageOnTop = true;
    OnNextModal([&](QWidget* confirm) {
        // The tick goes on while the confirmation waits; the next second's task fires from inside it.
        QVERIFY(f.Tick(1));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmMessagebox") && top->isVisible()) {
                messageShownMeanwhile = true;
                messageOnTop = top->windowFlags() & Qt::WindowStaysOnTopHint;
            }
        }
        confirm->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // Runs the handler above from inside the confirmation, and the message fires within it.
    QVERIFY(f.Tick(1)); // 14:20:01: the Once shutdown asks first
    QVERIFY(messageShownMeanwhile);
    QVERIFY(!messageOnTop);                      // a modal window was open: the message keeps to the normal order
    QVERIFY(f.fake.SessionEndCalls().isEmpty()); // cancelled
    // The Once task leaves the list even though it was cancelled. Tea stays, stamped as run today.
    QCOMPARE(w->Tasks().Count(), 1);
    QCOMPARE(w->Tasks().Row(1).lastRun, QStringLiteral("13.12.2026"));
}

void tst_ScheduleSection::MessageThatClosesTheEditorComesOnTop()
{
    // The editor is closed by the message's action: no modal window is open any more when the message is shown.
    MainWindowFixture f; // 14:20:00
    // Tea falls due at 14:20:01 while the new-task editor is open.
    MainWindow* w =
        StartWith(f, {Task("Tea", "Display Message", "never", "14:20:01 Every day", "Tea time", "e-14:20:01")});
    bool editorClosed = false;
    InEditor(w->cmdAddNew, [&](frmAddTask* e) {
        // The tick runs from inside the editor. The message's action closes the editor, so the
        // click that opened it returns.
        QVERIFY(f.Tick(1));
        editorClosed = !e->isVisible();
    });
    QVERIFY(editorClosed);
    QCOMPARE(OpenModalWindows(), 0);
    // Finds the visible message window among the top-level widgets.
    QWidget* message = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmMessagebox") && top->isVisible()) {
            message = top;
        }
    }
    QVERIFY(message);
    // With no modal window left open, the message stays on top, unlike the case where a
    // confirmation is still waiting.
    QVERIFY(message->windowFlags() & Qt::WindowStaysOnTopHint);
}

void tst_ScheduleSection::RealTickFiresTasksUnderOpenWindows()
{
    // The real tmrTime on a clock that runs with real time: a task falls due while a window opened from inside an
    // earlier tick still waits for its answer, and must fire at its own second all the same.
    const auto timeOf = [](const MainWindowFixture& f, const QString& prefix) {
        // Returns the time of the first recorded platform call starting with prefix. The QTime
        // returned is invalid when there is no such call.
        for (int i = 0; i < f.fake.calls.size(); ++i) {
            if (f.fake.calls[i].startsWith(prefix)) {
                return f.fake.callTimes[i].time();
            }
        }
        return QTime();
    };
    // Drops the milliseconds, so a call time compares with a whole second.
    const auto second = [](const QTime& time) { return QTime(time.hour(), time.minute(), time.second()); };
    {
        // The confirmation window of a Once shutdown, without a timeout.
        MainWindowFixture f; // 14:20:00
        TaskList rows;
        // A Once shutdown at 14:20:01, and a program run two seconds later, due while the
        // shutdown's confirmation waits.
        rows.Append({Task("Shut", "Shutdown", "", "14:20:01 13.12.2026", "", "o-14:20:0113.12.2026"),
                     Task("Run", "Execute File", "never", "14:20:03 Every day", "*/usr/bin/true", "e-14:20:03")});
        SaveSchedule(rows, f.folder->path() + QStringLiteral("/schedule.ini"));
        // A confirmation timeout of 0 leaves the window open until it is answered.
        f.Start(SettingsWith({"ShutdownConfirmationTimeout=0", "MaxDeflection=1"}));
        bool confirmed = false;
        OnNextModal([&](QWidget* confirm) {
            confirmed = true;
            // Waits inside the open confirmation for up to 6 seconds for the run, so the run can
            // only have come from the timer while the window was open.
            QTRY_VERIFY_WITH_TIMEOUT(timeOf(f, QStringLiteral("Run(")).isValid(), 6000);
            confirm->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        // Starts the real timer instead of the test's single ticks.
        f.RunTimer();
        // Waits until the handler has run and the confirmation has gone.
        QTRY_VERIFY_WITH_TIMEOUT(confirmed && !QApplication::activeModalWidget(), 10000);
        // The run is stamped with its own second, 14:20:03, not a later one.
        QCOMPARE(second(timeOf(f, QStringLiteral("Run("))), QTime(14, 20, 3));
        QVERIFY(f.fake.SessionEndCalls().isEmpty());
    }
    {
        // A message box of an earlier task: a program that is not there.
        MainWindowFixture f;
        TaskList rows;
        // Run is due at 14:20:01 and names a program that is not there, and Sleep is due at
        // 14:20:03.
        rows.Append({Task("Run", "Execute File", "never", "14:20:01 Every day", "*/nowhere/tool", "e-14:20:01"),
                     Task("Sleep", "Hibernate", "never", "14:20:03 Every day", "", "e-14:20:03")});
        SaveSchedule(rows, f.folder->path() + QStringLiteral("/schedule.ini"));
        f.Start(SettingsWith({"MaxDeflection=1"}));
        // The fake reports the program as not found, so the first task shows a message instead of
        // running.
        f.fake.shellOutcome = platform::ShellOutcome::NotFound;
        int boxes = 0;
        // Opens a real message box for the first message only, so that message blocks as a real
        // one would. The counter keeps later messages from nesting another box.
        f.fake.whileMessageShown = [&] {
            if (boxes++ > 0) {
                return;
            }
            QMessageBox box(QMessageBox::Information, QStringLiteral("Corvane"), f.fake.shownMessages.last().text);
            OnNextModal([&](QWidget* modal) {
                // Waits inside the box for the hibernate call before closing the box.
                QTRY_VERIFY_WITH_TIMEOUT(timeOf(f, QStringLiteral("Hibernate(")).isValid(), 6000);
                modal->close();
            });
            // Runs the box's own event loop until the handler closes it.
            box.exec();
        };
        f.RunTimer();
        QTRY_VERIFY_WITH_TIMEOUT(boxes > 0 && !QApplication::activeModalWidget(), 10000);
        QCOMPARE(f.fake.shownMessages.first().text,
                 QStringLiteral("File which should be executed now does not exist!"));
        // Hibernate is stamped with its own second, 14:20:03, although a box was open.
        QCOMPARE(second(timeOf(f, QStringLiteral("Hibernate("))), QTime(14, 20, 3));
    }
}

void tst_ScheduleSection::ScheduledActionStopsTheCountdown()
{
    MainWindowFixture f; // 14:20:00
    MainWindow* w = StartWith(f, {Task("Nap", "Hibernate", "", "14:20:02 13.12.2026", "", "o-14:20:0213.12.2026")});
    // Switches to the timer section to start its countdown.
    w->optTimeSetup->click();
    w->cmdActivate->click(); // five minutes from now
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Stop"));
    // Two ticks reach 14:20:02, and the scheduled hibernation fires.
    QVERIFY(f.Tick(2));
    QCOMPARE(f.fake.SleepCalls(), QStringList{"Hibernate(forced)"});
    // The scheduled action stopped the countdown as well.
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
    QCOMPARE(w->lblCountdown->text(), QStringLiteral("Deactivated"));
    // The countdown's moment at 14:25:00 passes within these 300 seconds.
    QVERIFY(f.Tick(300)); // the countdown's moment passes: nothing more
    QCOMPARE(f.fake.SleepCalls().size(), 1);
}

void tst_ScheduleSection::SaveFailureIsToldOnceAfterTheActions()
{
    MainWindowFixture f; // 14:20:00
    // Two tasks due at the same second. Firing them changes the list twice: the Once task leaves
    // and the daily task gets today's stamp.
    StartWith(f, {Task("Nap", "Hibernate", "", "14:20:02 13.12.2026", "", "o-14:20:0213.12.2026"),
                  Task("Rest", "Suspend", "never", "14:20:02 Every day", "", "e-14:20:02")});
    // The folder cannot take a new file: a file stands where the folder should be.
    QVERIFY(WriteBytes(f.folder->path() + QStringLiteral("/blocked"), "a file, not a folder"));
    // The program folder now points below a plain file, so every attempt to save schedule.ini
    // fails.
    UseProgramFolder(f.folder->path() + QStringLiteral("/blocked/"));
    QVERIFY(f.Tick(2));
    // Both actions ran, and no message held the tick.
    QCOMPARE(f.fake.SleepCalls(), (QStringList{"Hibernate(forced)", "Suspend(forced)"}));
    // Straight after the tick no message has been shown yet, so the save failure does not hold up
    // the actions.
    QVERIFY(f.fake.shownMessages.isEmpty());
    // The failure message comes later, from the event loop.
    QTRY_COMPARE(f.fake.shownMessages.size(), 1);
    QVERIFY2(f.fake.shownMessages[0].text.startsWith(QStringLiteral("Unable to save the task list to ") + AppFolder() +
                                                     QStringLiteral("schedule.ini: ")),
             qPrintable(f.fake.shownMessages[0].text));
    // Gives any further queued messages time to appear before they are counted.
    QTest::qWait(50);
    QCOMPARE(f.fake.shownMessages.size(), 1); // once for both saves
}

void tst_ScheduleSection::UnknownActionIsToldAndKept()
{
    MainWindowFixture f;
    // "Shutdwon" is not a known action. "hibernate " differs from Hibernate in case and a trailing
    // blank, and is still taken as Hibernate.
    MainWindow* w = StartWith(f, {Task("Odd", "Shutdwon", "never", "14:20:02 Every day", "", "e-14:20:02"),
                                  Task("Fine", "hibernate ", "never", "14:20:03 Every day", "", "e-14:20:03")});
    // The unknown action is reported once, at start-up, before any tick.
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text,
             QStringLiteral("The task list names actions Corvane does not know: \"Shutdwon\". Those tasks stay in the "
                            "list as they are written and are never performed; edit them to choose an action."));
    QCOMPARE(w->Tasks().Row(1).action, QStringLiteral("Shutdwon"));
    // Three ticks cover 14:20:01 to 14:20:03. Odd falls due and nothing runs, and Fine hibernates.
    QVERIFY(f.Tick(3));
    QCOMPARE(f.fake.SessionEndCalls(), QStringList{});
    QCOMPARE(f.fake.SleepCalls(), QStringList{"Hibernate(forced)"});
}

void tst_ScheduleSection::FifoScheduleIsRefusedAndKept()
{
    MainWindowFixture f;
    const QString path = f.folder->path() + QStringLiteral("/schedule.ini");
    // Creates a named pipe where schedule.ini is read. mkfifo returns 0 on success.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    MainWindow* w = f.Start(); // would wait for ever on the FIFO
    // A schedule file that is not a regular file is reported and skipped rather than read.
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, QStringLiteral("Unable to read the task list! ") + path +
                                               QStringLiteral(" is not a regular file. Corvane leaves it as it is "
                                                              "and starts with an empty list."));
    QCOMPARE(w->Tasks().Count(), 0);
    // Adds a task to the empty list, so that a save is attempted.
    w->Tasks().Add(Task("Nap", "Hibernate", "", "14:30:00 13.12.2026", "", "o-14:30:0013.12.2026"));
    w->SaveTaskList();
    // The save refusal is told asynchronously, so the test waits for the second message.
    QTRY_COMPARE(f.fake.shownMessages.size(), 2);
    QVERIFY(f.fake.shownMessages[1].text.endsWith(QStringLiteral(": it is not a regular file. The tasks stay as they "
                                                                 "are shown until Corvane ends, but the next start "
                                                                 "will find them as they were last saved.")));
    // The pipe is left in place: it still exists and is still not a regular file.
    QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
}

CORVANE_TEST_MAIN(tst_ScheduleSection)
#include "tst_ScheduleSection.moc"
