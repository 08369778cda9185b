// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemTime.h"

namespace corvane::platform {

class Clock
{
public:
    virtual ~Clock() = default;

    virtual SystemTime GetLocalTime() = 0;
};

} // namespace corvane::platform
