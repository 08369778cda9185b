// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, stopping and following a countdown on the fake clock, with the real handlers of the main window.
#include "common/ProgramFolder.h"
#include "countdown/TimerSection.h"
#include "countdown/frmGetDate.h"
#include "countdown/frmMsg.h"
#include "kit/ModalWindows.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;

namespace {
// Hibernate fires without ending the process, so the moment it fires can be read off the call log.
const QByteArray kHibernate = "DefaultAction=4";

// The fake logs each firing of the hibernate action once, so the count of sleep calls is how many
// times the countdown fired.
int Fired(const MainWindowFixture& f)
{
    return f.fake.SleepCalls().size();
}
} // namespace

// Drives a MainWindowFixture's real window through its buttons, combos and labels. The test reads
// and advances the fixture's clock and message log, so each slot checks what the user sees and
// when the action fires.
class tst_countdown : public QObject
{
    Q_OBJECT

private slots:
    void RelativeStart_data();
    void RelativeStart();
    void AbsoluteStart_data();
    void AbsoluteStart();
    void RefusedStartNeverFiresWhileItsMessageWaits_data();
    void RefusedStartNeverFiresWhileItsMessageWaits();
    void StopUnlocksTheControls();
    void TypedMinutesAreNotCompleted_data();
    void TypedMinutesAreNotCompleted();
    void RelativeAcrossMidnight();
    void LateTickStillFires();
    void ClockJumpingPastTheMomentFires();
    void SleepPastMidnightFiresOnWaking_data();
    void SleepPastMidnightFiresOnWaking();
    void AbsoluteCurrentPassedFiresTomorrow();
    void AbsoluteLaterDayFiresOnThatDay();
    void AbsoluteDaySleptThroughFiresOnWaking();
    void AbsoluteCurrentSleptThroughFiresOnWaking();
    void CurrentIsWorkedOutAfreshAtEachStart();
    void UnwritableSettingsNeverStartTheCountdownEarly();
    void AutotimerRules_data();
    void AutotimerRules();
    void StartupMessageWaitsWhileTasksRun_data();
    void StartupMessageWaitsWhileTasksRun();
    void StoredTimeNoListHoldsIsRefused_data();
    void StoredTimeNoListHoldsIsRefused();
    void NoticeBarClosesByItselfAndOnAClick();
    void PickDate_data();
    void PickDate();
};

void tst_countdown::RelativeStart_data()
{
    // These are the same start rules as the pure test, reached through the window: typed minutes,
    // a Start click, and what the timer then holds.
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("laterDay");
    QTest::newRow("1000 accepted") << QTime(10, 0, 0) << "1000"
                                   << "" << 60000 << true;
    QTest::newRow("1001 refused") << QTime(10, 0, 0) << "1001"
                                  << "Maximum value of minutes from now is 1000. Please use Absolute date instead." << 0
                                  << false;
    QTest::newRow("0 refused") << QTime(10, 0, 0) << "0"
                               << "Incorrect time." << 0 << false;
    QTest::newRow("letters refused") << QTime(10, 0, 0) << "soon"
                                     << "Incorrect time." << 0 << false;
    QTest::newRow("23:50 plus 15") << QTime(23, 50, 0) << "15"
                                   << "" << 900 << true;
    QTest::newRow("10:00 plus 5") << QTime(10, 0, 0) << "5"
                                  << "" << 300 << false;
    QTest::newRow("negative minutes refused") << QTime(10, 0, 0) << "-5"
                                              << "Incorrect time." << 0 << false;
}

void tst_countdown::RelativeStart()
{
    QFETCH(QTime, now);
    QFETCH(QString, minutes);
    QFETCH(QString, refusal);
    QFETCH(int, seconds);
    QFETCH(bool, laterDay);
    MainWindowFixture f;
    // Only the time is set; the day stays the fixture's.
    f.fake.now.setTime(now);
    MainWindow* w = f.Start();
    w->cmbFromNow->setEditText(minutes);
    w->cmdActivate->click();
    if (!refusal.isEmpty()) {
        // A refusal shows its text once and leaves the window ready to start again.
        QCOMPARE(f.fake.shownMessages.size(), 1);
        QCOMPARE(f.fake.shownMessages[0].text, refusal);
        QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
        QVERIFY(w->cmbActions->isEnabled());
        return;
    }
    QVERIFY(f.fake.shownMessages.isEmpty());
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Stop"));
    QCOMPARE(w->lblCountdown->text(), QStringLiteral("Activated"));
    // The volume fade spans the whole countdown, so its length equals the countdown's seconds.
    QCOMPARE(f.window->Timer().Countdown().seconds, seconds);
    QCOMPARE(f.window->Timer().Volume().FadeSeconds(), seconds);
    QCOMPARE(f.window->Timer().Countdown().laterDay, laterDay);
    // A running countdown locks the controls that shaped it.
    QVERIFY(!w->cmbActions->isEnabled() && !w->cmbFromNow->isEnabled() && !w->chkAbsolute->isEnabled());
}

void tst_countdown::AbsoluteStart_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date"); // "Current", "today", "tomorrow" or a date text
    QTest::addColumn<QTime>("at");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("laterDay");
    // These are local times; every row falls on an ordinary December day.
    const QDateTime evening(QDate(2026, 12, 13), QTime(23, 0, 0));
    QTest::newRow("Current 01:00 from 23:00 is tomorrow")
        << evening << "Current" << QTime(1, 0, 0) << "" << 7200 << true;
    QTest::newRow("Current at the current time") << evening << "Current" << QTime(23, 0, 0) << "" << 0 << false;
    QTest::newRow("today one second ago refused")
        << evening << "today" << QTime(22, 59, 59) << "The selected time has already passed." << 0 << false;
    QTest::newRow("today now accepted") << evening << "today" << QTime(23, 0, 0) << "" << 0 << false;
    QTest::newRow("tomorrow 08:00 from 22:00")
        << QDateTime(QDate(2026, 12, 13), QTime(22, 0, 0)) << "tomorrow" << QTime(8, 0, 0) << "" << 36000 << true;
    QTest::newRow("a passed day refused")
        << evening << "12.12.2026" << QTime(23, 30, 0) << "The selected time has already passed." << 0 << false;
    QTest::newRow("three days ahead counts one day")
        << evening << "16.12.2026" << QTime(23, 0, 0) << "" << 86400 << true;
}

void tst_countdown::AbsoluteStart()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    QFETCH(QTime, at);
    QFETCH(QString, refusal);
    QFETCH(int, seconds);
    QFETCH(bool, laterDay);
    MainWindowFixture f;
    f.fake.now = now;
    MainWindow* w = f.Start();
    w->chkAbsolute->setChecked(true);
    // Each combo's index equals its value, so index 23 selects hour 23.
    w->cmbHour->setCurrentIndex(at.hour());
    w->cmbMinute->setCurrentIndex(at.minute());
    w->cmbSecond->setCurrentIndex(at.second());
    // today is the date text the window itself shows, so its format matches; tomorrow is built as
    // day.month.year without leading zeros.
    if (date == QLatin1String("today")) {
        date = w->lblCurrentDate->text();
    } else if (date == QLatin1String("tomorrow")) {
        const QDate next = now.date().addDays(1);
        date = QStringLiteral("%1.%2.%3").arg(next.day()).arg(next.month()).arg(next.year());
    }
    w->lblAbsoluteDate->setText(date);
    w->cmdActivate->click();
    // Stored whether or not the start is refused.
    QVERIFY(f.Settings().contains("\r\nAbsoluteHour=" + QByteArray::number(at.hour()) + "\r\n"));
    // The CRLF on both sides pins the whole line, so a stored hour of 10 cannot satisfy a check
    // for 1.
    QVERIFY(f.Settings().contains("\r\nAbsoluteSec=" + QByteArray::number(at.second()) + "\r\n"));
    if (!refusal.isEmpty()) {
        QCOMPARE(f.fake.shownMessages.size(), 1);
        QCOMPARE(f.fake.shownMessages[0].text, refusal);
        QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
        return;
    }
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Stop"));
    QCOMPARE(f.window->Timer().Countdown().seconds, seconds);
    QCOMPARE(f.window->Timer().Countdown().laterDay, laterDay);
}

void tst_countdown::RefusedStartNeverFiresWhileItsMessageWaits_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("refusal");
    // Each row stores one setting that makes the start fail; every row also stores the hibernate
    // action and 14:00:00.
    QTest::newRow("no minutes") << QByteArray("RelativeMinutes=abc") << "Incorrect time.";
    QTest::newRow("too many minutes") << QByteArray("RelativeMinutes=5000")
                                      << "Maximum value of minutes from now is 1000. Please use Absolute date instead.";
    QTest::newRow("today, already past") << QByteArray("UseAbsoluteTime=1") << "The selected time has already passed.";
}

void tst_countdown::RefusedStartNeverFiresWhileItsMessageWaits()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, refusal);
    MainWindowFixture f; // 14:20:00
    // Hibernate makes any firing show in the call log; 14:00:00 has already passed at the
    // fixture's 14:20:00.
    MainWindow* w = f.Start(SettingsWith({kHibernate, settings, "AbsoluteHour=14", "AbsoluteMin=0", "AbsoluteSec=0"}));
    if (w->chkAbsolute->isChecked()) {
        w->lblAbsoluteDate->setText(w->lblCurrentDate->text()); // today, picked: 14:00 has passed
    } else if (settings.endsWith("abc")) {
        w->cmbFromNow->setEditText(QStringLiteral("abc")); // typed: the label reads "Wrong number"
    }
    // The user reads the message for a few seconds; the tick goes on meanwhile.
    f.fake.whileMessageShown = [&f] {
        // Three one-second ticks pass while the refusal is on screen.
        for (int i = 0; i < 3; ++i) {
            f.Tick(1);
        }
    };
    w->cmdActivate->click();
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, refusal);
    // Nothing fired although the clock moved while the message waited: a refused start never
    // begins counting.
    QCOMPARE(Fired(f), 0);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
}

void tst_countdown::StopUnlocksTheControls()
{
    MainWindowFixture f;
    MainWindow* w = f.Start();
    // The first click starts with the stored defaults; the second stops the countdown.
    w->cmdActivate->click();
    // Controls that do not set the countdown's time are also locked while it runs.
    QVERIFY(!w->cmdPickDate->isEnabled() && !w->cmbMinVolume->isEnabled() && !w->chkBlackAfter->isEnabled());
    w->cmdActivate->click();
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
    QCOMPARE(w->lblCountdown->text(), QStringLiteral("Deactivated"));
    QVERIFY(w->cmdPickDate->isEnabled() && w->cmbMinVolume->isEnabled() && w->chkBlackAfter->isEnabled() &&
            w->cmbFromNow->isEnabled() && w->chkAbsolute->isEnabled());
    QVERIFY(!w->cmdConf->isEnabled()); // Shutdown has nothing to configure
}

void tst_countdown::TypedMinutesAreNotCompleted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // Each row types a short number and then leaves the field with Tab or Enter.
    QTest::newRow("1 then Tab") << "1" << int(Qt::Key_Tab);
    QTest::newRow("12 then Enter") << "12" << int(Qt::Key_Return);
    QTest::newRow("3 then Enter") << "3" << int(Qt::Key_Return);
}

void tst_countdown::TypedMinutesAreNotCompleted()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    MainWindowFixture f;
    MainWindow* w = f.Start();
    // Key events need a shown, exposed window that can take focus.
    w->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->window));
    // Selecting the old text first makes the typed keys replace it.
    w->cmbFromNow->lineEdit()->selectAll();
    w->cmbFromNow->setFocus();
    QTest::keyClicks(w->cmbFromNow->lineEdit(), typed);
    QTest::keyClick(w->cmbFromNow->lineEdit(), Qt::Key(key));
    // An editable combo can complete typed text from its items; the text must stay exactly what
    // was typed, and that same text is what gets stored.
    QCOMPARE(w->cmbFromNow->currentText(), typed);
    QVERIFY(f.Settings().contains("RelativeMinutes=" + typed.toUtf8() + "\r\n"));
}

void tst_countdown::RelativeAcrossMidnight()
{
    MainWindowFixture f;
    // 23:50:10 plus 15 minutes is 00:05:10 the next day.
    f.fake.now.setTime(QTime(23, 50, 10));
    MainWindow* w = f.Start(SettingsWith({kHibernate, "RelativeMinutes=15"}));
    w->cmdActivate->click();
    QCOMPARE(w->lblRelativeTime->text(), QStringLiteral("00:05:10"));
    QVERIFY(f.window->Timer().Countdown().laterDay);
    QVERIFY(f.Tick(589)); // 23:59:59
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1)); // 00:00:00: the later day has come
    QVERIFY(!f.window->Timer().Countdown().laterDay);
    QVERIFY(f.Tick(309)); // 00:05:09
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1)); // 00:05:10
    // It fires once on reaching the target, as a forced hibernate, and the button returns to
    // Start.
    QCOMPARE(f.fake.SleepCalls(), QStringList{"Hibernate(forced)"});
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
    // One more tick adds no call, because the countdown stopped when it fired.
    QVERIFY(f.Tick(1));
    QCOMPARE(Fired(f), 1); // once only
}

void tst_countdown::LateTickStillFires()
{
    MainWindowFixture f;
    f.fake.now.setTime(QTime(10, 0, 0));
    MainWindow* w = f.Start(SettingsWith({kHibernate}));
    w->cmdActivate->click();
    // 10:04:59, not yet due.
    QVERIFY(f.Tick(299));
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(4)); // the system was busy: 10:05:03
    // The tick skipped the target's exact second, yet the countdown fires, because being at or
    // past the target is enough.
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::ClockJumpingPastTheMomentFires()
{
    MainWindowFixture f;
    f.fake.now.setTime(QTime(10, 0, 0));
    MainWindow* w = f.Start(SettingsWith({kHibernate}));
    w->cmdActivate->click();
    QVERIFY(f.Tick(3600)); // woken from sleep an hour later
    // A single tick far past the target still fires, and fires once.
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::SleepPastMidnightFiresOnWaking_data()
{
    QTest::addColumn<QByteArrayList>("settings");
    // One target lies after midnight and the other before it; one long tick passes both of them.
    QTest::newRow("15 minutes from 23:50:10") << QByteArrayList{kHibernate, "RelativeMinutes=15"};
    QTest::newRow("Current 23:55:00 from 23:50:10")
        << QByteArrayList{kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=23", "AbsoluteMin=55", "AbsoluteSec=0"};
}

void tst_countdown::SleepPastMidnightFiresOnWaking()
{
    QFETCH(QByteArrayList, settings);
    MainWindowFixture f;
    f.fake.now.setTime(QTime(23, 50, 10));
    MainWindow* w = f.Start(SettingsWith(settings));
    w->cmdActivate->click();
    QVERIFY(f.Tick(60));
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(2400)); // asleep from 23:51:10 until 00:31:10
    // Both rows fire on the one tick that wakes past midnight; in the relative row, the day change
    // and the target are passed together.
    QCOMPARE(Fired(f), 1);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Start"));
}

void tst_countdown::AbsoluteCurrentPassedFiresTomorrow()
{
    MainWindowFixture f;
    f.fake.now.setTime(QTime(23, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=22", "AbsoluteMin=30", "AbsoluteSec=0"}));
    w->cmdActivate->click();
    // From 23:00 to 22:30 tomorrow is 23.5 h, or 84600 s.
    QCOMPARE(f.window->Timer().Countdown().seconds, 86400 - 1800);
    QVERIFY(f.window->Timer().Countdown().laterDay);
    QVERIFY(f.Tick(3599)); // 23:59:59, past 22:30 but still the day of the start
    // The clock shows a time after 22:30, but laterDay is still set and nothing has fired.
    QVERIFY(f.window->Timer().Countdown().laterDay);
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1)); // midnight releases it
    QVERIFY(!f.window->Timer().Countdown().laterDay);
    QVERIFY(f.Tick(22 * 3600 + 1799)); // 22:29:59
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1)); // 22:30:00
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::AbsoluteLaterDayFiresOnThatDay()
{
    MainWindowFixture f;
    // The target is 08:00 on the 15th, two days on, set as a picked date.
    f.fake.now = QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=8", "AbsoluteMin=0", "AbsoluteSec=0"}));
    w->lblAbsoluteDate->setText(QStringLiteral("15.12.2026"));
    w->cmdActivate->click();
    QVERIFY(f.Tick(86400)); // 14th, 09:00: past 08:00 but not the day
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(86400 - 3601)); // 15th, 07:59:59
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1));
    // 86400 + 82799 + 1 s from 09:00 on the 13th reaches 08:00 on the 15th, where it fires.
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::AbsoluteDaySleptThroughFiresOnWaking()
{
    MainWindowFixture f;
    f.fake.now = QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=8", "AbsoluteMin=0", "AbsoluteSec=0"}));
    // The picked day is the 14th at 08:00, and the machine sleeps right through it.
    w->lblAbsoluteDate->setText(QStringLiteral("14.12.2026"));
    w->cmdActivate->click();
    QVERIFY(f.Tick(2 * 86400)); // asleep until the 15th, 09:00
    // After waking, the date label reads the 15th, not the picked 14th.
    QCOMPARE(w->lblAbsoluteDate->text(), QStringLiteral("15.12.2026"));
    QVERIFY(f.Tick(1));
    // The passed target still fires, and fires once.
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::AbsoluteCurrentSleptThroughFiresOnWaking()
{
    MainWindowFixture f;
    f.fake.now.setTime(QTime(23, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=22", "AbsoluteMin=30", "AbsoluteSec=0"}));
    w->cmdActivate->click();
    QCOMPARE(w->lblAbsoluteDate->text(), QStringLiteral("Current")); // tomorrow for this start only
    QVERIFY(f.Tick(600));                                            // 23:10
    QVERIFY(f.Tick(86400));                                          // asleep until 23:10 the next day
    // 23:10 the next day is past that day's 22:30, so waking fires the countdown.
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::CurrentIsWorkedOutAfreshAtEachStart()
{
    MainWindowFixture f;
    f.fake.now.setTime(QTime(23, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=22", "AbsoluteMin=30", "AbsoluteSec=0"}));
    w->cmdActivate->click(); // 22:30 has passed: tomorrow
    QCOMPARE(f.window->Timer().Countdown().seconds, 86400 - 1800);
    w->cmdActivate->click(); // Stop
    // Stopping leaves the label as Current, not the day the last start worked out.
    QCOMPARE(w->lblAbsoluteDate->text(), QStringLiteral("Current"));
    w->cmbMinute->setCurrentIndex(0);
    w->cmbHour->setCurrentIndex(23); // 23:00:00: the current time
    // 23:00:10: the chosen 23:00:00 is now ten seconds past.
    QVERIFY(f.Tick(10));
    w->cmbMinute->setCurrentIndex(30); // 23:30:00, later today
    w->cmdActivate->click();
    // 23:30:00 less 23:00:10 is 1790 s, today: this start works Current out again instead of
    // keeping the earlier tomorrow.
    QCOMPARE(f.window->Timer().Countdown().seconds, 1790);
    QVERIFY(f.Tick(1789));
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1)); // 23:30:00 today, not tomorrow
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::UnwritableSettingsNeverStartTheCountdownEarly()
{
    // 22:30 at 23:00 means tomorrow; the start's settings writes fail and their messages wait while the tick
    // runs on. Nothing may fire before the countdown's values are worked out.
    MainWindowFixture f;
    f.fake.now.setTime(QTime(23, 0, 0));
    MainWindow* w =
        f.Start(SettingsWith({kHibernate, "UseAbsoluteTime=1", "AbsoluteHour=22", "AbsoluteMin=30", "AbsoluteSec=0"}));
    // A file stands where the program folder's path leads, so settings writes under that path
    // fail.
    QVERIFY(WriteBytes(f.folder->path() + QStringLiteral("/blocked"), "a file, not a folder"));
    UseProgramFolder(f.folder->path() + QStringLiteral("/blocked/"));
    // Each message that waits lets one second pass.
    f.fake.whileMessageShown = [&f] { QVERIFY(f.Tick(1)); };
    w->cmdActivate->click();
    // Three messages wait in turn, the first about the failed write, so three ticks pass
    // meanwhile.
    QCOMPARE(f.fake.shownMessages.size(), 3);
    QVERIFY(f.fake.shownMessages[0].text.startsWith(QStringLiteral("Unable to write settings!")));
    // Nothing fired during those ticks, before the countdown's values were worked out.
    QCOMPARE(Fired(f), 0);
    QCOMPARE(w->cmdActivate->text(), QStringLiteral("&Stop"));
    QCOMPARE(f.window->Timer().Countdown().seconds,
             86400 - 1800 - 3); // worked out once the messages were answered, at 23:00:03
    // From here only the ticks below move the clock.
    f.fake.whileMessageShown = nullptr;
    // 84596 s from 23:00:03 is 22:29:59 the next day.
    QVERIFY(f.Tick(86400 - 1800 - 4));
    QCOMPARE(Fired(f), 0);
    QVERIFY(f.Tick(1));
    QCOMPARE(Fired(f), 1);
}

void tst_countdown::AutotimerRules_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QByteArray>("minutes");
    QTest::addColumn<bool>("noNotice");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("notice"); // "" for no bar
    // The autotimer word, in any case, starts the countdown at launch; 5 minutes is announced as
    // 300 seconds.
    QTest::newRow("five minutes") << "autotimer" << QByteArray("5") << false << true
                                  << "Your computer will be automatically shutdown 300 seconds.";
    QTest::newRow("exactly three minutes") << "minimized AUTOTIMER" << QByteArray("3") << false << true
                                           << "Your computer will be automatically shutdown 180 seconds.";
    // An autotimer start under three minutes is refused with a message.
    QTest::newRow("two minutes refused") << "autotimer" << QByteArray("2") << false << false << "";
    QTest::newRow("no notice wanted") << "autotimer" << QByteArray("10") << true << true << "";
    // Without the word, nothing starts and no message is shown.
    QTest::newRow("no word, no start") << "minimized" << QByteArray("10") << false << false << "";
}

void tst_countdown::AutotimerRules()
{
    QFETCH(QString, commandLine);
    QFETCH(QByteArray, minutes);
    QFETCH(bool, noNotice);
    QFETCH(bool, runs);
    QFETCH(QString, notice);
    MainWindowFixture f;
    MainWindow* w =
        f.Start(SettingsWith({"RelativeMinutes=" + minutes, noNotice ? "NoNoticeOnStartup=1" : "NoNoticeOnStartup=0"}),
                commandLine);
    QCOMPARE(w->cmdActivate->text(), runs ? QStringLiteral("&Stop") : QStringLiteral("&Start"));
    // A refusal here is an autotimer launch that did not run.
    const bool refused = commandLine.contains("autotimer", Qt::CaseInsensitive) && !runs;
    QCOMPARE(f.fake.shownMessages.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(f.fake.shownMessages[0].text,
                 QStringLiteral("Countdown time is smaller than three minutes. Therefore, for safety reasons, "
                                "countdown will not be executed."));
    }
    // The notice bar exists only when a notice is expected.
    frmMsg* bar = frmMsg::Instance();
    QCOMPARE(bar != nullptr, !notice.isEmpty());
    if (bar) {
        QCOMPARE(bar->lblMsg->text(), notice);
        QVERIFY(bar->isVisible());
    }
    // The window starts minimized exactly when the command line holds that word.
    QCOMPARE(w->window->isMinimized(), commandLine.contains("minimized"));
}

void tst_countdown::StartupMessageWaitsWhileTasksRun_data()
{
    QTest::addColumn<QByteArray>("minutes");
    QTest::addColumn<QString>("message");
    // 0.4 minutes is refused as incorrect; 2 minutes is under the autotimer's three-minute floor.
    QTest::newRow("a fraction of a minute") << QByteArray("0.4") << QStringLiteral("Incorrect time.");
    QTest::newRow("under three minutes")
        << QByteArray("2")
        << QStringLiteral("Countdown time is smaller than three minutes. Therefore, for safety reasons, countdown will "
                          "not be executed.");
}

void tst_countdown::StartupMessageWaitsWhileTasksRun()
{
    // Started with the session and nobody there to answer the start's message: the task due two seconds later runs
    // all the same.
    QFETCH(QByteArray, minutes);
    QFETCH(QString, message);
    MainWindowFixture f;
    // One checked Hibernate task, due at 14:20:02 on the fixture's day.
    QVERIFY(WriteBytes(f.folder->path() + QStringLiteral("/schedule.ini"),
                       "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=Go home\r\n[SubItems1]\r\n 1=Hibernate\r\n"
                       "[SubItems1Tag]\r\n 1=\r\n[SubItems2]\r\n 1=14:20:02 13.12.2026\r\n[SubItems2Tag]\r\n 1=\r\n"
                       "[Checked]\r\n 1=True\r\n[Tag]\r\n 1=o-14:20:0213.12.2026\r\n"));
    int firedMeanwhile = -1;
    f.fake.whileMessageShown = [&f, &firedMeanwhile] {
        // While the startup message waits, two seconds pass and the main form's clock handler runs
        // once, as its timer would.
        f.fake.AdvanceSeconds(2);
        frmMain::Instance()->tmrTime_Timer();
        // Firings are counted at this point, before the message is answered.
        firedMeanwhile = Fired(f);
    };
    f.Start(SettingsWith({"RelativeMinutes=" + minutes}), QStringLiteral("autotimer"));
    QCOMPARE(f.fake.shownMessages.size(), 1);
    QCOMPARE(f.fake.shownMessages[0].text, message);
    // The task fired while the message was still open.
    QCOMPARE(firedMeanwhile, 1);
}

void tst_countdown::StoredTimeNoListHoldsIsRefused_data()
{
    QTest::addColumn<QByteArrayList>("time");
    QTest::addColumn<bool>("runs");
    // Values that the hour, minute and second lists cannot hold are refused.
    QTest::newRow("hour 24") << QByteArrayList{"AbsoluteHour=24", "AbsoluteMin=0", "AbsoluteSec=0"} << false;
    QTest::newRow("minute 60") << QByteArrayList{"AbsoluteHour=18", "AbsoluteMin=60", "AbsoluteSec=0"} << false;
    QTest::newRow("second -5") << QByteArrayList{"AbsoluteHour=18", "AbsoluteMin=0", "AbsoluteSec=-5"} << false;
    // Hour and minute -1, which the row names as none stored, still give a start.
    QTest::newRow("none stored: the hour ahead") << QByteArrayList{"AbsoluteHour=-1", "AbsoluteMin=-1"} << true;
    QTest::newRow("18:30:15") << QByteArrayList{"AbsoluteHour=18", "AbsoluteMin=30", "AbsoluteSec=15"} << true;
}

void tst_countdown::StoredTimeNoListHoldsIsRefused()
{
    QFETCH(QByteArrayList, time);
    QFETCH(bool, runs);
    MainWindowFixture f; // 14:20:00
    // With no notice wanted, the only possible message is a refusal.
    MainWindow* w = f.Start(SettingsWith(QByteArrayList{kHibernate, "UseAbsoluteTime=1", "NoNoticeOnStartup=1"} + time),
                            QStringLiteral("autotimer"));
    QCOMPARE(w->cmdActivate->text(), runs ? QStringLiteral("&Stop") : QStringLiteral("&Start"));
    QCOMPARE(f.fake.shownMessages.size(), runs ? 0 : 1);
    if (!runs) {
        QCOMPARE(f.fake.shownMessages[0].text, QStringLiteral("Incorrect time."));
    }
    QVERIFY(f.Tick(86400)); // nothing fires in a day
    // A run fires once within the day; a refused start never fires.
    QCOMPARE(Fired(f), runs ? 1 : 0);
    for (const QByteArray& stored : std::as_const(time)) {
        if (!runs) { // kept as it stands, never stored as empty
            QVERIFY2(f.Settings().contains("\r\n" + stored + "\r\n"), stored.constData());
        }
    }
}

void tst_countdown::NoticeBarClosesByItselfAndOnAClick()
{
    MainWindowFixture f;
    f.Start(SettingsWith({"RelativeMinutes=5"}), QStringLiteral("autotimer"));
    QPointer<frmMsg> bar = frmMsg::Instance();
    QVERIFY(bar);
    // The bar hides after four seconds, by a single-shot timer already running when the bar opens.
    QCOMPARE(bar->tmrHide->interval(), 4000);
    QVERIFY(bar->tmrHide->isActive() && bar->tmrHide->isSingleShot());
    bar->tmrHide->setInterval(1); // the four seconds, shortened
    bar->tmrHide->start();
    // Hiding deletes the bar, so the guarded pointer turns null.
    QTRY_VERIFY(bar.isNull());

    // Load makes a new bar whose timer starts again.
    frmMsg* again = frmMsg::Load();
    QVERIFY(again->tmrHide->isActive()); // a fresh bar, fresh seconds
    again->show();
    QPointer<frmMsg> guard = again;
    // A click on the message closes the bar and deletes it.
    QTest::mouseClick(again->lblMsg, Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void tst_countdown::PickDate_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("key"); // what the user does: "double", "enter", "escape", "close"
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("result");
    // Current opens the picker on today, here the fixture's 10 April 2026; a given date opens the
    // picker on that date.
    QTest::newRow("Current shows today; double click 5 March 2008")
        << "Current"
        << "double:2008-03-05" << QDate(2026, 4, 10) << "5.3.2008";
    QTest::newRow("15.12.2008, Escape keeps it") << "15.12.2008"
                                                 << "escape" << QDate(2008, 12, 15) << "15.12.2008";
    QTest::newRow("31.5.2008 from April") << "31.5.2008"
                                          << "enter" << QDate(2008, 5, 31) << "31.5.2008";
    // Enter takes the calendar's selection, which is today when nothing was clicked.
    QTest::newRow("Enter without a click takes today") << "Current"
                                                       << "enter" << QDate(2026, 4, 10) << "10.4.2026";
    QTest::newRow("closed by its close box") << "Current"
                                             << "close" << QDate(2026, 4, 10) << "Current";
}

void tst_countdown::PickDate()
{
    QFETCH(QString, given);
    QFETCH(QString, key);
    QFETCH(QDate, shown);
    QFETCH(QString, result);
    MainWindowFixture f;
    f.fake.now = QDateTime(QDate(2026, 4, 10), QTime(12, 0, 0));
    MainWindow* w = f.Start();
    w->lblAbsoluteDate->setText(given);
    QDate seen;
    int countWhileOpen = -1;
    // Runs once the picker is open as a modal window, and acts as the user would.
    OnNextModal([&](QWidget* modal) {
        auto* picker = qobject_cast<frmGetDate*>(modal);
        // The selection the picker opened with.
        seen = picker->mvDatePick->selectedDate();
        // While it is open, the picker is the only modal window.
        countWhileOpen = OpenModalWindows();
        if (key.startsWith("double:")) {
            // The double click is played by selecting the date and emitting activated, which
            // QCalendarWidget emits on a double click.
            picker->mvDatePick->setSelectedDate(QDate::fromString(key.mid(7), Qt::ISODate));
            emit picker->mvDatePick->activated(picker->mvDatePick->selectedDate());
        } else if (key == "enter") {
            QTest::keyClick(picker, Qt::Key_Return);
        } else if (key == "escape") {
            QTest::keyClick(picker, Qt::Key_Escape);
        } else {
            picker->close();
        }
    });
    w->cmdPickDate->click();
    QCOMPARE(seen, shown);
    QCOMPARE(countWhileOpen, 1);
    // Every way out closes the picker.
    QCOMPARE(OpenModalWindows(), 0);
    QCOMPARE(w->lblAbsoluteDate->text(), result);
}

CORVANE_TEST_MAIN(tst_countdown)
#include "tst_countdown.moc"
