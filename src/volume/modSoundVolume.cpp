// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume/modSoundVolume.h"

#include "common/Globals.h"
#include "common/Numbers.h"
#include "platform/Platform.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr double kUnitsPerPercent = 655.35;

double VolumePercent(double volume)
{
    return RoundHalfEven(volume / kUnitsPerPercent);
}

} // namespace

qint32 FadeRangeFor(double volume, double floor)
{
    return qint32(RoundHalfEven(volume - kUnitsPerPercent * floor));
}

QString RefreshVolumeLabel()
{
    CurrentVolume = platform::mixer().GetVolumeValue();
    return NumberText(VolumePercent(CurrentVolume)) + QStringLiteral("%");
}

std::optional<QString> DecreaseVolumeStep(bool countdownRunning, bool decreaseTicked, double floor)
{
    if (!countdownRunning || !decreaseTicked) {
        return std::nullopt;
    }
    // Read afresh rather than taken from the last tick, so that a volume the user or another program set since
    // then is where this step starts, and is not overwritten by a step from the old one.
    CurrentVolume = platform::mixer().GetVolumeValue();
    // The sound server answers a moment after the connection is made, and a countdown may start before: a range
    // worked out from no reading would fade one unit a second. The first reading sets the range instead, over the
    // seconds then left.
    if (FadeAwaitsVolume) {
        if (CurrentVolume < 0) {
            if (FadeSeconds > 1) {
                --FadeSeconds;
            }
            return std::nullopt;
        }
        FadeAwaitsVolume = false;
        FadeRange = FadeRangeFor(CurrentVolume, floor);
    }
    if (!(CurrentVolume > 0)) {
        return std::nullopt;
    }
    if (VolumePercent(CurrentVolume) > RoundHalfEven(floor)) {
        if (FadeSeconds == 0) {
            return std::nullopt;
        }
        const double step = double(FadeRange) / FadeSeconds;
        CurrentVolume -= RoundHalfEven(step) >= 1 ? step : 1;
        // A step larger than what is left must not wrap round to a loud unsigned value.
        platform::mixer().SetVolumeValue(quint32(std::max(0.0, RoundHalfEven(CurrentVolume))));
    }
    return RefreshVolumeLabel();
}

} // namespace corvane
