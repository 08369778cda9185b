// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxClock.h"

#include "platform/linux/DryRun.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>

#include <cerrno>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

// Used both as the bus name and as the interface name of the SetTime call, and looked up by
// TimedatedReachable.
const QString kTimedated = QStringLiteral("org.freedesktop.timedate1");

// Asks the kernel for the calling process's capability sets through capget with a version 3
// header. CAP_TO_INDEX picks the 32-bit word that holds CAP_SYS_TIME, and only the effective set
// counts. A failed capget counts as not permitted.
bool HasSysTimeCapability()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    return (data[CAP_TO_INDEX(CAP_SYS_TIME)].effective & CAP_TO_MASK(CAP_SYS_TIME)) != 0;
}

// errno is read right after the failed call, before anything else can change it.
int SetRealtimeClock(const timespec& moment)
{
    return ::clock_settime(CLOCK_REALTIME, &moment) == 0 ? 0 : errno;
}

// timedated's own refusal while NTP is on; the user's choice of automatic time is never switched off for them.
bool MeansAutomaticSync(const QString& errorName)
{
    return errorName == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled");
}

// polkit said no, or the user dismissed its prompt (timedated reports both as AccessDenied).
bool MeansDenied(const QString& errorName)
{
    return errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
           errorName == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
           errorName.startsWith(QLatin1String("org.freedesktop.PolicyKit1.Error."));
}

// For dry-run only: which way a real setting would go first, asked without sending the setting itself.
bool TimedatedReachable()
{
    // Counts timedated as reachable when it holds its name now or the bus can start it on demand.
    // With no bus connection, it gives false.
    QDBusConnection bus = QDBusConnection::systemBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names) {
        return false;
    }
    return names->isServiceRegistered(kTimedated).value() ||
           names->activatableServiceNames().value().contains(kTimedated);
}

} // namespace

LinuxClock::DirectSetting LinuxClock::RealDirectSetting()
{
    return {HasSysTimeCapability, SetRealtimeClock};
}

LinuxClock::LinuxClock(bool dryRun, DirectSetting direct) : m_dryRun(dryRun), m_direct(std::move(direct)) {}

QDateTime LinuxClock::CurrentUtc()
{
    return QDateTime::currentDateTimeUtc();
}

// localtime_r applies the process's time zone. tm_year counts from 1900, tm_mon from 0 and tm_wday
// from Sunday as 0, hence the offsets below.
SystemTime LinuxClock::GetLocalTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    SystemTime t;
    t.year = quint16(local.tm_year + 1900);
    t.month = quint16(local.tm_mon + 1);
    t.dayOfWeek = quint16(local.tm_wday);
    t.day = quint16(local.tm_mday);
    t.hour = quint16(local.tm_hour);
    t.minute = quint16(local.tm_min);
    t.second = quint16(local.tm_sec > 59 ? 59 : local.tm_sec); // a leap second would break the clock text
    // Nanoseconds down to milliseconds: 123456789 ns gives 123.
    t.milliseconds = quint16(now.tv_nsec / 1000000);
    return t;
}

std::optional<BusCall> LinuxClock::SetTimeCall(const SystemTime& utc)
{
    const QDate date(utc.year, utc.month, utc.day);
    const QTime time(utc.hour, utc.minute, utc.second, utc.milliseconds);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    // A moment of 1970-01-01 00:00:01.500 UTC is 1500 ms, so 1500000 µs, the unit SetTime takes as
    // its first argument.
    const qint64 microseconds = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() * 1000;
    // The epoch itself, 0 µs, is turned away as well.
    if (microseconds <= 0) {
        return std::nullopt; // timedated takes no absolute moment before 1970, nor does the kernel
    }
    return BusCall{BusCall::Bus::System,
                   kTimedated,
                   QStringLiteral("/org/freedesktop/timedate1"),
                   kTimedated,
                   QStringLiteral("SetTime"),
                   {QVariant::fromValue(microseconds), false, true}};
}

SetTimeResult LinuxClock::SetSystemTime(const SystemTime& utc)
{
    const std::optional<BusCall> call = SetTimeCall(utc);
    if (!call) {
        return SetTimeResult::Failed;
    }
    // Read back from the call's first argument, so the dry-run line and the direct way use the
    // same value as the bus call.
    const qint64 microseconds = call->args.constFirst().toLongLong();
    if (m_dryRun) {
        // The clock_settime form is printed only when timedated is neither running nor startable
        // and the process holds CAP_SYS_TIME, which is the one case where a real run would reach
        // SetDirectly. Nothing is changed, yet Set is returned.
        const QString route = TimedatedReachable() || !m_direct.permitted()
                                  ? call->Describe()
                                  : QStringLiteral("clock_settime(CLOCK_REALTIME, %1)").arg(microseconds);
        PrintDryRun(QStringLiteral("set the clock to %1").arg(UtcText(utc)), route);
        return SetTimeResult::Set;
    }
    const QDBusMessage reply = Send(*call);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return SetTimeResult::Set;
    }
    // The order matters: automatic sync and a denial are answers from timedated, so they are
    // checked before any test for absence.
    const QString error = reply.errorName();
    if (MeansAutomaticSync(error)) {
        return SetTimeResult::AutomaticSyncEnabled;
    }
    if (MeansDenied(error)) {
        return SetTimeResult::AccessDenied;
    }
    // Only where no timedated exists at all: a refusal from it must never be overridden by the direct way.
    if (MeansAbsent(error)) {
        return SetDirectly(microseconds);
    }
    return SetTimeResult::Failed;
}

// The precondition is microseconds above 0, which SetTimeCall ensures, so the remainder below is
// never negative. For example, 1500000 µs gives tv_sec 1 and tv_nsec 500000000.
SetTimeResult LinuxClock::SetDirectly(qint64 microseconds)
{
    if (!m_direct.permitted()) {
        return SetTimeResult::AccessDenied;
    }
    timespec moment{};
    moment.tv_sec = time_t(microseconds / 1000000);
    moment.tv_nsec = long(microseconds % 1000000) * 1000;
    const int error = m_direct.setClock(moment);
    if (error == 0) {
        return SetTimeResult::Set;
    }
    // EPERM and EACCES mean the kernel refused the right, and any other errno is a plain failure.
    return error == EPERM || error == EACCES ? SetTimeResult::AccessDenied : SetTimeResult::Failed;
}

} // namespace corvane::platform
