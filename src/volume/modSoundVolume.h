// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The master volume shown and faded during a countdown, on the mixer's scale: 0 to 65535, more when the output is
// amplified, -1 after a failed read. A volume shows as the whole per cent nearest to volume / 655.35, a half going
// to the even neighbour; the floor is a per cent.
namespace corvane {

// FadeRange for a countdown that starts now: the units from the volume down to the floor, negative when the
// volume is already below it.
qint32 FadeRangeFor(double volume, double floor);

// Reads the master volume into CurrentVolume; the caption of the volume label, "100%", or "0%" after a failed read.
QString RefreshVolumeLabel();

// This second's fade, first in the tick. While a countdown runs with the fade ticked and the volume, read now, is
// above the floor, lowers CurrentVolume by FadeRange / FadeSeconds (by 1 when that rounds below 1) and sets the
// mixer to it; then refreshes the label and gives its caption. Nothing when the fade is not on or the volume not
// above 0; nor when FadeSeconds is 0 and a step was due: that second is passed over, label and all. A countdown
// started while the volume could not be read (FadeAwaitsVolume) takes FadeRange from the first reading, and each
// second before it off FadeSeconds.
std::optional<QString> DecreaseVolumeStep(bool countdownRunning, bool decreaseTicked, double floor);

} // namespace corvane
