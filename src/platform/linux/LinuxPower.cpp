// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxPower.h"

#include "common/Log.h"
#include "platform/linux/BusCall.h"
#include "platform/linux/DryRun.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QList>
#include <QStringList>

#include <cstdio>

namespace corvane::platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

// SD_LOGIND_ROOT_CHECK_INHIBITORS: respect block inhibitors even when we run as root.
constexpr quint64 kRespectInhibitors = 1;

enum class Outcome
{
    Done,
    Refused,
    // Nobody there to ask: the next call in the route may answer.
    Absent,
};

Outcome Perform(const BusCall& call)
{
    const QDBusMessage reply = Send(call);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        qCInfo(lcPlatform, "%s: done", qUtf8Printable(call.Describe()));
        return Outcome::Done;
    }
    if (MeansAbsent(reply.errorName())) {
        qCInfo(lcPlatform, "%s: nobody to answer (%s), trying the next way", qUtf8Printable(call.Describe()),
               qUtf8Printable(reply.errorName()));
        return Outcome::Absent;
    }
    qCWarning(lcPlatform, "%s: refused: %s %s", qUtf8Printable(call.Describe()), qUtf8Printable(reply.errorName()),
              qUtf8Printable(reply.errorMessage()));
    return Outcome::Refused;
}

// Tries each call until one is carried out. A refusal ends the route: a harsher way must never override
// what the user or the system just declined.
bool PerformRoute(const QList<BusCall>& route)
{
    for (const BusCall& call : route) {
        switch (Perform(call)) {
        case Outcome::Done:
            return true;
        case Outcome::Refused:
            return false;
        case Outcome::Absent:
            break;
        }
    }
    return false;
}

bool HasOwner(const QString& service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service).value();
}

BusCall Logind(const QString& method, const QVariantList& args, const QString& path = kLogindPath,
               const QString& interface = kLogindManager)
{
    return BusCall{BusCall::Bus::System, kLogindService, path, interface, method, args};
}

enum class SessionEnd
{
    PowerOff,
    Reboot,
    LogOff,
};

// The session managers' own requests let applications save their work or refuse, as a normal shutdown should.
QList<BusCall> SessionManagerRoute(SessionEnd end)
{
    const auto session = BusCall::Bus::Session;
    if (HasOwner(QStringLiteral("org.gnome.SessionManager"))) {
        const QString service = QStringLiteral("org.gnome.SessionManager");
        const QString path = QStringLiteral("/org/gnome/SessionManager");
        switch (end) {
        case SessionEnd::PowerOff:
            return {{session, service, path, service, QStringLiteral("RequestShutdown"), {}}};
        case SessionEnd::Reboot:
            return {{session, service, path, service, QStringLiteral("RequestReboot"), {}}};
        case SessionEnd::LogOff:
            // 1: no confirmation dialog of its own; inhibitors still count.
            return {{session, service, path, service, QStringLiteral("Logout"), {QVariant::fromValue(quint32(1))}}};
        }
    }
    if (HasOwner(QStringLiteral("org.kde.Shutdown"))) {
        const QString service = QStringLiteral("org.kde.Shutdown");
        const QString path = QStringLiteral("/Shutdown");
        const QString method = end == SessionEnd::PowerOff ? QStringLiteral("logoutAndShutdown")
                               : end == SessionEnd::Reboot ? QStringLiteral("logoutAndReboot")
                                                           : QStringLiteral("logout");
        return {{session, service, path, service, method, {}}};
    }
    if (HasOwner(QStringLiteral("org.xfce.SessionManager"))) {
        const QString service = QStringLiteral("org.xfce.SessionManager");
        const QString path = QStringLiteral("/org/xfce/SessionManager");
        const QString interface = QStringLiteral("org.xfce.Session.Manager");
        switch (end) {
        case SessionEnd::PowerOff:
            return {{session, service, path, interface, QStringLiteral("Shutdown"), {true}}};
        case SessionEnd::Reboot:
            return {{session, service, path, interface, QStringLiteral("Restart"), {true}}};
        case SessionEnd::LogOff:
            return {{session, service, path, interface, QStringLiteral("Logout"), {false, true}}};
        }
    }
    return {};
}

QList<BusCall> LogOffRoute()
{
    QList<BusCall> route;
    route << Logind(QStringLiteral("Terminate"), {}, kLogindPath + QStringLiteral("/session/auto"),
                    QStringLiteral("org.freedesktop.login1.Session"));
    // Started outside the session's own process tree, "auto" finds nothing; the session id still names it.
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (!sessionId.isEmpty()) {
        route << Logind(QStringLiteral("TerminateSession"), {sessionId});
    }
    return route;
}

// The calls that could end the session this way, in order of preference. Only the session manager that owns its
// name now is listed.
QList<BusCall> SessionEndRoute(SessionEnd end, bool forced)
{
    QList<BusCall> route;
    if (!forced) {
        route << SessionManagerRoute(end);
    }
    if (end == SessionEnd::LogOff) {
        route << LogOffRoute();
        return route;
    }
    const QString verb = end == SessionEnd::PowerOff ? QStringLiteral("PowerOff") : QStringLiteral("Reboot");
    route << Logind(verb + QStringLiteral("WithFlags"),
                    {QVariant::fromValue(forced ? quint64(0) : kRespectInhibitors)});
    // logind before version 248 knows only the boolean form.
    route << Logind(verb, {true});
    return route;
}

QList<BusCall> SleepRoute(bool hibernate, bool forced)
{
    const QString verb = hibernate ? QStringLiteral("Hibernate") : QStringLiteral("Suspend");
    return {Logind(verb + QStringLiteral("WithFlags"), {QVariant::fromValue(forced ? quint64(0) : kRespectInhibitors)}),
            Logind(verb, {true})};
}

QList<Inhibitor> ListInhibitors()
{
    const QDBusMessage reply = Send(Logind(QStringLiteral("ListInhibitors"), {}));
    QList<Inhibitor> inhibitors;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return inhibitors;
    }
    // a(ssssuu): what, who, why, mode, uid, pid.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Inhibitor one;
        uint uid = 0;
        uint pid = 0;
        list.beginStructure();
        list >> one.what >> one.who >> one.why >> one.mode >> uid >> pid;
        list.endStructure();
        inhibitors << one;
    }
    list.endArray();
    return inhibitors;
}

// After a dry run's line, what would hold the operation back: "blocked by: Firefox: Downloading files (block)".
void PrintBlockers(const QString& kind, bool forced)
{
    for (const Inhibitor& one : ListInhibitors()) {
        if (!one.what.split(QLatin1Char(':')).contains(kind)) {
            continue;
        }
        const QString overridden = forced && one.mode == QLatin1String("block") ? QStringLiteral(", overridden: forced")
                                                                                : QString();
        std::fputs(QStringLiteral("blocked by: %1: %2 (%3%4)\n")
                       .arg(one.who, one.why, one.mode, overridden)
                       .toLocal8Bit()
                       .constData(),
                   stdout);
    }
    std::fflush(stdout);
}

// "power off (forced)": how dry-run lines name the operation.
QString InPlainWords(const QString& operation, bool forced)
{
    return forced ? operation + QStringLiteral(" (forced)") : operation;
}

bool EndSession(SessionEnd end, bool forced, bool dryRun)
{
    const QList<BusCall> route = SessionEndRoute(end, forced);
    if (dryRun) {
        const QString operation = end == SessionEnd::PowerOff ? QStringLiteral("power off")
                                  : end == SessionEnd::Reboot ? QStringLiteral("reboot")
                                                              : QStringLiteral("log off");
        PrintDryRun(InPlainWords(operation, forced), route.first().Describe());
        if (end != SessionEnd::LogOff) {
            PrintBlockers(QStringLiteral("shutdown"), forced);
        }
        return true;
    }
    return PerformRoute(route);
}

bool Sleep(bool hibernate, bool forced, bool dryRun)
{
    const QList<BusCall> route = SleepRoute(hibernate, forced);
    if (dryRun) {
        PrintDryRun(InPlainWords(hibernate ? QStringLiteral("hibernate") : QStringLiteral("suspend"), forced),
                    route.first().Describe());
        PrintBlockers(QStringLiteral("sleep"), forced);
        return true;
    }
    // "na" or "no" here means the call would fail anyway; ask first so that the answer is a plain refusal.
    const QString can = hibernate ? QStringLiteral("CanHibernate") : QStringLiteral("CanSuspend");
    const QDBusMessage answer = Send(Logind(can, {}));
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        qCWarning(lcPlatform, "logind %s: no answer: %s %s", qUtf8Printable(can), qUtf8Printable(answer.errorName()),
                  qUtf8Printable(answer.errorMessage()));
        return false;
    }
    const QString verdict = answer.arguments().constFirst().toString();
    if (verdict != QStringLiteral("yes") && verdict != QStringLiteral("challenge")) {
        qCWarning(lcPlatform, "logind %s: %s", qUtf8Printable(can), qUtf8Printable(verdict));
        return false;
    }
    return PerformRoute(route);
}

// logind asks the session's own locker (the desktop's screen saver) to lock; a desktop without logind's sessions
// may still offer the screen saver's interface on the session bus.
QList<BusCall> LockRoute()
{
    QList<BusCall> route;
    route << Logind(QStringLiteral("Lock"), {}, kLogindPath + QStringLiteral("/session/auto"),
                    QStringLiteral("org.freedesktop.login1.Session"));
    if (const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID"); !sessionId.isEmpty()) {
        route << Logind(QStringLiteral("LockSession"), {sessionId});
    }
    const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
    route << BusCall{BusCall::Bus::Session, screenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver,
                     QStringLiteral("Lock"), {}};
    return route;
}

} // namespace

QList<Inhibitor> LinuxPower::Inhibitors()
{
    return ListInhibitors();
}

bool LinuxPower::LockScreen()
{
    const QList<BusCall> route = LockRoute();
    if (m_dryRun) {
        PrintDryRun(QStringLiteral("lock the screen"), route.first().Describe());
        return true;
    }
    return PerformRoute(route);
}

bool LinuxPower::PowerOff(bool forced)
{
    return EndSession(SessionEnd::PowerOff, forced, m_dryRun);
}

bool LinuxPower::Reboot(bool forced)
{
    return EndSession(SessionEnd::Reboot, forced, m_dryRun);
}

bool LinuxPower::LogOff(bool forced)
{
    return EndSession(SessionEnd::LogOff, forced, m_dryRun);
}

bool LinuxPower::Suspend(bool forced)
{
    return Sleep(false, forced, m_dryRun);
}

bool LinuxPower::Hibernate(bool forced)
{
    return Sleep(true, forced, m_dryRun);
}

} // namespace corvane::platform
