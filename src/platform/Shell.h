// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// Result codes of ShellExecute that the program tells apart; anything above 32 is success.
inline constexpr int SE_ERR_FNF = 2;        // the file or program does not exist
inline constexpr int SE_ERR_NOASSOC = 31;   // nothing is registered to open it
inline constexpr int ERROR_BAD_FORMAT = 11; // a program that is there but could not be started
// Faults the desktop tells apart where ShellExecute knew none of them; 32 or below, so they count as failures.
inline constexpr int ERR_NOT_EXECUTABLE = 20; // a program or script whose execute permission is off
inline constexpr int ERR_FOLDER_NOASSOC = 21; // a folder, and nothing is registered to open folders
inline constexpr int ERR_HANDLER_FAILED = 22; // the application registered to open it would not start
inline constexpr int ERR_SHELL_SYNTAX = 23;   // a command line that only a shell could run
inline constexpr int SW_SHOWNORMAL = 1;

// What came of an opening: one of the codes above, or above 32 for success.
struct ShellResult
{
    int code = 0;
    // What the user needs to mend the fault: the name of the application that would not start
    // (ERR_HANDLER_FAILED), or the character that means something only to a shell (ERR_SHELL_SYNTAX).
    QString detail;
};

// Opening files, programs, web links and commands the way the desktop opens them.
class Shell
{
public:
    virtual ~Shell() = default;

    virtual ShellResult ShellExecute(const QString& operation, const QString& file, const QString& parameters,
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
