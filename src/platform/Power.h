// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace corvane::platform {

enum class PowerOperation
{
    PowerOff,
    Reboot,
    LogOff,
    Suspend,
    Hibernate,
};

// A program that holds the machine back from shutting down or sleeping, as logind lists it.
struct Inhibitor
{
    QString what; // "shutdown:sleep", "sleep", "handle-lid-switch"...
    QString who;  // "Firefox"
    QString why;  // "Downloading files"
    QString mode; // "block" or "delay"
    friend bool operator==(const Inhibitor&, const Inhibitor&) = default;
};

// Ending the session and putting the machine to sleep. Each call is true when the system took the request. A forced
// request does not wait for applications to agree, nor for what holds the machine awake.
class Power
{
public:
    virtual ~Power() = default;

    virtual bool PowerOff(bool forced) = 0;
    virtual bool Reboot(bool forced) = 0;
    virtual bool LogOff(bool forced) = 0;
    // False as well when the machine cannot sleep this way at all.
    virtual bool Suspend(bool forced) = 0;
    virtual bool Hibernate(bool forced) = 0;
    // Locks the screen of the user's session; the session goes on.
    virtual bool LockScreen() = 0;
    // What holds the machine back now; empty where nothing does or nobody can tell.
    virtual QList<Inhibitor> Inhibitors() = 0;

    // For tables of operations: the command-line words, the actions.
    bool Perform(PowerOperation operation, bool forced)
    {
        switch (operation) {
        case PowerOperation::PowerOff:
            return PowerOff(forced);
        case PowerOperation::Reboot:
            return Reboot(forced);
        case PowerOperation::LogOff:
            return LogOff(forced);
        case PowerOperation::Suspend:
            return Suspend(forced);
        case PowerOperation::Hibernate:
            return Hibernate(forced);
        }
        return false;
    }
};

} // namespace corvane::platform
