// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

namespace corvane::platform {

// The Linux MessageBoxes implementation that LinuxPlatform holds as a member and hands out through
// its Backend.
class LinuxMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer Show(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons) override;
};

} // namespace corvane::platform
