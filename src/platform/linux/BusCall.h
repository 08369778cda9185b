// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

namespace corvane::platform {

// One request to a system service over D-Bus.
struct BusCall
{
    enum class Bus
    {
        Session,
        System,
    };
    Bus bus = Bus::System;
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList args;

    // "logind PowerOffWithFlags(0)": how dry-run lines name the call.
    QString Describe() const;
};

// Sends the call and waits for the answer, long enough for the user to answer a polkit password prompt. A bus
// that cannot be reached gives an org.freedesktop.DBus.Error.Disconnected error reply.
QDBusMessage Send(const BusCall& call);

// The error says nobody was there to answer, as opposed to an answer that refused: another way may be tried.
bool MeansAbsent(const QString& errorName);

} // namespace corvane::platform
