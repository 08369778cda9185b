// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

namespace corvane {

const char* const kUsage = "Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]\n"
                           "\n"
                           "Ends the computer's working day at a chosen moment.\n"
                           "\n"
                           "Power words, performed at once without opening a window (the first that matches wins):\n"
                           "  shutdownforce  shutdownnormal  rebootnormal  rebootforce  logoff\n"
                           "  hibernateforce  hibernatenormal  suspendnormal  suspendforce\n"
                           "Start-up words:\n"
                           "  minimized      start with the window minimized\n"
                           "  autotimer      start the countdown with the last settings\n"
                           "Options:\n"
                           "  --dry-run      print power operations instead of performing them\n"
                           "  --status       print what the running Corvane is about to do\n"
                           "  --cancel       stop the running Corvane's countdown\n"
                           "  --history      print the actions performed, refused or failed\n"
                           "  -h, --help     show this text\n"
                           "  --version      show the version\n";

namespace {

// A word processor turns "--" into an en or em dash and "-" into a hyphen or minus sign; "–dry-run" pasted from a
// document must be refused like any option we do not know, not taken as a word while the dry run is lost.
bool StartsWithDash(const QString& argument)
{
    if (argument.isEmpty()) {
        return false;
    }
    const QChar first = argument.front();
    return first.category() == QChar::Punctuation_Dash || first == QChar(0x2212);
}

} // namespace

CommandLineOptions ParseCommandLine(const QStringList& arguments)
{
    CommandLineOptions options;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--version")) {
            options.version = true;
        } else if (argument == QLatin1String("--status")) {
            options.status = true;
        } else if (argument == QLatin1String("--cancel")) {
            options.cancel = true;
        } else if (argument == QLatin1String("--history")) {
            options.history = true;
        } else if (StartsWithDash(argument)) {
            if (options.unknown.isNull()) {
                options.unknown = argument;
            }
        } else {
            options.words << argument;
        }
    }
    return options;
}

} // namespace corvane
