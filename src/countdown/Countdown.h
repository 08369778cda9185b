// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The countdown's arithmetic, apart from the window that shows it: what a start works out, and when the running
// countdown is due. Times and dates are the texts the Timer section shows.
namespace corvane {

// What the Timer section holds when Start is pressed.
struct CountdownRequest
{
    bool absolute = false;
    QString minutesFromNow; // the text of the minutes entry
    QString now;            // the clock text shown
    QString today;          // the date text shown
    QString relativeTime;   // the relative action time shown, worked out from the minutes
    QString actionTime;     // the absolute time of day as a clock text
    QString absoluteDate;   // "Current" or a date text
};

// The outcome of a start: refused with a message, or the values the running countdown goes by.
struct CountdownStart
{
    QString refusal; // empty when the countdown starts
    qint32 seconds = 0;
    bool targetOnLaterDay = false;
    // The absolute countdown's day. "Current" with a time already past today becomes tomorrow's date, so that the
    // countdown is released like one for a picked date, even after the machine slept through midnight.
    QString absoluteDate;
};

CountdownStart StartCountdown(const CountdownRequest& request);

// One tick's look at a running countdown.
struct CountdownCheck
{
    bool targetOnLaterDay = false;
    bool due = false;
};

// Holds the check back while the moment lies on a later day: a relative countdown until the clock has passed
// midnight and shows a time not later than its action time, an absolute one until its day has come.
CountdownCheck CheckCountdown(const CountdownRequest& state, bool targetOnLaterDay);

// The seconds from the clock shown to the running countdown's moment, 0 once it is due. Unlike the length a start
// works out, a picked date counts all of its days.
qint64 SecondsToGo(const CountdownRequest& state, bool targetOnLaterDay);

} // namespace corvane
