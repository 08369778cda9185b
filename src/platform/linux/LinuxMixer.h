// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Mixer.h"

#include <memory>

namespace corvane::platform {

// The volume of the sound server's default output (PulseAudio, or PipeWire's pulse server), reached on Qt's own
// GLib main loop so that the one thread never waits for the server. The default sink and its volume are kept
// current from the server's change events, so a read is a field read; a write is sent and not waited for.
//
// The first volume arrives a few round trips after the connection is made, once the event loop runs: a few
// milliseconds on a local server, well before the next one-second tick. Until then reads give -1. A lost
// server is looked for again after 1 s, then at intervals growing to 8 s.
//
// Needs Qt's GLib event dispatcher on the thread that makes the calls; it is Qt's default on Linux. With
// QT_NO_GLIB set nothing ever arrives and reads give -1.
class LinuxMixer final : public Mixer
{
public:
    LinuxMixer();
    ~LinuxMixer() override;
    LinuxMixer(const LinuxMixer&) = delete;
    LinuxMixer& operator=(const LinuxMixer&) = delete;

    // Connects, unless a connection stands or is being made; false when no server can be reached now. Reads and
    // writes connect too when nothing has yet, so an early call only makes the first value arrive sooner.
    bool GetVolumeControl() override;
    qint32 GetVolumeValue() override;
    // True when the request went to the server; it applies it shortly after, and reads give the new value at once.
    bool SetVolumeValue(quint32 value) override;

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace corvane::platform
