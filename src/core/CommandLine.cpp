// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <QCoreApplication>

namespace corvane {

QString Usage()
{
    // The words and options themselves are the same in every language; only what they do is translated.
    const auto line = [](const char* words, const QString& meaning) {
        // A field width of -14 pads the words on the right to fourteen columns, so the meanings
        // line up: "minimized" (nine letters) gets five spaces after it, after the two leading
        // spaces and before the one that separates the meaning. Longer words are not cut; they
        // push their meaning to the right.
        return QStringLiteral("  %1 %2\n").arg(QLatin1String(words), -14).arg(meaning);
    };
    // The third argument is a note for translators only and never appears in the output; the power
    // words after the heading are fixed text and are not translated.
    return QCoreApplication::translate("CommandLine", "Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]",
                                       "Translate only \"Usage\" and \"POWER WORD\".") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("CommandLine", "Ends the computer's working day at a chosen moment.") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("CommandLine",
                                       "Power words, performed at once without opening a window (the first that "
                                       "matches wins):") +
           QStringLiteral("\n  shutdownforce  shutdownnormal  rebootnormal  rebootforce  logoff\n"
                          "  hibernateforce  hibernatenormal  suspendnormal  suspendforce\n") +
           QCoreApplication::translate("CommandLine", "Start-up words:") + QStringLiteral("\n") +
           line("minimized", QCoreApplication::translate("CommandLine", "start with the window minimized")) +
           line("autotimer", QCoreApplication::translate("CommandLine", "start the countdown with the last settings")) +
           QCoreApplication::translate("CommandLine", "Options:") + QStringLiteral("\n") +
           line("--dry-run",
                QCoreApplication::translate("CommandLine", "print power operations instead of performing them")) +
           line("--status", QCoreApplication::translate("CommandLine", "print what the running Corvane is about to do")) +
           line("--cancel", QCoreApplication::translate("CommandLine", "stop the running Corvane's countdown")) +
           line("--history", QCoreApplication::translate("CommandLine", "print the actions performed, refused or failed")) +
           line("-h, --help", QCoreApplication::translate("CommandLine", "show this text")) +
           line("--version", QCoreApplication::translate("CommandLine", "show the version"));
}

namespace {

// A word processor turns "--" into an en or em dash and "-" into a hyphen or minus sign; "–dry-run" pasted from a
// document must be refused like any option we do not know, not taken as a word while the dry run is lost.
bool StartsWithDash(const QString& argument)
{
    // An empty argument is no option; it falls through to the words.
    if (argument.isEmpty()) {
        return false;
    }
    const QChar first = argument.front();
    // U+2212, the minus sign, is a mathematical symbol rather than dash punctuation, so it needs
    // its own test; the ordinary '-' and the en and em dashes all fall under Punctuation_Dash.
    return first.category() == QChar::Punctuation_Dash || first == QChar(0x2212);
}

} // namespace

CommandLineOptions ParseCommandLine(const QStringList& arguments)
{
    CommandLineOptions options;
    // Each argument is compared exactly and with case significant; order does not matter, and a
    // repeated option only sets the same flag again.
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
            // Only the first unknown argument is kept; later ones are dropped. It is never empty,
            // so its non-null state marks that one was seen.
            if (options.unknown.isNull()) {
                options.unknown = argument;
            }
        } else {
            // Everything else, empty strings and power words included, is kept in the order it was
            // given.
            options.words << argument;
        }
    }
    return options;
}

} // namespace corvane
