// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts where the task editor and the due check expect clock and date texts (a schedule edited by hand, a date
// label, a list's text): composing, adding minutes, comparing and starting a countdown never crash; a refusal is
// an exception of its own kind, never anything else.
#include "clock/modTime.h"
#include "countdown/Countdown.h"
#include "platform/recording/RecordingPlatform.h"

#include <QDateTime>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static platform::RecordingPlatform fake;
    static const bool installed = (fake.Install(), true);
    (void)installed;
    // The fake records every call; kept over millions of inputs, the records would fill the memory.
    fake.ClearCalls();
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    const auto text = [&texts](int i) { return i < texts.size() ? texts[i] : QString(); };
    try {
        ComposeTimeText(text(0), text(1), text(2));
        AddMinutesToTime(text(0), qint16(size % 2000) - 1000);
        CompareTimes(text(0), text(1), text(2), text(3), text(4));
        NextDayText(text(1));
    } catch (const ConversionError&) {
    }
    CountdownRequest request;
    request.absolute = size % 2 == 0;
    request.minutesFromNow = text(0);
    // Any instant within a thousand years of 1970, in whole seconds or not.
    request.now = QDateTime::fromMSecsSinceEpoch(qint64(text(1).toLongLong() % (1000LL * 86400 * 365 * 1000)), Qt::UTC);
    request.actionTime = text(2);
    request.absoluteDate = text(3);
    const CountdownStart start = StartCountdown(request);
    if (start.refusal.isEmpty() && (start.seconds < 0 || start.seconds > 2 * 86400 + 3600 || !start.moment.isValid() ||
                                    start.moment < WholeSeconds(request.now))) {
        std::fputs("a countdown started with a length or a moment no start gives\n", stderr);
        std::abort();
    }
    CountdownDue(start.moment, request.now.addSecs(qint64(size)));
    return 0;
}
