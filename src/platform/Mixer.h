// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace corvane::platform {

// The master volume of the speakers, on the mixer's scale: 0 is silent, 65535 the output's normal full volume
// (one per cent is 655.35). An output amplified beyond its normal volume reads above 65535.
class Mixer
{
public:
    virtual ~Mixer() = default;

    // Finds the master volume control; false when there is no sound system to ask.
    virtual bool GetVolumeControl() = 0;
    // The loudest channel; -1 when the volume cannot be read.
    virtual qint32 GetVolumeValue() = 0;
    // Sets every channel to value; false when the sound system cannot take it.
    virtual bool SetVolumeValue(quint32 value) = 0;
};

} // namespace corvane::platform
