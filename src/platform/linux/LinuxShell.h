// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Shell.h"

namespace corvane::platform {

// Programs start detached with their parameters; documents, folders and links open in the desktop's default
// application, found through GIO; a text that names none of them is a command line. No shell ever sees the texts.
class LinuxShell final : public Shell
{
public:
    ShellResult ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                             const QString& directory, int showCommand) override;
};

class LinuxFileDialogs final : public FileDialogs
{
public:
    QString GetOpenFileName(const QString& presetFile) override;
};

} // namespace corvane::platform
