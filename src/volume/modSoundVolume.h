// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The master volume shown and faded during a countdown, on the mixer's scale: 0 to 65535, more when the output is
// amplified, -1 after a failed read. A volume shows as the whole per cent nearest to volume / 655.35, a half going
// to the even neighbour; the floor is a per cent.
namespace corvane {

// The range a fade that starts now takes: the units from the volume down to the floor, negative when the volume is
// already below it.
qint32 FadeRangeFor(double volume, double floor);

// The volume as last read, and the fade a countdown applies to it.
class SoundVolume
{
public:
    // The volume last read, -1 after a failed read or before any.
    double Current() const { return m_current; }
    // The units the fade may take away, the seconds it is spread over, and whether it waits for a first reading.
    qint32 FadeRange() const { return m_range; }
    qint32 FadeSeconds() const { return m_seconds; }
    bool FadeAwaitsVolume() const { return m_awaitsVolume; }

    // Reads the master volume; the caption of the volume label, "100%", or "0%" after a failed read.
    QString RefreshLabel();

    // A countdown starts: the range from the volume last read down to the floor, or, when none could be read, from
    // the first reading to come.
    void StartFade(double floor);
    // The countdown's length, once its start is accepted.
    void SetFadeSeconds(qint32 seconds) { m_seconds = seconds; }

    // This second's fade, first in the tick. While a countdown runs with the fade ticked and the volume, read now,
    // is above the floor, lowers the volume by the range over the seconds (by 1 when that rounds below 1) and sets
    // the mixer to it; then refreshes the label and gives its caption. Nothing when the fade is not on or the volume
    // not above 0; nor when the seconds are 0 and a step was due: that second is passed over, label and all. A fade
    // that awaits the volume takes its range from the first reading, and each second before it off its seconds.
    std::optional<QString> DecreaseStep(bool countdownRunning, bool decreaseTicked, double floor);

private:
    double m_current = -1;
    qint32 m_range = 0;
    qint32 m_seconds = 0;
    bool m_awaitsVolume = false;
};

} // namespace corvane
