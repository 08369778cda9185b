// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// The program's own options, taken off the command line before anything else looks at it. The words that remain
// (power words, "minimized", "autotimer") are matched by the program as before.
struct CommandLineOptions
{
    bool help = false;
    bool version = false;
    bool dryRun = false;
    // Questions to the running Corvane and its history: answered, and the program ends.
    bool status = false;
    bool cancel = false;
    bool history = false;
    // The first argument that begins with "-", or with a dash a word processor puts in its place, and is no option
    // of ours; a mistyped --dry-run must never let a power word through.
    QString unknown;
    QStringList words;
};

// arguments: the command line without the program's own path.
CommandLineOptions ParseCommandLine(const QStringList& arguments);

// The usage, in the user's language.
QString Usage();

} // namespace corvane
