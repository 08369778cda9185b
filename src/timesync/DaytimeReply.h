// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Bilingual.h"
#include "platform/SystemTime.h"

#include <QByteArrayView>
#include <QString>

// The line a Daytime server sends in the NIST format, "\nJJJJJ YY-MM-DD HH:MM:SS TT L H msADV UTC(NIST) OTM\n",
// and what the local clock's distance from it reads as.
namespace corvane {

enum class DaytimeVerdict
{
    Valid,
    // The reply says "blocked" or "denied" somewhere: the server turns this address away for now.
    Blocked,
    // Shorter than 50 characters, or no NIST daytime line with a real date and time, or one whose date is not the
    // day its modified Julian day names.
    Invalid,
};

struct DaytimeReply
{
    DaytimeVerdict verdict = DaytimeVerdict::Invalid;
    // The server's moment in UTC, milliseconds 0; set only when the verdict is Valid.
    platform::SystemTime utc;
};

// The two-digit year is 2000 + YY: 99 is 2099, there is no earlier century.
DaytimeReply ParseDaytimeReply(QByteArrayView reply);

// Whole seconds the local clock (local time, as GetLocalTime gives it) is ahead of the server's moment; negative
// when behind. The server's second is taken at its middle, since the format drops its fraction.
qint64 SecondsAheadOfServer(const platform::SystemTime& localNow, const platform::SystemTime& serverUtc);

// "Your clock is 2 seconds ahead of the time server." and the like.
QString ClockOffsetText(qint64 secondsAhead);
// The same in English for the log, and shown.
Bilingual ClockOffset(qint64 secondsAhead);

// Further apart than this, the local clock has not merely drifted: a wrong date or a server that is wrong itself is
// as likely, and the user decides.
constexpr qint64 kLargestOffsetSetUnasked = 86400;

// The question put to the user then, with both moments in local time.
QString FarOffClockQuestion(const platform::SystemTime& localNow, const platform::SystemTime& serverUtc);

// The moment the given milliseconds later, in UTC as the given one.
platform::SystemTime UtcLater(const platform::SystemTime& utc, qint64 milliseconds);

} // namespace corvane
