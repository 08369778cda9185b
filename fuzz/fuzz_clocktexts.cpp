// SPDX-License-Identifier: GPL-3.0-or-later
// Any texts where the task editor and the due check expect clock and date texts (a schedule edited by hand, a date
// label, a list's text): composing, adding minutes, comparing and starting a countdown never crash; a refusal is
// an exception of its own kind, never anything else.
#include "clock/modTime.h"
#include "countdown/Countdown.h"
#include "platform/recording/RecordingPlatform.h"

#include <QStringList>
#include <QTime>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

// A time as the clock label and the hour, minute and second lists give it.
bool IsClockText(const QString& text)
{
    return text.size() >= 7 && QTime::fromString(text, QStringLiteral("H:mm:ss")).isValid();
}

} // namespace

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
    request.now = text(1);
    request.today = text(2);
    request.relativeTime = text(3);
    request.actionTime = text(4);
    request.absoluteDate = text(5);
    try {
        const CountdownStart start = StartCountdown(request);
        // The length is bounded only for the times the window can hand over; a hand-made text may say anything.
        const bool windowTimes = IsClockText(request.now) &&
                                 IsClockText(request.absolute ? request.actionTime : request.relativeTime);
        if (windowTimes && start.refusal.isEmpty() && (start.seconds < -86400 || start.seconds > 2 * 86400)) {
            std::fputs("a countdown started with a length no moment gives\n", stderr);
            std::abort();
        }
        CheckCountdown(request, size % 3 == 0);
    } catch (const ConversionError&) {
    }
    return 0;
}
