// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Shell.h"

namespace corvane::platform {

// Programs start detached with their parameters; documents, folders and links open in the desktop's default
// application, found through GIO; a text that names none of them is a command line. No shell ever sees the texts.
class LinuxShell final : public Shell
{
public:
    ShellResult Open(const QString& target) override;
    ShellResult Run(const QString& file, const QString& parameters) override;
};

class LinuxFileDialogs final : public FileDialogs
{
public:
    QString GetOpenFileName(const QString& presetFile) override;
};

} // namespace corvane::platform
