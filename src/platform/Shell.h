// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// Result codes of ShellExecute that the program tells apart; anything above 32 is success.
inline constexpr int SE_ERR_FNF = 2;        // the file or program does not exist
inline constexpr int SE_ERR_NOASSOC = 31;   // nothing is registered to open it
inline constexpr int ERROR_BAD_FORMAT = 11; // a program that is there but could not be started
inline constexpr int SW_SHOWNORMAL = 1;

// Opening files, programs, web links and commands the way the desktop opens them.
class Shell
{
public:
    virtual ~Shell() = default;

    virtual int ShellExecute(const QString& operation, const QString& file, const QString& parameters,
                             const QString& directory, int showCommand) = 0;
};

// The system's open-file dialog.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The chosen file, or "" when the user cancelled.
    virtual QString GetOpenFileName(const QString& presetFile) = 0;
};

} // namespace corvane::platform
