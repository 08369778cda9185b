// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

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

// The countdown as the Timer section holds it.
struct Countdown
{
    bool running = false;
    QDateTime moment;      // when its action is due, in UTC
    qint32 seconds = 0;    // the length its start worked out
    bool laterDay = false; // its moment falls on a later day than the clock shows
};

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
