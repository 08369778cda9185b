// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Bilingual.h"
#include "platform/MessageBoxes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

namespace corvane {

// One Daytime exchange at a time: connect to the chosen server, take its one line, set the clock from it. A
// six-second guard ends an exchange that gets no usable answer. Window-free: the Atomic Clock section shows the
// state through the signals and passes the press of its button to Start.
class DaytimeExchange : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        Synchronized,
        // The system keeps its clock by network time and refused the setting; the message says how far it is off.
        KeptByAutomaticSync,
        NotAllowed,
        ClockNotSet,
        Blocked,
        InvalidReply,
        // The clock was more than a day off and the user chose to keep it.
        Declined,
        // The guard ended it: no connection, no answer, or no whole line in time.
        NoAnswer,
    };
    Q_ENUM(Outcome)

    static constexpr int kTimeoutMs = 6000;
    // A NIST line is about 50 bytes; nothing longer is ever held.
    static constexpr qsizetype kLongestReply = 4096;

    // tmrTimeout: the section's timer of that name, which the exchange then drives; without one the exchange
    // makes its own.
    explicit DaytimeExchange(QTimer* tmrTimeout = nullptr, QObject* parent = nullptr);
    ~DaytimeExchange() override;

    // The press of cmdGetServerTime with the selected line of the server list.
    void Start(const QString& serverLine);

    bool IsWaiting() const { return m_waiting; }
    QTimer* Timer() const { return tmrTimeout; }

signals:
    // True from the press until the exchange ends: lblPleaseWait is shown and cmdGetServerTime disabled meanwhile.
    void WaitingChanged(bool waiting);
    // The clock really was set. lblOldTime and lblOldDate take the local time and date from just before the change,
    // lblLocalTime and lblLocalDate those from just after it. Sent before the "Synchronization done!" message.
    void ClockChanged(const QString& oldTime, const QString& oldDate, const QString& newTime, const QString& newDate);
    // The exchange is over and its message, if any, has been shown.
    void Finished(corvane::DaytimeExchange::Outcome outcome);

private:
    void wskAtom_DataArrival();
    void wskAtom_Close();
    void tmrTimeout_Timer();
    // The reply is complete: judge it and, when it is a valid one, set the clock.
    void HandleReply(const QByteArray& reply);
    // The message goes to the log in English, to the user translated.
    void Finish(Outcome outcome, const Bilingual& message, const QString& title, platform::MessageIcon icon);
    void SetWaiting(bool waiting);
    void ReadAvailable();
    void CompleteReply();
    void StopReceiving();

    QTcpSocket* wskAtom;
    QTimer* tmrTimeout;
    QByteArray m_reply;
    QString m_server; // the server line asked, for the log
    bool m_receiving = false;
    bool m_waiting = false;
};

} // namespace corvane
