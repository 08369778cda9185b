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
                           "  -h, --help     show this text\n"
                           "  --version      show the version\n";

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
        } else if (argument.startsWith(QLatin1Char('-'))) {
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
