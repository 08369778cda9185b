// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/DaytimeExchange.h"

#include "clock/modTime.h"
#include "common/Log.h"
#include "platform/Platform.h"
#include "timesync/DaytimeReply.h"
#include "timesync/TimeServers.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace corvane {

using platform::MessageIcon;
using platform::SetTimeResult;

namespace {

const QString kTitle = QStringLiteral("Corvane");

// The LF that ends the reply's line. The NIST line also begins with one, so line breaks before any text do not
// count; -1 while the line is still coming.
qsizetype ClosingLineFeed(const QByteArray& reply)
{
    qsizetype start = 0;
    while (start < reply.size() && (reply[start] == '\n' || reply[start] == '\r')) {
        ++start;
    }
    return start < reply.size() ? reply.indexOf('\n', start) : -1;
}

} // namespace

DaytimeExchange::DaytimeExchange(QTimer* timer, QObject* parent)
    : QObject(parent), wskAtom(new QTcpSocket(this)), tmrTimeout(timer ? timer : new QTimer(this))
{
    wskAtom->setObjectName(QStringLiteral("wskAtom"));
    // Daytime is spoken to the server itself, as a plain socket would, whatever proxy the desktop names.
    wskAtom->setProxy(QNetworkProxy::NoProxy);
    // Qt holds no more than we would take: a flood stays in the kernel and goes with the connection.
    wskAtom->setReadBufferSize(kLongestReply);
    if (!timer) {
        tmrTimeout->setObjectName(QStringLiteral("tmrTimeout"));
    }
    tmrTimeout->setInterval(kTimeoutMs);
    connect(wskAtom, &QTcpSocket::readyRead, this, &DaytimeExchange::wskAtom_DataArrival);
    connect(wskAtom, &QTcpSocket::disconnected, this, &DaytimeExchange::wskAtom_Close);
    connect(tmrTimeout, &QTimer::timeout, this, &DaytimeExchange::tmrTimeout_Timer);
}

DaytimeExchange::~DaytimeExchange()
{
    // Closing a live connection signals "disconnected", which must not reach this half-destroyed object.
    wskAtom->disconnect(this);
    wskAtom->abort();
}

void DaytimeExchange::Start(const QString& serverLine)
{
    StopReceiving();
    m_server = serverLine;
    if (wskAtom->state() != QAbstractSocket::UnconnectedState) {
        platform::messageBoxes().Show(tr("Please try again later, server is too busy."), kTitle,
                                      MessageIcon::Information);
        return;
    }
    SetWaiting(true);
    tmrTimeout->stop();
    tmrTimeout->start();

    const std::optional<ServerAddress> server = ParseServerLine(serverLine);
    if (!server) {
        // As a connection that fails at once: said now, and the guard still ends the wait with its own message.
        platform::messageBoxes().Show(tr("Unable to synchronize. You are probably offline"), kTitle,
                                      MessageIcon::Information);
        return;
    }
    m_receiving = true;
    // A refused connection or an unknown name is left to the guard, as any other server that does not answer.
    wskAtom->connectToHost(server->host, server->port);
}

void DaytimeExchange::wskAtom_DataArrival()
{
    if (!m_receiving) {
        return;
    }
    ReadAvailable();
    const qsizetype end = ClosingLineFeed(m_reply);
    if (end >= 0) {
        m_reply.truncate(end + 1);
        CompleteReply();
    } else if (m_reply.size() >= kLongestReply) {
        CompleteReply();
    }
}

// The server closing the connection ends the reply as a line feed would: what came is judged, even nothing.
void DaytimeExchange::wskAtom_Close()
{
    if (!m_receiving) {
        return;
    }
    ReadAvailable();
    const qsizetype end = ClosingLineFeed(m_reply);
    if (end >= 0) {
        m_reply.truncate(end + 1);
    }
    CompleteReply();
}

void DaytimeExchange::ReadAvailable()
{
    while (m_reply.size() < kLongestReply && wskAtom->bytesAvailable() > 0) {
        const QByteArray piece = wskAtom->read(kLongestReply - m_reply.size());
        if (piece.isEmpty()) {
            break;
        }
        m_reply += piece;
    }
}

void DaytimeExchange::CompleteReply()
{
    const QByteArray reply = std::exchange(m_reply, {});
    StopReceiving();
    HandleReply(reply);
}

void DaytimeExchange::HandleReply(const QByteArray& reply)
{
    const DaytimeReply parsed = ParseDaytimeReply(reply);
    switch (parsed.verdict) {
    case DaytimeVerdict::Blocked:
        Finish(Outcome::Blocked, Bilingual("DaytimeExchange", "Server has temporary blocked your IP"), kTitle,
               MessageIcon::Information);
        return;
    case DaytimeVerdict::Invalid:
        Finish(Outcome::InvalidReply, Bilingual("DaytimeExchange", "Server has sent invalid data"), kTitle,
               MessageIcon::Information);
        return;
    case DaytimeVerdict::Valid:
        break;
    }

    platform::SystemTime utc = parsed.utc;
    if (qAbs(SecondsAheadOfServer(platform::clock().GetLocalTime(), utc)) > kLargestOffsetSetUnasked) {
        // The server has answered: its guard has nothing left to wait for while the user reads.
        SetWaiting(false);
        QElapsedTimer asked;
        asked.start();
        const platform::MessageAnswer answer =
            platform::messageBoxes().Show(FarOffClockQuestion(platform::clock().GetLocalTime(), utc), kTitle,
                                          MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer != platform::MessageAnswer::Yes) {
            qCInfo(lcTimesync, "%s: the clock was far off the server's, and the user kept it",
                   qUtf8Printable(m_server));
            emit Finished(Outcome::Declined);
            return;
        }
        // The server's moment has moved on while the question was open.
        utc = UtcLater(utc, asked.elapsed());
    }

    const QString oldTime = CurrentTimeText();
    const QString oldDate = CurrentDateText();
    const platform::SystemTime before = platform::clock().GetLocalTime();
    switch (platform::clock().SetSystemTime(utc)) {
    case SetTimeResult::Set:
        emit ClockChanged(oldTime, oldDate, CurrentTimeText(), CurrentDateText());
        Finish(Outcome::Synchronized, Bilingual("DaytimeExchange", "Synchronization done!"), kTitle,
               MessageIcon::Information);
        return;
    case SetTimeResult::AutomaticSyncEnabled:
        // Switching the user's automatic time off for them is not ours to do; how far off the clock is, is.
        Finish(Outcome::KeptByAutomaticSync,
               Bilingual("DaytimeExchange",
                         "Your system keeps its clock in time automatically (network time "
                         "synchronization is on), so Corvane did not change it. %1",
                         "%1: how far off the clock is")
                   .arg(ClockOffset(SecondsAheadOfServer(before, utc))),
               kTitle, MessageIcon::Information);
        return;
    case SetTimeResult::AccessDenied:
        Finish(Outcome::NotAllowed,
               Bilingual("DaytimeExchange", "The system clock was not changed: Corvane was not allowed to set it, or "
                                            "the request for a password was cancelled."),
               kTitle, MessageIcon::Exclamation);
        return;
    case SetTimeResult::Failed:
        break;
    }
    Finish(Outcome::ClockNotSet,
           Bilingual("DaytimeExchange", "The system clock could not be set and was left as it was."), kTitle,
           MessageIcon::Exclamation);
}

void DaytimeExchange::tmrTimeout_Timer()
{
    // Off first: a message box left open longer than the interval must not bring the timer back.
    tmrTimeout->stop();
    if (!m_waiting) {
        return;
    }
    StopReceiving();
    Finish(Outcome::NoAnswer, Bilingual("DaytimeExchange", "Unable to get time from the selected server"),
           tr("Corvane Atomic Clock"), MessageIcon::Information);
}

// The section is idle again before the message shows: the guard firing while the message waits for its OK then
// finds nothing pending, instead of reporting a second time.
void DaytimeExchange::Finish(Outcome outcome, const Bilingual& message, const QString& title, MessageIcon icon)
{
    SetWaiting(false);
    if (outcome == Outcome::Synchronized) {
        qCInfo(lcTimesync, "the clock was set from %s", qUtf8Printable(m_server));
    } else {
        qCWarning(lcTimesync, "%s: %s", qUtf8Printable(m_server), qUtf8Printable(message.english));
    }
    platform::messageBoxes().Show(message.shown, title, icon);
    emit Finished(outcome);
}

void DaytimeExchange::SetWaiting(bool waiting)
{
    if (m_waiting == waiting) {
        return;
    }
    m_waiting = waiting;
    emit WaitingChanged(waiting);
}

void DaytimeExchange::StopReceiving()
{
    m_receiving = false;
    m_reply.clear();
    wskAtom->abort();
}

} // namespace corvane
