// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

namespace corvane::platform {

class LinuxClock final : public Clock
{
public:
    SystemTime GetLocalTime() override;
};

} // namespace corvane::platform
