// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume/modSoundVolume.h"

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

QString SoundVolume::RefreshLabel()
{
    m_current = platform::mixer().GetVolumeValue();
    return NumberText(VolumePercent(m_current)) + QStringLiteral("%");
}

void SoundVolume::StartFade(double floor)
{
    m_range = FadeRangeFor(m_current, floor);
    m_awaitsVolume = m_current < 0;
    m_seconds = 0;
}

std::optional<QString> SoundVolume::DecreaseStep(bool countdownRunning, bool decreaseTicked, double floor)
{
    if (!countdownRunning || !decreaseTicked) {
        return std::nullopt;
    }
    // Read afresh rather than taken from the last tick, so that a volume the user or another program set since
    // then is where this step starts, and is not overwritten by a step from the old one.
    m_current = platform::mixer().GetVolumeValue();
    // The sound server answers a moment after the connection is made, and a countdown may start before: a range
    // worked out from no reading would fade one unit a second. The first reading sets the range instead, over the
    // seconds then left.
    if (m_awaitsVolume) {
        if (m_current < 0) {
            if (m_seconds > 1) {
                --m_seconds;
            }
            return std::nullopt;
        }
        m_awaitsVolume = false;
        m_range = FadeRangeFor(m_current, floor);
    }
    if (!(m_current > 0)) {
        return std::nullopt;
    }
    if (VolumePercent(m_current) > RoundHalfEven(floor)) {
        if (m_seconds == 0) {
            return std::nullopt;
        }
        const double step = double(m_range) / m_seconds;
        m_current -= RoundHalfEven(step) >= 1 ? step : 1;
        // A step larger than what is left must not wrap round to a loud unsigned value.
        platform::mixer().SetVolumeValue(quint32(std::max(0.0, RoundHalfEven(m_current))));
    }
    return RefreshLabel();
}

} // namespace corvane
