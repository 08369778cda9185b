// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "common/Bilingual.h"

#include <optional>

// The countdown's arithmetic, apart from the window that shows it: what a start works out, and when the running
// countdown is due. A started countdown is one instant in coordinated universal time, so that neither a change of
// the local clock (daylight saving time) nor a sleep through midnight moves it.
namespace corvane {

// What the Timer section holds when Start is pressed.
struct CountdownRequest
{
    bool absolute = false;
    QString minutesFromNow; // the text of the minutes entry
    QDateTime now;          // the moment of the start as the clock read it, in whole seconds
    QString actionTime;     // the absolute time of day as a clock text
    QString absoluteDate;   // "Current" or a date text
};

// The outcome of a start: refused with a message, or the values the running countdown goes by.
struct CountdownStart
{
    QString refusal; // empty when the countdown starts
    // The countdown's length as the start-up notice, the three-minute rule and the volume fade take it.
    qint32 seconds = 0;
    bool targetOnLaterDay = false; // the moment falls on a later day than the start
    QDateTime moment;              // when the action is due, in UTC
};

CountdownStart StartCountdown(const CountdownRequest& request);

// What a countdown waits for: its moment, a program to end, or the user to leave the machine alone.
enum class CountdownTrigger
{
    Time,
    ProgramEnds,
    Inactivity,
};

// The countdown as the Timer section holds it.
struct Countdown
{
    bool running = false;
    CountdownTrigger trigger = CountdownTrigger::Time;
    // When its action is due, in UTC. Waiting for a program it has none until the program ends; waiting for
    // inactivity it is the moment the idle time will be reached if nobody touches the machine, and moves on input.
    QDateTime moment;
    // The length its start worked out; for a trigger, the least time it leaves the user: the minutes after the
    // program's end, or the idle minutes.
    qint32 seconds = 0;
    bool laterDay = false; // its moment falls on a later day than the clock shows
    QString program;       // the name of the program waited for
    bool programEnded = false;
    qint32 idleMinutes = 0;
    std::optional<quint64> idleMilliseconds; // the last reading; nothing when the desktop did not answer
};

// What the running countdown waits for, as the window, the tray and the quit question say it: "when firefox ends",
// "after 15 min idle"; empty once it waits for its moment alone.
Bilingual WaitCondition(const Countdown& countdown);
// The countdown box's line under "Activated": the time left, or what it waits for ("until firefox ends",
// "after 15 min idle, idle now 3:12").
QString CountdownBoxText(const Countdown& countdown, const QDateTime& now);
// The moment an inactivity wait comes to, from the idle time read now: steady while nobody touches the machine,
// so that a reading a second off does not move it, and later after any input.
QDateTime IdleMoment(const QDateTime& previous, const QDateTime& now, quint64 idleMilliseconds, qint32 minutes);

// Due once the clock has reached the moment, however it got there: ticking, woken from sleep, or set forward.
bool CountdownDue(const QDateTime& moment, const QDateTime& now);

// The seconds from now to the running countdown's moment, 0 once it is due.
qint64 SecondsToGo(const QDateTime& moment, const QDateTime& now);

// The instants at which the local clock shows time on day, earliest first: one, two in the hour the clock is put
// back, and for a time the clock skips when it is put forward the first instant after the change.
QList<QDateTime> WallClockMoments(const QDate& day, const QTime& time);

// "0:04:59": the time left as the window and the tray's tip show it; hours go on past a day ("25:01:01").
QString TimeLeftText(qint64 seconds);

// The clock's reading cut to whole seconds, as the clock texts show it.
QDateTime WholeSeconds(const QDateTime& moment);

} // namespace corvane
