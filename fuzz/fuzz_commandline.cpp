// SPDX-License-Identifier: GPL-3.0-or-later
// Any command line: the options are told apart without a crash, no argument that begins with "-" (or a dash that a
// word processor puts in its place) other than the program's own ever reaches the words, and a power word is found
// only where the words hold it.
#include "core/CommandLine.h"
#include "core/PowerWords.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

bool BeginsWithADash(const QString& argument)
{
    return !argument.isEmpty() &&
           (argument.front().category() == QChar::Punctuation_Dash || argument.front() == QChar(0x2212));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // NUL bytes split the arguments, as the kernel hands them over.
    QStringList arguments;
    QByteArray current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments << QString::fromLocal8Bit(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    arguments << QString::fromLocal8Bit(current);
    const CommandLineOptions options = ParseCommandLine(arguments);
    for (const QString& word : options.words) {
        if (BeginsWithADash(word)) {
            std::fputs("an option passed through as a word\n", stderr);
            std::abort();
        }
    }
    bool anyDash = false;
    for (const QString& argument : arguments) {
        anyDash = anyDash || (BeginsWithADash(argument) && argument != QLatin1String("--dry-run") &&
                              argument != QLatin1String("--help") && argument != QLatin1String("-h") &&
                              argument != QLatin1String("--version"));
    }
    if (anyDash == options.unknown.isNull()) {
        std::fputs("an unknown option not named, or one named that is none\n", stderr);
        std::abort();
    }
    const QString line = options.words.join(QLatin1Char(' '));
    if (const PowerWord* word = PowerWordIn(line); word && !line.contains(QLatin1String(word->word))) {
        std::fputs("a power word found that the line does not hold\n", stderr);
        std::abort();
    }
    return 0;
}
