// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange against Daytime servers of the test's own on loopback ports, with the recording clock: no test
// here can change the machine's clock.
#include "timesync/DaytimeExchange.h"

#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>

using namespace corvane;
using corvane::platform::MessageAnswer;
using corvane::platform::MessageIcon;
using corvane::platform::RecordingPlatform;
using corvane::platform::SetTimeResult;
using Outcome = corvane::DaytimeExchange::Outcome;

Q_DECLARE_METATYPE(SetTimeResult)
Q_DECLARE_METATYPE(corvane::platform::MessageAnswer)

namespace {

// A reply in the NIST layout, 50 characters counting both line feeds, which stands for 17:52:43
// UTC on 8 January 2009; most rows serve it unchanged.
const QByteArray kReply = "\n54839 09-01-08 17:52:43 00 0 0  50.0 UTC(NIST) *\n";
// The exact entry the recording platform logs for setting the clock to kReply's moment. Tests
// filter the logged calls on "SetSystemTime" and compare them with this.
const QString kSetCall = QStringLiteral("SetSystemTime(2009-01-08 17:52:43 UTC)");
// The text shown whenever an exchange ends without an answer. Silence, a refused connection, an
// unknown host and an empty server list all expect it.
const QString kTimeout = QStringLiteral("Unable to get time from the selected server");

// How a test server treats each connection it accepts.
enum class Behaviour
{
    Answer,      // the reply at once, then closes
    InPieces,    // the reply in three pieces a tenth of a second apart, then closes
    Silent,      // accepts and says nothing
    CloseAtOnce, // accepts and closes without a word
    // At one byte a second the 50-byte reply would take about 50 seconds, far beyond the
    // six-second guard, so a slow trickle has to end as no answer.
    Drip,        // the reply one byte a second
    // The bytes hold no line feed and the connection stays open, so a reader waiting for the end
    // of a line would never get one.
    Flood,       // 1 MB without a line break, and keeps the connection
};

// A Daytime server on a free loopback port.
class DaytimeServer : public QObject
{
public:
    // Listening on port 0 lets the system pick a free port, which Port reads back. When listening
    // fails, as on a machine without an IPv6 loopback, IsListening is false and the test skips.
    DaytimeServer(Behaviour behaviour, QByteArray reply, const QHostAddress& address = QHostAddress::LocalHost)
        : m_behaviour(behaviour), m_reply(std::move(reply))
    {
        m_listening = m_server.listen(address, 0);
        // One newConnection signal can stand for several waiting sockets, so the loop drains them
        // all until nextPendingConnection returns null.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                Serve(client);
            }
        });
    }

    bool IsListening() const { return m_listening; }
    quint16 Port() const { return m_server.serverPort(); }

private:
    void Serve(QTcpSocket* client)
    {
        // Parenting the socket to the server ties its life, and that of the timers parented to it,
        // to the server object of the test.
        client->setParent(this);
        // Turning off the delay that merges small writes keeps the pieces and single bytes as
        // separate sends.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        switch (m_behaviour) {
        case Behaviour::Answer:
            client->write(m_reply);
            client->disconnectFromHost();
            break;
        case Behaviour::InPieces: {
            // For kReply's 50 bytes, third is 16: the pieces are bytes 0 to 15, 16 to 31, and 32
            // to 49. The last piece takes the remainder.
            const qsizetype third = m_reply.size() / 3;
            const QList<QByteArray> pieces{m_reply.left(third), m_reply.mid(third, third), m_reply.mid(2 * third)};
            for (int i = 0; i < 3; ++i) {
                // The timers fire at 0, 100 and 200 ms. Each piece is captured by value, and the
                // timers are parented to the client so they go with it.
                QTimer::singleShot(100 * i, client, [client, piece = pieces[i], last = i == 2] {
                    client->write(piece);
                    client->flush();
                    if (last) {
                        // Only the last piece closes the connection, so the exchange has to put
                        // the reply together from several reads.
                        client->disconnectFromHost();
                    }
                });
            }
            break;
        }
        // The socket stays open, owned by the server, until the test's server object is destroyed.
        // The exchange sees neither data nor a close.
        case Behaviour::Silent:
            break;
        case Behaviour::CloseAtOnce:
            client->disconnectFromHost();
            break;
        case Behaviour::Drip: {
            auto* timer = new QTimer(client);
            timer->setInterval(1000);
            // The mutable lambda keeps its own count of bytes sent. Each tick sends the byte at
            // that count and moves it on, and the timer stops after the last byte. The connection
            // is never closed.
            connect(timer, &QTimer::timeout, client, [client, timer, reply = m_reply, sent = qsizetype(0)]() mutable {
                if (sent >= reply.size()) {
                    timer->stop();
                    return;
                }
                client->write(reply.mid(sent++, 1));
            });
            timer->start();
            break;
        }
        case Behaviour::Flood:
            // 1 << 20 is 1,048,576 bytes of 'x'. The socket is not closed afterwards.
            client->write(QByteArray(1 << 20, 'x'));
            break;
        }
    }

    // Being a member, the listening server closes its port when the test's DaytimeServer goes out
    // of scope.
    QTcpServer m_server;
    Behaviour m_behaviour;
    QByteArray m_reply;
    bool m_listening = false;
};

// A loopback port nobody listens on.
quint16 ClosedPort()
{
    // Takes a port that was free a moment ago and closes it again, so nothing listens there and a
    // connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Keeps the texts in the order shown, so a whole sequence of messages can be compared in one
// QCOMPARE.
QStringList Texts(const QList<RecordingPlatform::ShownMessage>& messages)
{
    QStringList texts;
    for (const auto& message : messages) {
        texts << message.text;
    }
    return texts;
}

} // namespace

class tst_DaytimeExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ValidReplySetsTheClock_data();
    void ValidReplySetsTheClock();
    void AfterAReplyTheGuardStaysQuietAndAPressStartsAfresh();
    void NoValidReplyLeavesTheClock_data();
    void NoValidReplyLeavesTheClock();
    void RefusedSettingIsToldAsSuch_data();
    void RefusedSettingIsToldAsSuch();
    void UsesTheSectionsTimer();
    void FarOffClockIsSetOnlyWhenTheUserSaysSo_data();
    void FarOffClockIsSetOnlyWhenTheUserSaysSo();

private:
    // Runs one exchange to its end; false when it never ended.
    bool Exchange(DaytimeExchange& exchange, const QString& serverLine);

    // Stands in for the platform. It supplies "now" and the answers to questions, and records each
    // call and shown message. SetSystemTime is recorded here and does not touch the machine's
    // clock.
    RecordingPlatform m_fake;
};

// In the POSIX form, "-1" means one hour east of UTC, with summer time from the last Sunday of
// March to the last Sunday of October. tzset makes the running process read the new TZ.
void tst_DaytimeExchange::initTestCase()
{
    // Central European time: the clock is set in UTC, the labels show local time.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
}

// Runs before every test function and every data row.
void tst_DaytimeExchange::init()
{
    // Resetting the fake keeps calls, messages and queued answers from leaking from one row into
    // the next.
    m_fake = {};
    // Less than a day from the server's moment, as a clock that merely drifted: set without a question.
    m_fake.now = QDateTime(QDate(2009, 1, 8), QTime(18, 50, 0));
    // Install comes after the reset and after "now" is set, so every test starts from the same
    // fake state.
    m_fake.Install();
}

// The spy is made before Start, so a Finished emitted while the exchange runs is counted. The wait
// of 3 × kTimeoutMs is 18 seconds.
bool tst_DaytimeExchange::Exchange(DaytimeExchange& exchange, const QString& serverLine)
{
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);
    exchange.Start(serverLine);
    // Far beyond the six-second guard: only an exchange that hangs gets here.
    return finished.wait(3 * DaytimeExchange::kTimeoutMs);
}

void tst_DaytimeExchange::ValidReplySetsTheClock_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<bool>("ipv6");
    QTest::newRow("whole reply, IPv4 host:port") << Behaviour::Answer << false;
    QTest::newRow("whole reply, [::1]:port") << Behaviour::Answer << true;
    QTest::newRow("reply in three pieces") << Behaviour::InPieces << false;
}

void tst_DaytimeExchange::ValidReplySetsTheClock()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(bool, ipv6);
    // LocalHostIPv6 is ::1. That row also writes the server line in bracket form.
    DaytimeServer server(behaviour, kReply, ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
    // A machine without an IPv6 loopback cannot listen on ::1. The row is then skipped rather than
    // failed.
    if (!server.IsListening()) {
        QSKIP("no loopback address of this kind");
    }
    DaytimeExchange exchange;
    QSignalSpy waiting(&exchange, &DaytimeExchange::WaitingChanged);
    QSignalSpy changed(&exchange, &DaytimeExchange::ClockChanged);
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);
    // The brackets keep the colons of the IPv6 address apart from the one before the port.
    const QString line = ipv6 ? QStringLiteral("[::1]:%1") : QStringLiteral("127.0.0.1:%1");

    exchange.Start(line.arg(server.Port()));
    // The waiting state is already on right after Start returns, before the event loop has run.
    QVERIFY(exchange.IsWaiting());
    QVERIFY(finished.wait(3 * DaytimeExchange::kTimeoutMs));

    // Exactly one SetSystemTime call is made, carrying the parsed UTC moment. It is written
    // without milliseconds because the fake clock's offset does not enter it here.
    QCOMPARE(m_fake.calls.filter(QStringLiteral("SetSystemTime")), QStringList{kSetCall});
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Synchronized);
    // WaitingChanged is emitted exactly twice: true when the exchange starts and false when it
    // ends.
    QCOMPARE(waiting.size(), 2);
    QCOMPARE(waiting.at(0).at(0).toBool(), true);
    QCOMPARE(waiting.at(1).at(0).toBool(), false);
    QVERIFY(!exchange.IsWaiting());
    // The old labels keep the fake clock's moment before the change; the local ones show the server's moment in
    // local time.
    QCOMPARE(changed.size(), 1);
    // The fake clock says 18:50:00 local on 8 January 2009. The server's 17:52:43 UTC is 18:52:43
    // in January's UTC+1. Dates are written day.month.year without leading zeros.
    QCOMPARE(changed.at(0), (QVariantList{"18:50:00", "8.1.2009", "18:52:43", "8.1.2009"}));
    QCOMPARE(Texts(m_fake.shownMessages), QStringList{"Synchronization done!"});
    QCOMPARE(m_fake.shownMessages[0].title, QStringLiteral("Corvane"));
    QCOMPARE(m_fake.shownMessages[0].icon, MessageIcon::Information);
}

// One exchange object is run twice. The second run's guard timer keeps going after the reply, and
// it must run out without reporting a timeout.
void tst_DaytimeExchange::AfterAReplyTheGuardStaysQuietAndAPressStartsAfresh()
{
    DaytimeServer server(Behaviour::Answer, kReply);
    DaytimeExchange exchange;
    const QString line = QStringLiteral("127.0.0.1:%1").arg(server.Port());
    QVERIFY(Exchange(exchange, line));
    QVERIFY(Exchange(exchange, line));
    // The guard of the second press runs out with nothing pending.
    QTRY_VERIFY_WITH_TIMEOUT(!exchange.Timer()->isActive(), 3 * DaytimeExchange::kTimeoutMs);
    QCOMPARE(Texts(m_fake.shownMessages), (QStringList{"Synchronization done!", "Synchronization done!"}));
    QCOMPARE(m_fake.calls.filter(QStringLiteral("SetSystemTime")).size(), 2);
}

void tst_DaytimeExchange::NoValidReplyLeavesTheClock_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("serverLine"); // "%1" is the test server's port
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Outcome>("outcome");

    const QString local = QStringLiteral("127.0.0.1:%1");
    const QStringList invalid{"Server has sent invalid data"};
    // The block word inside a reply outranks every other check. The result is its own message and
    // the Blocked outcome.
    QTest::newRow("blocked") << Behaviour::Answer << QByteArray("\nYour IP is BLOCKED for 4 seconds\n") << local
                             << QStringList{"Server has temporary blocked your IP"} << Outcome::Blocked;
    // left(48) keeps the leading line feed and 47 characters, and the added line feed makes 49:
    // one short of the NIST length.
    QTest::newRow("49 characters") << Behaviour::Answer << kReply.left(48) + "\n"
                                   << local << invalid << Outcome::InvalidReply;
    QTest::newRow("not a NIST line") << Behaviour::Answer
                                     << QByteArray("\nThursday, January 8, 2009 17:52:43-UTC  time.example.org  \n")
                                     << local << invalid << Outcome::InvalidReply;
    // A close with no data counts as invalid data, not as silence.
    QTest::newRow("closes at once") << Behaviour::CloseAtOnce << QByteArray() << local << invalid
                                    << Outcome::InvalidReply;
    // A megabyte without a line end ends as invalid data rather than waiting for the guard.
    QTest::newRow("1 MB without a line break")
        << Behaviour::Flood << QByteArray() << local << invalid << Outcome::InvalidReply;
    QTest::newRow("silent") << Behaviour::Silent << QByteArray() << local << QStringList{kTimeout} << Outcome::NoAnswer;
    QTest::newRow("a byte a second") << Behaviour::Drip << kReply << local << QStringList{kTimeout}
                                     << Outcome::NoAnswer;
    // The Silent server is still built but not used. The line points at ClosedPort, has no "%1",
    // and a refusal is reported with the same text as silence.
    QTest::newRow("connection refused") << Behaviour::Silent << QByteArray()
                                        << QStringLiteral("127.0.0.1:%1").arg(ClosedPort()) << QStringList{kTimeout}
                                        << Outcome::NoAnswer;
    // The .invalid top-level domain is reserved never to resolve, so the name lookup always fails.
    QTest::newRow("unknown host") << Behaviour::Silent << QByteArray() << QStringLiteral("corvane-test.invalid")
                                  << QStringList{kTimeout} << Outcome::NoAnswer;
    // An empty line yields two messages in this order: the offline notice, then the timeout text.
    QTest::newRow("empty server list") << Behaviour::Silent << QByteArray() << QString()
                                       << QStringList{"Unable to synchronize. You are probably offline", kTimeout}
                                       << Outcome::NoAnswer;
}

void tst_DaytimeExchange::NoValidReplyLeavesTheClock()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QByteArray, reply);
    QFETCH(QString, serverLine);
    QFETCH(QStringList, messages);
    QFETCH(Outcome, outcome);
    DaytimeServer server(behaviour, reply);
    DaytimeExchange exchange;
    QSignalSpy waiting(&exchange, &DaytimeExchange::WaitingChanged);
    QSignalSpy changed(&exchange, &DaytimeExchange::ClockChanged);
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);

    // Only lines holding "%1" get the test server's port. The others are used as given.
    QVERIFY(Exchange(exchange, serverLine.contains(QLatin1String("%1")) ? serverLine.arg(server.Port()) : serverLine));

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);
    QCOMPARE(Texts(m_fake.shownMessages), messages);
    // Messages for no answer carry a different title from the others. last() picks the timeout
    // text in the empty-list row, where two messages are shown.
    QCOMPARE(m_fake.shownMessages.last().title,
             outcome == Outcome::NoAnswer ? QStringLiteral("Corvane Atomic Clock") : QStringLiteral("Corvane"));
    QVERIFY(m_fake.calls.filter(QStringLiteral("SetSystemTime")).isEmpty());
    QVERIFY(changed.isEmpty());
    // Even a failed exchange turns waiting on and then off, exactly once each.
    QCOMPARE(waiting.size(), 2);
    QVERIFY(!exchange.IsWaiting());
}

void tst_DaytimeExchange::RefusedSettingIsToldAsSuch_data()
{
    QTest::addColumn<SetTimeResult>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<Outcome>("outcome");
    // The fake clock at 18:52:45.5 local is 2 seconds past the middle of the server's second,
    // 18:52:43.5. The message reports that offset.
    QTest::newRow("NTP keeps the clock")
        << SetTimeResult::AutomaticSyncEnabled
        << "Your system keeps its clock in time automatically (network time synchronization is on), so Corvane did "
           "not change it. Your clock is 2 seconds ahead of the time server."
        << MessageIcon::Information << Outcome::KeptByAutomaticSync;
    QTest::newRow("not allowed or password cancelled")
        << SetTimeResult::AccessDenied
        << "The system clock was not changed: Corvane was not allowed to set it, or the request for a password was "
           "cancelled."
        << MessageIcon::Exclamation << Outcome::NotAllowed;
    QTest::newRow("other failure") << SetTimeResult::Failed
                                   << "The system clock could not be set and was left as it was."
                                   << MessageIcon::Exclamation << Outcome::ClockNotSet;
}

void tst_DaytimeExchange::RefusedSettingIsToldAsSuch()
{
    QFETCH(SetTimeResult, result);
    QFETCH(QString, message);
    QFETCH(MessageIcon, icon);
    QFETCH(Outcome, outcome);
    // The fake gives this result back from SetSystemTime, so the refusal is made up without any
    // privileges involved.
    m_fake.setSystemTimeResult = result;
    // 17:52:45.5 UTC, two seconds after the middle of the server's second.
    m_fake.now = QDateTime(QDate(2009, 1, 8), QTime(18, 52, 45, 500));
    DaytimeServer server(Behaviour::Answer, kReply);
    DaytimeExchange exchange;
    QSignalSpy changed(&exchange, &DaytimeExchange::ClockChanged);
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);

    QVERIFY(Exchange(exchange, QStringLiteral("127.0.0.1:%1").arg(server.Port())));

    // The setting is still tried once, with the server's moment. Only its result differs from row
    // to row.
    QCOMPARE(m_fake.calls.filter(QStringLiteral("SetSystemTime")), QStringList{kSetCall});
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);
    QCOMPARE(Texts(m_fake.shownMessages), QStringList{message});
    QCOMPARE(m_fake.shownMessages[0].icon, icon);
    // The old-time labels tell of the last change of the clock, and there was none.
    QVERIFY(changed.isEmpty());
    QVERIFY(!exchange.IsWaiting());
}

void tst_DaytimeExchange::UsesTheSectionsTimer()
{
    // An outside timer handed to the exchange becomes its guard.
    QTimer tmrTimeout;
    DaytimeExchange exchange(&tmrTimeout);
    QCOMPARE(exchange.Timer(), &tmrTimeout);
    // The constructor sets the interval on a timer it was given: 6000 ms, the six-second guard.
    QCOMPARE(tmrTimeout.interval(), 6000);
    exchange.Start(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
    QVERIFY(tmrTimeout.isActive());
    // Made after Start. Here Finished only comes from the timeout forced below.
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);
    // The section's timer firing is the guard running out.
    QVERIFY(QMetaObject::invokeMethod(&tmrTimeout, "timeout"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(Texts(m_fake.shownMessages), QStringList{kTimeout});
    // The guard is stopped once it has reported.
    QVERIFY(!tmrTimeout.isActive());
}

void tst_DaytimeExchange::FarOffClockIsSetOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<QDateTime>("localNow");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    // The server's second, 17:52:43 UTC on 8 January 2009, is taken at its middle: 18:52:43.5 in local time.
    const QDate day(2009, 1, 8);
    // Exactly 86,400 seconds from the server's half second is still within a day, so the clock is
    // set without a question.
    QTest::newRow("a day behind to the second: set unasked")
        << QDateTime(day.addDays(-1), QTime(18, 52, 43, 500)) << false << MessageAnswer::Yes;
    QTest::newRow("a day ahead to the second: set unasked")
        << QDateTime(day.addDays(1), QTime(18, 52, 43, 500)) << false << MessageAnswer::Yes;
    // 7 January 18:52:42.5 is 86,401 seconds behind 8 January 18:52:43.5. One second past a day
    // means the user is asked.
    QTest::newRow("a day and a second behind: asked, Yes sets it")
        << QDateTime(day.addDays(-1), QTime(18, 52, 42, 500)) << true << MessageAnswer::Yes;
    QTest::newRow("a day and a second ahead: asked, No keeps it")
        << QDateTime(day.addDays(1), QTime(18, 52, 44, 500)) << true << MessageAnswer::No;
    QTest::newRow("ten years behind: asked, No keeps it")
        << QDateTime(QDate(1999, 1, 8), QTime(18, 52, 43)) << true << MessageAnswer::No;
    QTest::newRow("a year ahead: asked, Yes sets it")
        << QDateTime(QDate(2010, 1, 8), QTime(18, 52, 43)) << true << MessageAnswer::Yes;
}

void tst_DaytimeExchange::FarOffClockIsSetOnlyWhenTheUserSaysSo()
{
    QFETCH(QDateTime, localNow);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    m_fake.now = localNow;
    // The answer the fake gives to the next question it is shown.
    m_fake.nextAnswers = {answer};
    DaytimeServer server(Behaviour::Answer, kReply);
    DaytimeExchange exchange;
    QSignalSpy changed(&exchange, &DaytimeExchange::ClockChanged);
    QSignalSpy finished(&exchange, &DaytimeExchange::Finished);
    // The user takes a while to answer, longer than the guard's six seconds as far as the guard can tell.
    constexpr int kReading = 300;
    // Runs while a message is open. Only the first message counts: the question, or in the unasked
    // rows "Synchronization done!". Forcing the guard there checks that it stays silent once a
    // reply has arrived.
    m_fake.whileMessageShown = [&] {
        if (m_fake.shownMessages.size() == 1) {
            QVERIFY(QMetaObject::invokeMethod(exchange.Timer(), "timeout"));
            // A real sleep, so the question is open for at least 300 ms of wall time. The later
            // check measures that time.
            QTest::qSleep(kReading);
        }
    };
    // Times the whole exchange. This gives an upper bound for how much open-question time can be
    // added to the moment set.
    QElapsedTimer took;
    took.start();

    QVERIFY(Exchange(exchange, QStringLiteral("127.0.0.1:%1").arg(server.Port())));

    const qint64 tookMs = took.elapsed();
    // The clock is set when no question was asked, or when the answer was Yes.
    const bool set = !asked || answer == MessageAnswer::Yes;
    QStringList messages = set ? QStringList{"Synchronization done!"} : QStringList{};
    if (asked) {
        // The question is always the first message. "Synchronization done!" follows it only when
        // the clock is set.
        const RecordingPlatform::ShownMessage& question = m_fake.shownMessages.first();
        QVERIFY2(question.text.contains(QStringLiteral("\n\nTime server: 8.1.2009 18:52:43\nYour clock: ")),
                 qPrintable(question.text));
        QVERIFY(question.text.endsWith(QStringLiteral("\n\nSet your clock to the time server's time?")));
        QCOMPARE(question.title, QStringLiteral("Corvane"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, platform::MessageButtons::YesNo);
        messages.prepend(question.text);
    }
    QCOMPARE(Texts(m_fake.shownMessages), messages); // the guard said nothing while the question was open
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), set ? Outcome::Synchronized : Outcome::Declined);
    QCOMPARE(changed.size(), set ? 1 : 0);
    QVERIFY(!exchange.IsWaiting());
    const QStringList calls = m_fake.calls.filter(QStringLiteral("SetSystemTime"));
    if (!set) {
        QVERIFY(calls.isEmpty());
        return;
    }
    if (!asked) {
        QCOMPARE(calls, QStringList{kSetCall});
        return;
    }
    // Set to the server's moment and the time the question was open, which the answer took from it.
    QCOMPARE(calls.size(), 1);
    // Cuts out the text between "(" and " UTC". For example, "SetSystemTime(2009-01-08
    // 17:52:43.312 UTC)" gives "2009-01-08 17:52:43.312".
    QString moment = calls[0].section(QLatin1Char('('), 1).section(QStringLiteral(" UTC"), 0, 0);
    if (!moment.contains(QLatin1Char('.'))) {
        moment += QStringLiteral(".000"); // whole seconds are written without their milliseconds
    }
    // Both read as local times: only their distance counts.
    const qint64 later = QDateTime(QDate(2009, 1, 8), QTime(17, 52, 43))
                             .msecsTo(QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    // The sleep sets the lower bound and the whole measured exchange sets the upper one.
    QVERIFY2(later >= kReading && later <= tookMs, qPrintable(calls[0]));
}

CORVANE_TEST_MAIN(tst_DaytimeExchange)
#include "tst_DaytimeExchange.moc"
