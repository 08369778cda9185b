// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// How an attempt to open or run something ended.
enum class ShellOutcome
{
    Started,
    // The file or program does not exist.
    NotFound,
    // Nothing is registered to open it.
    NoApplication,
    // A program that is there but could not be started.
    ProgramFailed,
    // A program or script whose execute permission is off.
    NotExecutable,
    // A folder, and nothing is registered to open folders.
    FolderWithoutApplication,
    // The application registered to open it would not start, or ended in failure at once.
    ApplicationFailed,
    // A command line that only a shell could run.
    NeedsShell,
};

struct ShellResult
{
    ShellOutcome outcome = ShellOutcome::Started;
    // What the user needs to mend the fault: the name of the application that would not start
    // (ApplicationFailed), or the character that means something only to a shell (NeedsShell).
    QString detail;
};

// Opening files, programs, web links and commands the way the desktop opens them.
class Shell
{
public:
    virtual ~Shell() = default;

    // A document, folder or link in the desktop's application for it. Never starts a program itself.
    virtual ShellResult Open(const QString& target) = 0;
    // What the user named: a program, started with the parameters; a command line, whose words come before the
    // parameters; or anything else, opened as Open would.
    virtual ShellResult Run(const QString& file, const QString& parameters) = 0;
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
